// Cutting the solution log's text into items, the way the detailed-solution
// window reads it back: items are delimited by commas and line ends (CR LF,
// a lone CR or a lone LF); blanks (spaces and tabs) at an item's start and end
// are dropped; an item starting with a double quote runs to the next double
// quote, commas and line ends included, and whatever follows the closing quote
// up to the next delimiter is dropped. An unclosed quote is a read error.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace zorkun {

// Cuts the log's own bytes, read a piece at a time: each item whose
// delimiter is in text is appended to lines with CR LF after it, as the
// detailed-solution window shows them, and the return tells how much of text
// they took, so that the rest, with the next piece after it, cuts on as the
// whole text would. With last (text goes to the end), all of it; -1 on an
// unclosed quote, after the items before it. Time linear in the input. The
// log's code page has the delimiters, blanks and quote where ASCII has them,
// and maps every byte to one character: the items are those of the decoded
// text, encoded.
[[nodiscard]] qsizetype appendLogItemLines(QByteArrayView text, bool last, QByteArray &lines);

} // namespace zorkun
