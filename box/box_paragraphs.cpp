#include "box/box_paragraphs.h"

#include <algorithm>

namespace zorkun::box {

namespace {

// Where the next line end is: the next CR and the next LF, each searched for
// again only once passed, so that a line cut into many parts is searched
// once.
template <typename View>
class LineEnds {
public:
    explicit LineEnds(View text) : m_text(text) {}

    qsizetype from(qsizetype at)
    {
        if (m_cr < at)
            m_cr = next('\r', at);
        if (m_lf < at)
            m_lf = next('\n', at);
        return std::min(m_cr, m_lf);
    }

private:
    qsizetype next(char ch, qsizetype at) const
    {
        const qsizetype found = m_text.indexOf(ch, at);
        return found < 0 ? m_text.size() : found;
    }

    View m_text;
    qsizetype m_cr = -1, m_lf = -1;
};

char16_t *copyRun(QStringView text, qsizetype from, qsizetype to, char16_t *out)
{
    std::copy(text.utf16() + from, text.utf16() + to, out);
    return out + (to - from);
}

// Eight bytes a step: the table's loads then overlap.
char16_t *copyRun(QByteArrayView bytes, const ByteCharacters &characters, qsizetype from, qsizetype to,
                  char16_t *out)
{
    const auto *byte = reinterpret_cast<const unsigned char *>(bytes.data()) + from;
    const auto *const end = byte + (to - from);
    for (; end - byte >= 8; byte += 8, out += 8)
        for (int k = 0; k < 8; ++k)
            out[k] = characters[byte[k]];
    for (; byte != end; ++byte)
        *out++ = characters[*byte];
    return out;
}

} // namespace

// Written straight into out.text, sized first for the most a piece can give:
// a character each, and a paragraph break each time a line is cut. The line
// ends are searched for, the runs between them copied whole.
template <typename View, typename Copy>
void ParagraphLayout::addFrom(View piece, Copy copy, BoxParagraphs &out)
{
    const qsizetype n = piece.size();
    const qsizetype before = out.text.size();
    out.text.resize(before + n + n / BoxParagraphs::kMaxLine + 1);
    char16_t *const start = reinterpret_cast<char16_t *>(out.text.data());
    char16_t *to = start + before;
    LineEnds<View> lineEnds(piece);
    for (qsizetype i = 0; i < n;) {
        const qsizetype lineEnd = lineEnds.from(i);
        if (lineEnd == i) {
            const bool cr = piece[i] == '\r';
            ++i;
            if (!cr && m_afterCr) {
                m_afterCr = false; // a CR LF's LF
                continue;
            }
            m_afterCr = cr;
            const bool shortOnes = m_paragraph < BoxParagraphs::kHeadParagraphs || m_done + i >= m_tailFrom;
            if (m_lines >= (shortOnes ? BoxParagraphs::kHeadLines : BoxParagraphs::kLinesPerParagraph)) {
                *to++ = u'\n';
                ++m_paragraph;
                m_lines = 1;
            } else {
                *to++ = QChar::LineSeparator;
                ++m_lines;
            }
            m_lineRun = 0;
            continue;
        }
        m_afterCr = false;
        if (m_lineRun == BoxParagraphs::kMaxLine) {
            *to++ = u'\n';
            out.continuations.append(++m_paragraph);
            m_lines = 1;
            m_lineRun = 0;
        }
        // The rest of the line, up to where it is cut.
        const qsizetype stop = std::min(lineEnd, i + BoxParagraphs::kMaxLine - m_lineRun);
        to = copy(i, stop, to);
        m_lineRun += stop - i;
        i = stop;
    }
    out.text.truncate(to - start);
    m_done += n;
}

void ParagraphLayout::add(QStringView piece, BoxParagraphs &out)
{
    addFrom(
        piece, [piece](qsizetype from, qsizetype to, char16_t *at) { return copyRun(piece, from, to, at); },
        out);
}

void ParagraphLayout::add(QByteArrayView piece, const ByteCharacters &characters, BoxParagraphs &out)
{
    addFrom(
        piece,
        [piece, &characters](qsizetype from, qsizetype to, char16_t *at) {
            return copyRun(piece, characters, from, to, at);
        },
        out);
}

BoxParagraphs layOutParagraphs(QStringView text)
{
    BoxParagraphs out;
    ParagraphLayout(text.size()).add(text, out);
    return out;
}

void giveBackPart(QString &out, QStringView part, bool startsLine)
{
    if (startsLine)
        out += u'\n';
    const qsizetype from = out.size();
    out += part;
    for (qsizetype i = from; i < out.size(); ++i)
        if (out[i] == QChar::LineSeparator)
            out[i] = u'\n';
}

} // namespace zorkun::box
