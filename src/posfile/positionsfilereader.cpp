#include "positionsfilereader.h"

#include "systemfile.h"

#include <algorithm>
#include <array>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace lacunex::posfile {

namespace {

// Bytes read from the system at a time.
constexpr std::size_t ReadChunkSize = 64 * 1024;
// Bytes that tell a lesson from a positions file: a byte-order mark, the signature, a blank.
constexpr std::size_t LessonDecisionBytes = LessonSignature.size() + 4;

} // namespace

PositionsFileReader::~PositionsFileReader()
{
    close();
}

void PositionsFileReader::close()
{
    if (ownsFd_ && fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    ownsFd_ = false;
}

bool PositionsFileReader::open(const std::string &path, std::string &error)
{
    close();
    // The kind is looked at before opening: opening a device can already act on it.
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode)) {
        error = fileio::notRegularFileText(status.st_mode);
        return false;
    }
    // O_NONBLOCK: should a named pipe have taken the file's place meanwhile, opening it
    // does not wait for a writer; the check below then refuses it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        error = fileio::systemErrorText(errno);
        return false;
    }
    if (::fstat(fd, &status) != 0) {
        error = fileio::systemErrorText(errno);
        ::close(fd);
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = fileio::notRegularFileText(status.st_mode);
        ::close(fd);
        return false;
    }
    fd_ = fd;
    ownsFd_ = true;
    size_ = status.st_size;
    return true;
}

void PositionsFileReader::openStandardInput()
{
    close();
    fd_ = STDIN_FILENO;
    size_ = 0;
}

bool PositionsFileReader::readSome(std::size_t maxBytes, std::string &error)
{
    std::array<char, ReadChunkSize> chunk{};
    std::size_t left = maxBytes;
    while (!done() && left > 0) {
        const ssize_t got = ::read(fd_, chunk.data(), std::min(left, chunk.size()));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            error = fileio::systemErrorText(errno);
            return false;
        }
        if (got == 0) {
            finish();
            break;
        }
        const auto size = static_cast<std::size_t>(got);
        take(std::string_view(chunk.data(), size));
        bytesRead_ += got;
        left -= size;
    }
    if (done())
        close();
    return true;
}

bool PositionsFileReader::done() const
{
    switch (content_) {
    case Content::Undecided:
        return false;
    case Content::Positions:
        return reader_.done();
    case Content::Lesson:
        return lessonDone_;
    }
    return false;
}

const ReadResult &PositionsFileReader::result() const
{
    return content_ == Content::Lesson ? lessonPositions_ : reader_.result();
}

void PositionsFileReader::decide()
{
    if (startsLikeLesson(start_)) {
        content_ = Content::Lesson;
        return;
    }
    content_ = Content::Positions;
    reader_.feed(start_);
    start_.clear();
    start_.shrink_to_fit();
}

void PositionsFileReader::take(std::string_view bytes)
{
    if (content_ == Content::Positions) {
        reader_.feed(bytes);
        return;
    }
    start_ += bytes;
    if (content_ == Content::Undecided && start_.size() >= LessonDecisionBytes)
        decide();
    if (content_ == Content::Lesson && start_.size() > MaxLessonBytes) {
        // Refused before it is read whole: no lesson is this large.
        lessonError_ = {LessonProblem::TooLarge, 0, {}, {}};
        lessonDone_ = true;
        start_.clear();
    }
}

void PositionsFileReader::finish()
{
    if (content_ == Content::Undecided)
        decide();
    if (content_ == Content::Positions) {
        reader_.finish();
        return;
    }
    if (lessonDone_)
        return;
    lessonDone_ = true;
    lesson_ = parseLesson(start_, lessonError_);
    start_.clear();
    if (!lesson_)
        return;
    // The lesson's positions keep their numbers, as a saved file's do.
    lessonPositions_.savedLayout = true;
    for (const Position &p : lesson_->positions)
        lessonPositions_.positions[static_cast<std::size_t>(lessonPositions_.count++)] = p;
}

} // namespace lacunex::posfile
