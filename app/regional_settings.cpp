/*
 * Settles which locale's conventions apply and derives the decimal separator and the clock's text
 * from it.
 */
#include "app/regional_settings.h"

#include <QRegularExpression>

namespace zorkun {

QLocale withProgramConventions(const QLocale &locale)
{
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::Russian, QLocale::Russia);
    return locale;
}

QLocale userLocale()
{
    return withProgramConventions(QLocale::system());
}

QChar decimalSeparator(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    // The locale gives a string; unless it is exactly one character long, a comma stands in.
    return point.size() == 1 ? point.front() : QChar(u',');
}

QString longTimeText(QTime time, const QLocale &locale)
{
    // "t" is the time zone; drop it with the blanks next to it.
    static const QRegularExpression zone(QStringLiteral("\\s*t+\\s*"));
    QString format = locale.timeFormat(QLocale::LongFormat);
    // For example, "HH:mm:ss t" becomes "HH:mm:ss" before the time is formatted.
    format.replace(zone, QString());
    return locale.toString(time, format.trimmed()).replace(QChar(0x202F), QLatin1Char(' '));
}

} // namespace zorkun
