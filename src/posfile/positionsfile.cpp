#include "positionsfile.h"

#include "positionsreader.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>

namespace posfile {

namespace {

// Every written line ends with CR LF, whatever the system's own line end.
constexpr std::string_view LineEnd = "\r\n";
// Field separator.
constexpr char Separator = ';';
// Bytes read from a file at a time.
constexpr std::size_t ReadChunkSize = 4096;
// std::tm counts years from 1900 and months from 0.
constexpr int TmYearBase = 1900;
constexpr int TmMonthBase = 1;
// Digits of the year and of the other fields of a proposed name.
constexpr std::size_t YearDigits = 4;
constexpr std::size_t FieldDigits = 2;
// Text given when the system names no error.
constexpr std::string_view UnknownError = "Unknown input/output error";

// Appends one written line: the fields separated by ";", then the line end.
void AppendLine(std::string &text, std::string_view first, std::int64_t second, std::int64_t third)
{
    text += first;
    text += Separator;
    text += std::to_string(second);
    text += Separator;
    text += std::to_string(third);
    text += LineEnd;
}

// Appends a non-negative value with leading zeros up to `width` digits.
void AppendPadded(std::string &text, int value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    if (digits.size() < width)
        text.append(width - digits.size(), '0');
    text += digits;
}

// The system's text for the last error of a file, never empty.
std::string ErrorText(const QFileDevice &file)
{
    std::string text = file.errorString().toStdString();
    if (file.error() == QFileDevice::NoError || text.empty())
        return std::string(UnknownError);
    return text;
}

// Drops an unfinished save: its temporary file is removed and the target stays untouched.
void AbandonSave(QSaveFile &file)
{
    file.cancelWriting();
    file.commit(); // fails on purpose and removes the temporary file
}

} // namespace

std::string FormatPositions(const TPositionArray &positions, std::int32_t posNb, std::int32_t bestX,
                            std::int32_t bestY, std::int32_t bestW, std::int32_t bestH)
{
    std::string text;
    // Only real positions are written, never the sentinels around them.
    const std::int32_t count = std::clamp(posNb, 0, MaxPositions);
    for (std::int32_t i = 0; i < count; ++i) {
        const TPosition &p = positions[i];
        AppendLine(text, std::to_string(static_cast<unsigned>(p.Num)), p.X, p.Y);
    }
    AppendLine(text, "R0", bestX, bestY);
    AppendLine(text, "R1", std::int64_t{bestX} + bestW, std::int64_t{bestY} + bestH);
    return text;
}

std::int32_t StrToIntDef(std::string_view text, std::int32_t fallback)
{
    NumberScanner scanner;
    for (const char c : text)
        scanner.Put(c);
    return scanner.Value(fallback);
}

TReadResult ParsePositions(std::string_view bytes)
{
    PositionsReader reader;
    reader.Feed(bytes);
    reader.Finish();
    return reader.Result();
}

bool ReadPositionsFile(const std::string &path, TReadResult &result, std::string &error)
{
    // Binary: the reader sorts out CR and LF itself, and a text-mode read would drop CRs.
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) {
        error = ErrorText(file);
        return false;
    }
    PositionsReader reader;
    std::array<char, ReadChunkSize> chunk{};
    // Only as much of the file is read as the reader wants.
    while (!reader.Done()) {
        const qint64 got = file.read(chunk.data(), static_cast<qint64>(chunk.size()));
        if (got < 0) {
            error = ErrorText(file);
            return false;
        }
        if (got == 0)
            reader.Finish();
        else
            reader.Feed(std::string_view(chunk.data(), static_cast<std::size_t>(got)));
    }
    result = reader.Result();
    return true;
}

bool WriteFileSafely(const std::string &path, std::string_view content, std::string &error)
{
    QSaveFile file(QString::fromStdString(path));
    // Writing straight into the target when no temporary file can be made would destroy
    // the old content on a failure.
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        error = ErrorText(file);
        return false;
    }
    const auto size = static_cast<qint64>(content.size());
    // commit() alone can report success after a failed buffered write (a full disk), so
    // the write and the flush are checked first; the error text is taken before
    // cancelWriting() replaces it.
    if (file.write(content.data(), size) != size || !file.flush()) {
        error = ErrorText(file);
        AbandonSave(file);
        return false;
    }
    if (!file.commit()) {
        error = ErrorText(file);
        return false;
    }
    return true;
}

std::string ProposedFileName(const std::tm &local)
{
    std::string name;
    AppendPadded(name, local.tm_year + TmYearBase, YearDigits);
    name += '-';
    AppendPadded(name, local.tm_mon + TmMonthBase, FieldDigits);
    name += '-';
    AppendPadded(name, local.tm_mday, FieldDigits);
    name += '-';
    AppendPadded(name, local.tm_hour, FieldDigits);
    name += 'h';
    AppendPadded(name, local.tm_min, FieldDigits);
    name += ".csv";
    return name;
}

} // namespace posfile
