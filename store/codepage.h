// Conversion between the program's Unicode text and the single-byte code
// page of its files (the solution log and saved solutions). The files are
// Windows-1251, the code page of the Russian settings the program's texts are
// made for; a character that the code page lacks is written as '?'.
#pragma once

#include <QByteArray>
#include <QString>
#include <array>

namespace zorkun {

[[nodiscard]] QByteArray encodeAnsi(QStringView text);
[[nodiscard]] QString decodeAnsi(QByteArrayView bytes);

// The character of each byte; none without a converter for the code page.
[[nodiscard]] const std::array<char16_t, 256> *ansiCharacters();

// Appends the encoding of text to bytes: for many short texts. (Every
// character of a decoded text encodes back to its own byte: the code page
// maps all 256 bytes one to one.)
void appendAnsi(QByteArray &bytes, QStringView text);

} // namespace zorkun
