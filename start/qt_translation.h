// Qt's own texts (the Save As dialog, the message boxes' buttons, the text
// boxes' context menu) in Russian, as the program's own texts are, whatever
// the user's locale. The translation is Qt's qtbase_ru, from Qt's
// translations folder (Debian package qt6-translations-l10n), and the few
// texts it lacks (the Save As dialog's "Папка") from the program's own
// catalogue, start/zorkun_ru.ts, built into the program.
#pragma once

#include <QLibraryInfo>
#include <QString>

namespace zorkun {

// Installs qtbase_ru from folder, then the program's own catalogue, into the
// running application. Without qtbase_ru false is returned: Qt's texts stay
// English but for the catalogue's few.
bool installQtTranslation(const QString &folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace zorkun
