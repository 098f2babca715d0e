#include "ui/fonts.h"

#include <QApplication>
#include <QStringList>

namespace zorkun::ui {

QFont designFont(const QString &face, qreal points, int style)
{
    QFont font(face);
    font.setPointSizeF(points);
    font.setBold((style & kBold) != 0);
    font.setItalic((style & kItalic) != 0);
    return font;
}

QFont windowDefaultFont()
{
    // Liberation Sans keeps the widths the designs were drawn with; a wider
    // desktop face (DejaVu Sans) would overflow the boxes even at this size.
    return designFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void installDesignFonts()
{
    // Liberation's faces keep the widths of the Windows faces and their line
    // spacing: two lines of 8.25 pt text fit a label 25 pixels high, as they
    // do on Windows (Nimbus Sans would need 30).
    const QStringList sans{QStringLiteral("Liberation Sans"), QStringLiteral("Nimbus Sans"),
                           QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("@Arial Unicode MS"), sans);
    QFont::insertSubstitutions(
        QStringLiteral("Times New Roman"),
        {QStringLiteral("Liberation Serif"), QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Palatino Linotype"),
                               {QStringLiteral("P052"), QStringLiteral("DejaVu Serif")});
    QApplication::setFont(windowDefaultFont());
}

} // namespace zorkun::ui
