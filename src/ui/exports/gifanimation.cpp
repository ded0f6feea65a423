#include "gifanimation.h"

#include "colors.h"
#include "geometry.h"

#include <QImage>
#include <QRect>

#include <gif_lib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <string_view>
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

    bool start(const Palette &palette)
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
        return check(EGifPutScreenDesc(file_, PictureWidth, PictureHeight, ColourBits, 0,
                                       map.get())) &&
               check(EGifPutExtensionLeader(file_, APPLICATION_EXT_FUNC_CODE)) &&
               check(EGifPutExtensionBlock(file_, static_cast<int>(LoopApplication.size()),
                                           LoopApplication.data())) &&
               check(EGifPutExtensionBlock(file_, static_cast<int>(LoopForever.size()),
                                           LoopForever.data())) &&
               check(EGifPutExtensionTrailer(file_));
    }

    // One frame: the rectangle `area` of `image`, left in place under the next frame; the
    // pixels that are as in `previous` (when given) are transparent, which compresses to
    // almost nothing.
    bool putFrame(const QImage &image, const QImage *previous, const QRect &area, int delayMs,
                  ColourMapper &mapper)
    {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSE_DO_NOT;
        control.UserInputFlag = false;
        control.DelayTime = delayTicks(delayMs);
        control.TransparentColor = previous != nullptr ? Unchanged : NO_TRANSPARENT_COLOR;
        std::array<GifByteType, GraphicsControlLength> controlBytes{};
        EGifGCBToExtension(&control, controlBytes.data());
        if (!check(EGifPutExtension(file_, GRAPHICS_EXT_FUNC_CODE,
                                    static_cast<int>(controlBytes.size()), controlBytes.data())) ||
            !check(EGifPutImageDesc(file_, area.left(), area.top(), area.width(), area.height(),
                                    false, nullptr)))
            return false;
        line_.resize(static_cast<std::size_t>(area.width()));
        for (int y = area.top(); y <= area.bottom(); ++y) {
            const auto *row = reinterpret_cast<const QRgb *>(image.constScanLine(y)) + area.left();
            const auto *before =
                previous != nullptr
                    ? reinterpret_cast<const QRgb *>(previous->constScanLine(y)) + area.left()
                    : nullptr;
            for (int x = 0; x < area.width(); ++x)
                line_[static_cast<std::size_t>(x)] = before != nullptr && before[x] == row[x]
                                                         ? static_cast<GifPixelType>(Unchanged)
                                                         : mapper.indexOf(row[x]);
            if (!check(EGifPutLine(file_, line_.data(), area.width())))
                return false;
        }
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
    std::vector<GifPixelType> line_;
};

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
    if (!encoder.ok() || !encoder.start(palette)) {
        error = encoder.errorText();
        return AnimationOutcome::Failed;
    }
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
        const int delay =
            i + 1 == count ? FinalFrameMs : frames.delaysMs[static_cast<std::size_t>(i)];
        if (!encoder.putFrame(frame, i == 0 ? nullptr : &previous, area, delay, mapper)) {
            error = encoder.errorText();
            return AnimationOutcome::Failed;
        }
        if (progress && !progress(i + 1, count))
            return AnimationOutcome::Cancelled;
        // The next frame is painted over this one and compared with a copy of it.
        previous = frame.copy();
    }
    if (!encoder.finish()) {
        error = encoder.errorText();
        return AnimationOutcome::Failed;
    }
    return AnimationOutcome::Written;
}

} // namespace lacunex
