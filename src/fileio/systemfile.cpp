#include "systemfile.h"

#include <QByteArray>
#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <new>
#include <poll.h>
#include <sys/mman.h>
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
constexpr const char *UnknownError =
    QT_TRANSLATE_NOOP("FileError", "Erreur d'entrée-sortie inconnue");

// The text for the last error of a file, never empty: the program's words for the
// system's error number when the failed call left one, else Qt's text.
std::string errorText(const QFileDevice &file, int errorNumber)
{
    if (errorNumber != 0)
        return systemErrorText(errorNumber);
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
    // The common causes in the program's own words, so that they come in the program's
    // language like every other message, whatever language the system speaks.
    switch (errorNumber) {
    case ENOENT:
        return QT_TRANSLATE_NOOP("FileError", "Fichier ou dossier introuvable");
    case EACCES:
    case EPERM:
        return QT_TRANSLATE_NOOP("FileError", "Permission refusée");
    case EROFS:
        return QT_TRANSLATE_NOOP("FileError", "Système de fichiers en lecture seule");
    case ENOSPC:
        return QT_TRANSLATE_NOOP("FileError", "Plus de place sur le disque");
    case EDQUOT:
        return QT_TRANSLATE_NOOP("FileError", "Quota de disque dépassé");
    case EFBIG:
        return QT_TRANSLATE_NOOP("FileError", "Fichier trop gros");
    case EISDIR:
        return QT_TRANSLATE_NOOP("FileError", "Ce n'est pas un fichier mais un dossier");
    case ENOTDIR:
        return QT_TRANSLATE_NOOP("FileError", "Un élément du chemin n'est pas un dossier");
    case ENAMETOOLONG:
        return QT_TRANSLATE_NOOP("FileError", "Nom de fichier trop long");
    case ELOOP:
        return QT_TRANSLATE_NOOP("FileError", "Trop de liens symboliques dans le chemin");
    case EIO:
        return QT_TRANSLATE_NOOP("FileError", "Erreur d'entrée-sortie");
    case ENOMEM:
        return QT_TRANSLATE_NOOP("FileError", "Mémoire insuffisante");
    case EMFILE:
    case ENFILE:
        return QT_TRANSLATE_NOOP("FileError", "Trop de fichiers ouverts");
    case EBUSY:
    case ETXTBSY:
        return QT_TRANSLATE_NOOP("FileError", "Fichier occupé");
    case EPIPE:
        return QT_TRANSLATE_NOOP("FileError", "Le programme qui lisait est parti");
    case EAGAIN:
        return QT_TRANSLATE_NOOP("FileError", "Ressource momentanément indisponible");
    default:
        break;
    }
    char buffer[ErrorTextSize] = {};
    const char *text = errorTextOf(strerror_r(errorNumber, buffer, sizeof buffer), buffer);
    if (text == nullptr || *text == '\0')
        return QT_TRANSLATE_NOOP("FileError", "Erreur d'entrée-sortie inconnue");
    // A rarer cause: the system's own text, in the encoding of the user's language.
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

namespace {

// Waits until the open file takes bytes again: for ever without `waitForRoom`, else in
// rounds of RoomWaitMs as long as it answers true. False when the write is to stop.
bool waitUntilWritable(int fd, const WaitForRoom &waitForRoom, std::string &error)
{
    pollfd watched{fd, POLLOUT, 0};
    for (;;) {
        const int ready = ::poll(&watched, 1, waitForRoom ? RoomWaitMs : -1);
        if (ready > 0 || (ready < 0 && errno != EINTR))
            return true; // the next write says what the file's state is
        if (ready == 0 && !waitForRoom()) {
            error = QT_TRANSLATE_NOOP("FileError", "Écriture annulée : le programme qui lit ce "
                                                   "fichier n'a reçu qu'une partie du contenu");
            return false;
        }
    }
}

} // namespace

bool writeIntoSpecialFile(const std::string &path, std::string_view content, std::string &error,
                          const WaitForRoom &waitForRoom)
{
    // Without O_NONBLOCK, opening a named pipe would wait for a reader for ever. The writes
    // stay non-blocking too: a reader that does not read makes the write wait in poll(),
    // where the caller can keep its window alive or stop.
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
    std::size_t written = 0;
    while (written < content.size()) {
        const ssize_t got = ::write(fd, content.data() + written, content.size() - written);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (waitUntilWritable(fd, waitForRoom, error))
                continue;
            ::close(fd);
            return false;
        }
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
    errno = 0;
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        error = errorText(file, errno);
        return false;
    }
    const auto size = static_cast<qint64>(content.size());
    qint64 written = 0;
    errno = 0;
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
        error = errorText(file, errno);
        abandonSave(file);
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        error = errorText(file, errno);
        return false;
    }
    return true;
}

WholeFile::~WholeFile()
{
    release();
}

void WholeFile::release()
{
    if (mapped_ != nullptr)
        ::munmap(mapped_, size_);
    mapped_ = nullptr;
    size_ = 0;
    read_.clear();
    read_.shrink_to_fit();
}

bool WholeFile::open(const std::string &path, std::string &error)
{
    release();
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        error = notRegularFileText(status.st_mode);
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = systemErrorText(errno);
        return false;
    }
    if (::fstat(fd, &status) != 0) {
        error = systemErrorText(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = notRegularFileText(status.st_mode);
        ::close(fd);
        return false;
    }
    size_ = static_cast<std::size_t>(status.st_size);
    if (size_ > 0) {
        // Mapped rather than copied: the pages come in as the reader reaches them.
        void *mapped = ::mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapped == MAP_FAILED) {
            error = systemErrorText(errno);
            size_ = 0;
            ::close(fd);
            return false;
        }
        ::madvise(mapped, size_, MADV_SEQUENTIAL);
        mapped_ = mapped;
    }
    ::close(fd);
    return true;
}

bool WholeFile::readStandardInput(std::string &error)
{
    release();
    constexpr std::size_t ChunkSize = 1 << 20;
    try {
        for (;;) {
            const std::size_t used = read_.size();
            read_.resize(used + ChunkSize);
            const ssize_t got = ::read(STDIN_FILENO, read_.data() + used, ChunkSize);
            if (got < 0 && errno == EINTR) {
                read_.resize(used);
                continue;
            }
            if (got <= 0) {
                read_.resize(used);
                if (got < 0) {
                    error = systemErrorText(errno);
                    return false;
                }
                return true;
            }
            read_.resize(used + static_cast<std::size_t>(got));
        }
    } catch (const std::bad_alloc &) {
        release();
        error = systemErrorText(ENOMEM);
        return false;
    }
}

std::string_view WholeFile::bytes() const
{
    if (mapped_ != nullptr)
        return {static_cast<const char *>(mapped_), size_};
    return read_;
}

} // namespace lacunex::fileio
