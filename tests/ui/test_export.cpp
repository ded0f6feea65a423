// Sharing the picture: Ctrl+C copies it with what is drawn on it to the clipboard, Ctrl+E
// saves it as a PNG or an SVG file, always at the picture's own size and without the
// view's bands. And how the picture area draws on a high-density screen: the tests whose
// pictures depend on it run again at device pixel ratios 1.25, 1.5 and 2
// (QT_SCALE_FACTOR), and hold at each of them.

#include "uitest.h"

#include "picture/picturecoords.h"

#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QImageReader>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstring>
#include <functional>
#include <set>

using namespace lacunex;
using namespace lacunex::test;

using PositionList = std::vector<Position>;
Q_DECLARE_METATYPE(PositionList)

namespace {

constexpr QRgb Red = 0xFF0000;
constexpr QRgb Yellow = 0xFFFF00;
constexpr QRgb Aqua = 0x00FFFF;
constexpr QRgb White = 0xFFFFFF;

// Five positions around the result of ThreePositions, none near another's number.
const PositionList FivePositions{
    {300, 400, 0}, {600, 200, 1}, {900, 600, 2}, {150, 700, 3}, {1000, 100, 4}};

QRgb rgbAt(const QImage &image, QPoint p)
{
    return image.pixel(p) & RGB_MASK;
}

// The device pixels that show a rectangle of logical pixels at the given ratio.
QRect onDevice(const QRect &logical, qreal ratio)
{
    const auto left = static_cast<int>(std::floor(logical.left() * ratio));
    const auto top = static_cast<int>(std::floor(logical.top() * ratio));
    const auto right = static_cast<int>(std::ceil((logical.right() + 1) * ratio));
    const auto bottom = static_cast<int>(std::ceil((logical.bottom() + 1) * ratio));
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Pixels of a drawn item on the black picture: those of its pure colour, and the blended
// ones of its smoothed edges (neither the colour nor black).
struct Ink {
    int pure = 0;
    int blended = 0;
    QRect box; // of the pure pixels
};

Ink inkOf(const QImage &image, const QRect &region, QRgb colour)
{
    Ink ink;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const QRgb c = rgbAt(image, {x, y});
            if (c == colour) {
                ++ink.pure;
                ink.box |= QRect(x, y, 1, 1);
            } else if (c != 0) {
                ++ink.blended;
            }
        }
    return ink;
}

// The mean position of the pixels that pass the test, taken at their centres; a point
// far off when there are none.
QPointF centreOf(const QImage &image, const QRect &region, const std::function<bool(QRgb)> &test)
{
    QPointF sum;
    int n = 0;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(rgbAt(image, {x, y}))) {
                sum += QPointF(x + 0.5, y + 0.5);
                ++n;
            }
    return n > 0 ? sum / n : QPointF(-1000, -1000);
}

// A mark's red, also where a shrunk picture smooths it.
bool reddish(QRgb c)
{
    return qRed(c) > 128 && qGreen(c) < 64 && qBlue(c) < 64;
}

// How many different row widths a disc of the colour has: the finer its outline's
// steps, the more.
int rowWidthsOf(const QImage &image, const QRect &region, QRgb colour)
{
    std::set<int> widths;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        int width = 0;
        for (int x = r.left(); x <= r.right(); ++x)
            width += rgbAt(image, {x, y}) == colour ? 1 : 0;
        if (width > 0)
            widths.insert(width);
    }
    return static_cast<int>(widths.size());
}

QImage rgb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class ExportTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void copyPutsThePictureAsShownOnTheClipboard_data();
    void copyPutsThePictureAsShownOnTheClipboard();
    void exportSavesThePngAsShown();
    void exportsAskBeforeReplacingSavingDoesNot();
    void exportNameChoosesTheFormat_data();
    void exportNameChoosesTheFormat();
    void svgExportIsDrawnInShapesAndTexts();
    void failedExportKeepsTheFileAndIsReported_data();
    void failedExportKeepsTheFileAndIsReported();
    void shortWriteSaysWhy();
    void exportIntoAPipeKeepsTheWindowAlive();

    void dotsAndNumbersAreDrawnAtTheScreensResolution();
    void positionsShowAtTheSameLogicalPlace_data();
    void positionsShowAtTheSameLogicalPlace();

private:
    // The picture area as a paint now shows it, at the screen's resolution.
    QImage shown() const { return rgb(w.ui.pictureView->grab().toImage()); }
    // The picture's own part of that, when the picture stands on whole device pixels
    // there (ratios 1 and 2); a null image otherwise.
    QImage shownPicture(const QImage &area) const
    {
        const QRectF place(QPointF(ShownLeft, ShownTop) * ratio,
                           QSizeF(PictureWidth, PictureHeight) * ratio);
        if (place.toRect() != place)
            return {};
        return area.copy(place.toRect());
    }
    QSize pictureSize() const { return (QSizeF(PictureWidth, PictureHeight) * ratio).toSize(); }
    void press(Qt::Key key) { QTest::keyClick(w.window.get(), key, Qt::ControlModifier); }
    // Shows a search result of five positions.
    void showResult();
    // Exports with the dialog answering the given path.
    void exportTo(const QString &path)
    {
        w.services->chooser = answer(path);
        press(Qt::Key_E);
    }

    TestWindow w;
    qreal ratio = 1;
    std::unique_ptr<QTemporaryDir> folder; // a fresh one for each test
    MessageAnswer message;                 // the next error box, answered
};

void ExportTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    w = makeWindow();
    QVERIFY(w.ui.found());
    QVERIFY(showWindowAt(*w.window, LargestWindow));
    // The window's shortcuts act only in the active window.
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    ratio = w.ui.pictureView->devicePixelRatio();
    // The runs at other ratios must not fall back to 1 unnoticed.
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        QCOMPARE(ratio, qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
}

void ExportTest::cleanup()
{
    w = {};
    folder.reset();
}

void ExportTest::showResult()
{
    QVERIFY(openPositions(w, FivePositions));
    w.ui.searchButton->click();
    QCOMPARE(w.session().best(), ThreePositionsBest);
}

void ExportTest::copyPutsThePictureAsShownOnTheClipboard_data()
{
    QTest::addColumn<bool>("walking");
    QTest::newRow("search result") << false;
    QTest::newRow("walk with its trail") << true;
}

void ExportTest::copyPutsThePictureAsShownOnTheClipboard()
{
    QFETCH(bool, walking);
    QGuiApplication::clipboard()->clear();
    QImage expected;
    if (walking) {
        // Two positions on one row: a timer step paints the trail from the first to the
        // second, which a later paint at the same step no longer draws.
        QVERIFY(openPositions(w, PositionList{{300, 200, 0}, {500, 200, 1}}));
        w.ui.walkTimer->stop();
        shown(); // a paint at the first position
        w.services->grabRepaints = true;
        walk(w, 1);
        expected = rgb(w.services->lastRepaint);
        const QPoint between =
            onDevice(QRect(ShownLeft + 400, ShownTop + 200, 1, 1), ratio).center();
        QCOMPARE(rgbAt(expected, between), Aqua);
    } else {
        showResult();
        expected = shown();
    }

    press(Qt::Key_C);

    const QImage copied = rgb(QGuiApplication::clipboard()->image());
    QCOMPARE(copied.size(), pictureSize());
    const QImage picture = shownPicture(expected);
    if (!picture.isNull())
        QVERIFY(copied == picture);
    // The picture's border, and no band beside it.
    QCOMPARE(rgbAt(copied, QPoint(0, copied.height() / 2)), 0x808080u);
    QCOMPARE(rgbAt(copied, QPoint(copied.width() - 1, copied.height() / 2)), 0x808080u);
    if (walking)
        QCOMPARE(rgbAt(copied, onDevice(QRect(400, 200, 1, 1), ratio).center()), Aqua);
    else
        QCOMPARE(rgbAt(copied, onDevice(QRect(300, 300, 1, 1), ratio).center()), White);
    // Copying changed nothing on the screen: the next paint is as it would have been.
    if (walking)
        QVERIFY(shown() != expected);
}

void ExportTest::exportSavesThePngAsShown()
{
    showResult();
    const QImage expected = shown();
    const QString path = QDir(folder->path()).filePath(QStringLiteral("résultat.png"));

    exportTo(path);

    QCOMPARE(w.services->dialogs.size(), 1);
    const FileDialogSettings &dialog = w.services->dialogs[0];
    QCOMPARE(dialog.kind, FileDialogSettings::Kind::Save);
    QCOMPARE(dialog.title, QStringLiteral("Exporter l'image"));
    QVERIFY2(QRegularExpression(
                 QStringLiteral("^lacunex-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}h[0-9]{2}\\.png$"))
                 .match(dialog.proposedName)
                 .hasMatch(),
             qPrintable(dialog.proposedName));
    QImageReader reader(path);
    QCOMPARE(reader.format(), QByteArray("png"));
    const QImage saved = rgb(reader.read());
    QCOMPARE(saved.size(), pictureSize());
    const QImage picture = shownPicture(expected);
    if (!picture.isNull())
        QVERIFY(saved == picture);
    press(Qt::Key_C);
    QVERIFY(saved == rgb(QGuiApplication::clipboard()->image()));
    QCOMPARE(w.session().mode(), Mode::Result);
}

void ExportTest::exportsAskBeforeReplacingSavingDoesNot()
{
    showResult();
    press(Qt::Key_E);
    w.ui.saveButton->click();

    QCOMPARE(w.services->dialogs.size(), 2);
    QCOMPARE(w.services->dialogs[0].title, QStringLiteral("Exporter l'image"));
    QVERIFY(w.services->dialogs[0].confirmOverwrite);
    QVERIFY(!w.services->dialogs[1].confirmOverwrite);
}

void ExportTest::exportNameChoosesTheFormat_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("format");
    const auto row = [](const char *name, const char *chosen, const char *written,
                        const char *format) {
        QTest::newRow(name) << QString::fromUtf8(chosen) << QString::fromUtf8(written)
                            << QByteArray(format);
    };
    row("svg", "carte.svg", "carte.svg", "svg");
    row("capital suffix", "CARTE.SVG", "CARTE.SVG", "svg");
    row("png", "carte.Png", "carte.Png", "png");
    row("no suffix", "carte", "carte.png", "png");
    row("another suffix", "carte.jpg", "carte.jpg.png", "png");
}

void ExportTest::exportNameChoosesTheFormat()
{
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, format);
    showResult();

    exportTo(QDir(folder->path()).filePath(chosen));

    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList{written});
    QCOMPARE(QImageReader(QDir(folder->path()).filePath(written)).format(), format);
}

void ExportTest::svgExportIsDrawnInShapesAndTexts()
{
    showResult();
    const QString path = QDir(folder->path()).filePath(QStringLiteral("résultat.svg"));

    exportTo(path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray svg = file.readAll();
    QVERIFY(svg.startsWith("<?xml"));
    // A mark and a number for each position, the four labels of the result; no bitmap.
    const auto marks = svg.count("<circle") + svg.count("<ellipse") + svg.count("<path");
    const auto texts = svg.count("<text");
    QVERIFY2(marks >= 5, qPrintable(QString::number(marks)));
    QVERIFY2(texts >= 5 + 4, qPrintable(QString::number(texts)));
    QVERIFY(!svg.contains("<image"));
    for (const char *label : {">1199<", ">600<", ">300<", ">200<", ">4<"})
        QVERIFY2(svg.contains(label), label);

    // Drawn back, it shows the picture at its logical size: each mark on its position,
    // the result's frame on its sides, the border and no band around it.
    QSvgRenderer renderer(svg);
    QVERIFY(renderer.isValid());
    QCOMPARE(renderer.viewBox(), QRect(0, 0, PictureWidth, PictureHeight));
    QImage image(PictureWidth, PictureHeight, QImage::Format_RGB32);
    image.fill(Qt::blue);
    {
        QPainter painter(&image);
        renderer.render(&painter);
    }
    // Three positions lie on the frame, which covers a row or a column of their marks.
    for (const Position &p : FivePositions) {
        int red = 0;
        for (const QPoint centre : {QPoint(-1, -1), QPoint(0, -1), QPoint(-1, 0), QPoint(0, 0)})
            red += rgbAt(image, QPoint(p.x, p.y) + centre) == Red ? 1 : 0;
        QVERIFY2(red >= 2, qPrintable(QStringLiteral("mark at %1, %2").arg(p.x).arg(p.y)));
    }
    QCOMPARE(rgbAt(image, {300, 300}), White);
    QCOMPARE(rgbAt(image, {1198, 300}), White);
    QCOMPARE(rgbAt(image, {1000, 200}), White);
    QCOMPARE(rgbAt(image, {301, 300}), 0u);
    QCOMPARE(rgbAt(image, {0, 300}), 0x808080u);
    QCOMPARE(rgbAt(image, {1199, 300}), 0x808080u);
    QCOMPARE(rgbAt(image, {1, 300}), 0u);
}

void ExportTest::failedExportKeepsTheFileAndIsReported_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("before"); // what stands at the target: "", "file" or "folder"
    // A read-only folder, a kept or replaced file: the exporter's table, for every export.
    QTest::newRow("missing folder") << QStringLiteral("missing/carte.png") << QString();
    QTest::newRow("a folder of that name")
        << QStringLiteral("carte.svg") << QStringLiteral("folder");
    // The longest name a file can have: the temporary copy written first cannot be made.
    QTest::newRow("no name left for a temporary copy")
        << QString(251, QLatin1Char('a')) + QStringLiteral(".png") << QStringLiteral("file");
}

void ExportTest::failedExportKeepsTheFileAndIsReported()
{
    QFETCH(QString, target);
    QFETCH(QString, before);
    showResult();
    const QDir dir(folder->path());
    const QString path = dir.filePath(target);
    const QString inner = QFileInfo(path).absolutePath();
    const QByteArray oldBytes("an older picture");
    if (before == QStringLiteral("folder")) {
        QVERIFY(dir.mkdir(target));
    } else if (before == QStringLiteral("file")) {
        QVERIFY(dir.mkpath(inner));
        QVERIFY(!writeFile(inner, QFileInfo(path).fileName(), oldBytes).isEmpty());
    }
    message.expectBox(this);

    exportTo(path);

    QVERIFY(message.shown);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(path)), qPrintable(message.text));
    if (before == QStringLiteral("folder")) {
        QVERIFY(QFileInfo(path).isDir());
    } else if (before == QStringLiteral("file")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), oldBytes);
        // Nothing left beside it either.
        QCOMPARE(QDir(inner).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QFileInfo(path).fileName()});
    } else {
        QVERIFY(!QFileInfo::exists(path));
    }
    // The window goes on: the result is still shown, and the next export works.
    QCOMPARE(w.session().mode(), Mode::Result);
    QCOMPARE(w.session().best(), ThreePositionsBest);
    const QString next = dir.filePath(QStringLiteral("ensuite.png"));
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    exportTo(next);
    QVERIFY(QFileInfo(next).isFile());
}

void ExportTest::shortWriteSaysWhy()
{
    // A file size limit stops the write part way, as a nearly full disk does; the message
    // gives the system's reason, not an unknown error.
    showResult();
    const QString path = QDir(folder->path()).filePath(QStringLiteral("carte.png"));
    rlimit before{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
    rlimit limited = before;
    limited.rlim_cur = 1024;
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
    message.expectBox(this);

    exportTo(path);

    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previousHandler);
    QVERIFY(message.shown);
    // In the program's own words for the system's error, as every other message.
    const QString reason = QStringLiteral("Fichier trop gros");
    QVERIFY2(message.text.contains(reason), qPrintable(message.text));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void ExportTest::exportIntoAPipeKeepsTheWindowAlive()
{
    // A named pipe whose reader takes nothing: the window goes on handling its events, the
    // waiting dialog shows and its "Annuler" stops the export with a message. Then a reader
    // that takes the bytes only from the window's own event loop: the export completes, so
    // the loop ran throughout, and the reader has exactly what a file gets.
    showResult();
    const QString pipe = QDir(folder->path()).filePath(QStringLiteral("tube.png"));
    QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const int reader = ::open(QFile::encodeName(pipe).constData(), O_RDONLY | O_NONBLOCK);
    QVERIFY(reader >= 0);
    // One page of room, far less than the picture.
    QVERIFY(::fcntl(reader, F_SETPIPE_SZ, 4096) > 0);

    int ticks = 0;
    QTimer ticker;
    QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
    ticker.start(10);
    bool waitShown = false;
    message.expectBox(this);
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto *wait = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (wait != nullptr && wait->objectName() == QStringLiteral("writeWaitDialog")) {
            waitShown = true;
            wait->findChild<QPushButton *>()->click();
        } else if (waitShown) {
            message.expectBox(this);
            answer.stop();
        }
    });
    answer.start(50);
    exportTo(pipe);
    answer.stop();
    QVERIFY(waitShown);
    QVERIFY2(ticks >= 5, "the window's timers ran while the export waited");
    QVERIFY(message.shown);
    QVERIFY2(message.text.contains(QDir::toNativeSeparators(pipe)) &&
                 message.text.contains(QStringLiteral("annulée")),
             qPrintable(message.text));
    QByteArray cancelled;
    char piece[4096];
    for (ssize_t got = 0; (got = ::read(reader, piece, sizeof piece)) > 0;)
        cancelled.append(piece, got);

    // A reader that takes a piece whenever the window handles its events.
    QByteArray received;
    QTimer readPiece;
    QObject::connect(&readPiece, &QTimer::timeout, [&] {
        const ssize_t got = ::read(reader, piece, sizeof piece);
        if (got > 0)
            received.append(piece, got);
    });
    readPiece.start(1);
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    message.expectBox(this);
    exportTo(pipe);
    readPiece.stop();
    QVERIFY2(!message.shown, qPrintable(message.text));
    for (ssize_t got = 0; (got = ::read(reader, piece, sizeof piece)) > 0;)
        received.append(piece, got);
    ::close(reader);
    QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());

    const QString file = QDir(folder->path()).filePath(QStringLiteral("fichier.png"));
    exportTo(file);
    QFile written(file);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray whole = written.readAll();
    QCOMPARE(received, whole);
    QVERIFY(cancelled.size() < whole.size());
}

void ExportTest::dotsAndNumbersAreDrawnAtTheScreensResolution()
{
    // One position in the picture's upper-left quarter: its number "47" stands right of
    // and below its mark. Nothing but the picture is shown, as while a set is made.
    ViewRig rig(PositionList{{300, 200, 47}});
    rig.session.close();
    QCOMPARE(rig.view.devicePixelRatio(), ratio);
    const QImage image = rgb(rig.view.grab().toImage());
    const QImage reference = rgb(rig.view.picture()); // the same picture, one pixel a pixel
    const QRect numberPlace(306, 206, 30, 24);
    const QRect dotPlace(290, 190, 20, 20);
    const QPoint shift(ShownLeft, ShownTop);

    // Glyph edges are smoothed on every screen: their blended pixels grow with the
    // length of the edges, by the ratio, and not with their area as an enlarged
    // bitmap's do.
    const Ink number1 = inkOf(reference, numberPlace, Yellow);
    const Ink number = inkOf(image, onDevice(numberPlace.translated(shift), ratio), Yellow);
    const int inked1 = number1.pure + number1.blended;
    const int inked = number.pure + number.blended;
    QVERIFY2(number1.blended > 0 && number1.pure > 0, "the number is drawn");
    QVERIFY2(inked > 0.6 * ratio * ratio * inked1 && inked < 1.5 * ratio * ratio * inked1,
             qPrintable(QStringLiteral("%1 pixels, %2 at ratio 1").arg(inked).arg(inked1)));
    QVERIFY2(number.blended <= 1.1 * ratio * number1.blended,
             qPrintable(QStringLiteral("%1 blended pixels, %2 at ratio 1")
                            .arg(number.blended)
                            .arg(number1.blended)));

    // The mark has no blended pixels at all, and its outline steps by device pixels.
    const Ink dot1 = inkOf(reference, dotPlace, Red);
    const Ink dot = inkOf(image, onDevice(dotPlace.translated(shift), ratio), Red);
    QCOMPARE(dot1.blended, 0);
    QCOMPARE(dot.blended, 0);
    QCOMPARE(dot1.box, QRect(296, 196, 8, 8));
    const QRect dotBox = onDevice(dot1.box.translated(shift), ratio);
    QVERIFY2((dot.box.topLeft() - dotBox.topLeft()).manhattanLength() <= 1 &&
                 (dot.box.bottomRight() - dotBox.bottomRight()).manhattanLength() <= 1,
             qPrintable(QStringLiteral("dot at %1, %2 to %3, %4")
                            .arg(dot.box.left())
                            .arg(dot.box.top())
                            .arg(dot.box.right())
                            .arg(dot.box.bottom())));
    if (ratio > 1) {
        QVERIFY(rowWidthsOf(image, onDevice(dotPlace.translated(shift), ratio), Red) >
                rowWidthsOf(reference, dotPlace, Red));
    }
}

void ExportTest::positionsShowAtTheSameLogicalPlace_data()
{
    QTest::addColumn<QSize>("windowSize");
    QTest::newRow("largest window") << LargestWindow;
    QTest::newRow("smallest window") << QSize(1000, 750);
}

void ExportTest::positionsShowAtTheSameLogicalPlace()
{
    QFETCH(QSize, windowSize);
    QVERIFY(openPositions(w, PositionList{{300, 200, 0}, {800, 500, 1}}));
    shown(); // the picture as first shown, at the largest size
    w.window->resize(windowSize);
    QTRY_COMPARE(w.ui.pictureView->width(), windowSize.width() - 8);
    const QSize viewSize = w.ui.pictureView->size();
    const Rect dest = w.view().destination();
    // Logical coordinates, as at ratio 1.
    QCOMPARE(dest, destinationRect(viewSize.width(), viewSize.height()));
    const Point p = w.view().pictureToView(800, 500);
    QCOMPARE(p, pictureToView(dest, 800, 500));
    QCOMPARE(w.view().viewToPicture(dest.left + 1, dest.top + 1), (Point{1, 1}));

    // A click beside the logical place picks the position; its mark and the circle
    // around it are drawn there at the screen's resolution.
    QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, QPoint(p.x + 2, p.y - 1));
    QCOMPARE(w.session().selectedIndex(), 1);
    QCOMPARE(w.view().marker(), p);
    const QImage image = shown();
    QCOMPARE(image.size(), (QSizeF(viewSize) * ratio).toSize());
    const QRect around = onDevice(QRect(p.x - 16, p.y - 16, 32, 32), ratio);
    const QPointF expected(p.x * ratio, p.y * ratio);
    const QPointF dot = centreOf(image, around, reddish);
    const QPointF circle = centreOf(image, around, [](QRgb c) { return c == Aqua; });
    // A shrunk picture's marks stand within a logical pixel of the truncated view point.
    QVERIFY2((dot - expected).manhattanLength() <= ratio,
             qPrintable(QStringLiteral("mark at %1, %2").arg(dot.x()).arg(dot.y())));
    QVERIFY2((circle - expected).manhattanLength() <= 1,
             qPrintable(QStringLiteral("circle at %1, %2").arg(circle.x()).arg(circle.y())));
}

QTEST_MAIN(ExportTest)
#include "test_export.moc"
