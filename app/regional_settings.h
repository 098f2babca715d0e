// The user's regional settings, found once here: the decimal separator of
// numeric entry and root texts, and the long time format of the clock. The
// C/POSIX locale has no conventions of its own for a Russian program, so it
// takes the Russian ones (decimal comma).
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

namespace zorkun {

[[nodiscard]] QLocale userLocale();
// The locale itself, or the Russian one for the C/POSIX locale.
[[nodiscard]] QLocale withProgramConventions(const QLocale &locale);
[[nodiscard]] QChar decimalSeparator(const QLocale &locale = userLocale());

// Hours, minutes and seconds in the locale's long time format, without the
// time zone, and with a plain blank where the locale's data has a narrow
// no-break space (before AM/PM in English since CLDR 42, Qt 6.5), so that
// the clock reads the same on every Qt.
[[nodiscard]] QString longTimeText(QTime time, const QLocale &locale = userLocale());

} // namespace zorkun
