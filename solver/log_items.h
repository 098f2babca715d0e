// Cutting the solution log's text into items, the way the detailed-solution
// window reads it back: items are delimited by commas and line ends (CR LF,
// a lone CR or a lone LF); blanks (spaces and tabs) at an item's start and end
// are dropped; an item starting with a double quote runs to the next double
// quote, commas and line ends included, and whatever follows the closing quote
// up to the next delimiter is dropped. An unclosed quote is a read error.
#pragma once

#include <QStringList>

namespace zorkun {

struct LogItems {
    QStringList items; // in file order; on error, the items before it
    bool ok = false;   // false: the file could not be opened or read
    bool operator==(const LogItems &) const = default;
};

// Time and memory linear in the input.
[[nodiscard]] LogItems splitLogItems(QStringView text);

} // namespace zorkun
