#include "gifanimation.h"

#include "geometry.h"
#include "picture/colors.h"

#include <QImage>
#include <QRect>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <unordered_map>

namespace lacunex {

namespace {

constexpr int PaletteSize = 256;
// The last palette entry is no colour: a later frame's pixel left as the frame before.
constexpr int Unchanged = PaletteSize - 1;
constexpr int ColourBits = 8;
// Shades from black up to each of the picture's text and line colours: what smoothed
// glyph edges on the black picture are made of.
constexpr int GreyShades = 32;
constexpr int YellowShades = 24;
constexpr int OtherShades = 12;
// Levels of each channel in the colour cube that catches every other colour.
constexpr int CubeLevels = 5;
// GIF delays count hundredths of a second; viewers treat shorter ones than 2 as 10.
constexpr int MillisecondsPerTick = 10;
constexpr int ShortestDelayTicks = 2;
// The application extension that makes viewers loop: "NETSCAPE2.0", then sub-block 1
// with a loop count of 0 (forever), little-endian.
constexpr std::string_view LoopApplication = "NETSCAPE2.0";
constexpr std::array<GifByteType, 3> LoopForever{1, 0, 0};
constexpr std::size_t GraphicsControlLength = 4;
// Frames held as indices at a time, at most 1200 x 800 bytes each.
constexpr int BatchFrames = 32;

using Palette = std::array<QRgb, PaletteSize>;

QRgb rgbOf(Color color)
{
    return toQColor(color).rgb() & RGB_MASK;
}

// `step` of `steps` of the way from `base` to `full`.
QRgb shade(QRgb base, QRgb full, int step, int steps)
{
    const auto mix = [&](int b, int f) { return b + (f - b) * step / steps; };
    return qRgb(mix(qRed(base), qRed(full)), mix(qGreen(base), qGreen(full)),
                mix(qBlue(base), qBlue(full)));
}

// The shared palette: the picture's own colours in `style` first, exact; then ramps from
// its background to the colours texts and lines are drawn in; then a colour cube; the
// background fills the rest.
Palette makePalette(PictureStyle style)
{
    using namespace colors;
    const auto styled = [style](Color c) { return rgbOf(styledColor(c, style)); };
    const QRgb background = styled(Black);
    Palette palette{};
    int n = 0;
    const auto add = [&](QRgb c) {
        if (n < PaletteSize &&
            std::find(palette.begin(), palette.begin() + n, c) == palette.begin() + n)
            palette[static_cast<std::size_t>(n++)] = c;
    };
    for (const Color c :
         {Black, BorderGrey, Red, Yellow, Aqua, White, DarkGrey, DarkRed, BestGrey, Green})
        add(styled(c));
    const auto ramp = [&](Color c, int steps) {
        for (int i = 1; i < steps; ++i)
            add(shade(background, styled(c), i, steps));
    };
    ramp(White, GreyShades);
    ramp(Yellow, YellowShades);
    ramp(Aqua, OtherShades);
    ramp(Red, OtherShades);
    ramp(Green, OtherShades);
    constexpr int CubeStep = 255 / (CubeLevels - 1);
    for (int r = 0; r < CubeLevels; ++r)
        for (int g = 0; g < CubeLevels; ++g)
            for (int b = 0; b < CubeLevels; ++b)
                add(qRgb(r * CubeStep, g * CubeStep, b * CubeStep));
    for (; n < PaletteSize; ++n)
        palette[static_cast<std::size_t>(n)] = background;
    // About 230 colours above: the last entry stays free for Unchanged.
    return palette;
}

// One frame ready for giflib: where it goes, how long it shows and its palette indices,
// `area.width()` a row.
struct IndexedFrame {
    QRect area;
    int delayMs = 0;
    bool transparent = false; // the index Unchanged leaves the frame before's pixel
    std::vector<GifPixelType> pixels;
};

// Maps colours to the index of the nearest palette entry, remembering each colour seen:
// the frames hold few different colours.
class ColourMapper {
public:
    explicit ColourMapper(const Palette &palette) : palette_(palette) {}

    GifPixelType indexOf(QRgb colour)
    {
        colour &= RGB_MASK;
        if (colour == lastColour_)
            return lastIndex_;
        const auto found = known_.find(colour);
        lastColour_ = colour;
        if (found != known_.end()) {
            lastIndex_ = found->second;
            return lastIndex_;
        }
        lastIndex_ = nearest(colour);
        known_.emplace(colour, lastIndex_);
        return lastIndex_;
    }

private:
    GifPixelType nearest(QRgb colour) const
    {
        int best = 0;
        int bestDistance = std::numeric_limits<int>::max();
        for (int i = 0; i < Unchanged; ++i) {
            const QRgb p = palette_[static_cast<std::size_t>(i)];
            const int dr = qRed(p) - qRed(colour);
            const int dg = qGreen(p) - qGreen(colour);
            const int db = qBlue(p) - qBlue(colour);
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                bestDistance = distance;
                best = i;
            }
        }
        return static_cast<GifPixelType>(best);
    }

    const Palette &palette_;
    std::unordered_map<QRgb, GifPixelType> known_;
    QRgb lastColour_ = 0xFFFFFFFF; // no pixel colour: the mask clears the alpha byte
    GifPixelType lastIndex_ = 0;
};

// The smallest rectangle holding every pixel that differs between the two frames; an
// empty one when they are the same.
QRect changedRect(const QImage &before, const QImage &after)
{
    const int width = after.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        const auto *a = reinterpret_cast<const QRgb *>(before.constScanLine(y));
        const auto *b = reinterpret_cast<const QRgb *>(after.constScanLine(y));
        if (std::memcmp(a, b, rowBytes) == 0)
            continue;
        int left = 0;
        while (a[left] == b[left])
            ++left;
        int right = width - 1;
        while (a[right] == b[right])
            --right;
        changed |= QRect(left, y, right - left + 1, 1);
    }
    return changed;
}

// Copies the rectangle `area` of `from` into `to`, an image of the same size and format.
void copyArea(const QImage &from, QImage &to, const QRect &area)
{
    const auto bytes = static_cast<std::size_t>(area.width()) * sizeof(QRgb);
    for (int y = area.top(); y <= area.bottom(); ++y)
        std::memcpy(reinterpret_cast<QRgb *>(to.scanLine(y)) + area.left(),
                    reinterpret_cast<const QRgb *>(from.constScanLine(y)) + area.left(), bytes);
}

int delayTicks(int milliseconds)
{
    return std::max(ShortestDelayTicks,
                    (milliseconds + MillisecondsPerTick / 2) / MillisecondsPerTick);
}

// Collects what giflib writes.
int appendOutput(GifFileType *file, const GifByteType *bytes, int length)
{
    auto *out = static_cast<QByteArray *>(file->UserData);
    out->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

// An open GIF encoder; closing it writes the trailer and frees it.
class GifEncoder {
public:
    explicit GifEncoder(QByteArray &out)
    {
        int code = 0;
        file_ = EGifOpen(&out, appendOutput, &code);
        if (file_ == nullptr)
            error_ = code;
    }
    GifEncoder(const GifEncoder &) = delete;
    GifEncoder &operator=(const GifEncoder &) = delete;
    ~GifEncoder()
    {
        if (file_ != nullptr)
            EGifCloseFile(file_, nullptr);
    }

    bool ok() const { return file_ != nullptr && error_ == 0; }
    std::string errorText() const
    {
        const char *text = GifErrorString(error_);
        return text != nullptr ? text : "GIF encoding error " + std::to_string(error_);
    }

    // The screen with the shared palette and, when `loop`, the extension that makes
    // viewers loop forever.
    bool start(const Palette &palette, bool loop)
    {
        std::array<GifColorType, PaletteSize> colours{};
        for (std::size_t i = 0; i < colours.size(); ++i)
            colours[i] = {static_cast<GifByteType>(qRed(palette[i])),
                          static_cast<GifByteType>(qGreen(palette[i])),
                          static_cast<GifByteType>(qBlue(palette[i]))};
        const std::unique_ptr<ColorMapObject, void (*)(ColorMapObject *)> map(
            GifMakeMapObject(PaletteSize, colours.data()), GifFreeMapObject);
        if (!map) {
            error_ = E_GIF_ERR_NOT_ENOUGH_MEM;
            return false;
        }
        EGifSetGifVersion(file_, true);
        if (!check(EGifPutScreenDesc(file_, PictureWidth, PictureHeight, ColourBits, 0, map.get())))
            return false;
        return !loop ||
               (check(EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE)) &&
                check(EGifPutExtensionBlock(file_, static_cast<int>(LoopApplication.size()),
                                            LoopApplication.data())) &&
                check(EGifPutExtensionBlock(file_, static_cast<int>(LoopForever.size()),
                                            LoopForever.data())) &&
                check(EGifPutExtensionTrailer(file_)));
    }

    // One frame, left in place under the next one. giflib masks the indices in place to
    // the palette's bits, which leaves 8-bit indices as they are.
    bool putFrame(IndexedFrame &frame)
    {
        const QRect &area = frame.area;
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delayTicks(frame.delayMs);
        control.TransparentColor = frame.transparent ? Unchanged : NO_TRANSPARENT_COLOR;
        std::array<GifByteType, GraphicsControlLength> controlBytes{};
        EGifGCBToExtension(&control, controlBytes.data());
        if (!check(EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE,
                                    static_cast<int>(controlBytes.size()), controlBytes.data())) ||
            !check(EGifPutImageDesc(file_, area.left(), area.top(), area.width(), area.height(),
                                    false, nullptr)))
            return false;
        GifPixelType *line = frame.pixels.data();
        for (int y = 0; y < area.height(); ++y, line += area.width())
            if (!check(EGifPutLine(file_, line, area.width())))
                return false;
        return true;
    }

    // Writes the trailer; false with the reason when that fails.
    bool finish()
    {
        int code = 0;
        const int result = EGifCloseFile(file_, &code);
        file_ = nullptr;
        if (result == GIF_ERROR) {
            error_ = code;
            return false;
        }
        return true;
    }

private:
    bool check(int result)
    {
        if (result == GIF_ERROR)
            error_ = file_->Error;
        return result != GIF_ERROR;
    }

    GifFileType *file_ = nullptr;
    int error_ = 0;
};

// The frame `area` of `image` as palette indices; the pixels that are as in `previous`
// (when given) are transparent, which compresses to almost nothing.
void indexFrame(const QImage &image, const QImage *previous, const QRect &area,
                ColourMapper &mapper, IndexedFrame &frame)
{
    frame.area = area;
    frame.transparent = previous != nullptr;
    const auto width = static_cast<std::size_t>(area.width());
    frame.pixels.resize(width * static_cast<std::size_t>(area.height()));
    GifPixelType *line = frame.pixels.data();
    for (int y = area.top(); y <= area.bottom(); ++y, line += width) {
        const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + area.left();
        if (previous == nullptr) {
            for (std::size_t x = 0; x < width; ++x)
                line[x] = mapper.indexOf(row[x]);
            continue;
        }
        const auto *before =
            reinterpret_cast<const QRgb *>(previous->constScanLine(y)) + area.left();
        for (std::size_t x = 0; x < width; ++x)
            line[x] =
                before[x] == row[x] ? static_cast<GifPixelType>(Unchanged) : mapper.indexOf(row[x]);
    }
}

// Encodes the frames with giflib on up to `threads` threads, each a run of consecutive
// frames into a GIF of its own, and appends their image blocks in order to `out`; false
// with the reason when giflib fails.
bool encodeFrames(std::vector<IndexedFrame> &frames, const Palette &palette, int threads,
                  QByteArray &out, std::string &error)
{
    const std::size_t parts = std::clamp<std::size_t>(static_cast<std::size_t>(threads), 1,
                                                      std::max<std::size_t>(frames.size(), 1));
    std::vector<QByteArray> blocks(parts);
    std::vector<std::string> errors(parts);
    const auto encodePart = [&](std::size_t part) {
        QByteArray gif;
        GifEncoder encoder(gif);
        if (!encoder.ok() || !encoder.start(palette, false)) {
            errors[part] = encoder.errorText();
            return;
        }
        const qsizetype header = gif.size();
        const std::size_t from = frames.size() * part / parts;
        const std::size_t to = frames.size() * (part + 1) / parts;
        for (std::size_t i = from; i < to; ++i) {
            if (!encoder.putFrame(frames[i])) {
                errors[part] = encoder.errorText();
                return;
            }
        }
        if (!encoder.finish()) {
            errors[part] = encoder.errorText();
            return;
        }
        // giflib ends the file with its trailer: between the screen and it lie the frames.
        if (gif.size() <= header || gif.back() != ';') {
            errors[part] = "giflib wrote an unexpected layout";
            return;
        }
        blocks[part] = gif.mid(header, gif.size() - header - 1);
    };
    std::vector<std::thread> workers;
    for (std::size_t part = 1; part < parts; ++part)
        workers.emplace_back(encodePart, part);
    encodePart(0);
    for (std::thread &worker : workers)
        worker.join();
    for (std::size_t part = 0; part < parts; ++part) {
        if (!errors[part].empty()) {
            error = errors[part];
            return false;
        }
        out.append(blocks[part]);
    }
    return true;
}

} // namespace

AnimationOutcome encodeGifAnimation(const AnimationFrames &frames,
                                    const AnimationProgress &progress, QByteArray &gif,
                                    std::string &error)
{
    gif.clear();
    const int count = static_cast<int>(frames.delaysMs.size());
    if (count == 0 || !frames.paint) {
        error = "no frame to write";
        return AnimationOutcome::Failed;
    }
    const Palette palette = makePalette(frames.style);
    ColourMapper mapper(palette);
    GifEncoder encoder(gif);
    if (!encoder.ok() || !encoder.start(palette, true)) {
        error = encoder.errorText();
        return AnimationOutcome::Failed;
    }
    // Frames are painted and indexed in order here, a batch at a time, while giflib
    // compresses the batch before on the other cores: its compression takes most of the
    // time. Two batches take turns; each batch's frames are appended in order.
    const int threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
    const auto batchSize = static_cast<std::size_t>(std::min(count, BatchFrames));
    std::array<std::vector<IndexedFrame>, 2> batches{std::vector<IndexedFrame>(batchSize),
                                                     std::vector<IndexedFrame>(batchSize)};
    struct Encoding {
        std::future<bool> done;
        QByteArray blocks;
        std::string error;
        int endFrame = 0; // the frames before it are done once it is
    };
    std::array<Encoding, 2> encodings;
    int framesDone = 0;
    // Waits for an encoding, appends its frames and reports them; an outcome ends the export.
    const auto collect = [&](Encoding &e) -> std::optional<AnimationOutcome> {
        if (!e.done.valid())
            return std::nullopt;
        if (!e.done.get()) {
            error = e.error;
            return AnimationOutcome::Failed;
        }
        gif.append(e.blocks);
        while (framesDone < e.endFrame) {
            ++framesDone;
            if (progress && !progress(framesDone, count))
                return AnimationOutcome::Cancelled;
        }
        return std::nullopt;
    };
    std::size_t current = 0;
    std::size_t inBatch = 0;
    QImage previous(PictureWidth, PictureHeight, QImage::Format_RGB32);
    previous.fill(Qt::black);
    QImage frame = previous;
    for (int i = 0; i < count; ++i) {
        frames.paint(i, frame);
        if (frame.size() != previous.size() || frame.format() != QImage::Format_RGB32) {
            error = "a frame was painted at another size or format";
            return AnimationOutcome::Failed;
        }
        QRect area = i == 0 ? frame.rect() : changedRect(previous, frame);
        // A frame like the one before still takes its place and its time.
        if (area.isEmpty())
            area = QRect(0, 0, 1, 1);
        std::vector<IndexedFrame> &batch = batches[current];
        IndexedFrame &indexed = batch[inBatch++];
        indexed.delayMs =
            i + 1 == count ? FinalFrameMs : frames.delaysMs[static_cast<std::size_t>(i)];
        indexFrame(frame, i == 0 ? nullptr : &previous, area, mapper, indexed);
        // The next frame is painted over this one and compared with a copy of it, which
        // differs from it only inside the area.
        if (i == 0)
            previous = frame.copy();
        else
            copyArea(frame, previous, area);
        if (inBatch < batch.size() && i + 1 < count)
            continue;
        batch.resize(inBatch);
        if (const auto outcome = collect(encodings[1 - current]))
            return *outcome;
        Encoding &e = encodings[current];
        e.blocks.clear();
        e.error.clear();
        e.endFrame = i + 1;
        e.done = std::async(std::launch::async, [&batch, &palette, threads, &e] {
            return encodeFrames(batch, palette, threads, e.blocks, e.error);
        });
        current = 1 - current;
        inBatch = 0;
    }
    if (const auto outcome = collect(encodings[1 - current]))
        return *outcome;
    if (!encoder.finish()) {
        error = encoder.errorText();
        return AnimationOutcome::Failed;
    }
    return AnimationOutcome::Written;
}

} // namespace lacunex
