// The log's items as a list, cut by a plain reference splitter: the oracle
// that the program's reader (appendLogItemLines, SolutionLog::readAllLines)
// is checked against. It follows the rules of solver/log_items.h one
// character at a time, with no pieces and no word-wide search.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <ostream>

namespace zorkun::test {

struct LogItems {
    QStringList items; // in file order; on error, the items before it
    bool ok = false;   // false: unclosed quote, or the file could not be read
    bool operator==(const LogItems &) const = default;
};

inline void PrintTo(const LogItems &r, std::ostream *os)
{
    *os << "{ok=" << r.ok << ", items=[";
    for (const QString &item : r.items)
        *os << '"' << item.toStdString() << "\" ";
    *os << "]}";
}

inline LogItems splitLogItems(QStringView text)
{
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    const auto delimiter = [](QChar c) { return c == u',' || c == u'\r' || c == u'\n'; };
    const qsizetype n = text.size();
    LogItems out;
    qsizetype i = 0;
    while (i < n) {
        while (i < n && blank(text[i]))
            ++i;
        if (i < n && text[i] == u'"') {
            const qsizetype close = text.indexOf(u'"', i + 1);
            if (close < 0)
                return out;
            out.items.append(text.sliced(i + 1, close - i - 1).toString());
            i = close + 1;
            while (i < n && !delimiter(text[i]))
                ++i;
        } else {
            const qsizetype start = i;
            while (i < n && !delimiter(text[i]))
                ++i;
            qsizetype end = i;
            while (end > start && blank(text[end - 1]))
                --end;
            out.items.append(text.sliced(start, end - start).toString());
        }
        if (i < n)
            i += text.sliced(i).startsWith(u"\r\n") ? 2 : 1;
    }
    out.ok = true;
    return out;
}

// The items as the reader appends them: each with CR LF after it.
inline QString itemLines(const QStringList &items)
{
    QString lines;
    for (const QString &item : items) {
        lines += item;
        lines += QStringLiteral("\r\n");
    }
    return lines;
}

// Lines that the reader appended, back as items: for items that hold no
// line end of their own (the records the program writes).
inline QStringList itemsOfLines(const QString &lines)
{
    QStringList items = lines.split(QStringLiteral("\r\n"));
    items.removeLast(); // after the last CR LF
    return items;
}

} // namespace zorkun::test
