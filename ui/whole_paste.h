// A text box that refuses a paste too long for it whole. QLineEdit (Qt 6.4)
// cuts what goes beyond its length limit without a sign: a pasted "000…03"
// longer than the limit became a row of zeros, another number.
#pragma once

#include <QLineEdit>

namespace zorkun::ui {

// The longest text a coefficient box takes: QLineEdit's own default, which
// is also the edit control's of Windows. Any double, written out with every
// digit of its exact value, needs far fewer characters. A longer limit costs:
// QLineEdit lays out its whole text at each change (about 90 bytes of memory
// per character), and a paste beyond the limit is cut in time that grows with
// the limit's square.
inline constexpr int kLongestBoxText = 32767;

// A paste, drop or typing that would make the text longer than longest is
// undone as a whole: the box keeps the text it had, and no change is
// notified.
void refuseOverlongText(QLineEdit *box, int longest = kLongestBoxText);

} // namespace zorkun::ui
