/*
 * On success the translator stays with the application object as its parent, since installing
 * takes no ownership; on failure nothing remains.
 */
#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zorkun {

bool installQtTranslation(const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral("qtbase_ru"), folder)
        && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace zorkun
