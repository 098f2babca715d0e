#include "solver/log_items.h"

#include <cstdint>
#include <cstring>

namespace zorkun {

namespace {

bool isBlank(char16_t ch)
{
    return ch == u' ' || ch == u'\t';
}

// Most characters are above the comma: one comparison for them.
bool isDelimiter(char16_t ch)
{
    return ch <= u',' && (ch == u',' || ch == u'\r' || ch == u'\n');
}

char16_t at(QByteArrayView text, qsizetype i)
{
    return static_cast<unsigned char>(text[i]);
}

// A byte of 1 in each of a word's eight bytes.
constexpr std::uint64_t kOnes = 0x0101010101010101U;

// A word of eight bytes has a zero byte when this is not 0.
constexpr std::uint64_t zeroByteIn(std::uint64_t word)
{
    return (word - kOnes) & ~word & (kOnes << 7);
}

// The log's items are long and most of their bytes no delimiter: eight bytes
// a step until a step holds one. Where the item from i ends: its delimiter,
// or the text's end.
qsizetype delimiterFrom(QByteArrayView text, qsizetype i)
{
    const qsizetype n = text.size();
    for (std::uint64_t word = 0; n - i >= 8; i += 8) {
        std::memcpy(&word, text.data() + i, 8);
        if (zeroByteIn(word ^ (kOnes * ',')) | zeroByteIn(word ^ (kOnes * '\r'))
            | zeroByteIn(word ^ (kOnes * '\n')))
            break;
    }
    while (i < n && !isDelimiter(at(text, i)))
        ++i;
    return i;
}

template <typename Sink>
qsizetype cutPrefix(QByteArrayView text, bool last, const Sink &sink)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n) {
        const qsizetype itemStart = i;
        while (i < n && isBlank(at(text, i)))
            ++i;

        qsizetype from = i, to = i; // the item
        if (i < n && at(text, i) == u'"') {
            const qsizetype close = text.indexOf('"', i + 1);
            if (close < 0)
                return last ? -1 : itemStart; // unclosed, or closed in what follows
            from = i + 1;
            to = close;
            i = delimiterFrom(text, close + 1); // dropped: what follows the closing quote
        } else {
            i = delimiterFrom(text, i);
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

// Written in place, in room made first for the most the items can take: an
// item with its CR LF takes at most twice the bytes it was cut from with its
// delimiter (an empty one of a comma, two for one), and only the last one
// has no delimiter.
qsizetype appendLogItemLines(QByteArrayView text, bool last, QByteArray &lines)
{
    const qsizetype before = lines.size();
    lines.resize(before + 2 * text.size() + 2);
    char *const start = lines.data();
    char *to = start + before;
    const qsizetype taken = cutPrefix(text, last, [&to](QByteArrayView item) {
        if (!item.isEmpty())
            std::memcpy(to, item.data(), item.size());
        to += item.size();
        *to++ = '\r';
        *to++ = '\n';
    });
    lines.truncate(to - start);
    return taken;
}

} // namespace zorkun
