#include "store/codepage.h"

#include <QStringDecoder>

#include <array>

namespace zorkun {

namespace {

constexpr const char *kCodePage = "windows-1251";

// The code page maps each of its 256 bytes to one character (0x98, which it
// leaves undefined, to U+0098), so both ways go through tables built once
// from Qt's converter: far faster than the converter itself on the log's
// many short items.
struct Tables {
    bool valid = false;
    std::array<char16_t, 256> toUnicode{};
    // Byte + 1 for each character up to the highest the code page has; 0:
    // not in the code page.
    std::array<quint16, 0x2200> toByte{};
};

const Tables &tables()
{
    static const Tables built = [] {
        Tables t;
        QByteArray all(256, '\0');
        for (int byte = 0; byte < 256; ++byte)
            all[byte] = static_cast<char>(byte);
        QStringDecoder decoder(kCodePage, QStringConverter::Flag::Stateless);
        const QString text = decoder(all);
        if (decoder.hasError() || text.size() != 256)
            return t; // no converter: nothing converts
        for (int byte = 0; byte < 256; ++byte) {
            const char16_t ch = text[byte].unicode();
            t.toUnicode[byte] = ch;
            if (ch >= t.toByte.size())
                return t;
            t.toByte[ch] = static_cast<quint16>(byte + 1);
        }
        t.valid = true;
        return t;
    }();
    return built;
}

} // namespace

const std::array<char16_t, 256> *ansiCharacters()
{
    const Tables &t = tables();
    return t.valid ? &t.toUnicode : nullptr;
}

// A character the code page lacks is one '?', a surrogate pair too.
void appendAnsi(QByteArray &bytes, QStringView text)
{
    const Tables &t = tables();
    if (!t.valid || text.isEmpty())
        return;
    qsizetype out = bytes.size();
    bytes.resize(out + text.size());
    char *const data = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t ch = text[i].unicode();
        const int byte = ch < t.toByte.size() ? t.toByte[ch] - 1 : -1;
        if (QChar::isHighSurrogate(ch) && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        data[out++] = byte >= 0 ? static_cast<char>(byte) : '?';
    }
    bytes.resize(out);
}

QByteArray encodeAnsi(QStringView text)
{
    QByteArray bytes;
    appendAnsi(bytes, text);
    return bytes;
}

QString decodeAnsi(QByteArrayView bytes)
{
    const Tables &t = tables();
    if (!t.valid)
        return {};
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *const out = reinterpret_cast<char16_t *>(text.data());
    for (qsizetype i = 0; i < bytes.size(); ++i)
        out[i] = t.toUnicode[static_cast<unsigned char>(bytes[i])];
    return text;
}

} // namespace zorkun
