#include "solver/solution_log.h"

#include "solver/codepage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <utility>

namespace zorkun {

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kTitle = QStringLiteral("Решение уровнения");
const QString kEquation = QStringLiteral("уровнение которое вы решали имело вид:");
const QString kSquare = QStringLiteral("x(квадрат)");
const QString kDiscriminant = QStringLiteral("дискриминант этого уровнения равен");
const QString kComplexNote = QStringLiteral("(Уровнение решалось с помощью компелексных чисел)");
const QString kFormula =
    QStringLiteral("корни уровнения которые вычисляются по формуле x1,x2=-b +/- корень из дискриминанта "
                   "делить на 2 умноженное на число перед x(Квадрат)");
const QString kComplexRoots = QStringLiteral("Корни этого уровнения:  ");
const QString kRealRoots = QStringLiteral("Корни этого уровнения x1=");

// A blank or a minus sign, the digits, a blank: " 1 ", " 0 ", "-16 ".
QString discriminantText(std::int32_t d)
{
    const qint64 magnitude = d < 0 ? -qint64{d} : qint64{d};
    return (d < 0 ? u'-' : u' ') + QString::number(magnitude) + u' ';
}

// The data folder is created owner-only; the folders above it as usual.
void createFolderOf(const QString &filePath)
{
    const QString folder = QFileInfo(filePath).absolutePath();
    if (QFileInfo::exists(folder))
        return;
    QDir().mkpath(QFileInfo(folder).absolutePath());
    QDir().mkdir(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A failure shows when the file is opened.
}

} // namespace

QString formatRecord(RecordKind kind, const RecordFields &f)
{
    QString r;
    r += kTitle + kLineEnd;
    r += kEquation + f.a + kSquare + f.b + u'x' + f.c + kLineEnd;
    r += kDiscriminant + discriminantText(f.discriminant);
    if (kind == RecordKind::Complex) {
        r += kComplexNote + kLineEnd;
        r += kFormula + kComplexRoots + kLineEnd;
        r += QStringLiteral("x1 =") + f.x1 + kLineEnd;
        r += QStringLiteral("x2=") + f.x2 + kLineEnd;
    } else {
        r += kLineEnd;
        r += kFormula + kRealRoots + f.x1 + QStringLiteral("  x2=") + f.x2 + kLineEnd;
    }
    return r;
}

SolutionLog::SolutionLog(QString path) : m_path(std::move(path)) {}

bool SolutionLog::append(RecordKind kind, const RecordFields &fields)
{
    const QByteArray bytes = encodeAnsi(formatRecord(kind, fields));
    if (bytes.isEmpty())
        return false; // no converter for the code page

    createFolderOf(m_path);
    const bool existed = QFileInfo::exists(m_path);
    QFile file(m_path);
    // Unbuffered: the record goes to the file in one write, whose result is
    // the real one.
    if (!file.open(QIODevice::Append | QIODevice::Unbuffered))
        return false;
    const qint64 oldSize = file.size();
    if (file.write(bytes) != bytes.size()) {
        if (!file.isSequential()) {
            file.resize(oldSize); // no partial record at the end of the log
            if (!existed && file.size() == 0)
                file.remove(); // nor an empty log that no record ever reached
        }
        return false;
    }
    return true;
}

LogItems SolutionLog::readAll() const
{
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return {};
    // The bytes go before the items are cut: a big log is held twice at
    // most, not three times.
    const QString text = decodeAnsi(std::exchange(bytes, {}));
    return splitLogItems(text);
}

bool SolutionLog::remove()
{
    return QFile::remove(m_path);
}

} // namespace zorkun
