// The log's whole read-show-delete cycle on arbitrary bytes: a log is read
// with its extent, another copy changes it meanwhile, and the delete after
// the showing runs. The input is a byte choosing the change, two bytes giving
// where the rest splits, then the log's bytes and the change's bytes.
// Properties:
//   - the reading gives the items that the reference splitter (tests/
//     support) gives on the decoded log, and
//     its extent covers the whole log;
//   - a delete that succeeds removes exactly the bytes read and leaves what
//     followed them; one that fails leaves the log as the change left it;
//   - after a Очистить and a new file nothing is deleted; with nothing
//     changed, a log that ends where a record ends is deleted.
#include "store/codepage.h"
#include "store/solution_log.h"
#include "tests/support/log_items_reference.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

const QString &logPath()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("tempa.dat"));
    return path;
}

void write(QByteArrayView bytes, QIODevice::OpenMode mode)
{
    QFile file(logPath());
    if (!file.open(QIODevice::WriteOnly | mode) || file.write(bytes.data(), bytes.size()) != bytes.size())
        fail("cannot write the log file");
}

QByteArray contents()
{
    QFile file(logPath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool endsAtRecordEnd(QByteArrayView bytes)
{
    return bytes.isEmpty() || bytes.endsWith("\r\n");
}

enum Change { Nothing, Appended, RewrittenInPlace, ClearedAndWrittenAnew, RecordAppended, kChanges };

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 3)
        return 0;
    const auto change = static_cast<Change>(data[0] % kChanges);
    const QByteArrayView rest(data + 3, static_cast<qsizetype>(size - 3));
    const qsizetype split = std::min<qsizetype>((data[1] << 8 | data[2]), rest.size());
    const QByteArrayView read = rest.first(split), changed = rest.sliced(split);

    zorkun::SolutionLog log(logPath());
    QFile::remove(logPath());
    write(read, QIODevice::Truncate);
    zorkun::LogExtent extent;
    QByteArray lines;
    const bool ok = log.readAllLines(lines, extent);
    const zorkun::test::LogItems items = zorkun::test::splitLogItems(zorkun::decodeAnsi(read));
    if (ok != items.ok || zorkun::decodeAnsi(lines) != zorkun::test::itemLines(items.items))
        fail("readAllLines() differs from the reference splitter");
    if (extent.size != read.size())
        fail("the extent is not the whole log");

    switch (change) {
    case Nothing:
    case kChanges:
        break;
    case Appended:
        write(changed, QIODevice::Append);
        break;
    case RewrittenInPlace:
        write(changed, QIODevice::Truncate);
        break;
    case ClearedAndWrittenAnew:
        log.remove();
        write(changed, QIODevice::Truncate);
        break;
    case RecordAppended:
        log.append({QStringLiteral("1"), QStringLiteral("-3"), QStringLiteral("2")},
                   {zorkun::SolveOutcome::RealRoots, 1, QStringLiteral("2"), QStringLiteral("1")});
        break;
    }
    const QByteArray before = contents();
    const bool removed = log.removeRead(extent);
    const QByteArray after = contents();

    if (removed && (!before.startsWith(read) || after != before.sliced(read.size())))
        fail("the delete took other bytes than those read");
    if (!removed && after != before)
        fail("a delete that failed changed the log");
    if (removed && change == ClearedAndWrittenAnew)
        fail("a showing of a cleared log deleted its new bytes");
    if (!removed && change == Nothing && endsAtRecordEnd(read))
        fail("an unchanged log was kept");
    return 0;
}
