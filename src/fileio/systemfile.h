#pragma once

#include <QString>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <sys/types.h>

// Files as the system sees them: names in the system's encoding, the kind of a file, the
// system's own texts for its errors, and replacing a file so that a failure loses nothing.
namespace lacunex::fileio {

// The bytes that name the file on the system, or nothing when the name cannot be written
// in the system's encoding: any bytes chosen for it would name another file.
std::optional<std::string> systemFileName(const QString &name);

// Whether bytes given as a file name (a command-line argument) come back unchanged through
// the program's text form, so that the file they name can be found again.
bool isRepresentableName(std::string_view bytes);

// The name as the program shows it: invalid bytes as \xHH, the rest as it stands.
QString shownFileName(std::string_view bytes);

// The translation context of the program's own error texts below: they are French, and
// QCoreApplication::translate(ErrorContext, text) gives them in the user's language.
inline constexpr const char *ErrorContext = "FileError";

// The system's text for an error number (in the user's language where the system has it),
// as UTF-8; never empty.
std::string systemErrorText(int errorNumber);

// Why a file of this kind (st_mode) is not read or replaced: a folder, a named pipe, a
// device, a socket. Empty for a regular file.
std::string notRegularFileText(mode_t mode);

// Called again and again while a special file takes no more bytes (a pipe whose reader
// does not read), after each wait of at most RoomWaitMs; false stops the write.
using WaitForRoom = std::function<bool()>;
inline constexpr int RoomWaitMs = 20;

// Writes the content straight into an existing file that is not a regular one (a device,
// a named pipe), as a shell redirection would: nothing is replaced. False with the cause
// in `error`; a named pipe nobody reads fails at once instead of waiting. While the file
// takes no more bytes, `waitForRoom` is asked whether to go on waiting; without it the
// write waits as long as the reader takes, as `cat` would.
bool writeIntoSpecialFile(const std::string &path, std::string_view content, std::string &error,
                          const WaitForRoom &waitForRoom = {});

// Replaces (or creates) the file named by these bytes with `content` so that a failure
// leaves any existing file byte for byte as it was and no temporary file behind; false with
// the system's error text in `error`. An existing device or named pipe is written into as
// a shell redirection would, never replaced (see writeIntoSpecialFile for `waitForRoom`);
// through a symbolic link the file it names is replaced and the link stays.
bool writeFileSafely(const std::string &path, std::string_view content, std::string &error,
                     const WaitForRoom &waitForRoom = {});

// The whole content of a file at once, for readers that need all of it: a regular file is
// mapped into memory, standard input is read to its end. Other kinds of files are refused.
class WholeFile {
public:
    WholeFile() = default;
    WholeFile(const WholeFile &) = delete;
    WholeFile &operator=(const WholeFile &) = delete;
    ~WholeFile();

    // Opens the regular file named by these bytes; false with the cause in `error`.
    bool open(const std::string &path, std::string &error);
    // Reads standard input to its end; false with the cause in `error` (no memory left
    // included).
    bool readStandardInput(std::string &error);
    // The content; valid while this object lives.
    std::string_view bytes() const;

private:
    void release();

    void *mapped_ = nullptr;
    std::size_t size_ = 0;
    std::string read_;
};

} // namespace lacunex::fileio
