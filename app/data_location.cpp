#include "app/data_location.h"

#include <QStandardPaths>

namespace zorkun {

QString solutionLogPath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("C:\\windows\\tempa.dat");
#else
    const QString data = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return data + QStringLiteral("/zorkun/tempa.dat");
#endif
}

} // namespace zorkun
