// Checks a window against its design: each control found by its design name
// at its place in pixels, shown or hidden, with its caption; fonts by the
// face they draw with, size and style; the fixed frame of the program's dialog-like windows.
#pragma once

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <gtest/gtest.h>
#include <initializer_list>

namespace zorkun::test {

struct DesignControl {
    const char16_t *name;
    QRect pixels;
    const char16_t *text = nullptr; // nullptr: the control shows no caption of its own
    bool visible = true;
};

struct DesignFont {
    const char16_t *control;
    const char16_t *family;
    qreal points;
    bool bold;
    bool italic;
};

// The caption or text a control shows.
inline QString shownText(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return label->text();
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (const auto *text = qobject_cast<const QPlainTextEdit *>(control))
        return text->toPlainText();
    return {};
}

inline void expectDesign(const QWidget *area, std::initializer_list<DesignControl> controls)
{
    for (const DesignControl &c : controls) {
        const QString name = QString::fromUtf16(c.name);
        const auto *control = area->findChild<QWidget *>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        EXPECT_EQ(control->geometry(), c.pixels) << name.toStdString();
        EXPECT_EQ(control->isVisibleTo(area), c.visible) << name.toStdString();
        if (c.text) {
            EXPECT_EQ(shownText(control), QString::fromUtf16(c.text)) << name.toStdString();
        }
    }
}

// Every text of the window, its menus' included, is set letter by letter,
// without pair kerning, as the Windows controls set their texts.
inline void expectLetterByLetter(const QWidget *window)
{
    for (const QWidget *control : window->findChildren<const QWidget *>()) {
        EXPECT_TRUE(control->font().styleStrategy() & QFont::PreferNoShaping)
            << control->metaObject()->className() << " " << control->objectName().toStdString();
    }
}

// The named controls' design fonts; every text set letter by letter.
inline void expectFonts(const QWidget *window, std::initializer_list<DesignFont> fonts)
{
    expectLetterByLetter(window);
    for (const DesignFont &f : fonts) {
        const QString name = QString::fromUtf16(f.control);
        const auto *control = window->findChild<QWidget *>(name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        const QFont font = control->font();
        // The design's face where the desktop has it, else the very
        // substitute Qt finds for that face.
        QFont face(QString::fromUtf16(f.family));
        face.setPointSizeF(f.points);
        face.setBold(f.bold);
        face.setItalic(f.italic);
        EXPECT_EQ(QFontInfo(font).family(), QFontInfo(face).family()) << name.toStdString();
        EXPECT_DOUBLE_EQ(font.pointSizeF(), f.points) << name.toStdString();
        EXPECT_EQ(font.bold(), f.bold) << name.toStdString();
        EXPECT_EQ(font.italic(), f.italic) << name.toStdString();
    }
}

// Title bar with system menu and close box only, not resizable, the
// program's icon, no owner window.
inline void expectFixedFrame(const QWidget *window)
{
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "not resizable";
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window->windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_TRUE(window->testAttribute(Qt::WA_SetWindowIcon)) << "the program icon";
    EXPECT_EQ(window->parentWidget(), nullptr) << "no owner window";
}

} // namespace zorkun::test
