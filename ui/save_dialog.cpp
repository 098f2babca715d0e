#include "ui/save_dialog.h"

#include <QFileDialog>
#include <QWidget>

namespace zorkun::ui {

SaveDialog::SaveDialog(QWidget *parentWindow) : QObject(parentWindow), m_parentWindow(parentWindow) {}

QString SaveDialog::title()
{
    return QFileDialog::tr("Save As");
}

bool SaveDialog::ShowSave()
{
    QString chosen;
    if (m_answerer) {
        chosen = m_answerer();
    } else {
        QFileDialog dialog(m_parentWindow);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        // Qt's own dialog names itself so; the desktop's dialog gets a title
        // only when it is set (Qt 6.4).
        dialog.setWindowTitle(title());
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilter(kFilter);
        dialog.setDefaultSuffix(kDefaultSuffix);
        // Application-modal: no solve or clear can slip in between choosing
        // the file and deleting the log.
        dialog.setWindowModality(Qt::ApplicationModal);
        if (dialog.exec() == QDialog::Accepted)
            chosen = dialog.selectedFiles().value(0);
    }
    if (chosen.isEmpty())
        return false;
    FileName = chosen;
    return true;
}

} // namespace zorkun::ui
