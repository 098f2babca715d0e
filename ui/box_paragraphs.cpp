/*
 * Lays text out as paragraphs of up to kLinesPerParagraph lines, with CR, LF and CRLF each ending
 * a line, and cuts lines longer than kMaxLine. ParagraphLayout carries its counts from one add()
 * to the next, so a text may come in pieces. giveBackPart() turns laid-out text back into lines
 * parted by line feeds.
 */
#include "ui/box_paragraphs.h"

#include <algorithm>

namespace zorkun::ui {

void ParagraphLayout::add(QStringView piece, BoxParagraphs &out)
{
    out.text.reserve(out.text.size() + piece.size() + piece.size() / BoxParagraphs::kMaxLine + 1);
    const qsizetype n = piece.size();
    for (qsizetype i = 0; i < n;) {
        const QChar ch = piece[i];
        // The LF of a CRLF is dropped, even when the CR ended the piece before.
        if (ch == u'\n' && m_afterCr) {
            m_afterCr = false;
            ++i;
            continue;
        }
        m_afterCr = ch == u'\r';
        if (ch == u'\r' || ch == u'\n') {
            if (m_lines == BoxParagraphs::kLinesPerParagraph) {
                out.text += u'\n';
                ++m_paragraph;
                m_lines = 1;
            } else {
                out.text += QChar::LineSeparator;
                ++m_lines;
            }
            m_lineRun = 0;
            ++i;
            continue;
        }
        // Cuts only when one more character follows, so a line of exactly kMaxLine stays whole;
        // the new paragraph's number is noted as a continuation.
        if (m_lineRun == BoxParagraphs::kMaxLine) {
            out.text += u'\n';
            out.continuations.append(++m_paragraph);
            m_lines = 1;
            m_lineRun = 0;
        }
        // The rest of the line, up to where it is cut, at once.
        qsizetype end = i + 1;
        const qsizetype limit = std::min(n, i + BoxParagraphs::kMaxLine - m_lineRun);
        while (end < limit && piece[end] != u'\r' && piece[end] != u'\n')
            ++end;
        out.text += piece.sliced(i, end - i);
        m_lineRun += end - i;
        i = end;
    }
}

BoxParagraphs layOutParagraphs(QStringView text)
{
    BoxParagraphs out;
    ParagraphLayout().add(text, out);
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

} // namespace zorkun::ui
