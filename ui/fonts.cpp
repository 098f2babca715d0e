#include "ui/fonts.h"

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

QFont defaultWindowFont()
{
    return designFont(QStringLiteral("MS Sans Serif"), 8.25);
}

void installFontSubstitutes()
{
    const QStringList sans{QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("Verdana"), {QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), sans);
    QFont::insertSubstitutions(QStringLiteral("@Arial Unicode MS"), sans);
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Nimbus Roman"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Palatino Linotype"),
                               {QStringLiteral("P052"), QStringLiteral("DejaVu Serif")});
}

} // namespace zorkun::ui
