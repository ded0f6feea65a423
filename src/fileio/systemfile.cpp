#include "systemfile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lacunex::fileio {

namespace {

// Room for the system's longest error text.
constexpr std::size_t ErrorTextSize = 256;

// strerror_r comes in two forms: the GNU one returns the text, the POSIX one fills the
// buffer and returns 0.
[[maybe_unused]] const char *errorTextOf(const char *returned, const char * /*buffer*/)
{
    return returned;
}
[[maybe_unused]] const char *errorTextOf(int returned, const char *buffer)
{
    return returned == 0 ? buffer : nullptr;
}

// Text given when the system names no error.
constexpr std::string_view UnknownError = "Unknown input/output error";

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

std::optional<std::string> systemFileName(const QString &name)
{
    const QByteArray bytes = QFile::encodeName(name);
    if (name.isEmpty() || QFile::decodeName(bytes) != name || bytes.contains('\0'))
        return std::nullopt;
    return bytes.toStdString();
}

bool isRepresentableName(std::string_view bytes)
{
    const QByteArray given(bytes.data(), static_cast<qsizetype>(bytes.size()));
    return QFile::encodeName(QFile::decodeName(given)) == given;
}

QString shownFileName(std::string_view bytes)
{
    const QByteArray given(bytes.data(), static_cast<qsizetype>(bytes.size()));
    if (isRepresentableName(bytes))
        return QFile::decodeName(given);
    constexpr unsigned char FirstPrintable = 0x20;
    constexpr unsigned char LastPrintable = 0x7e;
    constexpr int Hex = 16;
    QString shown;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= FirstPrintable && byte <= LastPrintable)
            shown += QLatin1Char(c);
        else
            shown += QStringLiteral("\\x%1").arg(byte, 2, Hex, QLatin1Char('0'));
    }
    return shown;
}

std::string systemErrorText(int errorNumber)
{
    char buffer[ErrorTextSize] = {};
    const char *text = errorTextOf(strerror_r(errorNumber, buffer, sizeof buffer), buffer);
    if (text == nullptr || *text == '\0')
        return QT_TRANSLATE_NOOP("FileError", "Erreur d'entrée-sortie inconnue");
    // The text is in the encoding of the user's language.
    return QString::fromLocal8Bit(text).toStdString();
}

std::string notRegularFileText(mode_t mode)
{
    if (S_ISREG(mode))
        return {};
    if (S_ISDIR(mode))
        return QT_TRANSLATE_NOOP("FileError", "Ce n'est pas un fichier mais un dossier");
    if (S_ISFIFO(mode))
        return QT_TRANSLATE_NOOP("FileError",
                                 "Ce n'est pas un fichier ordinaire mais un tube nommé");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QT_TRANSLATE_NOOP("FileError",
                                 "Ce n'est pas un fichier ordinaire mais un périphérique");
    if (S_ISSOCK(mode))
        return QT_TRANSLATE_NOOP("FileError", "Ce n'est pas un fichier ordinaire mais une socket");
    return QT_TRANSLATE_NOOP("FileError", "Ce n'est pas un fichier ordinaire");
}

bool writeIntoSpecialFile(const std::string &path, std::string_view content, std::string &error)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a reader for ever.
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = errno == ENXIO
                    ? QT_TRANSLATE_NOOP("FileError", "Aucun programme ne lit ce tube nommé")
                    : systemErrorText(errno);
        return false;
    }
    // Checked again on the open file: a regular file put there meanwhile is not written
    // over without the safe replace.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || S_ISREG(opened.st_mode)) {
        error = systemErrorText(EAGAIN);
        ::close(fd);
        return false;
    }
    // Blocking writes from here on, so that a pipe's reader sets the pace.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) < 0) {
        error = systemErrorText(errno);
        ::close(fd);
        return false;
    }
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t got = ::write(fd, content.data() + written, content.size() - written);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            error = systemErrorText(got < 0 ? errno : EIO);
            ::close(fd);
            return false;
        }
        written += static_cast<std::size_t>(got);
    }
    if (::close(fd) != 0) {
        error = systemErrorText(errno);
        return false;
    }
    return true;
}

bool writeFileSafely(const std::string &path, std::string_view content, std::string &error)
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
        return writeIntoSpecialFile(path, content, error);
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

} // namespace lacunex::fileio
