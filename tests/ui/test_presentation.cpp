// Taking the lesson to class: the demonstration exported as an animated GIF that speaks
// and as a PDF handout, the exercise's sheet and answer key, full screen with F11, and a window
// that fits a small screen.

#include "uitest.h"

#include "exercise.h"
#include "explanations/explanationtext.h"
#include "explanations/explanationwindow.h"
#include "exports/animationoptions.h"
#include "exports/demoanimation.h"
#include "exports/gifanimation.h"
#include "exports/handout.h"
#include "exports/handoutoptions.h"
#include "picture/picturepainter.h"
#include "search.h"
#include "stepexplanation.h"
#include "window/windowplacement.h"

#include <QCheckBox>
#include <QDialog>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSplitter>
#include <QTemporaryDir>

#include <gif_lib.h>

#include <cstdlib>
#include <memory>
#include <optional>
#include <random>

using namespace lacunex;
using namespace lacunex::test;

Q_DECLARE_METATYPE(std::optional<QPoint>)

using PositionList = std::vector<Position>;

namespace {

// A GIF file as giflib reads it back; null when it cannot.
struct GifDeleter {
    void operator()(GifFileType *gif) const { DGifCloseFile(gif, nullptr); }
};
using GifFile = std::unique_ptr<GifFileType, GifDeleter>;

GifFile readGif(const QString &path)
{
    int error = 0;
    GifFile gif(DGifOpenFileName(QFile::encodeName(path).constData(), &error));
    if (gif && DGifSlurp(gif.get()) != GIF_OK)
        gif.reset();
    return gif;
}

// The frame delays in hundredths of a second.
QList<int> delaysOf(GifFileType *gif)
{
    QList<int> delays;
    for (int i = 0; i < gif->ImageCount; ++i) {
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        delays << control.DelayTime;
    }
    return delays;
}

// Whether the first frame carries the extension that loops forever.
bool loopsForever(GifFileType *gif)
{
    const SavedImage &first = gif->SavedImages[0];
    for (int i = 0; i + 1 < first.ExtensionBlockCount; ++i) {
        const ExtensionBlock &b = first.ExtensionBlocks[i];
        const ExtensionBlock &next = first.ExtensionBlocks[i + 1];
        if (b.Function == APPLICATION_EXT_FUNC_CODE && b.ByteCount == 11 &&
            QByteArray(reinterpret_cast<const char *>(b.Bytes), 11) == "NETSCAPE2.0")
            return next.ByteCount == 3 && next.Bytes[0] == 1 && next.Bytes[1] == 0 &&
                   next.Bytes[2] == 0;
    }
    return false;
}

QRect areaOf(const SavedImage &image)
{
    const GifImageDesc &d = image.ImageDesc;
    return QRect(d.Left, d.Top, d.Width, d.Height);
}

// Frames of a white square moving 10 pixels right at each frame over a black picture.
AnimationFrames movingSquare(int count, int delayMs)
{
    AnimationFrames frames;
    frames.delaysMs.assign(static_cast<std::size_t>(count), delayMs);
    frames.paint = [](int index, QImage &frame) {
        frame.fill(Qt::black);
        QPainter(&frame).fillRect(100 + 10 * index, 200, 20, 20, Qt::white);
    };
    return frames;
}

// Every frame of a GIF file as Qt reads it, in RGB32.
QList<QImage> framesOf(const QString &path)
{
    QImageReader reader(path);
    QList<QImage> frames;
    for (int i = 0; i < reader.imageCount(); ++i)
        frames << reader.read().convertToFormat(QImage::Format_RGB32);
    return frames;
}

// The share of pixels in `area` where the two images differ by more than a GIF palette's
// rounding on any channel.
double differingShare(const QImage &a, const QImage &b, const QRect &area)
{
    int differing = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            differing += std::abs(qRed(p) - qRed(q)) > 60 || std::abs(qGreen(p) - qGreen(q)) > 60 ||
                         std::abs(qBlue(p) - qBlue(q)) > 60;
        }
    return static_cast<double>(differing) / (area.width() * area.height());
}

// Pixels of exactly `colour` in `area`.
int countColour(const QImage &image, const QRect &area, QRgb colour)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += (image.pixel(x, y) & RGB_MASK) == colour;
    return n;
}

// The band at the picture's top right where the frames' captions stand.
const QRect CaptionBand(400, 6, 794, 20);

// `caption` alone in the picture's corner, as a frame shows it over any picture.
QImage captionAlone(const QString &caption)
{
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    PicturePainter::drawCaption(painter, caption, {0, 0, 1200, 800});
    return image;
}

// Whether `frame` shows `caption` in its corner: the letters' pixels and those between
// them match the caption drawn alone.
bool showsCaption(const QImage &frame, const QString &caption)
{
    const QImage alone = captionAlone(caption);
    QRect letters;
    for (int y = CaptionBand.top(); y <= CaptionBand.bottom(); ++y)
        for (int x = CaptionBand.left(); x <= CaptionBand.right(); ++x)
            if ((alone.pixel(x, y) & RGB_MASK) != 0)
                letters |= QRect(x, y, 1, 1);
    return letters.width() > 100 && differingShare(frame, alone, letters) < 0.01;
}

// A PDF's text as pdftotext gives it, page `page` only when not 0, with every run of
// white space one space; pdfinfo's page count in `pages`.
QString pdfText(const QString &path, int page, int *pages = nullptr)
{
    QProcess process;
    QStringList arguments{QStringLiteral("-enc"), QStringLiteral("UTF-8")};
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    process.start(QStringLiteral("pdftotext"), arguments << path << QStringLiteral("-"));
    process.waitForFinished();
    QString text = QString::fromUtf8(process.readAllStandardOutput());
    if (pages != nullptr) {
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {path});
        info.waitForFinished();
        const auto match = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                               .match(QString::fromUtf8(info.readAllStandardOutput()));
        *pages = match.hasMatch() ? match.captured(1).toInt() : -1;
    }
    return text.replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
}

} // namespace

class PresentationTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void animationOfTheRecordedSteps();
    void animationAfterTheDemonstrationEnded();
    void animationFramesAreCutToWhatChanged();
    void animationDecodesToThePaintedFrames();
    void animationFramesSpeak();
    void lightAnimation();
    void handoutOfTheDemonstration();
    void handoutOfAnUnfinishedDemonstration();
    void handoutWithTheDecisionSteps();
    void handoutOptionsDialog();
    void handoutDecisionsKeepTogetherOnPaper();
    void exerciseSheetAndItsAnswerKey();
    void labelsKeepClearOfNumbers();

    void f11TogglesFullScreen_data();
    void f11TogglesFullScreen();

    void fullScreenPutsThePanelBesideThePicture();

    void placementFitsTheScreen_data();
    void placementFitsTheScreen();
    void childWindowsStandBesideWhenThereIsRoom_data();
    void childWindowsStandBesideWhenThereIsRoom();
    void windowOpensInsideItsScreen();

private:
    QString inFolder(const QString &name) const { return QDir(folder->path()).filePath(name); }
    // Opens the three positions and runs their demonstration to its end: 8 steps recorded.
    void demonstrateThreePositions()
    {
        QVERIFY(openPositions(w, ThreePositions));
        w.services->ctrlForEvent = true;
        w.ui.searchButton->click();
        QCOMPARE(w.session().mode(), Mode::Result);
    }
    // Exports the recorded demonstration (Ctrl+Shift+E) to `path`, the options dialog
    // answered with `options`.
    void exportAnimation(const QString &path, AnimationOptions options = {})
    {
        w.services->chooser = answer(path);
        w.services->animationOptions = options;
        QTest::keyClick(w.window.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    }

    TestWindow w;
    std::unique_ptr<QTemporaryDir> folder;
};

void PresentationTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    w = makeWindow();
    QVERIFY(w.ui.found());
    QVERIFY(showWindow(*w.window));
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
}

void PresentationTest::cleanup()
{
    storeAnimationOptions({});
    storeHandoutOptions({});
    w = {};
    folder.reset();
}

void PresentationTest::animationOfTheRecordedSteps()
{
    // Exported at the demonstration's fifth pause, the GIF holds every step recorded so
    // far and then the last one again, captioned as interrupted.
    QVERIFY(openPositions(w, ThreePositions));
    const QString path = inFolder(QStringLiteral("démonstration"));
    w.services->chooser = answer(path);
    std::size_t recorded = 0;
    int pauses = 0;
    w.services->onPause = [&](int) {
        if (++pauses != 5)
            return;
        QMetaObject::invokeMethod(
            w.window.get(),
            [&] {
                recorded = w.session().player().history().size();
                QTest::keyClick(w.window.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
            },
            Qt::QueuedConnection);
    };
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();
    QCOMPARE(pauses, 8);
    // The step after that pause was recorded before the export ran.
    QVERIFY(recorded >= 5);
    const int frames = static_cast<int>(recorded) + 1;

    QCOMPARE(w.services->dialogs.size(), 1);
    QCOMPARE(w.services->dialogs[0].title, QStringLiteral("Exporter l'animation"));
    QVERIFY(w.services->dialogs[0].confirmOverwrite);
    QVERIFY(w.services->dialogs[0].proposedName.endsWith(QStringLiteral(".gif")));
    const QString written = path + QStringLiteral(".gif");
    const GifFile gif = readGif(written);
    QVERIFY(gif);
    QCOMPARE(gif->ImageCount, frames);
    QCOMPARE(QSize(gif->SWidth, gif->SHeight), QSize(1200, 800));
    QList<int> delays(frames - 1, 25);
    delays << 500;
    QCOMPARE(delaysOf(gif.get()), delays);
    QVERIFY(loopsForever(gif.get()));
    QCOMPARE(areaOf(gif->SavedImages[0]), QRect(0, 0, 1200, 800));

    // Qt reads it as well: the first step's examined rectangle (0, 0) to (300, 799) beat
    // the best one and is dark grey.
    QImageReader reader(written);
    QCOMPARE(reader.imageCount(), frames);
    QCOMPARE(reader.loopCount(), -1);
    QImage frame = reader.read().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(frame.size(), QSize(1200, 800));
    QCOMPARE(frame.pixel(150, 600) & RGB_MASK, 0x404040u);
    QImage before;
    for (int i = 1; i < frames; ++i) {
        before = frame;
        frame = reader.read().convertToFormat(QImage::Format_RGB32);
    }
    // Unfinished: the last frame is the last step again, not a result that looks like the
    // answer, with a caption in the top-right corner saying it was interrupted.
    int captionWhite = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const bool inCaption = x >= 600 && y < 60;
            if (!inCaption)
                QCOMPARE(frame.pixel(x, y), before.pixel(x, y));
            else
                captionWhite += (frame.pixel(x, y) & RGB_MASK) == 0xFFFFFFu;
        }
    QVERIFY(captionWhite > 50);
}

// Once the demonstration has ended its steps can still be exported, all 8 of the three
// positions' demonstration and the closing frame; a new set has none to export.
void PresentationTest::animationAfterTheDemonstrationEnded()
{
    demonstrateThreePositions();
    const QString path = inFolder(QStringLiteral("fin.gif"));

    exportAnimation(path);

    const GifFile gif = readGif(path);
    QVERIFY(gif);
    QCOMPARE(gif->ImageCount, 9);
    // On a slow run the export showed its progress dialog; the offscreen platform, unlike
    // a window manager, gives the activation back to no window when it closes, and the
    // window's shortcuts only act in the active window.
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));

    w.services->ctrlForEvent = false;
    w.ui.newButton->click();
    MessageAnswer message;
    message.expectBox(w.window.get());
    QTest::keyClick(w.window.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(message.shown);
    QCOMPARE(w.services->dialogs.size(), 1);
}

void PresentationTest::animationFramesAreCutToWhatChanged()
{
    QByteArray bytes;
    std::string error;
    QList<int> progress;
    const auto outcome = encodeGifAnimation(
        movingSquare(4, 62),
        [&](int done, int total) {
            progress << done;
            return total == 4;
        },
        bytes, error);
    QCOMPARE(outcome, AnimationOutcome::Written);
    QCOMPARE(progress, (QList<int>{1, 2, 3, 4}));
    QFile file(inFolder(QStringLiteral("carré.gif")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const GifFile gif = readGif(file.fileName());
    QVERIFY(gif);
    QCOMPARE(gif->ImageCount, 4);
    QCOMPARE(delaysOf(gif.get()), (QList<int>{6, 6, 6, 500}));
    QCOMPARE(areaOf(gif->SavedImages[0]), QRect(0, 0, 1200, 800));
    // Each later frame covers where the square left and where it came.
    for (int i = 1; i < 4; ++i)
        QCOMPARE(areaOf(gif->SavedImages[i]), QRect(100 + 10 * (i - 1), 200, 30, 20));
}

// Frame `index` of a stress animation for the encoder, painted over the frame before:
// noise of the picture's own colours over the whole picture first (thousands of codes, the
// table cleared again and again), then noise along one row, a little longer each time (so
// that the frames end at every code count), then rows of runs of every length up to 300,
// then the same frame again.
constexpr int NoiseRows = 600;
void paintStressFrame(int index, QImage &frame)
{
    static const QRgb colours[] = {qRgb(0, 0, 0),     qRgb(128, 128, 128), qRgb(255, 0, 0),
                                   qRgb(255, 255, 0), qRgb(0, 255, 255),   qRgb(255, 255, 255)};
    std::mt19937 random(static_cast<std::mt19937::result_type>(index));
    std::uniform_int_distribution<int> colour(0, 5);
    const auto row = [&](int y) { return reinterpret_cast<QRgb *>(frame.scanLine(y)); };
    if (index == 0) {
        for (int y = 0; y < PictureHeight; ++y)
            for (int x = 0; x < PictureWidth; ++x)
                row(y)[x] = colours[colour(random)];
    } else if (index <= NoiseRows) {
        const int length = 100 + index;
        for (int x = 0; x < length; ++x)
            row(index)[x] = colours[colour(random)];
    } else if (index == NoiseRows + 1) {
        for (int y = 100; y < 700; ++y) {
            int x = 0;
            for (int j = 0; x < PictureWidth; ++j) {
                const int length = (y * 7 + j * 13) % 300 + 1;
                for (int end = std::min(PictureWidth, x + length); x < end; ++x)
                    row(y)[x] = colours[j % 6];
            }
        }
    }
}

// Every frame giflib decodes from the encoder's output holds, pixel for pixel, the
// palette index of the colour painted there, or the transparent index where the frame
// before had the same colour; a cancel stops it at the frame reported.
void PresentationTest::animationDecodesToThePaintedFrames()
{
    AnimationFrames frames;
    frames.delaysMs.assign(NoiseRows + 3, 100);
    frames.paint = paintStressFrame;
    QByteArray bytes;
    std::string error;
    QCOMPARE(encodeGifAnimation(frames, nullptr, bytes, error), AnimationOutcome::Written);
    QFile file(inFolder(QStringLiteral("bruit.gif")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    file.close();

    const GifFile gif = readGif(file.fileName());
    QVERIFY2(gif, "giflib reads every frame");
    QCOMPARE(gif->ImageCount, NoiseRows + 3);
    const ColorMapObject *map = gif->SColorMap;
    QVERIFY(map != nullptr && map->ColorCount == 256);
    const auto indexOf = [&](QRgb c) {
        for (int i = 0; i < map->ColorCount; ++i) {
            const GifColorType &e = map->Colors[i];
            if (qRgb(e.Red, e.Green, e.Blue) == (c | 0xFF000000))
                return i;
        }
        return -1;
    };
    QImage before(PictureWidth, PictureHeight, QImage::Format_RGB32);
    before.fill(Qt::black);
    QImage now = before;
    for (int i = 0; i < gif->ImageCount; ++i) {
        paintStressFrame(i, now);
        const SavedImage &image = gif->SavedImages[i];
        const QRect area = areaOf(image);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb c = now.pixel(x, y);
                const int expected = i > 0 && before.pixel(x, y) == c ? 255 : indexOf(c);
                const int decoded =
                    image.RasterBits[(y - area.top()) * area.width() + (x - area.left())];
                if (decoded != expected)
                    QFAIL(qPrintable(QStringLiteral("frame %1, pixel (%2, %3): index %4, not %5")
                                         .arg(i)
                                         .arg(x)
                                         .arg(y)
                                         .arg(decoded)
                                         .arg(expected)));
            }
        }
        // Outside its area nothing changed.
        if (i > 0) {
            QImage outside = now;
            QPainter(&outside).drawImage(area.topLeft(), before.copy(area));
            QVERIFY2(outside == before, qPrintable(QStringLiteral("frame %1").arg(i)));
        }
        before = now.copy();
    }

    // Cancelled at a frame while the next ones are being compressed: nothing after it
    // is reported.
    QList<int> reported;
    QCOMPARE(encodeGifAnimation(
                 frames,
                 [&](int done, int) {
                     reported << done;
                     return done < 40;
                 },
                 bytes, error),
             AnimationOutcome::Cancelled);
    QCOMPARE(reported.size(), 40);
    QCOMPARE(reported.back(), 40);
}

// Each frame of the exported demonstration says which rectangle it shows, its size and its
// verdict, rings the positions that bound it, and the answer stays 5 s; the frame time
// is the one chosen.
void PresentationTest::animationFramesSpeak()
{
    demonstrateThreePositions();
    const std::vector<DemoFrame> history = w.session().player().history();
    QCOMPARE(history.size(), std::size_t{8});
    const QString path = inFolder(QStringLiteral("parle.gif"));

    exportAnimation(path, AnimationOptions{120, false});

    const GifFile gif = readGif(path);
    QVERIFY(gif);
    QCOMPARE(delaysOf(gif.get()), (QList<int>{12, 12, 12, 12, 12, 12, 12, 12, 500}));
    const QList<QImage> frames = framesOf(path);
    QCOMPARE(frames.size(), 9);
    QStringList verdicts;
    for (int i = 0; i < 8; ++i) {
        const StepExplanation e =
            explainStep(w.session().points(), history[static_cast<std::size_t>(i)], nullptr);
        const QString verdict = e.verdict == StepVerdict::NewBest
                                    ? QStringLiteral("nouveau meilleur")
                                : e.area == e.previousBestArea ? QStringLiteral("égal")
                                                               : QStringLiteral("plus petit");
        verdicts << verdict;
        const QString caption = QStringLiteral("rectangle n° %1 / 8 · %2 × %3 = %4 · %5")
                                    .arg(i + 1)
                                    .arg(e.width)
                                    .arg(e.height)
                                    .arg(QLocale().toString(e.area))
                                    .arg(verdict);
        QVERIFY2(showsCaption(frames[i], caption), qPrintable(caption));
        // Another rectangle's words do not match.
        if (i > 0)
            QVERIFY(differingShare(frames[i - 1], frames[i], CaptionBand) > 0.01);
    }
    QVERIFY(verdicts.contains(QStringLiteral("nouveau meilleur")));
    QVERIFY(verdicts.contains(QStringLiteral("plus petit")));
    QVERIFY(showsCaption(
        frames[8], QStringLiteral("réponse · 899 × 400 = %1").arg(QLocale().toString(359600))));
    // The first rectangle, (0, 0) to (300, 799), ends at the position (300, 400): ringed in
    // yellow over its fill, where the picture alone has no yellow.
    const QImage plain = positionsPicture(w.session().points(), PictureStyle::Screen);
    const QRect besideMark(280, 380, 18, 40);
    QCOMPARE(countColour(plain, besideMark, 0xFFFF00u), 0);
    QVERIFY(countColour(frames[0], besideMark, 0xFFFF00u) > 5);
}

// The light version: white background, pale fills, dark marks and lines 2 pixels wide,
// each frame for the demonstration's pause when no time was chosen.
void PresentationTest::lightAnimation()
{
    demonstrateThreePositions();
    const QString path = inFolder(QStringLiteral("clair.gif"));

    exportAnimation(path, AnimationOptions{0, true});

    const GifFile gif = readGif(path);
    QVERIFY(gif);
    QCOMPARE(delaysOf(gif.get()), (QList<int>{25, 25, 25, 25, 25, 25, 25, 25, 500}));
    const QList<QImage> frames = framesOf(path);
    QCOMPARE(frames.size(), 9);
    const QImage &first = frames[0];
    QCOMPARE(first.pixel(1000, 100) & RGB_MASK, 0xFFFFFFu);
    QCOMPARE(first.pixel(150, 600) & RGB_MASK, 0xD0D0D0u);
    // The examined left side's column, dark red, wider than the screen's one pixel.
    QVERIFY(countColour(first, QRect(0, 300, 8, 1), 0xB00000u) >= 2);
    // Its caption in dark letters on white.
    QVERIFY(countColour(first, CaptionBand, 0x000000u) > 50);
    QVERIFY(countColour(first, CaptionBand, 0x000000u) < 1000);
}

// The handout of the 20 positions' demonstration: the set and its answer, four examined
// rectangles a page with the panel's words, the pseudocode last; a small file.
void PresentationTest::handoutOfTheDemonstration()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("pdftotext and pdfinfo (poppler-utils) are needed");
        QSKIP("pdftotext or pdfinfo (poppler-utils) is missing");
    }
    // Nothing recorded yet: said so, and no file dialog.
    MessageAnswer message;
    message.expectBox(w.window.get());
    QTest::keyClick(w.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(message.shown);
    QVERIFY(message.text.contains(QStringLiteral("Aucune étape")));
    QCOMPARE(w.services->dialogs.size(), 0);
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));

    QCOMPARE(w.session().points().count(), 20);
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();
    QCOMPARE(w.session().mode(), Mode::Result);
    const auto steps = static_cast<int>(w.session().player().history().size());
    QVERIFY(steps > 4);
    const QString chosen = inFolder(QStringLiteral("polycopié"));
    w.services->chooser = answer(chosen);

    QTest::keyClick(w.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);

    QCOMPARE(w.services->dialogs.size(), 1);
    QCOMPARE(w.services->dialogs[0].title, QStringLiteral("Exporter le polycopié"));
    const QString path = chosen + QStringLiteral(".pdf");
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.read(5) == "%PDF-");
    QVERIFY2(file.size() < 1000000, qPrintable(QString::number(file.size())));
    int pages = 0;
    const QString whole = pdfText(path, 0, &pages);
    QCOMPARE(pages, 1 + (steps + 3) / 4 + 1);

    const BestRect &best = w.session().best();
    const QString first = pdfText(path, 1);
    QVERIFY2(first.contains(QStringLiteral("20 positions")), qPrintable(first));
    QVERIFY2(
        first.contains(
            QStringLiteral("Réponse : largeur %1 × hauteur %2").arg(best.width).arg(best.height)),
        qPrintable(first));
    const QString second = pdfText(path, 2);
    QVERIFY2(second.contains(QStringLiteral("Rectangles examinés n° 1 à 4 sur %1").arg(steps)),
             qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("rectangle n° 1 / %1").arg(steps)), qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("rectangle n° 4 / %1").arg(steps)), qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("Rectangle examiné n° 1")), qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("Passage depuis le bord gauche de l'image (x = 0).")),
             qPrintable(second));
    QVERIFY2(second.contains(QStringLiteral("C'est le premier : le nouveau meilleur (ligne 10).")),
             qPrintable(second));
    // Every examined rectangle is in, with its verdict.
    for (int i = 1; i <= steps; ++i)
        QVERIFY(whole.contains(QStringLiteral("rectangle n° %1 / %2 · ").arg(i).arg(steps)));
    QVERIFY(whole.contains(QStringLiteral("plus petit")));
    // The answer's four coordinates read as words of their own, never run into a number.
    const QStringList words = first.split(QLatin1Char(' '));
    for (const std::int64_t side : {std::int64_t{best.x}, std::int64_t{best.x} + best.width,
                                    std::int64_t{best.y}, std::int64_t{best.y} + best.height})
        QVERIFY2(words.contains(QString::number(side)), qPrintable(QString::number(side)));
    const QString last = pdfText(path, pages);
    // The end: why the sweep stopped, its iterations and the naive count.
    QVERIFY2(last.contains(QStringLiteral("Fin de la démonstration")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("tous les passages sont faits")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("itérations")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("Une recherche naïve")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("Le balayage")), qPrintable(last));
    QVERIFY2(last.contains(QStringLiteral("balayer(G, haut = 0, bas = 799)")), qPrintable(last));
}

// The handout of a demonstration whose "Hauteur mini" changed after its second rectangle
// and that was then stopped: its recorded steps start at the demonstration's n° 3, and the
// header, the captions and the panel's words all count them so; the best shown is never
// called the answer.
void PresentationTest::handoutOfAnUnfinishedDemonstration()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("pdftotext (poppler-utils) is needed");
        QSKIP("pdftotext (poppler-utils) is missing");
    }
    w.services->onPause = [&](int) {
        if (w.services->pauses.size() == 2)
            w.ui.minHeightSpin->stepUp();
        if (w.services->pauses.size() == 6)
            QTest::keyClick(w.ui.searchButton, Qt::Key_Escape);
    };
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();
    w.services->onPause = nullptr;
    QCOMPARE(w.session().mode(), Mode::Result);
    QVERIFY(w.session().lastSearch().interrupted);
    const auto &history = w.session().player().history();
    QCOMPARE(history.size(), std::size_t{4});
    QCOMPARE(history.front().examinedCount, 3);
    const int lastNumber = history.back().examinedCount;
    const QString chosen = inFolder(QStringLiteral("interrompu"));
    w.services->chooser = answer(chosen);
    QTest::keyClick(w.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    const QString path = chosen + QStringLiteral(".pdf");
    QVERIFY(QFileInfo::exists(path));

    const QString first = pdfText(path, 1);
    QVERIFY2(!first.contains(QStringLiteral("Réponse")), qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("Meilleur rectangle montré, pas forcément le plus "
                                           "grand (rectangle n° %1 — démonstration interrompue)")
                                .arg(lastNumber)),
             qPrintable(first));
    QVERIFY2(first.contains(QStringLiteral("rectangles examinés n° 3 à %1").arg(lastNumber)),
             qPrintable(first));
    const QString second = pdfText(path, 2);
    QVERIFY2(
        second.contains(QStringLiteral("Rectangles examinés n° 3 à %1 sur %1").arg(lastNumber)),
        qPrintable(second));
    for (int n = 3; n <= lastNumber; ++n) {
        QVERIFY2(second.contains(QStringLiteral("rectangle n° %1 / %2 · ").arg(n).arg(lastNumber)),
                 qPrintable(second));
        QVERIFY2(second.contains(QStringLiteral("Rectangle examiné n° %1 ").arg(n)),
                 qPrintable(second));
    }
    const QString last = pdfText(path, 3);
    QVERIFY2(
        last.contains(QStringLiteral("dYmin à l'arrêt : %1").arg(history.back().workingMinHeight)),
        qPrintable(last));
}

// The handout's decision steps, asked before the file dialog: off, four rectangles a page
// and no decision; on, each rectangle with the decisions that led to it in the panel's
// sentences (a given-up interval and a split among them), the decisions after the last
// rectangle too. The choice is proposed again next time; cancelled, nothing is asked or
// written.
void PresentationTest::handoutWithTheDecisionSteps()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("pdftotext and pdfinfo (poppler-utils) are needed");
        QSKIP("pdftotext or pdfinfo (poppler-utils) is missing");
    }
    demonstrateThreePositions();
    const auto &history = w.session().player().history();
    const auto steps = static_cast<int>(history.size());
    QCOMPARE(steps, 8);
    const DecisionTrace &decisions = w.session().player().decisions();
    const auto exportHandout = [&](const QString &name, std::optional<HandoutOptions> options) {
        w.services->chooser = answer(inFolder(name));
        w.services->handoutOptions = options;
        QTest::keyClick(w.window.get(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
        return inFolder(name) + QStringLiteral(".pdf");
    };

    int pages = 0;
    const QString without =
        pdfText(exportHandout(QStringLiteral("sans"), HandoutOptions{}), 0, &pages);
    QCOMPARE(w.services->proposedHandoutOptions, QList<HandoutOptions>{HandoutOptions{}});
    QCOMPARE(pages, 1 + 2 + 1);
    QVERIFY2(without.contains(QStringLiteral("Rectangles examinés n° 5 à 8 sur 8")),
             qPrintable(without));
    QVERIFY(!without.contains(QStringLiteral("abandonné : hauteur")));
    QVERIFY(!without.contains(QStringLiteral("Les décisions qui y mènent")));

    const QString withPath = exportHandout(QStringLiteral("avec"), HandoutOptions{true});
    // The ligatures the PDF's fonts join (« fi » in « finie ») read as their letters.
    const QString with = pdfText(withPath, 0)
                             .replace(QStringLiteral("ﬁ"), QStringLiteral("fi"))
                             .replace(QStringLiteral("ﬂ"), QStringLiteral("fl"));
    QVERIFY2(with.contains(QStringLiteral("intervalle y = 0 … 200 abandonné : hauteur 200 ≤ "
                                          "dYmin 200 (ligne 7)")),
             qPrintable(with));
    QVERIFY(with.contains(QStringLiteral("D = position 1 (600, 200) : la partie du haut, y = 0 "
                                         "… 200, est balayée d'abord (ligne 12)")));
    // Every decision in its order, numbered as Ctrl+→ counts them, each under the
    // rectangle it led to.
    qsizetype from = 0;
    for (std::size_t i = 0; i < decisions.size(); ++i) {
        const qsizetype at = with.indexOf(
            QStringLiteral("%1. %2").arg(i + 1).arg(decisionSentence(w.session(), i)), from);
        QVERIFY2(at > from, qPrintable(decisionSentence(w.session(), i)));
        from = at;
    }
    for (int n = 1; n <= steps; ++n) {
        const qsizetype caption = with.indexOf(QStringLiteral("rectangle n° %1 / 8 · ").arg(n));
        const DecisionRange range = history[static_cast<std::size_t>(n - 1)].decisions;
        QVERIFY(caption >= 0);
        QVERIFY(caption <
                with.indexOf(QStringLiteral("%1. ").arg(range.first + 1) +
                             decisionSentence(w.session(), static_cast<std::size_t>(range.first))));
    }
    QVERIFY(with.contains(QStringLiteral("Fin de la démonstration")));

    // Remembered, and proposed the next time; cancelled: no file dialog, no file.
    QVERIFY(storedHandoutOptions().decisions);
    const qsizetype dialogs = w.services->dialogs.size();
    const QString cancelled = exportHandout(QStringLiteral("annulé"), std::nullopt);
    QCOMPARE(w.services->proposedHandoutOptions.size(), 3);
    QVERIFY(w.services->proposedHandoutOptions.back().decisions);
    QCOMPARE(w.services->dialogs.size(), dialogs);
    QVERIFY(!QFileInfo::exists(cancelled));
    QVERIFY(storedHandoutOptions().decisions);
}

// The handout's options dialog starts from the proposed choice, answers the box's state
// with OK and nothing with Cancel.
void PresentationTest::handoutOptionsDialog()
{
    const auto answerDialog = [](bool toggle, bool accept) {
        QTimer::singleShot(0, [toggle, accept] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            QVERIFY(dialog != nullptr);
            QCOMPARE(dialog->objectName(), QStringLiteral("handoutOptions"));
            if (toggle)
                dialog->findChild<QCheckBox *>(QStringLiteral("decisionSteps"))->click();
            accept ? dialog->accept() : dialog->reject();
        });
    };
    answerDialog(false, true);
    QCOMPARE(askHandoutOptions(HandoutOptions{true}, w.window.get()), HandoutOptions{true});
    answerDialog(true, true);
    QCOMPARE(askHandoutOptions(HandoutOptions{false}, w.window.get()), HandoutOptions{true});
    answerDialog(true, false);
    QCOMPARE(askHandoutOptions(HandoutOptions{false}, w.window.get()), std::nullopt);
}

// On paper a rectangle and the decisions that led to it stand on one page, and a list too
// long for a page goes on over the next without cutting a sentence. A staircase of
// positions going up to the right: the border pass sweeps each upper interval first and
// leaves the one below it, 10 high, waiting at every step, so that once they are too low
// the sweep gives them up one after the other before it examines anything again.
void PresentationTest::handoutDecisionsKeepTogetherOnPaper()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("pdftotext and pdfinfo (poppler-utils) are needed");
        QSKIP("pdftotext or pdfinfo (poppler-utils) is missing");
    }
    std::vector<Position> positions;
    for (int i = 1; i <= 70; ++i)
        positions.push_back({15 * i, 790 - 10 * i, static_cast<std::uint8_t>(i - 1)});
    const PointSet points = preparedPointSet(positions);
    const RecordedDemonstration demo = recordDemonstration(points, 20);
    const DecisionTrace &decisions = demo.decisions;
    const auto longest =
        std::max_element(demo.frames.begin(), demo.frames.end(), [](const auto &a, const auto &b) {
            return a.decisions.end - a.decisions.first < b.decisions.end - b.decisions.first;
        });
    // The fixture holds a list longer than a page.
    QVERIFY2(longest->decisions.end - longest->decisions.first > 100,
             qPrintable(QString::number(longest->decisions.end - longest->decisions.first)));
    QByteArray bytes;
    std::string error;
    QVERIFY(handoutPdf(points, 20, demo.frames, demo.frames.back().best, QString(), demo.totals,
                       bytes, error, &decisions, true));
    const QString path = inFolder(QStringLiteral("escalier.pdf"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
    file.close();
    int pages = 0;
    pdfText(path, 0, &pages);
    QStringList pageTexts;
    for (int page = 1; page <= pages; ++page)
        pageTexts << pdfText(path, page)
                         .replace(QStringLiteral("ﬁ"), QStringLiteral("fi"))
                         .replace(QStringLiteral("ﬂ"), QStringLiteral("fl"));
    const auto pageOf = [&](const QString &text) {
        for (int page = 0; page < pageTexts.size(); ++page)
            if (pageTexts[page].contains(text))
                return page;
        return -1;
    };
    const auto numbered = [&](std::int32_t i) {
        const auto index = static_cast<std::size_t>(i);
        return QStringLiteral("%1. %2").arg(i + 1).arg(
            decisionSentence(points, demo.frames, decisions, index));
    };
    // Every sentence whole on a page.
    for (std::size_t i = 0; i < decisions.size(); ++i)
        QVERIFY2(pageOf(numbered(static_cast<std::int32_t>(i))) >= 0,
                 qPrintable(numbered(static_cast<std::int32_t>(i))));
    // Each rectangle on the page of its decisions, first to last, unless they are too many
    // for a page: the list then goes on over the next page, its heading repeated.
    const int last = demo.frames.back().examinedCount;
    for (const DemoFrame &frame : demo.frames) {
        const QString caption =
            QStringLiteral("rectangle n° %1 / %2 · ").arg(frame.examinedCount).arg(last);
        const int page = pageOf(caption);
        QVERIFY(page > 0);
        QCOMPARE(pageOf(numbered(frame.decisions.first)), page);
        if (&frame != &*longest) {
            QCOMPARE(pageOf(numbered(frame.decisions.end - 1)), page);
            continue;
        }
        QVERIFY(pageOf(numbered(frame.decisions.end - 1)) > page);
        QVERIFY2(pageTexts[page + 1].startsWith(caption), qPrintable(pageTexts[page + 1]));
        QVERIFY(pageTexts[page + 1].contains(QStringLiteral("(suite)")));
    }
}

// The answer's coordinates keep at least two clear pixels from every position's number,
// in the screen's style (the picture, its PNG and SVG) and the light one (the GIF, the
// handout): over random sets, where a coordinate often falls beside a number, the labels
// drawn alone and the numbers drawn alone are laid over each other pixel by pixel.
// The exercise on paper: the sheet asks every question without its answer, the answer
// key gives each one, six questions a page.
void PresentationTest::exerciseSheetAndItsAnswerKey()
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        if (qEnvironmentVariableIsSet("CI"))
            QFAIL("pdftotext and pdfinfo (poppler-utils) are needed");
        QSKIP("pdftotext or pdfinfo (poppler-utils) is missing");
    }
    const Exercise exercise(w.session().points(), w.session().minHeight());
    const int questions = exercise.questionCount();
    QVERIFY(questions > 6);
    const auto answerOf = [&](const ExerciseQuestion &q) {
        if (q.expected >= exercise.points().count())
            return QStringLiteral("Réponse : le bord droit.");
        const Position &p = exercise.points()[q.expected];
        return QStringLiteral("Réponse : la position %1 (%2, %3).").arg(p.number).arg(p.x).arg(p.y);
    };
    const auto askedText = [](const ExerciseQuestion &q) {
        return QStringLiteral("Question %1 : G en x = %2, intervalle de y = %3 à %4.")
            .arg(q.number)
            .arg(q.leftX)
            .arg(q.top)
            .arg(q.bottom);
    };
    for (const bool key : {false, true}) {
        const QString chosen =
            inFolder(key ? QStringLiteral("corrigé") : QStringLiteral("feuille"));
        w.services->chooser = answer(chosen);
        QTest::keyClick(w.window.get(), key ? Qt::Key_C : Qt::Key_F,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(w.services->dialogs.constLast().title,
                 key ? QStringLiteral("Exporter le corrigé")
                     : QStringLiteral("Exporter la feuille d'exercice"));
        int pages = 0;
        const QString text = pdfText(chosen + QStringLiteral(".pdf"), 0, &pages);
        QCOMPARE(pages, (questions + 5) / 6);
        for (const ExerciseQuestion &q : exercise.questions()) {
            QVERIFY2(text.contains(askedText(q)), qPrintable(askedText(q) + " / " + text));
            QCOMPARE(text.contains(answerOf(q)), key);
        }
        QCOMPARE(text.contains(QStringLiteral("Réponse : ....")), !key);
    }
}

void PresentationTest::labelsKeepClearOfNumbers()
{
    constexpr int Gap = 2;
    constexpr Rect Whole{0, 0, PictureWidth, PictureHeight};
    std::mt19937 random(34);
    int checked = 0;
    for (const PictureStyle style : {PictureStyle::Screen, PictureStyle::Light}) {
        for (int trial = 0; trial < 80; ++trial) {
            std::vector<Position> positions;
            const int count = 6 + trial % 20;
            for (int i = 0; i < count; ++i)
                positions.push_back({static_cast<std::int32_t>(random() % PictureWidth),
                                     static_cast<std::int32_t>(random() % PictureHeight),
                                     static_cast<std::uint8_t>(i)});
            const PointSet points = preparedPointSet(positions);
            const BestRect best = sweepFast(points, 20);
            if (best.area <= 0)
                continue;
            const QImage numbers = positionsPicture(points, style);
            const QRgb background = toQColor(styledColor(0x000000, style)).rgb();
            QImage labels(PictureWidth, PictureHeight, QImage::Format_RGB32);
            labels.fill(background);
            {
                QPainter painter(&labels);
                PicturePainter::drawResult(painter, best, points, Whole, style);
            }
            // A number's ink: off the marks and the picture's border.
            const auto isNumber = [&](int x, int y) {
                if (x < 3 || y < 3 || x >= PictureWidth - 3 || y >= PictureHeight - 3 ||
                    numbers.pixel(x, y) == background)
                    return false;
                for (std::int32_t i = 0; i < points.count(); ++i)
                    if (std::abs(points[i].x - x) <= 6 && std::abs(points[i].y - y) <= 6)
                        return false;
                return true;
            };
            // A label's ink: off the frame's sides.
            const int left = best.x;
            const int right = best.x + best.width;
            const int top = best.y;
            const int bottom = best.y + best.height;
            const auto nearSide = [](int v, int side) { return std::abs(v - side) <= 3; };
            for (int y = 0; y < PictureHeight; ++y)
                for (int x = 0; x < PictureWidth; ++x) {
                    if (labels.pixel(x, y) == background || nearSide(x, left) ||
                        nearSide(x, right) || nearSide(y, top) || nearSide(y, bottom))
                        continue;
                    ++checked;
                    for (int dy = -Gap; dy <= Gap; ++dy)
                        for (int dx = -Gap; dx <= Gap; ++dx)
                            QVERIFY2(!isNumber(x + dx, y + dy),
                                     qPrintable(QStringLiteral("trial %1, style %2: label at "
                                                               "(%3, %4), number at (%5, %6)")
                                                    .arg(trial)
                                                    .arg(static_cast<int>(style))
                                                    .arg(x)
                                                    .arg(y)
                                                    .arg(x + dx)
                                                    .arg(y + dy)));
                }
        }
    }
    QVERIFY(checked > 1000);
}

void PresentationTest::f11TogglesFullScreen_data()
{
    QTest::addColumn<Qt::Key>("leave");
    QTest::newRow("F11") << Qt::Key_F11;
    QTest::newRow("Escape") << Qt::Key_Escape;
}

void PresentationTest::f11TogglesFullScreen()
{
    QFETCH(Qt::Key, leave);
    const QRect before = w.window->geometry();
    const QSize screen = w.window->screen()->geometry().size();

    QTest::keyClick(w.window.get(), Qt::Key_F11);
    QTRY_VERIFY(w.window->isFullScreen());
    QTRY_COMPARE(w.window->size(), screen);
    // The bar spans the screen; the picture fills its area, centred, enlarged on a screen
    // with room for more than its own size and a 10-pixel band.
    QTRY_COMPARE(w.ui.controlBar->width(), screen.width() - 8);
    const QSize view = w.ui.pictureView->size();
    const Rect dest = w.view().destination();
    const int band = view.width() >= 1220 && view.height() >= 820 ? 20 : 0;
    QVERIFY(dest.right - dest.left == view.width() - band ||
            dest.bottom - dest.top == view.height() - band);
    QCOMPARE(dest.left, (view.width() - (dest.right - dest.left)) / 2);

    QTest::keyClick(w.window.get(), leave);
    QTRY_VERIFY(!w.window->isFullScreen());
    QTRY_COMPARE(w.window->geometry(), before);
    QCOMPARE(w.window->maximumSize(), QSize(1220, 878));
}

void PresentationTest::fullScreenPutsThePanelBesideThePicture()
{
    const QLatin1String shareKey("fullScreen/panelShare");
    QSettings().remove(shareKey);
    QTest::keyClick(w.window.get(), Qt::Key_F2);
    const ExplanationWindow *panel = panelOf(*w.window);
    QVERIFY(panel != nullptr && panel->isVisible() && panel->isWindow());
    const QRect panelBefore = panel->geometry();
    const QRect before = w.window->geometry();
    const QSize screen = w.window->screen()->geometry().size();

    QTest::keyClick(w.window.get(), Qt::Key_F11);
    QTRY_VERIFY(w.window->isFullScreen());
    QTRY_COMPARE(w.window->size(), screen);
    auto *splitter = w.window->findChild<QSplitter *>(QStringLiteral("teachingSplitter"));
    QVERIFY(splitter != nullptr);
    QVERIFY(!panel->isWindow());
    QVERIFY(panel->isVisible());
    const auto keyboardTarget = [&]() -> QWidget * {
        QWidget *focus = QApplication::focusWidget();
        return focus != nullptr ? focus : w.window.get();
    };
    // Side by side above the bar: the picture on the left, the panel its share on the right.
    const auto inWindow = [&](const QWidget *widget) {
        return QRect(widget->mapTo(w.window.get(), QPoint(0, 0)), widget->size());
    };
    const int splitterWidth = screen.width() - 8;
    QTRY_COMPARE(splitter->width(), splitterWidth);
    const int free = splitterWidth - splitter->handleWidth();
    QTRY_VERIFY(std::abs(panel->width() - free * 32 / 100) <= 1);
    QTRY_COMPARE(w.ui.pictureView->width() + panel->width(), free);
    const QRect picture = inWindow(w.ui.pictureView);
    const QRect text = inWindow(panel);
    QCOMPARE(picture.left(), 4);
    QVERIFY(picture.right() < text.left());
    QCOMPARE(text.right(), screen.width() - 5);
    QCOMPARE(picture.top(), text.top());
    QVERIFY(picture.bottom() < inWindow(w.ui.controlBar).top());
    // The picture fills its part: its width or its height, less the band when enlarged.
    const Rect dest = w.view().destination();
    const bool enlarged = dest.right - dest.left > 1200;
    const int band = enlarged ? 20 : 0;
    QVERIFY(dest.right - dest.left == picture.width() - band ||
            dest.bottom - dest.top == picture.height() - band);
    // Picking keeps working in the splitter.
    QVERIFY(openPositions(w, ThreePositions));
    QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, {}, pictureToViewPoint(w, 900, 600));
    QCOMPARE(w.session().selectedIndex(), 2);

    // F2 hides the panel and the picture takes the whole width; F2 shows it again. The
    // key goes where the keyboard is, in the panel or in the window.
    QTest::keyClick(keyboardTarget(), Qt::Key_F2);
    QTRY_VERIFY(!panel->isVisible());
    QTRY_COMPARE(w.ui.pictureView->width(), splitterWidth);
    QTest::keyClick(keyboardTarget(), Qt::Key_F2);
    QTRY_VERIFY(panel->isVisible());
    QTRY_VERIFY(w.ui.pictureView->width() < splitterWidth);

    // Leaving full screen gives the panel its own window back, where it was.
    QTest::keyClick(w.window.get(), Qt::Key_F11);
    QTRY_VERIFY(!w.window->isFullScreen());
    // (The offscreen platform moves a window restored at the screen's top edge down by its
    // frame: sizes are compared, and places within the frame's width.)
    QTRY_COMPARE(w.window->size(), before.size());
    QCOMPARE(w.window->x(), before.x());
    QVERIFY(panel->isWindow());
    QVERIFY(panel->isVisible());
    QTRY_COMPARE(panel->size(), panelBefore.size());
    QVERIFY(std::abs(panel->x() - panelBefore.x()) <= 4);
    QCOMPARE(w.ui.pictureView->parentWidget(), w.window.get());
    QCOMPARE(w.ui.pictureView->width(), w.window->width() - 8);

    QSettings().remove(shareKey);
}

void PresentationTest::placementFitsTheScreen_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("placed");
    // The designed window: 1108 x 870 inside, its frame's corner at (371, 250).
    QTest::newRow("large screen: as designed")
        << QRect(0, 0, 1920, 1200) << QRect(371, 250, 1108, 870);
    QTest::newRow("1920 x 1080 with a panel: moved up")
        << QRect(0, 0, 1920, 1050) << QRect(371, 144, 1108, 870);
    QTest::newRow("1280 x 800: moved and shrunk")
        << QRect(0, 0, 1280, 800) << QRect(164, 0, 1108, 764);
    QTest::newRow("1024 x 768: moved and shrunk")
        << QRect(0, 0, 1024, 768) << QRect(0, 0, 1016, 732);
    QTest::newRow("second screen with a top panel")
        << QRect(1920, 28, 1024, 740) << QRect(1920, 28, 1016, 704);
}

void PresentationTest::placementFitsTheScreen()
{
    QFETCH(QRect, available);
    QFETCH(QRect, placed);
    const QMargins frame(4, 32, 4, 4);
    const QRect designed(371, 250, 1108, 870);

    const QRect result = placeWindow(designed, available, frame);

    QCOMPARE(result, placed);
    QVERIFY(available.contains(QRect(result.topLeft(), result.size().grownBy(frame))));
}

void PresentationTest::childWindowsStandBesideWhenThereIsRoom_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QRect>("window"); // the main window's frame
    QTest::addColumn<std::optional<QPoint>>("beside");
    // A panel of 420 x 600 with its frame.
    QTest::newRow("room on the right") << QRect(0, 0, 1920, 1080) << QRect(100, 50, 1116, 906)
                                       << std::optional<QPoint>(QPoint(1216, 50));
    QTest::newRow("room on the left only") << QRect(0, 0, 1920, 1080) << QRect(700, 50, 1116, 906)
                                           << std::optional<QPoint>(QPoint(280, 50));
    QTest::newRow("kept inside the screen's height")
        << QRect(0, 0, 1920, 1080) << QRect(100, 700, 1116, 906)
        << std::optional<QPoint>(QPoint(1216, 480));
    QTest::newRow("no room: left where it is")
        << QRect(0, 0, 1280, 800) << QRect(80, 0, 1116, 800) << std::optional<QPoint>();
}

void PresentationTest::childWindowsStandBesideWhenThereIsRoom()
{
    QFETCH(QRect, available);
    QFETCH(QRect, window);
    QFETCH(std::optional<QPoint>, beside);
    const QSize panel(420, 600);
    const std::optional<QPoint> placed = placeBeside(window, panel, available);
    QCOMPARE(placed, beside);
    if (placed) {
        const QRect frame(*placed, panel);
        QVERIFY(available.contains(frame));
        QVERIFY(!frame.intersects(window));
    }
}

void PresentationTest::windowOpensInsideItsScreen()
{
    // Run on the large test screen and again on a 1024 x 768 one: every control shows.
    const auto window = std::make_unique<MainWindow>(std::make_unique<TestServices>());
    const QRect available = window->screen()->availableGeometry();
    QVERIFY(showWindow(*window));
    if (available.contains(QRect(371, 250, 1200, 1000))) {
        QCOMPARE(window->pos(), QPoint(371, 250));
        QCOMPARE(window->size(), QSize(1108, 870));
        return;
    }
    QVERIFY2(available.contains(QRect(window->pos(), window->size())),
             qPrintable(QStringLiteral("%1 x %2").arg(window->width()).arg(window->height())));
    const Controls ui(*window);
    QVERIFY(ui.found());
    for (QWidget *control : std::initializer_list<QWidget *>{
             ui.newButton, ui.searchButton, ui.openButton, ui.saveButton, ui.countSpin,
             ui.minHeightSpin, ui.pictureView}) {
        const QRect inWindow(control->mapTo(window.get(), QPoint(0, 0)), control->size());
        QVERIFY2(window->rect().contains(inWindow), qPrintable(control->objectName()));
    }
    // The picture shrinks as it does when the window is made smaller.
    const Rect dest = ui.pictureView->destination();
    QVERIFY(dest.right - dest.left < 1200);
    QVERIFY(dest.bottom - dest.top > 600);
}

QTEST_MAIN(PresentationTest)
#include "test_presentation.moc"
