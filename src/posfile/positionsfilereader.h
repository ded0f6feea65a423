#pragma once

#include "positionsreader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace lacunex::posfile {

// Reads a positions file piece by piece, so that a window can show how far it got and
// stop. Only a regular file is opened: a folder, a named pipe, a device or a socket is
// refused before anything is read, so that no reading waits for a writer or runs
// without end. Only as much of the file is read as the reader needs.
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
    bool done() const { return reader_.done(); }
    // Bytes read so far, and the file's size (0 when unknown, as for standard input).
    std::int64_t bytesRead() const { return bytesRead_; }
    std::int64_t size() const { return size_; }
    // The positions read; complete once done().
    const ReadResult &result() const { return reader_.result(); }

private:
    void close();

    int fd_ = -1;
    bool ownsFd_ = false;
    std::int64_t bytesRead_ = 0;
    std::int64_t size_ = 0;
    PositionsReader reader_;
};

} // namespace lacunex::posfile
