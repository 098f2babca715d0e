/*
 * Works out the path of the solution log. On Windows it is a fixed path; elsewhere solutionLogPath
 * reads the environment and passes it to dataHome, which chooses the folder from its arguments
 * alone. Nothing here creates the folder or the file.
 */
#include "app/data_location.h"

#include <QDir>
#include <QFile>

#ifndef Q_OS_WIN
#include <pwd.h>
#include <unistd.h>
#endif

namespace zorkun {

namespace {

#ifndef Q_OS_WIN
QString environment(const char *name)
{
    return QFile::decodeName(qgetenv(name));
}

QString passwordDatabaseHome()
{
    const passwd *entry = getpwuid(getuid());
    return entry && entry->pw_dir ? QFile::decodeName(entry->pw_dir) : QString();
}
#endif

} // namespace

QString dataHome(const QString &xdgDataHome, const QString &home,
                 const std::function<QString()> &passwordHome)
{
    if (QDir::isAbsolutePath(xdgDataHome))
        return QDir::cleanPath(xdgDataHome);
    const QString base = home.isEmpty() ? passwordHome() : home;
    // Without this check an empty base would give /.local/share, at the root.
    if (base.isEmpty())
        return {};
    // A home of /home/u/ gives /home/u/.local/share, as cleanPath folds the doubled slash.
    return QDir::cleanPath(base + QStringLiteral("/.local/share"));
}

QString solutionLogPath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\windows\\tempa.dat");
#else
    const QString data = dataHome(environment("XDG_DATA_HOME"), environment("HOME"), passwordDatabaseHome);
    // With no home at all there is no place for the log: every operation on
    // it fails, silently.
    return data.isEmpty() ? QString() : data + QStringLiteral("/zorkun/tempa.dat");
#endif
}

} // namespace zorkun
