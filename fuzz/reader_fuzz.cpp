// libFuzzer target for the positions reader: any bytes must give at most MaxPositions
// positions, all inside the picture and numbered 0, 1, 2 in order (a saved file: each number
// from 0 to MaxPositions - 1 at most once, as written, gaps kept), the same result whether the
// bytes arrive at once or in small chunks, and written out as saving does they must read back
// unchanged, with their numbers. A violation aborts.
#include "positionsfile.h"
#include "positionsreader.h"

#include "pointset.h"

#include <array>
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
    std::array<bool, MaxPositions> numberSeen{};
    for (std::int32_t i = 0; i < result.count; ++i) {
        const Position &p = result.positions[static_cast<std::size_t>(i)];
        check(p.x >= 0 && p.x < PictureWidth && p.y >= 0 && p.y < PictureHeight);
        // A number is a byte, so always below 256: a saved layout's numbers only differ.
        check(result.savedLayout ? !numberSeen[p.number] : p.number == i);
        numberSeen[p.number] = true;
    }
    check(!result.savedLayout || result.count > 0);

    const lacunex::posfile::ReadResult chunked = parseInChunks(bytes);
    check(chunked.count == result.count && chunked.savedLayout == result.savedLayout);
    for (std::size_t i = 0; i < result.positions.size(); ++i) {
        const Position &p = result.positions[i];
        const Position &q = chunked.positions[i];
        check(p.x == q.x && p.y == q.y && p.number == q.number);
    }

    // Saved as the window saves the set it opened, and read again: the same positions with
    // the same numbers, in the saved order.
    if (result.count > 0) {
        const PointSet set = preparedPointSet(result.accepted());
        const lacunex::posfile::ReadResult reread =
            lacunex::posfile::parsePositions(lacunex::posfile::formatPositions(set, BestRect{}));
        check(reread.savedLayout && reread.count == set.count());
        for (std::int32_t i = 0; i < set.count(); ++i)
            check(reread.positions[static_cast<std::size_t>(i)] == set[i]);
    }
    return 0;
}
