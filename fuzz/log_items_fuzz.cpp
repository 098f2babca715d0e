// The log reader on arbitrary bytes: the file is decoded from Windows-1251
// and cut into items. No crash, no hang, time linear in the input (a run
// with -timeout and a large -max_len finds a quadratic path). Properties:
//   - SolutionLog::readAllLines() on a file holding the bytes gives the
//     items that the reference splitter (tests/support) gives on the decoded
//     text, each with CR LF after it, and cutting the bytes in pieces of 1
//     to 16 (the first byte chooses) gives them too;
//   - for inputs up to 4 KiB, the result is that of a second formulation of
//     the rules, one regular expression per item: blanks, then either a
//     quoted item (a double quote, anything but a double quote, a double
//     quote, anything up to the delimiter, dropped) or an unquoted item
//     (anything up to the delimiter less its blanks at the end), then the
//     delimiter: a comma, CR LF, a lone CR or a lone LF, or the end. A quote
//     that opens an item and is never closed ends the reading as a failure.
#include "solver/log_items.h"
#include "store/codepage.h"
#include "store/solution_log.h"
#include "tests/support/log_items_reference.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "%s\n", what);
    std::abort();
}

zorkun::test::LogItems byExpression(const QString &text)
{
    static const QRegularExpression item(
        QString::fromLatin1(R"re([ \t]*(?:"([^"]*)"[^,\r\n]*|([^,\r\n]*?)[ \t]*)(?:\r\n|[,\r\n]|\z))re"));
    static const QRegularExpression unclosed(QString::fromLatin1(R"re([ \t]*"[^"]*\z)re"));
    constexpr auto anchored = QRegularExpression::AnchorAtOffsetMatchOption;

    zorkun::test::LogItems out;
    qsizetype i = 0;
    while (i < text.size()) {
        if (unclosed.match(text, i, QRegularExpression::NormalMatch, anchored).hasMatch())
            return out; // ok stays false
        const QRegularExpressionMatch m = item.match(text, i, QRegularExpression::NormalMatch, anchored);
        if (!m.hasMatch() || m.capturedEnd(0) <= i)
            fail("the expression does not take the next item");
        out.items.append(m.capturedStart(1) >= 0 ? m.captured(1) : m.captured(2));
        i = m.capturedEnd(0);
    }
    out.ok = true;
    return out;
}

const QString &logPath()
{
    static QTemporaryDir dir;
    static const QString path = dir.filePath(QStringLiteral("tempa.dat"));
    return path;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    const QString text = zorkun::decodeAnsi(bytes);
    const zorkun::test::LogItems items = zorkun::test::splitLogItems(text);
    const QString itemLines = QStringLiteral("before ") + zorkun::test::itemLines(items.items);

    {
        QFile file(logPath());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || file.write(bytes.data(), bytes.size()) != bytes.size())
            fail("cannot write the log file");
    }
    QByteArray lines = "before ";
    zorkun::LogExtent extent;
    const bool linesOk = zorkun::SolutionLog(logPath()).readAllLines(lines, extent);
    if (linesOk != items.ok || zorkun::decodeAnsi(lines) != itemLines)
        fail("readAllLines() differs from the reference splitter");

    if (size > 0) {
        const qsizetype piece = 1 + data[0] % 16;
        QByteArray inPieces = "before ", pending;
        qsizetype taken = 0;
        for (qsizetype at = 0; at < bytes.size() && taken >= 0; at += piece) {
            pending += bytes.sliced(at, std::min(piece, bytes.size() - at));
            taken = zorkun::appendLogItemLines(pending, at + piece >= bytes.size(), inPieces);
            if (taken >= 0)
                pending.remove(0, taken);
        }
        if ((taken >= 0) != items.ok || zorkun::decodeAnsi(inPieces) != itemLines)
            fail("the items cut in pieces differ");
    }

    // The expression backtracks over long runs of blanks: small inputs only.
    if (size <= 4096 && byExpression(text) != items)
        fail("the items differ from those of the expression");
    return 0;
}
