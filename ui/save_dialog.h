// The Save As component of the detailed-solution window: ShowSave() asks the
// user for a file in the system's standard file-save dialog, and FileName
// then holds the full path of the chosen file. Its two fixed settings: the
// file-type filter "*.txt", and ".txt" added to a name typed without an
// extension.
#pragma once

#include <QObject>
#include <QString>
#include <functional>

class QWidget;

namespace zorkun::ui {

class SaveDialog : public QObject {
    Q_OBJECT

public:
    // The answer the user would give: the chosen full path, or an empty
    // text for a cancel.
    using Answerer = std::function<QString()>;

    // The dialog is modal and opens over parentWindow.
    explicit SaveDialog(QWidget *parentWindow);

    // Shows the modal dialog and waits until the user closes it. True when a
    // file was chosen: FileName then holds its full path. False after a
    // cancel: FileName keeps what it held.
    bool ShowSave();

    // When set, ShowSave() takes its answer from here instead of showing the
    // dialog, so tests never wait on a modal window.
    void setAnswerer(Answerer answerer) { m_answerer = std::move(answerer); }

    QString FileName;

    static inline const QString kFilter = QStringLiteral("*.txt");
    static inline const QString kDefaultSuffix = QStringLiteral("txt");
    // The dialog's title, in Qt's words for its own Save As dialog
    // ("Сохранить как" in Russian).
    static QString title();

private:
    QWidget *m_parentWindow;
    Answerer m_answerer;
};

} // namespace zorkun::ui
