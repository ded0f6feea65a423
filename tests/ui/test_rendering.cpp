// What the picture area shows, read back pixel by pixel: the picture of the positions,
// and the overlay of each mode. The window is at its largest size, where the picture is
// shown unscaled at (6, 4) of the picture area, so picture pixel (x, y) is shown at
// (x + 6, y + 4).

#include "uitest.h"

#include "captionpanel.h"
#include "picturecoords.h"

#include <QColor>
#include <QImage>
#include <QPixmap>

#include <cstdlib>
#include <functional>

using namespace uitest;

namespace {

// The colours, by their red, green and blue parts.
const QColor Grey(0x80, 0x80, 0x80);
const QColor Black(0, 0, 0);
const QColor Red(0xFF, 0, 0);
const QColor Aqua(0, 0xFF, 0xFF);
const QColor White(0xFF, 0xFF, 0xFF);
const QColor DarkGrey(0x40, 0x40, 0x40);
const QColor DarkRed(0x50, 0x20, 0x20);
const QColor BestGrey(0x60, 0x60, 0x60);
const QColor Green(0, 0xFF, 0);

QColor At(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// The smallest rectangle holding every pixel of the region that passes the test.
QRect BoxOf(const QImage &image, const QRect &region, const std::function<bool(QColor)> &test)
{
    QRect box;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(At(image, x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

int CountOf(const QImage &image, const QRect &region, const QColor &colour)
{
    int n = 0;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += At(image, x, y) == colour ? 1 : 0;
    return n;
}

// Yellow text on black, smoothed or not: red and green alike, no blue.
bool Yellowish(QColor c)
{
    return c.green() > 64 && c.blue() < 32 && std::abs(c.red() - c.green()) < 32;
}

bool Whitish(QColor c)
{
    return c.red() > 128 && c.green() > 128 && c.blue() > 128;
}

} // namespace

class RenderingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pictureHasABorderAndAMarkOnEachPosition();
    void numberStandsBesideItsMark_data();
    void numberStandsBesideItsMark();
    void windowsGreyShowsAroundThePicture();
    void modesWithoutOverlayShowThePictureUnscaled_data();
    void modesWithoutOverlayShowThePictureUnscaled();
    void highlightWalksWithATrailOfOneSegment();
    void pickedPositionIsCircledWithItsCoordinates();
    void resultIsFramedWithTheCoordinatesOfItsSides();
    void demonstrationStep_data();
    void demonstrationStep();

private:
    QImage Shown() const
    {
        return form->Img->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<TMainForm> form;
};

void RenderingTest::init()
{
    form = MakeForm();
    QVERIFY(ShowFormAt(*form, LargestWindow));
    QCOMPARE(DestinationRect(form->Img->width(), form->Img->height()),
             (TRect{ShownLeft, ShownTop, ShownLeft + 1200, ShownTop + 800}));
}

void RenderingTest::cleanup()
{
    form.reset();
}

void RenderingTest::pictureHasABorderAndAMarkOnEachPosition()
{
    LoadPositions(*form, {{300, 200, 0}, {900, 650, 1}});
    const QImage picture = form->Picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(picture.size(), QSize(1200, 800));
    for (const QPoint p : {QPoint(0, 0), QPoint(1199, 0), QPoint(0, 799), QPoint(1199, 799),
                           QPoint(600, 0), QPoint(0, 400), QPoint(1199, 400), QPoint(600, 799)})
        QCOMPARE(At(picture, p.x(), p.y()), Grey);
    for (const QPoint p : {QPoint(1, 1), QPoint(1198, 798), QPoint(600, 400)})
        QCOMPARE(At(picture, p.x(), p.y()), Black);
    // A red disc of radius 4 on each position, nothing red beside it.
    for (const QPoint p : {QPoint(300, 200), QPoint(900, 650)}) {
        QCOMPARE(At(picture, p.x(), p.y()), Red);
        QCOMPARE(At(picture, p.x() - 2, p.y() - 2), Red);
        QCOMPARE(At(picture, p.x() + 1, p.y() + 1), Red);
        const QRect box = BoxOf(picture, QRect(p - QPoint(10, 10), QSize(20, 20)),
                                [](QColor c) { return c == Red; });
        QVERIFY2(QRect(p - QPoint(4, 4), QSize(8, 8)).contains(box), "within its box");
    }
    // Neither sentinel is drawn: (1199, 799) keeps the border's grey.
    QCOMPARE(BoxOf(picture, QRect(1190, 790, 10, 10), [](QColor c) { return c == Red; }), QRect());
}

void RenderingTest::numberStandsBesideItsMark_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("num");
    QTest::addColumn<QPoint>("numberAt");
    QTest::newRow("middle: right and below") << QPoint(600, 400) << 5 << QPoint(606, 406);
    QTest::newRow("right of the middle: left") << QPoint(601, 400) << 5 << QPoint(577, 406);
    QTest::newRow("below the middle: above") << QPoint(600, 401) << 5 << QPoint(606, 377);
    QTest::newRow("lower right quarter") << QPoint(601, 401) << 5 << QPoint(577, 377);
    QTest::newRow("three digits") << QPoint(300, 200) << 200 << QPoint(306, 206);
}

void RenderingTest::numberStandsBesideItsMark()
{
    QFETCH(QPoint, position);
    QFETCH(int, num);
    QFETCH(QPoint, numberAt);
    // A second position sorts first, so the number drawn is the position's own number,
    // not its place in the sorted set.
    LoadPositions(*form, {{position.x(), position.y(), static_cast<std::uint8_t>(num)}, {0, 0, 9}});
    QCOMPARE(Positions[1].X, position.x());

    const QImage picture = form->Picture().convertToFormat(QImage::Format_RGB32);
    const QRect box = BoxOf(picture, QRect(position - QPoint(40, 40), QSize(90, 90)), Yellowish);
    QVERIFY2(!box.isEmpty(), "the number is drawn");
    // The text's box starts at the number's place; the glyphs sit a little inside it.
    QVERIFY2(box.left() >= numberAt.x() && box.left() <= numberAt.x() + 4,
             qPrintable(QStringLiteral("left %1").arg(box.left())));
    QVERIFY2(box.top() >= numberAt.y() && box.top() <= numberAt.y() + 10,
             qPrintable(QStringLiteral("top %1").arg(box.top())));
    QVERIFY(box.bottom() < numberAt.y() + 24);
    const auto digits = static_cast<int>(QString::number(num).size());
    QVERIFY2(box.width() > (digits - 1) * 9 && box.width() < digits * 14,
             qPrintable(QStringLiteral("width %1").arg(box.width())));
}

void RenderingTest::windowsGreyShowsAroundThePicture()
{
    form->SetMode(mdIdle);
    const QImage window = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint img = form->Img->pos();
    const QPoint bar = form->pnlR->pos();
    // Beside the picture inside the picture area, between the area and the bar, and on
    // the bar between its controls.
    QCOMPARE(At(window, img.x() + 2, img.y() + 400), Grey);
    QCOMPARE(At(window, img.x() + form->Img->width() - 2, img.y() + 400), Grey);
    QCOMPARE(At(window, 600, bar.y() - 2), Grey);
    QCOMPARE(At(window, bar.x() + 295, bar.y() + 30), Grey);
    // The picture's own border and background.
    QCOMPARE(At(window, img.x() + ShownLeft, img.y() + 400), Grey);
    QCOMPARE(At(window, img.x() + ShownLeft + 1, img.y() + 400), Black);
}

void RenderingTest::modesWithoutOverlayShowThePictureUnscaled_data()
{
    QTest::addColumn<int>("mode");
    QTest::newRow("idle") << int(mdIdle);
    QTest::newRow("fast search running") << int(mdSearch);
    QTest::newRow("result without a rectangle") << int(mdResult);
    QTest::newRow("unknown mode") << 7;
}

void RenderingTest::modesWithoutOverlayShowThePictureUnscaled()
{
    QFETCH(int, mode);
    LoadPositions(*form, ThreePositions);
    QCOMPARE(form->BestArea, 0);
    form->SetMode(mode);
    const QImage shown = Shown();
    QCOMPARE(shown.copy(ShownLeft, ShownTop, 1200, 800),
             form->Picture().convertToFormat(QImage::Format_RGB32));
}

void RenderingTest::highlightWalksWithATrailOfOneSegment()
{
    // Two positions on one row: the trail between them is a horizontal line.
    LoadPositions(*form, {{300, 200, 0}, {500, 200, 1}});
    QCOMPARE(form->Mode, mdPositions);
    const QPoint first(ShownLeft + 300, ShownTop + 200);
    const QPoint second(ShownLeft + 500, ShownTop + 200);
    const QPoint between(ShownLeft + 400, ShownTop + 200);
    auto circleAround = [](const QImage &image, QPoint p) {
        return BoxOf(image, QRect(p - QPoint(20, 20), QSize(40, 40)),
                     [](QColor c) { return c == Aqua; });
    };

    form->TickIndex = 0;
    QImage shown = Shown();
    QCOMPARE(circleAround(shown, first), QRect(first - QPoint(8, 8), QSize(16, 16)));
    QCOMPARE(At(shown, first.x(), first.y()), Red); // a circle, not a disc
    QCOMPARE(circleAround(shown, second), QRect());
    QCOMPARE(At(shown, between.x(), between.y()), Black);

    // Each grab is one paint, as each timer step is.
    form->TickIndex = 1;
    shown = Shown();
    for (int x : {first.x() + 9, between.x(), second.x() - 9})
        QCOMPARE(At(shown, x, first.y()), Aqua);
    QCOMPARE(At(shown, first.x(), first.y() + 9), Black); // the first circle is gone

    // A paint at the same index draws no segment: the pen stands on the position.
    shown = Shown();
    QCOMPARE(At(shown, between.x(), between.y()), Black);
    QCOMPARE(circleAround(shown, second), QRect(second - QPoint(8, 8), QSize(16, 16)));

    // Back at the first position the trail starts again.
    form->TickIndex = 0;
    shown = Shown();
    QCOMPARE(At(shown, between.x(), between.y()), Black);
    QCOMPARE(circleAround(shown, first), QRect(first - QPoint(8, 8), QSize(16, 16)));
}

void RenderingTest::pickedPositionIsCircledWithItsCoordinates()
{
    LoadPositions(*form, {{300, 200, 0}, {800, 500, 1}});
    const QPoint picked(ShownLeft + 800, ShownTop + 500);
    form->ImgMouseDown(Qt::LeftButton, Qt::NoModifier, picked.x() + 3, picked.y() - 2);
    QCOMPARE(SelIndex, 1);
    QCOMPARE(SelPos, (TPoint{picked.x(), picked.y()}));
    form->TickIndex = 0;

    const QImage shown = Shown();
    const QRect circle = BoxOf(shown, QRect(picked - QPoint(20, 20), QSize(40, 40)),
                               [](QColor c) { return c == Aqua; });
    QCOMPARE(circle, QRect(picked - QPoint(12, 12), QSize(24, 24)));
    // "800, 500" in white, its top-left corner at the circle box's lower-left corner.
    const QRect label = BoxOf(shown, QRect(picked + QPoint(-20, 8), QSize(140, 40)), Whitish);
    QVERIFY2(!label.isEmpty(), "the coordinates are written");
    QVERIFY2(label.left() >= picked.x() - 12 && label.left() <= picked.x() - 8,
             qPrintable(QStringLiteral("left %1").arg(label.left())));
    QVERIFY2(label.top() >= picked.y() + 12 && label.top() <= picked.y() + 22,
             qPrintable(QStringLiteral("top %1").arg(label.top())));
    QVERIFY2(label.width() > 40, "several characters");
}

void RenderingTest::resultIsFramedWithTheCoordinatesOfItsSides()
{
    LoadPositions(*form, ThreePositions);
    form->SearchFast();
    QCOMPARE(BestOf(*form), ThreePositionsBest);
    // The frame's box: (300, 200) to (1199, 600) in the picture.
    const QPoint a(ShownLeft + 300, ShownTop + 200);
    const QPoint b(ShownLeft + 1199, ShownTop + 600);

    const QImage shown = Shown();
    // Away from the positions on the frame's sides, (300, 400), (600, 200), (900, 600).
    for (int y : {a.y() + 6, 300, 500, b.y() - 6}) {
        QCOMPARE(At(shown, a.x(), y), White);
        QCOMPARE(At(shown, b.x() - 1, y), White);
        QCOMPARE(At(shown, a.x() - 1, y), Black);
        QCOMPARE(At(shown, a.x() + 1, y), Black);
    }
    for (int x : {a.x() + 14, 500, 1000, b.x() - 14}) {
        QCOMPARE(At(shown, x, a.y()), White);
        QCOMPARE(At(shown, x, b.y() - 1), White);
        QCOMPARE(At(shown, x, a.y() + 1), Black);
        QCOMPARE(At(shown, x, b.y()), Black);
    }
    QCOMPARE(At(shown, b.x(), a.y() + 10), Grey); // the picture's border, not the frame

    // The four labels, inside the frame along each side.
    const int mx = (a.x() + b.x()) / 2;
    const int my = (a.y() + b.y()) / 2;
    const struct {
        const char *side;
        QPoint at;
    } labels[] = {{"left", {a.x() + 4, my - 12}},
                  {"right", {b.x() - 48, my - 12}},
                  {"top", {mx, a.y() + 4}},
                  {"bottom", {mx, b.y() - 28}}};
    // Each label's place with a little room around, short of the frame's sides.
    auto labelBox = [&](QPoint at) {
        return BoxOf(shown, QRect(at - QPoint(2, 2), QSize(46, 26)), Whitish);
    };
    for (const auto &l : labels) {
        const QRect box = labelBox(l.at);
        QVERIFY2(!box.isEmpty(), l.side);
        QVERIFY2(box.left() >= l.at.x() && box.left() <= l.at.x() + 4, l.side);
        QVERIFY2(box.top() >= l.at.y() && box.top() <= l.at.y() + 10, l.side);
    }
    // "300" and "1199" differ in length.
    QVERIFY(labelBox(labels[1].at).width() > labelBox(labels[0].at).width());
}

void RenderingTest::demonstrationStep_data()
{
    QTest::addColumn<bool>("better");
    QTest::addColumn<int>("demoPos");
    QTest::addColumn<bool>("bestRecorded");
    QTest::newRow("beats the best") << true << 0 << true;
    QTest::newRow("does not beat the best") << false << 0 << true;
    QTest::newRow("border pass") << false << -1 << true;
    QTest::newRow("nothing recorded yet") << false << 0 << false;
}

void RenderingTest::demonstrationStep()
{
    QFETCH(bool, better);
    QFETCH(int, demoPos);
    QFETCH(bool, bestRecorded);
    LoadPositions(*form, {{100, 250, 0}, {700, 700, 1}});
    form->SetMode(mdDemo);
    DemoRect = {100, 100, 500, 400};
    DemoPos = demoPos;
    DemoBetter = better;
    if (bestRecorded) {
        form->BestX = 600;
        form->BestY = 100;
        form->BestW = 300;
        form->BestH = 200;
        form->BestArea = 300 * 200;
    }
    const QImage shown = Shown();

    // The examined rectangle drawn 2 pixels in from its left and 1 from its other sides:
    // picture (102, 101) to (499, 399).
    const QPoint a(ShownLeft + 102, ShownTop + 101);
    const QPoint b(ShownLeft + 499, ShownTop + 399);
    QCOMPARE(At(shown, 300, 300), better ? DarkGrey : DarkRed);
    QCOMPARE(At(shown, a.x() + 1, a.y() + 1), better ? DarkGrey : DarkRed);
    QCOMPARE(At(shown, b.x() - 2, b.y() - 2), better ? DarkGrey : DarkRed);
    QCOMPARE(At(shown, 300, a.y()), Red);
    QCOMPARE(At(shown, 300, b.y() - 1), Red);
    QCOMPARE(At(shown, b.x() - 1, 300), Red);
    QCOMPARE(At(shown, b.x(), 300), Black);
    QCOMPARE(At(shown, 300, b.y()), Black);
    // The red line in the left side's column, from the area's top to row 798 of the area.
    for (int y : {0, 2, 50, 500, 798})
        QCOMPARE(At(shown, a.x(), y), Red);
    QVERIFY(At(shown, a.x(), 799) != Red);

    // The best so far framed in grey, (600, 100) to (900, 300) in the picture.
    const int greyPixels = CountOf(shown, shown.rect(), BestGrey);
    if (better || !bestRecorded) {
        QCOMPARE(greyPixels, 0);
    } else {
        QCOMPARE(At(shown, ShownLeft + 600, ShownTop + 200), BestGrey);
        QCOMPARE(At(shown, ShownLeft + 899, ShownTop + 200), BestGrey);
        QCOMPARE(At(shown, ShownLeft + 700, ShownTop + 100), BestGrey);
        QCOMPARE(At(shown, ShownLeft + 700, ShownTop + 299), BestGrey);
        QCOMPARE(At(shown, ShownLeft + 700, ShownTop + 200), Black);
        // All of its outline, less where the green line crosses it.
        QCOMPARE(greyPixels, 2 * 300 + 2 * 198 - (demoPos >= 0 ? 2 : 0));
    }

    // The green line from the pass's left position (100, 250) to the area's right edge,
    // across the margin beside the picture.
    const int row = ShownTop + 250;
    if (demoPos >= 0) {
        for (int x : {ShownLeft + 100, 300, 1000, form->Img->width() - 1})
            QCOMPARE(At(shown, x, row), Green);
        QVERIFY(At(shown, ShownLeft + 99, row) != Green);
    } else {
        QCOMPARE(CountOf(shown, shown.rect(), Green), 0);
    }
}

QTEST_MAIN(RenderingTest)
#include "test_rendering.moc"
