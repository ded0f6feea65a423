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

using namespace lacunex;

// Largest chunk handed to the reader when the bytes arrive piecewise.
constexpr std::size_t MaxChunk = 7;

// Aborts when `holds` is false, so that libFuzzer records the input.
void check(bool holds)
{
    if (!holds)
        std::abort();
}

// Reads the bytes in chunks of 1 to MaxChunk bytes, the sizes taken from the bytes.
lacunex::posfile::ReadResult parseInChunks(std::string_view bytes)
{
    lacunex::posfile::PositionsReader reader;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const std::size_t size = 1 + static_cast<unsigned char>(bytes[at]) % MaxChunk;
        reader.feed(bytes.substr(at, size));
        at += size;
    }
    reader.finish();
    return reader.result();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const lacunex::posfile::ReadResult result = lacunex::posfile::parsePositions(bytes);
    check(result.count >= 0 && result.count <= MaxPositions);
    for (std::int32_t i = 0; i < result.count; ++i) {
        const Position &p = result.positions[static_cast<std::size_t>(i)];
        check(p.x >= 0 && p.x < PictureWidth && p.y >= 0 && p.y < PictureHeight);
        check(p.number == i);
    }
    const lacunex::posfile::ReadResult chunked = parseInChunks(bytes);
    check(chunked.count == result.count);
    for (std::size_t i = 0; i < result.positions.size(); ++i) {
        const Position &p = result.positions[i];
        const Position &q = chunked.positions[i];
        check(p.x == q.x && p.y == q.y && p.number == q.number);
    }
    return 0;
}
