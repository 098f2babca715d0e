// The design's faces, with the substitutes installed as at start-up: each
// draws every character the windows can show (the Windows-1251 ones) exactly
// as the face asked under its own name does, and a face missing from the
// desktop is asked under its substitute, so Qt does not sort every installed
// font for the face's fallbacks. The windows' default font, which dialogs
// show file names in, draws as before even a character it lacks. The windows
// set their texts letter by letter, without pair kerning, while dialogs shape
// every text.
#include "ui/fonts.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QStringDecoder>
#include <gtest/gtest.h>

namespace zorkun::ui {
namespace {

using namespace Qt::StringLiterals;

QImage drawn(const QFont &font, const QString &text)
{
    QImage image(600, 200, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::TextWordWrap, text);
    return image;
}

// Every character of Windows-1251, in lines of 32.
QString windowsCharacters()
{
    QByteArray bytes;
    for (int byte = 0x20; byte <= 0xff; ++byte) {
        if (byte != 0x98) // the one byte the code page leaves undefined
            bytes += char(byte);
        if (byte % 32 == 31)
            bytes += ' ';
    }
    return QStringDecoder("windows-1251").decode(bytes);
}

class DesignFontsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { installDesignFonts(); }
};

TEST_F(DesignFontsTest, EachFaceDrawsAsAskedUnderItsOwnName)
{
    const QString text = windowsCharacters();
    struct Case {
        QString face;
        qreal points;
        int style;
    };
    const Case cases[] = {
        {u"Tahoma"_s, 8.25, kRegular},
        {u"Times New Roman"_s, 9, kBold},
        {u"Times New Roman"_s, 9.75, kBoldItalic},
        {u"Verdana"_s, 6.75, kBoldItalic},
        {u"MS Sans Serif"_s, 8.25, kBoldItalic},
        {u"@Arial Unicode MS"_s, 8.25, kBoldItalic},
        {u"Palatino Linotype"_s, 12, kBold},
    };
    for (const Case &c : cases) {
        const QFont design = designFont(c.face, c.points, c.style);
        QFont asked(c.face);
        asked.setPointSizeF(c.points);
        asked.setBold((c.style & kBold) != 0);
        asked.setItalic((c.style & kItalic) != 0);
        const QString &label = c.face;
        EXPECT_EQ(QFontInfo(design).family(), QFontInfo(asked).family()) << label.toStdString();
        EXPECT_EQ(QFontInfo(design).pixelSize(), QFontInfo(asked).pixelSize()) << label.toStdString();
        EXPECT_EQ(QFontInfo(design).bold(), QFontInfo(asked).bold()) << label.toStdString();
        EXPECT_EQ(QFontInfo(design).italic(), QFontInfo(asked).italic()) << label.toStdString();
        EXPECT_EQ(drawn(design, text), drawn(asked, text)) << label.toStdString();
        if (c.face == u"MS Sans Serif") {
            // An Armenian letter: Liberation lacks it, DejaVu draws it.
            EXPECT_EQ(drawn(design, u"Ա"_s), drawn(asked, u"Ա"_s));
        }
        if (!QFontDatabase::hasFamily(c.face)) {
            EXPECT_TRUE(QFontDatabase::hasFamily(design.family())) << label.toStdString();
        } else {
            EXPECT_EQ(design.family(), c.face);
        }
    }
}

// A text with pairs Liberation kerns, and one with letters that join.
const QString kKernedPairs = u"AVATAR To Wa Ye Ре Гд Тт"_s;
const QString kArabic = u"\u0633\u0644\u0627\u0645 \u0639\u0644\u064A\u0643\u0645"_s;

qreal letterByLetter(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    qreal width = 0;
    for (const QChar c : text)
        width += metrics.horizontalAdvance(c);
    return width;
}

QFont shaped(QFont font)
{
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

TEST_F(DesignFontsTest, WindowsSetTheirTextsLetterByLetter)
{
    QWidget window;
    window.setFont(windowDefaultFont());
    QLabel own(&window), plain(&window);
    own.setFont(designFont(u"Times New Roman"_s, 9, kBold)); // a control with a design font of its own
    for (const QLabel *label : {&own, &plain}) {
        const QFont font = label->font();
        const std::string name = QFontInfo(font).family().toStdString();
        EXPECT_DOUBLE_EQ(QFontMetricsF(font).horizontalAdvance(kKernedPairs),
                         letterByLetter(font, kKernedPairs))
            << name;
        // The face does kern them when shaped.
        EXPECT_LT(QFontMetricsF(shaped(font)).horizontalAdvance(kKernedPairs),
                  letterByLetter(font, kKernedPairs))
            << name;
    }
    // A dialog's texts (a file name in any script) are shaped.
    EXPECT_EQ(drawn(QApplication::font(), kArabic), drawn(shaped(windowDefaultFont()), kArabic));
    EXPECT_NE(drawn(windowDefaultFont(), kArabic), drawn(shaped(windowDefaultFont()), kArabic));
}

} // namespace
} // namespace zorkun::ui
