// Qt's own texts come in Russian once the translation is installed, under the
// C locale the tests run in; without the translation file nothing fails and
// they stay English.
#include "start/qt_translation.h"

#include <QAbstractFileIconProvider>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <thread>
#include <vector>

namespace zorkun {
namespace {

QString buttonText(QMessageBox::StandardButton button)
{
    QMessageBox box(QMessageBox::Information, QStringLiteral("t"), QStringLiteral("p"), button);
    return box.button(button)->text();
}

QStringList contextMenuTexts()
{
    QLineEdit box;
    const std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    QStringList texts;
    for (const QAction *action : menu->actions())
        if (!action->isSeparator())
            texts << action->text();
    return texts;
}

TEST(QtTranslation, QtsTextsAreRussianAndAMissingFileLeavesThemEnglish)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_FALSE(installQtTranslation(empty.path()));
    EXPECT_EQ(buttonText(QMessageBox::Cancel), QStringLiteral("Cancel"));

    ASSERT_TRUE(installQtTranslation()) << "qtbase_ru is missing (package qt6-translations-l10n)";
    EXPECT_EQ(buttonText(QMessageBox::Cancel), QStringLiteral("Отмена"));
    const QStringList menu = contextMenuTexts();
    EXPECT_TRUE(menu.value(3).startsWith(QStringLiteral("&Копировать"))) << menu.join(u'|').toStdString();

    QFileDialog dialog;
    dialog.setOption(QFileDialog::DontUseNativeDialog); // Qt's own widgets, to read their texts
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Сохранить как"));
    QStringList labels;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        labels << label->text();
    EXPECT_TRUE(labels.contains(QStringLiteral("&Имя файла:"))) << labels.join(u'|').toStdString();
    EXPECT_EQ(dialog.labelText(QFileDialog::Reject), QStringLiteral("Отмена"));
    EXPECT_TRUE(QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?")
                    .contains(QStringLiteral("уже существует")));
}

// Qt may ask for its texts from several threads at once: each gets the
// Russian text.
TEST(QtTranslation, QtsTextsAreRussianWhenFirstAskedFromThreadsAtOnce)
{
    ASSERT_TRUE(installQtTranslation());
    std::vector<QString> texts(4);
    std::vector<std::thread> threads;
    for (QString &text : texts)
        threads.emplace_back([&text] { text = QCoreApplication::translate("QPlatformTheme", "Cancel"); });
    for (std::thread &thread : threads)
        thread.join();
    for (const QString &text : texts)
        EXPECT_EQ(text, QStringLiteral("Отмена"));

    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Ok);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(QGuiApplication::layoutDirection(), Qt::LeftToRight);
}

// What qtbase_ru lacks comes from the program's own catalogue: the Type
// column of the Save As dialog, as its file model asks the icon provider.
TEST(QtTranslation, TheProgramsCatalogueNamesWhatQtbaseLacks)
{
    ASSERT_TRUE(installQtTranslation());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QAbstractFileIconProvider types;
    EXPECT_EQ(types.type(QFileInfo(dir.path())), QStringLiteral("Папка"));
    EXPECT_EQ(types.type(QFileInfo(QStringLiteral("/"))), QStringLiteral("Диск"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dir.filePath(QStringLiteral("broken"))));
    EXPECT_EQ(types.type(QFileInfo(dir.filePath(QStringLiteral("broken")))), QStringLiteral("Ярлык"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Unknown"),
              QStringLiteral("Неизвестный"));
}

} // namespace
} // namespace zorkun
