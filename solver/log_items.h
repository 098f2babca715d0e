// Cutting the solution log's text into items, the way the detailed-solution
// window reads it back: items are delimited by commas and line ends (CR LF,
// a lone CR or a lone LF); blanks (spaces and tabs) at an item's start and end
// are dropped; an item starting with a double quote runs to the next double
// quote, commas and line ends included, and whatever follows the closing quote
// up to the next delimiter is dropped. An unclosed quote is a read error.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>
#include <QStringView>
#include <functional>

namespace zorkun {

// Takes the items one at a time, in file order. Each is a view into the text
// being cut, valid only during the call: a big log's items are never held
// all at once.
using LogItemSink = std::function<void(QStringView item)>;

// Gives each item of text to sink. False on an unclosed quote, after the
// items before it. Time linear in the input; no memory beyond the sink's.
[[nodiscard]] bool cutLogItems(QStringView text, const LogItemSink &sink);

// The same for a text read a piece at a time: gives each item of text whose
// delimiter is in it and returns how much of text they took, so that the
// rest, with the next piece after it, cuts on as the whole text would. With
// last (the text goes to the end), all of it; -1 on an unclosed quote.
[[nodiscard]] qsizetype cutLogItemsPrefix(QStringView text, bool last, const LogItemSink &sink);

// The same on the log's own bytes, each item's bytes appended to lines with
// CR LF after them, as the detailed-solution window shows them; the items
// before an unclosed quote too. The log's code page has the delimiters,
// blanks and quote where ASCII has them, and maps every byte to one
// character: the items are those of the decoded text, encoded.
[[nodiscard]] qsizetype appendLogItemLines(QByteArrayView text, bool last, QByteArray &lines);

struct LogItems {
    QStringList items; // in file order; on error, the items before it
    bool ok = false;   // false: the file could not be opened or read
    bool operator==(const LogItems &) const = default;
};

// The items of text collected in a list.
[[nodiscard]] LogItems splitLogItems(QStringView text);

} // namespace zorkun
