// The detailed-solution window: shows what the solution log holds and asks
// whether to save it. While it is open the main window is hidden.
//
// The object lives for the run and holds the collected text: every showing
// whose log reading succeeds appends the log's items to it, each with CR LF,
// and shows all of it, the text of earlier showings included; nothing ever
// empties it. Да saves the shown text through the Save As dialog and deletes
// the log, Нет deletes the log, closing from the frame leaves it; all three
// show the main window again and close this one. The delete removes only
// what this showing read: records another copy of the program appended
// since stay, and a log this showing could not read stays whole. A floppy disk blinks red
// and black beside the buttons.
#pragma once

#include "app/window_object.h"
#include "box/long_line_text_box.h"
#include "store/codepage.h"
#include "store/solution_log.h"
#include "ui/picture_rotation.h"
#include "ui/save_dialog.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <optional>

namespace zorkun {

class Program;

class b : public WindowObject {
public:
    // The most text b shows, collected over the run (characters, one byte
    // each as the log's bytes, two in the box), a share of the machine's
    // memory (memory_bound.h), and so the longest log it reads, whose every
    // byte gives at most two characters. Past this, and when memory runs out
    // while reading or showing, a log is one that cannot be read.
    [[nodiscard]] static qsizetype maxCollected();
    [[nodiscard]] static qint64 maxLogBytes() { return maxCollected() / 2 - 1; }

    b(Program &program, WindowCount &windows);
    ~b() override;

    // Controls, valid while the window is loaded.
    QPointer<box::LongLineTextBox> Текст1;
    QPointer<QLabel> SkinLabel1;
    QPointer<QPushButton> SkinButton1, SkinButton2;
    QPointer<QLabel> Рисунок1, Рисунок2, i;
    QPointer<QTimer> Часы1;
    QPointer<ui::SaveDialog> dialog;

    // Handlers.
    void Form_Load() override;
    void Form_Unload() override;
    void Form_CloseFromFrame() override;
    void SkinButton1_Click(); // Да
    void SkinButton2_Click(); // Нет
    void Часы1_Timer();       // picture rotation

    // All items of every successful reading in this run, each with CR LF.
    [[nodiscard]] QString collectedText() const { return decodeAnsi(m_collected); }
    // Exactly the text last given to Текст1, which Да saves. (The box shows
    // every CR LF as a line break.)
    [[nodiscard]] QString shownText() const { return decodeAnsi(m_shown); }

protected:
    std::unique_ptr<QWidget> create() override;

private:
    [[nodiscard]] Program &program() const { return m_program; }
    void setShownText(const QByteArray &bytes);
    bool showLog();
    bool collectLog();
    void removeWhatWasRead();

    // Both held as the log's own bytes, half the size of the text: the box
    // takes them decoded a piece at a time.
    QByteArray m_collected;
    QByteArray m_shown;
    std::optional<LogExtent> m_read; // what this showing read; none: the reading failed
    std::optional<ui::PictureRotation> m_rotation;
    Program &m_program;
};

} // namespace zorkun
