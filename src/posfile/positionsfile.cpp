#include "positionsfile.h"

#include "positionsfilereader.h"
#include "positionsreader.h"
#include "systemfile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cstddef>
#include <limits>

#include <sys/stat.h>

namespace lacunex::posfile {

namespace {

// Every written line ends with CR LF, whatever the system's own line end.
constexpr std::string_view LineEnd = "\r\n";
// Field separator.
constexpr char Separator = ';';
// std::tm counts years from 1900 and months from 0.
constexpr int TmYearBase = 1900;
constexpr int TmMonthBase = 1;
// Digits of the year and of the other fields of a proposed name.
constexpr std::size_t YearDigits = 4;
constexpr std::size_t FieldDigits = 2;
// Text given when the system names no error.
constexpr std::string_view UnknownError = "Unknown input/output error";

// Appends one written line: the fields separated by ";", then the line end.
void appendLine(std::string &text, std::string_view first, std::int64_t second, std::int64_t third)
{
    text += first;
    text += Separator;
    text += std::to_string(second);
    text += Separator;
    text += std::to_string(third);
    text += LineEnd;
}

// Appends a non-negative value with leading zeros up to `width` digits.
void appendPadded(std::string &text, int value, std::size_t width)
{
    const std::string digits = std::to_string(value);
    if (digits.size() < width)
        text.append(width - digits.size(), '0');
    text += digits;
}

// The system's text for the last error of a file, never empty.
std::string errorText(const QFileDevice &file)
{
    std::string text = file.errorString().toStdString();
    if (file.error() == QFileDevice::NoError || text.empty())
        return std::string(UnknownError);
    return text;
}

// Drops an unfinished save: its temporary file is removed and the target stays untouched.
void abandonSave(QSaveFile &file)
{
    file.cancelWriting();
    file.commit(); // fails on purpose and removes the temporary file
}

} // namespace

std::string formatPositions(const PointSet &positions, const BestRect &best)
{
    std::string text;
    // Only real positions are written, never the sentinels around them.
    const std::int32_t count = std::clamp(positions.count(), 0, MaxPositions);
    for (std::int32_t i = 0; i < count; ++i) {
        const Position &p = positions[i];
        appendLine(text, std::to_string(static_cast<unsigned>(p.number)), p.x, p.y);
    }
    appendLine(text, "R0", best.x, best.y);
    appendLine(text, "R1", std::int64_t{best.x} + best.width, std::int64_t{best.y} + best.height);
    return text;
}

std::int32_t parseInteger(std::string_view text, std::int32_t fallback)
{
    NumberScanner scanner;
    for (const char c : text)
        scanner.put(c);
    return scanner.value(fallback);
}

ReadResult parsePositions(std::string_view bytes)
{
    PositionsReader reader;
    reader.feed(bytes);
    reader.finish();
    return reader.result();
}

bool readPositionsFile(const std::string &path, ReadResult &result, std::string &error)
{
    PositionsFileReader reader;
    if (!reader.open(path, error))
        return false;
    while (!reader.done())
        if (!reader.readSome(std::numeric_limits<std::size_t>::max(), error))
            return false;
    result = reader.result();
    return true;
}

bool writeFileSafely(const std::string &path, std::string_view content, std::string &error,
                     const WaitForRoom &waitForRoom)
{
    // A device or a named pipe is written into, never replaced by a file; a folder is
    // refused. A symbolic link leads to what it names: the safe replace below replaces
    // the file it names and leaves the link a link.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        if (S_ISDIR(status.st_mode)) {
            error = notRegularFileText(status.st_mode);
            return false;
        }
        return writeIntoSpecialFile(path, content, error, waitForRoom);
    }
    QSaveFile file(QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size()))));
    // Writing straight into the target when no temporary file can be made would destroy
    // the old content on a failure.
    file.setDirectWriteFallback(false);
    // Unbuffered, each write reaches the system at once: a short one (a nearly full disk)
    // names no error, and writing the rest again makes the system say why it stops.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = errorText(file);
        return false;
    }
    const auto size = static_cast<qint64>(content.size());
    qint64 written = 0;
    while (written < size) {
        const qint64 n = file.write(content.data() + written, size - written);
        if (n <= 0)
            break;
        written += n;
    }
    // commit() alone can report success after a failed buffered write (a full disk), so
    // the write and the flush are checked first; the error text is taken before
    // cancelWriting() replaces it.
    if (written != size || !file.flush()) {
        error = errorText(file);
        abandonSave(file);
        return false;
    }
    if (!file.commit()) {
        error = errorText(file);
        return false;
    }
    return true;
}

std::string proposedFileName(const std::tm &local)
{
    std::string name;
    appendPadded(name, local.tm_year + TmYearBase, YearDigits);
    name += '-';
    appendPadded(name, local.tm_mon + TmMonthBase, FieldDigits);
    name += '-';
    appendPadded(name, local.tm_mday, FieldDigits);
    name += '-';
    appendPadded(name, local.tm_hour, FieldDigits);
    name += 'h';
    appendPadded(name, local.tm_min, FieldDigits);
    name += ".csv";
    return name;
}

} // namespace lacunex::posfile
