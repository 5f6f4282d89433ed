#pragma once
// Reading plain text files one line at a time, as the question files need: bytes in
// Windows-1252 (decoded with our own table, never the locale), lines ended by CR LF,
// a bare LF or a bare CR, the last line with or without an end.
// A file is only ever opened for reading: a missing file is a failure, never created.
#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <optional>

namespace tallimo {

// Windows-1252 bytes as text. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) keep their own code point, as Windows reads them.
QString decodeWindows1252(QByteArrayView bytes);

class TextFileReader {
public:
    // Opens the file for reading only; false when it is missing, a folder or unreadable.
    bool open(const QString& path);
    bool isOpen() const { return file_.isOpen(); }
    // Passes over one line with its end; false when no line is left.
    bool skipLine();
    // The next line without its end; nothing when no line is left.
    std::optional<QString> readLine();
    void close();

private:
    std::optional<QByteArray> nextRawLine();

    QFile file_;
};

} // namespace tallimo
