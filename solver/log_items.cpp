#include "solver/log_items.h"

namespace zorkun {

namespace {

bool isBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t';
}

bool isDelimiter(char16_t ch)
{
    return ch == u',' || ch == u'\r' || ch == u'\n';
}

char16_t at(QStringView text, qsizetype i)
{
    return text[i].unicode();
}

char16_t at(QByteArrayView text, qsizetype i)
{
    return static_cast<unsigned char>(text[i]);
}

qsizetype quoteFrom(QStringView text, qsizetype from)
{
    return text.indexOf(u'"', from);
}

qsizetype quoteFrom(QByteArrayView text, qsizetype from)
{
    return text.indexOf('"', from);
}

// One way of cutting for the text and for the bytes.
template <typename View, typename Sink>
qsizetype cutPrefix(View text, bool last, const Sink &sink)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype itemStart = i;
        while (i < n && isBlank(at(text, i)))
            ++i;

        qsizetype from = i, to = i; // the item
        if (i < n && at(text, i) == u'"') {
            const qsizetype close = quoteFrom(text, i + 1);
            if (close < 0)
                return last ? -1 : itemStart; // unclosed, or closed in what follows
            from = i + 1;
            to = close;
            i = close + 1;
            while (i < n && !isDelimiter(at(text, i)))
                ++i; // dropped: what follows the closing quote
        } else {
            while (i < n && !isDelimiter(at(text, i)))
                ++i;
            to = i;
            while (to > from && isBlank(at(text, to - 1)))
                --to;
        }
        // Its delimiter, CR LF included, must be in the text.
        if (!last && (i == n || (at(text, i) == u'\r' && i + 1 == n)))
            return itemStart;
        sink(text.sliced(from, to - from));

        if (i < n) {
            if (at(text, i) == u'\r' && i + 1 < n && at(text, i + 1) == u'\n')
                i += 2;
            else
                ++i;
        }
    }
    return n;
}

} // namespace

qsizetype cutLogItemsPrefix(QStringView text, bool last, const LogItemSink &sink)
{
    return cutPrefix(text, last, sink);
}

qsizetype cutLogItemsPrefix(QByteArrayView text, bool last, const LogByteSink &sink)
{
    return cutPrefix(text, last, sink);
}

bool cutLogItems(QStringView text, const LogItemSink &sink)
{
    return cutLogItemsPrefix(text, true, sink) >= 0;
}

LogItems splitLogItems(QStringView text)
{
    LogItems out;
    out.ok = cutLogItems(text, [&out](QStringView item) { out.items.append(item.toString()); });
    return out;
}

} // namespace zorkun
