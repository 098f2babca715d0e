// The long-line text box's paragraphs on arbitrary bytes, decoded from
// Windows-1251 as the log is: no crash, no hang, time linear in the input.
// Properties:
//   - no line of a paragraph is longer than BoxParagraphs::kMaxLine, no
//     paragraph has more than kLinesPerParagraph lines (the first
//     kHeadParagraphs, and the last one when the text's last kTail
//     characters hold a line end, kHeadLines), and the paragraphs marked as
//     continuing a line follow one cut at kMaxLine;
//   - the paragraphs given back whole, as a copy of everything gives them,
//     are the text with each of its line ends (CR LF, CR, LF) as '\n';
//   - the text laid out in pieces (1 to 64 characters, the first byte
//     chooses), and its bytes laid out in the same pieces through the code
//     page's table, give the same paragraphs as laid out whole.
#include "box/box_paragraphs.h"
#include "store/codepage.h"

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

QString withNewlines(QString text)
{
    return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using zorkun::box::BoxParagraphs;
    const QString text = zorkun::decodeAnsi(QByteArrayView(data, static_cast<qsizetype>(size)));
    const BoxParagraphs whole = zorkun::box::layOutParagraphs(text);

    QString back;
    const QList<QStringView> paragraphs = QStringView(whole.text).split(u'\n');
    qsizetype continuation = 0; // the next of whole.continuations
    for (qsizetype number = 0; number < paragraphs.size(); ++number) {
        const QStringView paragraph = paragraphs[number];
        const QList<QStringView> lines = paragraph.split(QChar::LineSeparator);
        if (lines.size() > (number < BoxParagraphs::kHeadParagraphs ? BoxParagraphs::kHeadLines
                                                                    : BoxParagraphs::kLinesPerParagraph))
            fail("a paragraph with too many lines");
        for (const QStringView line : lines)
            if (line.size() > BoxParagraphs::kMaxLine)
                fail("a line longer than the box lays out quickly");
        const bool continues =
            continuation < whole.continuations.size() && whole.continuations[continuation] == number;
        if (continues) {
            ++continuation;
            if (paragraphs[number - 1].split(QChar::LineSeparator).last().size() != BoxParagraphs::kMaxLine)
                fail("a continuation after a line not cut");
        }
        zorkun::box::giveBackPart(back, paragraph, number > 0 && !continues);
    }
    // A line end of its own (no CR LF's LF) in the last kTail characters.
    bool endInTail = false;
    for (qsizetype at = std::max<qsizetype>(0, text.size() - BoxParagraphs::kTail); at < text.size(); ++at)
        endInTail =
            endInTail || text[at] == u'\r' || (text[at] == u'\n' && (at == 0 || text[at - 1] != u'\r'));
    if (endInTail && paragraphs.last().count(QChar::LineSeparator) >= BoxParagraphs::kHeadLines)
        fail("a long paragraph at the end");
    if (continuation != whole.continuations.size())
        fail("a continuation mark past the paragraphs");
    if (back != withNewlines(text))
        fail("the paragraphs do not give the text back");

    const qsizetype piece = size > 0 ? 1 + data[0] % 64 : 1;
    zorkun::box::ParagraphLayout layout(text.size());
    BoxParagraphs inPieces;
    for (qsizetype at = 0; at < text.size(); at += piece)
        layout.add(QStringView(text).sliced(at, std::min(piece, text.size() - at)), inPieces);
    if (inPieces.text != whole.text || inPieces.continuations != whole.continuations)
        fail("the text laid out in pieces differs");

    const QByteArrayView bytes(data, static_cast<qsizetype>(size));
    zorkun::box::ParagraphLayout byteLayout(bytes.size());
    BoxParagraphs ofBytes;
    for (qsizetype at = 0; at < bytes.size(); at += piece)
        byteLayout.add(bytes.sliced(at, std::min(piece, bytes.size() - at)), *zorkun::ansiCharacters(),
                       ofBytes);
    if (ofBytes.text != whole.text || ofBytes.continuations != whole.continuations)
        fail("the bytes laid out through the table differ");
    return 0;
}
