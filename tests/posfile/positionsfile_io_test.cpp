// Positions file on disk: reading files, replacing files safely.
#include "positionsfile.h"

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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
    ASSERT_TRUE(lacunex::posfile::writeFileSafely(target.string(), "1;2;3\r\nR0;0;0\r\n", error))
        << error;
    EXPECT_EQ(ReadAll(target), "1;2;3\r\nR0;0;0\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{target.filename().string()});
}

TEST_F(PosfileDisk, WriteReplacesAnExistingFile)
{
    const fs::path target = dir_ / "positions.csv";
    WriteAll(target, std::string(5000, 'x'));
    std::string error;
    ASSERT_TRUE(lacunex::posfile::writeFileSafely(target.string(), "R0;0;0\r\n", error)) << error;
    EXPECT_EQ(ReadAll(target), "R0;0;0\r\n");
    EXPECT_EQ(Entries(), std::vector<std::string>{"positions.csv"});
}

TEST_F(PosfileDisk, WriteIntoAMissingFolderFailsWithATextAndCreatesNothing)
{
    WriteAll(dir_ / "plain", "old");
    for (const fs::path &target : {dir_ / "missing" / "a.csv", dir_ / "plain" / "a.csv"}) {
        std::string error;
        EXPECT_FALSE(lacunex::posfile::writeFileSafely(target.string(), "1;2\r\n", error));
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
        const bool ok = lacunex::posfile::writeFileSafely(target.string(),
                                                          std::string(contentSize, '7'), error);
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
    ASSERT_TRUE(lacunex::posfile::readPositionsFile(
        (fs::path(data) / "posfile" / "three.csv").string(), result, error))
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
    ASSERT_TRUE(lacunex::posfile::readPositionsFile(target.string(), result, error)) << error;
    const lacunex::posfile::ReadResult expected = lacunex::posfile::parsePositions(bytes);
    ASSERT_EQ(result.count, MaxPositions);
    for (std::size_t i = 0; i < result.positions.size(); ++i) {
        EXPECT_EQ(result.positions[i].x, expected.positions[i].x) << i;
        EXPECT_EQ(result.positions[i].y, expected.positions[i].y) << i;
        EXPECT_EQ(result.positions[i].number, expected.positions[i].number) << i;
    }
}

TEST_F(PosfileDisk, ReadingAMissingFileOrAFolderFailsWithAText)
{
    for (const fs::path &path : {dir_ / "missing.csv", dir_}) {
        lacunex::posfile::ReadResult result;
        std::string error;
        EXPECT_FALSE(lacunex::posfile::readPositionsFile(path.string(), result, error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

TEST_F(PosfileDisk, ReadingStopsWithoutReadingTheRestOfTheFile)
{
    // A writer behind a named pipe offers far more lines than are needed; the reader must
    // close the pipe after the 256th accepted line instead of draining it.
    const fs::path pipe = dir_ / "endless.csv";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    constexpr std::size_t Offered = std::size_t{64} << 20;
    std::size_t written = 0;
    std::thread writer([&] {
        std::signal(SIGPIPE, SIG_IGN); // a closed pipe then fails the write with EPIPE
        std::ofstream out(pipe, std::ios::binary);
        const std::string line = "1;1\r\n";
        while (written < Offered &&
               out.write(line.data(), static_cast<std::streamsize>(line.size())))
            written += line.size();
    });
    lacunex::posfile::ReadResult result;
    std::string error;
    const bool ok = lacunex::posfile::readPositionsFile(pipe.string(), result, error);
    writer.join();
    EXPECT_TRUE(ok) << error;
    EXPECT_EQ(result.count, MaxPositions);
    EXPECT_LT(written, Offered);
}

} // namespace
