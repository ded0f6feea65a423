// What the picture area shows, read back pixel by pixel: the picture of the positions,
// and the overlay of each mode. The window is at its largest size, where the picture is
// shown unscaled at (6, 4) of the picture area, so picture pixel (x, y) is shown at
// (x + 6, y + 4). Also how the picture buttons show keyboard focus.

#include "uitest.h"

#include "picture/picturecoords.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

#include <cstdlib>
#include <functional>

using namespace lacunex;
using namespace lacunex::test;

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

QColor at(const QImage &image, int x, int y)
{
    return QColor(image.pixel(x, y));
}

// The smallest rectangle holding every pixel of the region that passes the test.
QRect boxOf(const QImage &image, const QRect &region, const std::function<bool(QColor)> &test)
{
    QRect box;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(at(image, x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

int countOf(const QImage &image, const QRect &region, const QColor &colour)
{
    int n = 0;
    const QRect r = region.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += at(image, x, y) == colour ? 1 : 0;
    return n;
}

// Yellow text on black, smoothed or not: red and green alike, no blue.
bool yellowish(QColor c)
{
    return c.green() > 64 && c.blue() < 32 && std::abs(c.red() - c.green()) < 32;
}

bool whitish(QColor c)
{
    return c.red() > 128 && c.green() > 128 && c.blue() > 128;
}

// The view point where the largest window shows a picture point.
QPoint shownAt(int x, int y)
{
    return {ShownLeft + x, ShownTop + y};
}

} // namespace

using PositionList = std::vector<Position>;
Q_DECLARE_METATYPE(PositionList)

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
    void modesWithoutOverlayDrawNothing_data();
    void modesWithoutOverlayDrawNothing();
    void highlightWalksWithATrailOfOneSegment();
    void pickedPositionIsCircledWithItsCoordinates();
    void resultIsFramedWithTheCoordinatesOfItsSides();
    void resultCoordinatesLeaveThePositionsNumbersWhole();
    void demonstrationStep_data();
    void demonstrationStep();
    void pictureButtonShowsKeyboardFocusInTheFusionStyle();

private:
    QImage shown() const
    {
        return w.ui.pictureView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage picture() const { return w.view().picture().convertToFormat(QImage::Format_RGB32); }

    TestWindow w;
};

void RenderingTest::init()
{
    w = makeWindow();
    QVERIFY(w.ui.found());
    QVERIFY(showWindowAt(*w.window, LargestWindow));
    QCOMPARE(w.view().destination(), (Rect{ShownLeft, ShownTop, ShownLeft + 1200, ShownTop + 800}));
}

void RenderingTest::cleanup()
{
    w = {};
}

void RenderingTest::pictureHasABorderAndAMarkOnEachPosition()
{
    QVERIFY(openPositions(w, PositionList{{300, 200, 0}, {900, 650, 1}}));
    const QImage image = picture();
    QCOMPARE(image.size(), QSize(1200, 800));
    for (const QPoint p : {QPoint(0, 0), QPoint(1199, 0), QPoint(0, 799), QPoint(1199, 799),
                           QPoint(600, 0), QPoint(0, 400), QPoint(1199, 400), QPoint(600, 799)})
        QCOMPARE(at(image, p.x(), p.y()), Grey);
    for (const QPoint p : {QPoint(1, 1), QPoint(1198, 798), QPoint(600, 400)})
        QCOMPARE(at(image, p.x(), p.y()), Black);
    // A red disc of radius 4 on each position, nothing red beside it.
    for (const QPoint p : {QPoint(300, 200), QPoint(900, 650)}) {
        QCOMPARE(at(image, p.x(), p.y()), Red);
        QCOMPARE(at(image, p.x() - 2, p.y() - 2), Red);
        QCOMPARE(at(image, p.x() + 1, p.y() + 1), Red);
        const QRect box = boxOf(image, QRect(p - QPoint(10, 10), QSize(20, 20)),
                                [](QColor c) { return c == Red; });
        QVERIFY2(QRect(p - QPoint(4, 4), QSize(8, 8)).contains(box), "within its box");
    }
    // Neither sentinel is drawn: (1199, 799) keeps the border's grey.
    QCOMPARE(boxOf(image, QRect(1190, 790, 10, 10), [](QColor c) { return c == Red; }), QRect());
}

void RenderingTest::numberStandsBesideItsMark_data()
{
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("number");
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
    QFETCH(int, number);
    QFETCH(QPoint, numberAt);
    // A second position sorts first, so the number drawn is the position's own number,
    // not its place in the sorted set.
    QVERIFY(openPositions(
        w,
        PositionList{{position.x(), position.y(), static_cast<std::uint8_t>(number)}, {0, 0, 9}}));
    QCOMPARE(w.session().points()[1].x, position.x());

    const QImage image = picture();
    const QRect box = boxOf(image, QRect(position - QPoint(40, 40), QSize(90, 90)), yellowish);
    QVERIFY2(!box.isEmpty(), "the number is drawn");
    // The text's box starts at the number's place; the glyphs sit a little inside it.
    QVERIFY2(box.left() >= numberAt.x() && box.left() <= numberAt.x() + 4,
             qPrintable(QStringLiteral("left %1").arg(box.left())));
    QVERIFY2(box.top() >= numberAt.y() && box.top() <= numberAt.y() + 10,
             qPrintable(QStringLiteral("top %1").arg(box.top())));
    QVERIFY(box.bottom() < numberAt.y() + 24);
    const auto digits = static_cast<int>(QString::number(number).size());
    QVERIFY2(box.width() > (digits - 1) * 9 && box.width() < digits * 14,
             qPrintable(QStringLiteral("width %1").arg(box.width())));
}

void RenderingTest::windowsGreyShowsAroundThePicture()
{
    // Positions away from the pixels read: a random set can put a mark on the border.
    QVERIFY(openPositions(w, PositionList{{300, 200, 0}, {900, 650, 1}}));
    const QImage window = w.window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint view = w.ui.pictureView->pos();
    const QPoint bar = w.ui.controlBar->pos();
    // Beside the picture inside the picture area, between the area and the bar, and on
    // the bar between its controls.
    QCOMPARE(at(window, view.x() + 2, view.y() + 400), Grey);
    QCOMPARE(at(window, view.x() + w.ui.pictureView->width() - 2, view.y() + 400), Grey);
    QCOMPARE(at(window, 600, bar.y() - 2), Grey);
    QCOMPARE(at(window, bar.x() + 295, bar.y() + 30), Grey);
    // The picture's own border and background.
    QCOMPARE(at(window, view.x() + ShownLeft, view.y() + 400), Grey);
    QCOMPARE(at(window, view.x() + ShownLeft + 1, view.y() + 400), Black);
}

void RenderingTest::modesWithoutOverlayShowThePictureUnscaled_data()
{
    QTest::addColumn<bool>("searched");
    QTest::newRow("idle, as on closing") << false;
    QTest::newRow("result without a rectangle") << true;
}

void RenderingTest::modesWithoutOverlayShowThePictureUnscaled()
{
    QFETCH(bool, searched);
    ViewRig rig(ThreePositions);
    if (searched) {
        // Nothing is taller than the highest minimum height.
        rig.session.setMinHeight(799);
        rig.session.search(false);
        QCOMPARE(rig.session.mode(), Mode::Result);
    } else {
        rig.session.close();
        QCOMPARE(rig.session.mode(), Mode::Idle);
    }
    QCOMPARE(rig.session.best().area, 0);
    QCOMPARE(rig.shown().copy(ShownLeft, ShownTop, 1200, 800),
             rig.view.picture().convertToFormat(QImage::Format_RGB32));
}

void RenderingTest::modesWithoutOverlayDrawNothing_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::newRow("idle") << Mode::Idle;
    QTest::newRow("fast search running") << Mode::Search;
    QTest::newRow("result without a rectangle") << Mode::Result;
    QTest::newRow("unknown mode") << static_cast<Mode>(7);
}

void RenderingTest::modesWithoutOverlayDrawNothing()
{
    QFETCH(Mode, mode);
    ViewRig rig(ThreePositions);
    QCOMPARE(rig.session.best().area, 0);
    QCOMPARE(rig.pictureIn(mode), rig.view.picture().convertToFormat(QImage::Format_RGB32));
}

void RenderingTest::highlightWalksWithATrailOfOneSegment()
{
    // Two positions on one row: the trail between them is a horizontal line.
    const Session &session = w.session();
    QVERIFY(openPositions(w, PositionList{{300, 200, 0}, {500, 200, 1}}));
    QCOMPARE(session.mode(), Mode::Positions);
    const QPoint first = shownAt(300, 200);
    const QPoint second = shownAt(500, 200);
    const QPoint between = shownAt(400, 200);
    auto circleAround = [](const QImage &image, QPoint p) {
        return boxOf(image, QRect(p - QPoint(20, 20), QSize(40, 40)),
                     [](QColor c) { return c == Aqua; });
    };
    // Each timer step paints at once; here into an image instead of onto the screen.
    w.services->grabRepaints = true;

    QCOMPARE(session.walkIndex(), 0);
    QImage image = shown();
    QCOMPARE(circleAround(image, first), QRect(first - QPoint(8, 8), QSize(16, 16)));
    QCOMPARE(at(image, first.x(), first.y()), Red); // a circle, not a disc
    QCOMPARE(circleAround(image, second), QRect());
    QCOMPARE(at(image, between.x(), between.y()), Black);

    walk(w, 1);
    QCOMPARE(session.walkIndex(), 1);
    image = w.services->lastRepaint;
    for (int x : {first.x() + 9, between.x(), second.x() - 9})
        QCOMPARE(at(image, x, first.y()), Aqua);
    QCOMPARE(at(image, first.x(), first.y() + 9), Black); // the first circle is gone

    // A paint at the same index draws no segment: the pen stands on the position.
    image = shown();
    QCOMPARE(at(image, between.x(), between.y()), Black);
    QCOMPARE(circleAround(image, second), QRect(second - QPoint(8, 8), QSize(16, 16)));

    // Back at the first position the trail starts again.
    walk(w, 1);
    QCOMPARE(session.walkIndex(), 0);
    image = w.services->lastRepaint;
    QCOMPARE(at(image, between.x(), between.y()), Black);
    QCOMPARE(circleAround(image, first), QRect(first - QPoint(8, 8), QSize(16, 16)));
}

void RenderingTest::pickedPositionIsCircledWithItsCoordinates()
{
    const Session &session = w.session();
    QVERIFY(openPositions(w, PositionList{{300, 200, 0}, {800, 500, 1}}));
    const QPoint picked = shownAt(800, 500);
    QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, picked + QPoint(3, -2));
    QCOMPARE(session.selectedIndex(), 1);
    QCOMPARE(w.view().marker(), (Point{picked.x(), picked.y()}));
    QCOMPARE(session.walkIndex(), 0);

    const QImage image = shown();
    const QRect circle = boxOf(image, QRect(picked - QPoint(20, 20), QSize(40, 40)),
                               [](QColor c) { return c == Aqua; });
    QCOMPARE(circle, QRect(picked - QPoint(12, 12), QSize(24, 24)));
    // "800, 500" in white, its top-left corner at the circle box's lower-left corner.
    const QRect label = boxOf(image, QRect(picked + QPoint(-20, 8), QSize(140, 40)), whitish);
    QVERIFY2(!label.isEmpty(), "the coordinates are written");
    QVERIFY2(label.left() >= picked.x() - 12 && label.left() <= picked.x() - 8,
             qPrintable(QStringLiteral("left %1").arg(label.left())));
    QVERIFY2(label.top() >= picked.y() + 12 && label.top() <= picked.y() + 22,
             qPrintable(QStringLiteral("top %1").arg(label.top())));
    QVERIFY2(label.width() > 40, "several characters");
}

void RenderingTest::resultIsFramedWithTheCoordinatesOfItsSides()
{
    const Session &session = w.session();
    QVERIFY(openPositions(w, ThreePositions));
    w.ui.searchButton->click();
    QCOMPARE(session.best(), ThreePositionsBest);
    // The frame's box: (300, 200) to (1199, 600) in the picture.
    const QPoint a = shownAt(300, 200);
    const QPoint b = shownAt(1199, 600);

    const QImage image = shown();
    // Away from the positions on the frame's sides, (300, 400), (600, 200), (900, 600).
    for (int y : {a.y() + 6, 300, 500, b.y() - 6}) {
        QCOMPARE(at(image, a.x(), y), White);
        QCOMPARE(at(image, b.x() - 1, y), White);
        QCOMPARE(at(image, a.x() - 1, y), Black);
        QCOMPARE(at(image, a.x() + 1, y), Black);
    }
    for (int x : {a.x() + 14, 500, 1000, b.x() - 14}) {
        QCOMPARE(at(image, x, a.y()), White);
        QCOMPARE(at(image, x, b.y() - 1), White);
        QCOMPARE(at(image, x, a.y() + 1), Black);
        QCOMPARE(at(image, x, b.y()), Black);
    }
    QCOMPARE(at(image, b.x(), a.y() + 10), Grey); // the picture's border, not the frame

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
    auto labelBox = [&](QPoint p) {
        return boxOf(image, QRect(p - QPoint(2, 2), QSize(46, 26)), whitish);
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

// Position 0's number stands where the left side's coordinate goes at the side's middle,
// (304, 388) in the picture: the coordinate moves along the side and leaves it whole.
void RenderingTest::resultCoordinatesLeaveThePositionsNumbersWhole()
{
    const Session &session = w.session();
    QVERIFY(
        openPositions(w, PositionList{{300, 382, 0}, {600, 200, 1}, {900, 600, 2}, {150, 700, 3}}));
    const QRect number(shownAt(304, 386), QSize(20, 24));
    const QImage before = shown();
    const QRect digit = boxOf(before, number, yellowish);
    QVERIFY2(!digit.isEmpty(), "the number is drawn");
    w.ui.searchButton->click();
    QCOMPARE(session.best(), (BestRect{300, 200, 899, 400, 899 * 400}));

    // Nothing drawn over the number: the black around its digit is all there.
    const QImage image = shown();
    QCOMPARE(countOf(image, digit, Black), countOf(before, digit, Black));
    QCOMPARE(boxOf(image, number, yellowish), digit);
    // "300" is still written along the left side, inside the frame, off the number.
    const QRect side(shownAt(302, 202), QSize(40, 396));
    const QRect label = boxOf(image, side, whitish);
    QVERIFY2(!label.isEmpty(), "the left side's coordinate is written");
    QVERIFY2(!label.intersects(digit),
             qPrintable(QStringLiteral("label at %1, %2").arg(label.left()).arg(label.top())));
}

// Two point sets whose demonstration examines the rectangle (100, 100) to (500, 400) in
// the pass from (100, 250), the first position of each. In the first set that rectangle
// beats every one before it. In the second the best so far is then (100, 0) to
// (320, 799), found by the pass's first step; earlier, the pass from the picture's left
// border examines (0, 250) to (600, 400) while the best is (0, 250) to (320, 799).
const PositionList StepBeatsTheBest{{100, 250, 0}, {200, 400, 1}, {300, 100, 2}, {500, 150, 3},
                                    {600, 330, 4}, {250, 600, 5}, {350, 500, 6}, {400, 700, 7}};
const PositionList StepBelowTheBest{{100, 250, 0}, {320, 400, 1}, {330, 100, 2}, {500, 150, 3},
                                    {600, 330, 4}, {350, 600, 5}, {400, 500, 6}, {450, 700, 7}};

void RenderingTest::demonstrationStep_data()
{
    QTest::addColumn<PositionList>("positions");
    QTest::addColumn<Rect>("examined");   // the step shown
    QTest::addColumn<int>("leftIndex");   // of its pass
    QTest::addColumn<bool>("forgetBest"); // "Hauteur mini" changes while the step is shown
    QTest::addColumn<bool>("better");
    QTest::addColumn<BestRect>("best");
    const Rect fromFirst{100, 100, 500, 400};
    QTest::newRow("beats the best") << StepBeatsTheBest << fromFirst << 0 << false << true
                                    << BestRect{100, 100, 400, 300, 400 * 300};
    QTest::newRow("does not beat the best") << StepBelowTheBest << fromFirst << 0 << false << false
                                            << BestRect{100, 0, 220, 799, 220 * 799};
    QTest::newRow("border pass") << StepBelowTheBest << Rect{0, 250, 600, 400} << -1 << false
                                 << false << BestRect{0, 250, 320, 549, 320 * 549};
    QTest::newRow("nothing recorded yet")
        << StepBelowTheBest << fromFirst << 0 << true << false << BestRect{};
}

void RenderingTest::demonstrationStep()
{
    QFETCH(PositionList, positions);
    QFETCH(Rect, examined);
    QFETCH(int, leftIndex);
    QFETCH(bool, forgetBest);
    QFETCH(bool, better);
    QFETCH(BestRect, best);
    const Session &session = w.session();
    QVERIFY(openPositions(w, positions));
    QCOMPARE(session.points()[0].x, 100);
    QCOMPARE(session.points()[0].y, 250);

    // The picture area as it stands while the demonstration pauses after that step.
    QImage image;
    DemoStep step;
    BestRect bestShown;
    w.services->onPause = [&](int) {
        const DemoStep &now = session.shownStep();
        if (!image.isNull() || now.rect != examined || now.leftIndex != leftIndex)
            return;
        if (forgetBest)
            w.ui.minHeightSpin->setValue(21);
        image = shown();
        step = now;
        bestShown = session.best();
    };
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();
    QVERIFY2(!image.isNull(), "the demonstration showed the step");
    QCOMPARE(step.better, better);
    QCOMPARE(bestShown, best);

    // The examined rectangle drawn 2 pixels in from its left and 1 from its other sides.
    const QPoint a = shownAt(examined.left + 2, examined.top + 1);
    const QPoint b = shownAt(examined.right - 1, examined.bottom - 1);
    QCOMPARE(at(image, 300, 300), better ? DarkGrey : DarkRed);
    QCOMPARE(at(image, a.x() + 1, a.y() + 1), better ? DarkGrey : DarkRed);
    QCOMPARE(at(image, b.x() - 2, b.y() - 2), better ? DarkGrey : DarkRed);
    QCOMPARE(at(image, 300, a.y()), Red);
    QCOMPARE(at(image, 300, b.y() - 1), Red);
    QCOMPARE(at(image, b.x() - 1, 300), Red);
    QCOMPARE(at(image, b.x(), 300), Black);
    QCOMPARE(at(image, 300, b.y()), Black);
    // The red line in the left side's column, from the area's top to row 798 of the area.
    for (int y : {0, 2, 50, 500, 798})
        QCOMPARE(at(image, a.x(), y), Red);
    QVERIFY(at(image, a.x(), 799) != Red);

    // The best so far framed in grey, unless this step is the best.
    const int greyPixels = countOf(image, image.rect(), BestGrey);
    const int greenRow = ShownTop + 250;
    if (better || best.area == 0) {
        QCOMPARE(greyPixels, 0);
    } else {
        const QPoint topLeft = shownAt(best.x, best.y);
        const QPoint bottomRight = shownAt(best.x + best.width - 1, best.y + best.height - 1);
        const QPoint middle = (topLeft + bottomRight) / 2;
        QCOMPARE(at(image, topLeft.x(), middle.y()), BestGrey);
        QCOMPARE(at(image, bottomRight.x(), middle.y()), BestGrey);
        QCOMPARE(at(image, middle.x(), topLeft.y()), BestGrey);
        QCOMPARE(at(image, middle.x(), bottomRight.y()), BestGrey);
        QCOMPARE(at(image, middle.x(), middle.y()), Black);
        // All of its outline, less where the green line crosses it.
        const bool crossed = leftIndex >= 0 && topLeft.y() < greenRow && greenRow < bottomRight.y();
        QCOMPARE(greyPixels, 2 * best.width + 2 * (best.height - 2) - (crossed ? 2 : 0));
    }

    // The green line from the pass's left position (100, 250) to the area's right edge,
    // across the margin beside the picture.
    if (leftIndex >= 0) {
        for (int x : {ShownLeft + 100, 300, 1000, w.ui.pictureView->width() - 1})
            QCOMPARE(at(image, x, greenRow), Green);
        QVERIFY(at(image, ShownLeft + 99, greenRow) != Green);
    } else {
        QCOMPARE(countOf(image, image.rect(), Green), 0);
    }
}

void RenderingTest::pictureButtonShowsKeyboardFocusInTheFusionStyle()
{
    const QString previousStyle = QApplication::style()->name();
    QApplication::setStyle(QStringLiteral("Fusion"));
    QWidget host;
    auto *before = new QPushButton(QStringLiteral("x"), &host);
    before->setGeometry(0, 0, 40, 40);
    auto *button = new ImageButton(QStringLiteral("&Nouveau"),
                                   QStringLiteral(":/resources/btn-new.svg"), 12, &host);
    button->setGeometry(50, 0, 134, 40);
    host.resize(200, 40);
    host.show();
    QVERIFY(QTest::qWaitForWindowActive(&host));
    before->setFocus();
    const QImage unfocused = button->grab().toImage();

    // Focus that comes from the keyboard, as the style shows it.
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), button);
    const QImage focused = button->grab().toImage();
    QApplication::setStyle(previousStyle);

    QVERIFY(focused != unfocused);
    // The frame goes over the image as well: the style draws it after the label, so the
    // most colourful pixel of the image changes too.
    QPoint vivid;
    int saturation = -1;
    for (int y = 0; y < unfocused.height(); ++y)
        for (int x = 0; x < unfocused.width(); ++x)
            if (const int s = QColor(unfocused.pixel(x, y)).hsvSaturation(); s > saturation) {
                saturation = s;
                vivid = QPoint(x, y);
            }
    QVERIFY(saturation > 128);
    QVERIFY2(focused.pixel(vivid) != unfocused.pixel(vivid),
             qPrintable(QStringLiteral("at %1, %2").arg(vivid.x()).arg(vivid.y())));
}

QTEST_MAIN(RenderingTest)
#include "test_rendering.moc"
