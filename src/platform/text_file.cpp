/*
 * Reads a file read-only as lines ended by CR LF, LF or CR, and turns each line's bytes into text
 * one byte at a time, using a table for bytes 0x80 to 0x9F and the byte's own value as code point
 * for every other byte.
 */
#include "platform/text_file.h"

#include <QFileInfo>
#include <array>

namespace tallimo {

namespace {
// 0x80 .. 0x9F; every other byte is the code point of the same value.
constexpr std::array<char16_t, 32> hogeHelft = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
} // namespace

QString decodeWindows1252(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        // A byte from 0x80 to 0x9F picks the table entry at its distance from 0x80; 0x85, for
        // example, takes entry 5.
        text.append(QChar(b >= 0x80 && b < 0xA0 ? hogeHelft[b - 0x80] : char16_t(b)));
    }
    return text;
}

bool TextFileReader::open(const QString& path)
{
    // Closing first lets a reader be opened again on another file without a stale handle.
    close();
    file_.setFileName(path);
    // QFile in read-only mode never creates a file; a folder is refused as well.
    if (QFileInfo(path).isDir())
        return false;
    return file_.open(QIODevice::ReadOnly);
}

std::optional<QByteArray> TextFileReader::nextRawLine()
{
    // Checking atEnd first means an empty file yields no line at all, and a final line end yields
    // no extra empty line.
    if (!file_.isOpen() || file_.atEnd())
        return std::nullopt;
    QByteArray line;
    char c = 0;
    while (file_.getChar(&c)) {
        if (c == '\n')
            break;
        if (c == '\r') {
            char next = 0;
            // Peeking one byte treats CR LF as a single end and a bare CR as an end of its own;
            // "a\r\nb" and "a\rb" both give "a" then "b".
            if (file_.peek(&next, 1) == 1 && next == '\n')
                file_.getChar(&next);
            break;
        }
        line.append(c);
    }
    return line;
}

bool TextFileReader::skipLine() { return nextRawLine().has_value(); }

std::optional<QString> TextFileReader::readLine()
{
    if (auto raw = nextRawLine())
        return decodeWindows1252(*raw);
    return std::nullopt;
}

void TextFileReader::close()
{
    if (file_.isOpen())
        file_.close();
}

} // namespace tallimo
