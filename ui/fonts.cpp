#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace zorkun::ui {

namespace {

// For each design face the desktop lacks: the first of its substitutes the
// desktop has. Filled once at start-up, read only after.
QHash<QString, QString> &drawnFamilies()
{
    static QHash<QString, QString> families;
    return families;
}

// Whether the desktop has the family under this very name, as Qt's font
// matching looks it up. (Qt 6.4's QFontDatabase::hasFamily first runs the name
// through fontconfig's substitution rules, which is slow at start:
// docs/performance.md.)
bool desktopHas(const QString &family)
{
    return !QFontDatabase::styles(family).isEmpty();
}

// A face the desktop lacks is asked of Qt (6.4) under the substitute that
// draws it.
// Asked under its own name, it costs, for each face and each script, a
// fontconfig sort of every installed font for the face's fallbacks, made
// before Qt turns to the substitutes: a millisecond or more each; and with the
// other substitutes listed after it, one more sort each for the substitute's
// own fallbacks, made at once. Asked alone, the substitute's fallbacks (on
// Debian: Nimbus Sans, then DejaVu Sans, as the substitutes list them) are
// sorted only when a character it lacks is first drawn, which no text of the
// windows holds.
void substitute(const QString &face, const QStringList &substitutes)
{
    QFont::insertSubstitutions(face, substitutes);
    if (desktopHas(face))
        return;
    for (const QString &family : substitutes)
        if (desktopHas(family)) {
            drawnFamilies().insert(face, family);
            return;
        }
}

// The face and size of the controls that name none, as the designs were
// drawn: Liberation Sans keeps their widths; a wider desktop face (DejaVu
// Sans) would overflow the boxes even at this size.
QFont designDefaultFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 8.25);
}

} // namespace

QFont designFont(const QString &face, qreal points, int style)
{
    const auto drawn = drawnFamilies().constFind(face);
    QFont font = drawn == drawnFamilies().cend() ? QFont(face) : QFont(*drawn);
    font.setPointSizeF(points);
    font.setBold((style & kBold) != 0);
    font.setItalic((style & kItalic) != 0);
    return font;
}

QFont withoutShaping(QFont font)
{
    // Latin and Cyrillic then need no OpenType shaping, so the shaping
    // engine's code is not even loaded for the windows.
    font.setStyleStrategy(QFont::PreferNoShaping);
    return font;
}

QFont windowDefaultFont()
{
    return withoutShaping(designDefaultFont());
}

void installDesignFonts()
{
    // Liberation's faces keep the widths of the Windows faces and their line
    // spacing: two lines of 8.25 pt text fit a label 25 pixels high, as they
    // do on Windows (Nimbus Sans would need 30).
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                           QStringLiteral("DejaVu Sans")};
    substitute(QStringLiteral("Tahoma"), sans);
    substitute(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    substitute(QStringLiteral("MS Sans Serif"), sans);
    substitute(QStringLiteral("@Arial Unicode MS"), sans);
    substitute(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")});
    substitute(QStringLiteral("Palatino Linotype"), {QStringLiteral("P052"), QStringLiteral("DejaVu Serif")});
    // Dialogs take the application's font: shaped, since a file name can be
    // in any script.
    QApplication::setFont(designDefaultFont());
}

} // namespace zorkun::ui
