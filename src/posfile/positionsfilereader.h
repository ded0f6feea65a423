#pragma once

#include "lessonfile.h"
#include "positionsreader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lacunex::posfile {

// Reads a positions file piece by piece, so that a window can show how far it got and
// stop. Only a regular file is opened: a folder, a named pipe, a device or a socket is
// refused before anything is read, so that no reading waits for a writer or runs
// without end. Only as much of the file is read as the reader needs.
//
// A file whose first line is a lesson's (see lessonfile.h) is read whole, up to
// MaxLessonBytes, as a lesson: its positions are the result, and lesson() or
// lessonError() says what it held or why it is refused.
class PositionsFileReader {
public:
    PositionsFileReader() = default;
    PositionsFileReader(const PositionsFileReader &) = delete;
    PositionsFileReader &operator=(const PositionsFileReader &) = delete;
    ~PositionsFileReader();

    // Opens the file named by these bytes; false with the cause in `error`.
    bool open(const std::string &path, std::string &error);
    // Reads standard input instead, whatever it is (a pipe, a terminal, a file).
    void openStandardInput();

    // Reads at most `maxBytes` more; false with the cause in `error` when reading fails.
    bool readSome(std::size_t maxBytes, std::string &error);
    // Whether the positions are complete.
    bool done() const;
    // Bytes read so far, and the file's size (0 when unknown, as for standard input).
    std::int64_t bytesRead() const { return bytesRead_; }
    std::int64_t size() const { return size_; }
    // The positions read; complete once done().
    const ReadResult &result() const;
    // Whether the file began as a lesson does.
    bool isLesson() const { return content_ == Content::Lesson; }
    // The lesson read, once done(); nothing for a positions file or a refused lesson.
    const std::optional<Lesson> &lesson() const { return lesson_; }
    // Why the lesson is refused; its problem is None otherwise.
    const LessonError &lessonError() const { return lessonError_; }

private:
    // What the file holds, known once its first bytes are read.
    enum class Content : std::uint8_t { Undecided, Positions, Lesson };

    void close();
    // Takes the next bytes read.
    void take(std::string_view bytes);
    // The end of the file.
    void finish();
    // Chooses the reading from the first bytes kept in start_.
    void decide();

    int fd_ = -1;
    bool ownsFd_ = false;
    std::int64_t bytesRead_ = 0;
    std::int64_t size_ = 0;
    PositionsReader reader_;
    Content content_ = Content::Undecided;
    std::string start_; // the first bytes, or the whole text of a lesson
    bool lessonDone_ = false;
    std::optional<Lesson> lesson_;
    LessonError lessonError_;
    ReadResult lessonPositions_;
};

} // namespace lacunex::posfile
