// Qt's own texts (the Save As dialog, the message boxes' buttons, the text
// boxes' context menu) in Russian, as the program's own texts are, whatever
// the user's locale. The translation is Qt's qtbase_ru, from Qt's
// translations folder (Debian package qt6-translations-l10n).
#pragma once

#include <QLibraryInfo>
#include <QString>

namespace zorkun {

// Installs qtbase_ru from folder into the running application. Without the
// file nothing is installed and false is returned: Qt's texts stay English.
bool installQtTranslation(const QString &folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath));

} // namespace zorkun
