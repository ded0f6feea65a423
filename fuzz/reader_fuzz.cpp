// libFuzzer target for the positions reader: any bytes must give at most MaxPositions
// positions, all inside the picture and numbered 0, 1, 2 in order, and the same result
// whether the bytes arrive at once or in small chunks. A violation aborts.
#include "positionsfile.h"
#include "positionsreader.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

// Largest chunk handed to the reader when the bytes arrive piecewise.
constexpr std::size_t MaxChunk = 7;

// Aborts when `holds` is false, so that libFuzzer records the input.
void Check(bool holds)
{
    if (!holds)
        std::abort();
}

// Reads the bytes in chunks of 1 to MaxChunk bytes, the sizes taken from the bytes.
posfile::TReadResult ParseInChunks(std::string_view bytes)
{
    posfile::PositionsReader reader;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t size = 1 + static_cast<unsigned char>(bytes[at]) % MaxChunk;
        reader.Feed(bytes.substr(at, size));
        at += size;
    }
    reader.Finish();
    return reader.Result();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const posfile::TReadResult result = posfile::ParsePositions(bytes);
    Check(result.Count >= 0 && result.Count <= MaxPositions);
    for (std::int32_t i = 0; i < result.Count; ++i) {
        const TPosition &p = result.Buffer[static_cast<std::size_t>(i)];
        Check(p.X >= 0 && p.X < PicWidth && p.Y >= 0 && p.Y < PicHeight);
        Check(p.Num == i);
    }
    const posfile::TReadResult chunked = ParseInChunks(bytes);
    Check(chunked.Count == result.Count);
    for (std::size_t i = 0; i < result.Buffer.size(); ++i) {
        const TPosition &p = result.Buffer[i];
        const TPosition &q = chunked.Buffer[i];
        Check(p.X == q.X && p.Y == q.Y && p.Num == q.Num);
    }
    return 0;
}
