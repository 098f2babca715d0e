#include "ui/box_paragraphs.h"

namespace zorkun::ui {

BoxParagraphs layOutParagraphs(QStringView text)
{
    BoxParagraphs out;
    out.text.reserve(text.size() + text.size() / BoxParagraphs::kMaxLine);
    int paragraph = 0;
    int lines = 1;         // lines in the current paragraph
    qsizetype lineRun = 0; // characters of the current line in it
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == u'\r' || ch == u'\n') {
            if (ch == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            if (lines == BoxParagraphs::kLinesPerParagraph) {
                out.text += u'\n';
                ++paragraph;
                lines = 1;
            } else {
                out.text += QChar::LineSeparator;
                ++lines;
            }
            lineRun = 0;
            continue;
        }
        if (lineRun == BoxParagraphs::kMaxLine) {
            out.text += u'\n';
            out.continuations.append(++paragraph);
            lines = 1;
            lineRun = 0;
        }
        out.text += ch;
        ++lineRun;
    }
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
