#include "solver/codepage.h"

#include <QStringDecoder>
#include <QStringEncoder>

namespace zorkun {

namespace {

constexpr const char *kCodePage = "windows-1251";

// The converter writes SUB (0x1A) for a character the code page lacks; the
// files show '?' instead. Only a text with a SUB byte in its encoding takes
// this slower path, one character at a time.
QByteArray encodeEachCharacter(QStringView text)
{
    QStringEncoder encoder(kCodePage, QStringConverter::Flag::Stateless);
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype length = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            length = 2;
        const QStringView character = text.sliced(i, length);
        const QByteArray bytes = encoder(character);
        const bool realSub = character.size() == 1 && character[0] == QChar(0x1A);
        if (bytes.size() == 1 && (bytes[0] != '\x1A' || realSub))
            out += bytes;
        else
            out += '?';
        i += length;
    }
    return out;
}

} // namespace

QByteArray encodeAnsi(QStringView text)
{
    QStringEncoder encoder(kCodePage);
    QByteArray bytes = encoder(text);
    if (bytes.contains('\x1A'))
        return encodeEachCharacter(text);
    return bytes;
}

QString decodeAnsi(QByteArrayView bytes)
{
    QStringDecoder decoder(kCodePage);
    return decoder(bytes);
}

} // namespace zorkun
