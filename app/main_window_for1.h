// The main window: coefficient entry, complex mode, the Solve, Clear and
// Detailed solution commands, the clock display and the menu. The handlers
// are a few lines each: the computation is solveQuadratic(), the file is the
// run's SolutionLog, the other windows are the run's objects, made at first
// use (Program).
#pragma once

#include "app/window_object.h"
#include "ui/screen_reader.h"
#include "ui/second_clock.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace zorkun {

class Program;

class for1 : public WindowObject {
public:
    for1(Program &program, WindowCount &windows);

    // Controls, valid while the window is loaded.
    QPointer<QMenuBar> menuBar;
    QPointer<QAction> vvvvvv, а, ыы, abo;
    QPointer<QLabel> Метка1, Метка2, Метка3, Метка4, Метка5, Метка6, Метка7, Метка8, Метка9, Метка10;
    QPointer<QLineEdit> Текст1, Текст2, Текст3, x1, x2;
    QPointer<QCheckBox> Проверка1, Проверка2;
    QPointer<QGroupBox> Рамка1;
    QPointer<QPushButton> SkinButton1, SkinButton2, SkinButton3;
    QPointer<QTimer> Часы1;
    // What a screen reader speaks after Solve.
    QPointer<ui::Announcement> rootsAnnouncement;

    // Handlers.
    void Текст_Change(QLineEdit *box);
    void SkinButton1_Click(); // Solve
    void SkinButton2_Click(); // Clear
    void SkinButton3_Click(); // Detailed solution
    void Часы1_Timer();       // clock display
    void а_Click();           // formulas window
    void ыы_Click();          // exit
    void abo_Click();         // About window

protected:
    std::unique_ptr<QWidget> create() override;

private:
    [[nodiscard]] Program &program() const { return m_program; }
    void createMenu(QWidget *window);
    void createControls(QWidget *client);
    void connectHandlers();
    void blank(std::initializer_list<QLineEdit *> boxes);
    void announceRoots(const QString &root1, const QString &root2);

    Program &m_program;
    std::optional<ui::SecondClock> m_clock;
};

} // namespace zorkun
