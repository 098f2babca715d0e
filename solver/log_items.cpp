#include "solver/log_items.h"

namespace zorkun {

namespace {

bool isBlank(QChar ch)
{
    return ch == u' ' || ch == u'\t';
}

bool isDelimiter(QChar ch)
{
    return ch == u',' || ch == u'\r' || ch == u'\n';
}

} // namespace

qsizetype cutLogItemsPrefix(QStringView text, bool last, const LogItemSink &sink)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype itemStart = i;
        while (i < n && isBlank(text[i]))
            ++i;

        qsizetype from = i, to = i; // the item
        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            if (close < 0)
                return last ? -1 : itemStart; // unclosed, or closed in what follows
            from = i + 1;
            to = close;
            i = close + 1;
            while (i < n && !isDelimiter(text[i]))
                ++i; // dropped: what follows the closing quote
        } else {
            while (i < n && !isDelimiter(text[i]))
                ++i;
            to = i;
            while (to > from && isBlank(text[to - 1]))
                --to;
        }
        // Its delimiter, CR LF included, must be in the text.
        if (!last && (i == n || (text[i] == u'\r' && i + 1 == n)))
            return itemStart;
        sink(text.sliced(from, to - from));

        if (i < n) {
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                i += 2;
            else
                ++i;
        }
    }
    return n;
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
