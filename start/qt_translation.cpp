#include "start/qt_translation.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zorkun {

namespace {

bool install(const QString &name, const QString &folder)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(name, folder) && QCoreApplication::installTranslator(translator))
        return true;
    delete translator;
    return false;
}

} // namespace

bool installQtTranslation(const QString &folder)
{
    const bool installed = install(QStringLiteral("qtbase_ru"), folder);
    // Installed last, so asked first; it holds only what qtbase_ru lacks.
    install(QStringLiteral("zorkun_ru"), QStringLiteral(":/translations"));
    return installed;
}

} // namespace zorkun
