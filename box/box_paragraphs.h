// How the long-line text box holds a text in its document, without the
// widget (QtCore only). A document costs memory and time for every paragraph
// it holds, and lays out a whole paragraph at once, in time that grows with
// the square of its length when it wraps. So the text's lines go into
// paragraphs of up to kLinesPerParagraph lines, parted by line separators
// (U+2028), which the box draws and moves the caret over as line breaks (the
// first kHeadParagraphs, and those in the last kTail characters, of only
// kHeadLines: before the box is first drawn it lays out the paragraphs it
// shows, some screens of text after them, and a screen's worth at the end); and
// a line longer than kMaxLine characters is cut into several paragraphs,
// each of the later ones marked as continuing the line before.
//
// The text must hold no U+2028 or U+2029 (no Windows-1251 text can), nor
// Qt's frame marks U+FDD0 and U+FDD1: the document reads them as breaks.
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>

namespace zorkun::box {

struct BoxParagraphs {
    static constexpr qsizetype kMaxLine = 1024;
    static constexpr int kLinesPerParagraph = 64;
    static constexpr int kHeadParagraphs = 16;
    static constexpr int kHeadLines = 4;
    static constexpr qsizetype kTail = 4096;

    // The document's text: paragraphs ended by '\n', lines inside a paragraph
    // by U+2028.
    QString text;
    // The numbers of the paragraphs that continue the line of the one before.
    QList<int> continuations;
};

// The characters of a single-byte code page, by byte.
using ByteCharacters = std::array<char16_t, 256>;

// Lays out a text given a piece at a time, so that a big one need not be
// copied whole: each piece's part of the document's text goes to out.text
// (which the caller may empty between pieces), and the pieces lay out as
// their whole text would.
class ParagraphLayout {
public:
    // For a text of length characters in all.
    explicit ParagraphLayout(qsizetype length) : m_tailFrom(length - BoxParagraphs::kTail) {}

    void add(QStringView piece, BoxParagraphs &out);
    // The same for a piece in a single-byte code page, decoded as it is laid
    // out: one that has CR and LF at their ASCII bytes, and no other byte
    // for either.
    void add(QByteArrayView piece, const ByteCharacters &characters, BoxParagraphs &out);

private:
    template <typename View, typename Copy>
    void addFrom(View piece, Copy copy, BoxParagraphs &out);

    qsizetype m_tailFrom; // where the text's short paragraphs at the end begin
    qsizetype m_done = 0; // characters of the text before the piece
    int m_paragraph = 0;
    int m_lines = 1;         // lines in the current paragraph
    qsizetype m_lineRun = 0; // characters of the current line in it
    bool m_afterCr = false;  // a CR LF's LF is no line end of its own
};

// Lays out a whole text, its lines ended by CR LF, a lone CR or a lone LF.
[[nodiscard]] BoxParagraphs layOutParagraphs(QStringView text);

// Appends part of one paragraph's text to a text given back (a copy): its
// line separators as '\n', and a '\n' before it when it starts a line of its
// own (startsLine: it is not the first part given back and its paragraph
// does not continue the one before).
void giveBackPart(QString &out, QStringView part, bool startsLine);

} // namespace zorkun::box
