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

bool cutLogItems(QStringView text, const LogItemSink &sink)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        while (i < n && isBlank(text[i]))
            ++i;

        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            if (close < 0)
                return false; // unclosed quote
            sink(text.sliced(i + 1, close - i - 1));
            i = close + 1;
            while (i < n && !isDelimiter(text[i]))
                ++i; // dropped: what follows the closing quote
        } else {
            const qsizetype start = i;
            while (i < n && !isDelimiter(text[i]))
                ++i;
            qsizetype end = i;
            while (end > start && isBlank(text[end - 1]))
                --end;
            sink(text.sliced(start, end - start));
        }

        if (i < n) {
            if (text[i] == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                i += 2;
            else
                ++i;
        }
    }
    return true;
}

LogItems splitLogItems(QStringView text)
{
    LogItems out;
    out.ok = cutLogItems(text, [&out](QStringView item) { out.items.append(item.toString()); });
    return out;
}

} // namespace zorkun
