/*
 * Loads two translators and registers each with the running application, which as their parent
 * deletes them at its own end.
 */
#include "start/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zorkun {

namespace {

bool install(QTranslator *translator, bool loaded)
{
    if (loaded && QCoreApplication::installTranslator(translator))
        return true;
    // A translator that failed to load or register goes now, so the caller must not touch its
    // pointer afterwards.
    delete translator;
    return false;
}

} // namespace

bool installQtTranslation(const QString &folder)
{
    auto *qt = new QTranslator(QCoreApplication::instance());
    const bool installed = install(qt, qt->load(QStringLiteral("qtbase_ru"), folder));
    // Installed last, so asked first; it holds only what qtbase_ru lacks.
    auto *own = new QTranslator(QCoreApplication::instance());
    install(own, own->load(QStringLiteral("zorkun_ru"), QStringLiteral(":/translations")));
    // A failure of the second catalogue is not reported.
    return installed;
}

} // namespace zorkun
