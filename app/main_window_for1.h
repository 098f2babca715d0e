// The main window: coefficient entry, complex mode, the Solve, Clear and
// Detailed solution commands, the clock display and the menu. The handlers
// are a few lines each: the computation is solveQuadratic(), the file is the
// SolutionLog, the other windows are objects of their own made at first use.
#pragma once

#include "app/window_object.h"
#include "solver/solution_log.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTime>
#include <QTimer>
#include <functional>
#include <memory>

namespace zorkun {

class a;
class b;
class форма;

class for1 : public WindowObject {
public:
    using Clock = std::function<QTime()>;

    explicit for1(const QString &logPath, const QLocale &locale = QLocale::system(),
                  Clock clock = &QTime::currentTime);
    ~for1() override;

    // Controls, valid while the window is loaded.
    QPointer<QMenuBar> menuBar;
    QPointer<QAction> vvvvvv, а, ыы, abo;
    QPointer<QLabel> Метка1, Метка2, Метка3, Метка4, Метка5, Метка6, Метка7, Метка8, Метка9, Метка10;
    QPointer<QLineEdit> Текст1, Текст2, Текст3, x1, x2;
    QPointer<QCheckBox> Проверка1, Проверка2;
    QPointer<QGroupBox> Рамка1;
    QPointer<QPushButton> SkinButton1, SkinButton2, SkinButton3;
    QPointer<QTimer> Часы1;

    // Handlers.
    void Текст_Change(QLineEdit *box);
    void SkinButton1_Click(); // Solve
    void SkinButton2_Click(); // Clear
    void SkinButton3_Click(); // Detailed solution
    void Часы1_Timer();       // clock display
    void а_Click();           // formulas window
    void ыы_Click();          // exit
    void abo_Click();         // About window

    [[nodiscard]] SolutionLog &log() { return m_log; }
    // The other windows, once made (nullptr before their first use).
    [[nodiscard]] b *detailWindow() const { return m_b.get(); }
    [[nodiscard]] a *aboutWindow() const { return m_a.get(); }
    [[nodiscard]] форма *formulasWindow() const { return m_форма.get(); }

protected:
    std::unique_ptr<QWidget> create() override;

private:
    void createMenu(QWidget *window);
    void createControls(QWidget *client);
    void connectHandlers();
    void scheduleClock();
    void blank(std::initializer_list<QLineEdit *> boxes);
    void announceRoots();

    SolutionLog m_log;
    QLocale m_locale;
    QChar m_separator;
    Clock m_clock;
    std::unique_ptr<b> m_b;
    std::unique_ptr<a> m_a;
    std::unique_ptr<форма> m_форма;
};

} // namespace zorkun
