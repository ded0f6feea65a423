// Positions file on disk: reading files, replacing files safely.
#include "positionsfile.h"
#include "positionsfilereader.h"
#include "systemfile.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using lacunex::MaxPositions;

// Reads the whole file as the window and the command line do, piece by piece; false with
// the cause in `error`.
bool ReadPositionsFile(const std::string &path, lacunex::posfile::ReadResult &result,
                       std::string &error)
{
    lacunex::posfile::PositionsFileReader reader;
    if (!reader.open(path, error))
        return false;
    while (!reader.done())
        if (!reader.readSome(std::size_t{1} << 16, error))
            return false;
    result = reader.result();
    return true;
}

// A fresh empty folder for one test, removed afterwards.
class PosfileDisk : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "lacunex-posfile-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { fs::remove_all(dir_); }

    static std::string ReadAll(const fs::path &path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteAll(const fs::path &path, std::string_view bytes)
    {
        std::ofstream out(path, std::ios::binary);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    // Names of the entries in the folder.
    std::vector<std::string> Entries() const
    {
        std::vector<std::string> names;
        for (const auto &entry : fs::directory_iterator(dir_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    fs::path dir_;
};

TEST_F(PosfileDisk, WriteCreatesANewFile)
{
    const fs::path target = dir_ / "2024-03-05-14h07.csv";
    std::string error;
    ASSERT_TRUE(lacunex::fileio::writeFileSafely(target.string(), "1;2;3\r\nR0;0;0\r\n", error))
        << error;
    EXPECT_EQ(ReadAll(target), "1;2;3\r\nR0;0;0\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{target.filename().string()});
}

TEST_F(PosfileDisk, WriteReplacesAnExistingFile)
{
    const fs::path target = dir_ / "positions.csv";
    WriteAll(target, std::string(5000, 'x'));
    std::string error;
    ASSERT_TRUE(lacunex::fileio::writeFileSafely(target.string(), "R0;0;0\r\n", error)) << error;
    EXPECT_EQ(ReadAll(target), "R0;0;0\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"positions.csv"});
}

TEST_F(PosfileDisk, WriteIntoAMissingFolderFailsWithATextAndCreatesNothing)
{
    WriteAll(dir_ / "plain", "old");
    for (const fs::path &target : {dir_ / "missing" / "a.csv", dir_ / "plain" / "a.csv"}) {
        std::string error;
        EXPECT_FALSE(lacunex::fileio::writeFileSafely(target.string(), "1;2\r\n", error));
        EXPECT_FALSE(error.empty()) << target;
    }
    EXPECT_EQ(Entries(), std::vector<std::string>{"plain"});
    EXPECT_EQ(ReadAll(dir_ / "plain"), "old");
}

// Runs writeFileSafely in a child process whose files may not grow beyond `limit` bytes,
// which makes the writing fail for any user, root included. Returns the child's exit
// code: 0 when the call failed with an error text, 1 when it claimed success, 2 when it
// failed without a text.
int WriteUnderFileSizeLimit(const fs::path &target, std::size_t contentSize, rlim_t limit)
{
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN); // a write beyond the limit then fails with EFBIG
        const rlimit small{limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            _exit(3);
        std::string error;
        const bool ok =
            lacunex::fileio::writeFileSafely(target.string(), std::string(contentSize, '7'), error);
        _exit(ok ? 1 : (error.empty() ? 2 : 0));
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

TEST_F(PosfileDisk, FailedWriteLeavesTheOldFileAndNoTemporaryFile)
{
    constexpr rlim_t Limit = 100;
    const std::string old = "0;10;20\r\n1;30;40\r\nR0;0;0\r\nR1;0;0\r\n";
    // Small content fails when the buffer is flushed, large content already while writing.
    for (const std::size_t size : {std::size_t{1000}, std::size_t{1} << 20}) {
        SCOPED_TRACE(size);
        const fs::path target = dir_ / "positions.csv";
        WriteAll(target, old);
        EXPECT_EQ(WriteUnderFileSizeLimit(target, size, Limit), 0);
        EXPECT_EQ(ReadAll(target), old);
        EXPECT_EQ(Entries(), std::vector<std::string>{"positions.csv"});
    }
}

TEST_F(PosfileDisk, ReadsTheFixtureFile)
{
    const char *data = std::getenv("LACUNEX_TEST_DATA");
    ASSERT_NE(data, nullptr);
    lacunex::posfile::ReadResult result;
    std::string error;
    ASSERT_TRUE(
        ReadPositionsFile((fs::path(data) / "posfile" / "three.csv").string(), result, error))
        << error;
    ASSERT_EQ(result.count, 3);
    EXPECT_EQ(result.positions[1].x, 600);
    EXPECT_EQ(result.positions[1].y, 200);
    EXPECT_EQ(result.positions[2].number, 2);
}

TEST_F(PosfileDisk, ReadingAFileGivesWhatTheBytesGive)
{
    // Lines cross the boundaries of the chunks the file is read in; one is very long.
    std::string bytes = std::string(100000, '0') + "12;34\r";
    for (int i = 0; i < 300; ++i)
        bytes += std::string(static_cast<std::size_t>(i % 37), ' ') + std::to_string(i) + ";" +
                 std::to_string(i) + (i % 2 == 0 ? "\r\n" : "\r");
    const fs::path target = dir_ / "long.csv";
    WriteAll(target, bytes);
    lacunex::posfile::ReadResult result;
    std::string error;
    ASSERT_TRUE(ReadPositionsFile(target.string(), result, error)) << error;
    const lacunex::posfile::ReadResult expected = lacunex::posfile::parsePositions(bytes);
    ASSERT_EQ(result.count, MaxPositions);
    for (std::size_t i = 0; i < result.positions.size(); ++i) {
        EXPECT_EQ(result.positions[i].x, expected.positions[i].x) << i;
        EXPECT_EQ(result.positions[i].y, expected.positions[i].y) << i;
        EXPECT_EQ(result.positions[i].number, expected.positions[i].number) << i;
    }
}

// Makes a node of another kind than a regular file in the test's folder; false when the
// system does not let this user make it (device nodes need root).
bool MakeNode(const fs::path &path, const std::string &kind)
{
    if (kind == "fifo")
        return mkfifo(path.c_str(), 0600) == 0;
    if (kind == "folder")
        return mkdir(path.c_str(), 0700) == 0;
    if (kind == "null device")
        return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0;
    if (kind == "full device")
        return mknod(path.c_str(), S_IFCHR | 0600, makedev(1, 7)) == 0;
    if (kind == "socket") {
        const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (fd < 0 || path.string().size() >= sizeof address.sun_path)
            return false;
        path.string().copy(address.sun_path, sizeof address.sun_path - 1);
        const bool bound = bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        close(fd);
        return bound;
    }
    return false;
}

TEST_F(PosfileDisk, ReadsOnlyRegularFilesAndSaysWhatElseItFound)
{
    // None of these may wait for a writer or read without end: a named pipe without a
    // writer and a device that never ends (/dev/zero's kind) are refused before reading.
    const struct {
        const char *kind;
        const char *said; // part of the error text, or empty for the system's own
    } cases[] = {
        {"missing", ""},      {"folder", "dossier"},           {"fifo", "tube nommé"},
        {"socket", "socket"}, {"null device", "périphérique"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        const fs::path path = dir_ / c.kind;
        if (std::string(c.kind) != "missing" && !MakeNode(path, c.kind)) {
            ASSERT_NE(getuid(), 0U)
                << "only device nodes may be out of reach, and only without root";
            continue;
        }
        lacunex::posfile::ReadResult result;
        std::string error;
        EXPECT_FALSE(ReadPositionsFile(path.string(), result, error));
        EXPECT_FALSE(error.empty());
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

TEST_F(PosfileDisk, ReadsThroughASymbolicLink)
{
    WriteAll(dir_ / "target.csv", "10;20\r\n");
    fs::create_symlink("target.csv", dir_ / "link.csv");
    lacunex::posfile::ReadResult result;
    std::string error;
    ASSERT_TRUE(ReadPositionsFile((dir_ / "link.csv").string(), result, error)) << error;
    EXPECT_EQ(result.count, 1);
}

TEST_F(PosfileDisk, ReadingStopsWithoutReadingTheRestOfTheFile)
{
    // 300 usable lines, a line that ends the reading, then 8 MB more: past the 256th
    // position the reader only counts the lines left out, and it stops soon after the line
    // that ends the reading.
    std::string bytes;
    for (int i = 0; i < 300; ++i)
        bytes += "1;1\r\n";
    bytes += "end\r\n";
    bytes += std::string(std::size_t{8} << 20, '7');
    WriteAll(dir_ / "long.csv", bytes);
    lacunex::posfile::PositionsFileReader reader;
    std::string error;
    ASSERT_TRUE(reader.open((dir_ / "long.csv").string(), error)) << error;
    EXPECT_EQ(reader.size(), static_cast<std::int64_t>(bytes.size()));
    while (!reader.done())
        ASSERT_TRUE(reader.readSome(4096, error)) << error;
    EXPECT_EQ(reader.result().count, MaxPositions);
    EXPECT_EQ(reader.result().leftOutBeyondLimit, 44);
    EXPECT_LT(reader.bytesRead(), std::int64_t{1} << 20);
}

TEST_F(PosfileDisk, WritingNeverReplacesWhatIsNotARegularFile)
{
    const std::string content = "0;1;2\r\nR0;0;0\r\nR1;0;0\r\n";
    std::string error;

    // A device is written into and stays a device: the null device takes everything, the
    // full one fails with the system's cause.
    for (const char *kind : {"null device", "full device"}) {
        SCOPED_TRACE(kind);
        const fs::path node = dir_ / kind;
        if (!MakeNode(node, kind)) {
            ASSERT_NE(getuid(), 0U);
            continue;
        }
        const bool ok = lacunex::fileio::writeFileSafely(node.string(), content, error);
        EXPECT_EQ(ok, std::string(kind) == "null device") << error;
        EXPECT_TRUE(fs::is_character_file(fs::symlink_status(node)));
        fs::remove(node);
    }

    // A named pipe with a reader receives the content and stays a pipe.
    const fs::path pipe = dir_ / "pipe";
    ASSERT_TRUE(MakeNode(pipe, "fifo"));
    std::string received;
    std::thread reader([&] { received = ReadAll(pipe); });
    // The reader may not have opened the pipe yet: then writing fails at once, and again.
    bool ok = false;
    for (int attempt = 0; attempt < 500 && !ok; ++attempt) {
        ok = lacunex::fileio::writeFileSafely(pipe.string(), content, error);
        if (!ok)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    reader.join();
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(received, content);
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));

    // Without a reader it fails at once instead of waiting; a folder is refused.
    EXPECT_FALSE(lacunex::fileio::writeFileSafely(pipe.string(), content, error));
    EXPECT_NE(error.find("tube"), std::string::npos) << error;
    EXPECT_FALSE(lacunex::fileio::writeFileSafely(dir_.string(), content, error));
    EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
}

// A named pipe whose reader is slow: more than the pipe holds is written, the write
// waits in rounds the caller sees (its window stays alive), then completes; a caller that
// stops waiting ends the write at once with a clear reason.
TEST_F(PosfileDisk, WritingIntoASlowPipeWaitsInRoundsAndCanBeStopped)
{
    const fs::path pipe = dir_ / "pipe";
    ASSERT_TRUE(MakeNode(pipe, "fifo"));
    std::string content(std::size_t{512} << 10, 'x'); // far more than a pipe's 64 KiB
    content.back() = 'y';

    for (const bool stop : {false, true}) {
        SCOPED_TRACE(stop ? "stopped" : "waited for");
        std::string received;
        std::thread reader([&] {
            const int fd = ::open(pipe.c_str(), O_RDONLY);
            char piece[4096];
            ssize_t got = 0;
            // Slow: it rests longer than one round of waiting after every 16 pieces, until
            // the writer closes its end.
            for (int reads = 1; (got = ::read(fd, piece, sizeof piece)) > 0; ++reads) {
                received.append(piece, static_cast<std::size_t>(got));
                if (reads % 16 == 0)
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
            ::close(fd);
        });
        int rounds = 0;
        std::string error;
        bool ok = false;
        // The reader may not have opened the pipe yet: then writing fails at once, and again.
        for (int attempt = 0; attempt < 500 && !ok && rounds == 0; ++attempt) {
            ok = lacunex::fileio::writeFileSafely(pipe.string(), content, error, [&] {
                ++rounds;
                return !stop;
            });
            if (!ok && rounds == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        reader.join();
        EXPECT_GT(rounds, 0);
        if (stop) {
            EXPECT_FALSE(ok);
            EXPECT_EQ(rounds, 1);
            EXPECT_NE(error.find("annulée"), std::string::npos) << error;
            EXPECT_LT(received.size(), content.size());
        } else {
            EXPECT_TRUE(ok) << error;
            EXPECT_EQ(received, content);
        }
        EXPECT_TRUE(fs::is_fifo(fs::symlink_status(pipe)));
    }
}

TEST_F(PosfileDisk, WritingThroughASymbolicLinkReplacesItsTargetAndKeepsTheLink)
{
    const std::string content = "0;1;2\r\nR0;0;0\r\nR1;0;0\r\n";
    fs::create_directory(dir_ / "sub");
    WriteAll(dir_ / "sub" / "target.csv", "old");
    fs::create_symlink("sub/target.csv", dir_ / "link.csv");
    fs::create_symlink("sub/new.csv", dir_ / "dangling.csv");
    for (const char *link : {"link.csv", "dangling.csv"}) {
        SCOPED_TRACE(link);
        std::string error;
        ASSERT_TRUE(lacunex::fileio::writeFileSafely((dir_ / link).string(), content, error))
            << error;
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(dir_ / link)));
        EXPECT_EQ(ReadAll(dir_ / link), content);
    }
    EXPECT_EQ(ReadAll(dir_ / "sub" / "target.csv"), content);
    EXPECT_EQ(ReadAll(dir_ / "sub" / "new.csv"), content);
}

} // namespace
