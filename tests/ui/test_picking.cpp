// Where the picture area shows the picture, the mappings between picture and view
// points, and picking a position with the mouse.

#include "uitest.h"

#include "picture/picturecoords.h"

#include <QScreen>

#include <cstdlib>
#include <optional>

using namespace lacunex;
using namespace lacunex::test;

// Qt Test fixture for the picture mapping and mouse picking, with a fresh TestWindow for each test
// function and data row, built in init and dropped in cleanup.
class PickingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void destinationRect_data();
    void destinationRect();
    void pictureToView_data();
    void pictureToView();
    void viewToPicture_data();
    void viewToPicture();
    void windowMapsWithItsPictureAreasSize();

    void leftClickPicksTheNearestPositionFirstOnTies_data();
    void leftClickPicksTheNearestPositionFirstOnTies();
    void leftClickOutsideThePictureOnlyShowsThePositions_data();
    void leftClickOutsideThePictureOnlyShowsThePositions();
    void otherButtonsDoNothing_data();
    void otherButtonsDoNothing();
    void newSetKeepsTheSelectionWithinTheSet_data();
    void newSetKeepsTheSelectionWithinTheSet();
    void selectionFollowsThePictureWhenTheWindowIsResized();
    void pictureFillsItsAreaAndPicksAtEveryScale_data();
    void pictureFillsItsAreaAndPicksAtEveryScale();
    void everyPicturePointComesBackFromTheView();

private:
    // A mouse click on the picture area at a view point.
    void clickPicture(Qt::MouseButton button, QPoint at,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The click is sent to the picture area at view coordinates with no modifiers unless some
        // are given.
        QTest::mouseClick(w.ui.pictureView, button, modifiers, at);
    }

    TestWindow w;
};

void PickingTest::init()
{
    w = makeWindow();
    QVERIFY(w.ui.found());
}

void PickingTest::cleanup()
{
    w = {};
}

// Rect is left, top, right, bottom with right and bottom exclusive: for 1100 x 800 the scale is
// 1100/1200, the height 733, centered at top 33, bottom 766.
void PickingTest::destinationRect_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("viewHeight");
    QTest::addColumn<Rect>("expected");
    QTest::newRow("1100 x 800, shrunk to the width") << 1100 << 800 << Rect{0, 33, 1100, 766};
    // Height-limited: 1200 × 700/800 = 1050 wide, centered at left (1212 - 1050)/2 = 81.
    QTest::newRow("1212 x 700, shrunk to the height") << 1212 << 700 << Rect{81, 0, 1131, 700};
    QTest::newRow("992 x 676, shrunk to the width") << 992 << 676 << Rect{0, 7, 992, 668};
    QTest::newRow("1200 x 900, fits") << 1200 << 900 << Rect{0, 50, 1200, 850};
    // A view at least the picture's size but under picture plus 20 shows it unscaled and centered,
    // here 5 pixels in on each side.
    QTest::newRow("1210 x 810, fits with room") << 1210 << 810 << Rect{5, 5, 1205, 805};
    QTest::newRow("1200 x 800, exactly") << 1200 << 800 << Rect{0, 0, 1200, 800};
    QTest::newRow("1212 x 808, largest window") << 1212 << 808 << Rect{6, 4, 1206, 804};
    // One row short is enough to shrink: 1200 × 799/800 rounds down to 1198 wide, left (1300 -
    // 1198)/2 = 51.
    QTest::newRow("1300 x 799, one row short") << 1300 << 799 << Rect{51, 0, 1249, 799};
    // Larger than the picture and its 10-pixel band: enlarged, the band on the tighter side.
    QTest::newRow("1220 x 820, the band exactly") << 1220 << 820 << Rect{10, 10, 1210, 810};
    QTest::newRow("2420 x 1620, doubled") << 2420 << 1620 << Rect{10, 10, 2410, 1610};
    // The space less the band is 1892 x 990; height-limited, scale 990/800 = 1.2375, width 1485,
    // left (1912 - 1485)/2 rounded down to 213.
    QTest::newRow("1912 x 1010, 1920 x 1080 full screen, to the height")
        << 1912 << 1010 << Rect{213, 10, 1698, 1000};
    // Width-limited: 1480 wide, height 1480 × 800/1200 rounded down to 986, top (2000 - 986)/2 =
    // 507.
    QTest::newRow("1500 x 2000, to the width") << 1500 << 2000 << Rect{10, 507, 1490, 1493};
}

void PickingTest::destinationRect()
{
    QFETCH(int, viewWidth);
    QFETCH(int, viewHeight);
    QFETCH(Rect, expected);
    QCOMPARE(lacunex::destinationRect(viewWidth, viewHeight), expected);
}

void PickingTest::pictureToView_data()
{
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<QPoint>("picture");
    QTest::addColumn<QPoint>("view");
    // Shrunk, x 600 × 1100/1200 = 550 and y 33 + 400 × 733/800 = 33 + 366.5 rounds down to 399.
    QTest::newRow("1100 x 800, middle") << QSize(1100, 800) << QPoint(600, 400) << QPoint(550, 399);
    QTest::newRow("1100 x 800, origin") << QSize(1100, 800) << QPoint(0, 0) << QPoint(0, 33);
    QTest::newRow("1212 x 700, last pixel")
        << QSize(1212, 700) << QPoint(1199, 799) << QPoint(1130, 699);
    QTest::newRow("1210 x 810, only shifted") << QSize(1210, 810) << QPoint(0, 0) << QPoint(5, 5);
    QTest::newRow("1210 x 810, last pixel")
        << QSize(1210, 810) << QPoint(1199, 799) << QPoint(1204, 804);
    // The mapping applies the same offset and scale outside the picture: (-10, 900) at scale 1
    // with offset 5 gives (-5, 905).
    QTest::newRow("outside the picture maps too")
        << QSize(1210, 810) << QPoint(-10, 900) << QPoint(-5, 905);
    QTest::newRow("doubled, first pixel") << QSize(2420, 1620) << QPoint(0, 0) << QPoint(10, 10);
    QTest::newRow("doubled, middle") << QSize(2420, 1620) << QPoint(600, 400) << QPoint(1210, 810);
    // Enlarged, picture pixel 1 starts at 213 + 1.2375 = 214.24, so the first view pixel starting
    // inside it is 215; row 799 starts at 998.76 and gives 999.
    QTest::newRow("x 1.2375, the first view pixel inside")
        << QSize(1912, 1010) << QPoint(1, 799) << QPoint(215, 999);
}

void PickingTest::pictureToView()
{
    QFETCH(QSize, viewSize);
    QFETCH(QPoint, picture);
    QFETCH(QPoint, view);
    const Rect dest = lacunex::destinationRect(viewSize.width(), viewSize.height());
    QCOMPARE(lacunex::pictureToView(dest, picture.x(), picture.y()), (Point{view.x(), view.y()}));
}

void PickingTest::viewToPicture_data()
{
    QTest::addColumn<QSize>("viewSize");
    QTest::addColumn<QPoint>("view");
    // A picture x of -1 means the view point lies outside the picture, and then its y is not
    // compared.
    QTest::addColumn<QPoint>("picture"); // x -1: outside, y then unchecked
    // (399 - 33) × 800/733 = 399.45 rounds down to 399, one row off the 400 that went in, because
    // the shrunk view drops rows.
    QTest::newRow("1100 x 800, back from the middle")
        << QSize(1100, 800) << QPoint(550, 399) << QPoint(600, 399);
    QTest::newRow("1100 x 800, above") << QSize(1100, 800) << QPoint(550, 20) << QPoint(-1, 0);
    QTest::newRow("1100 x 800, first row") << QSize(1100, 800) << QPoint(550, 33) << QPoint(600, 0);
    // y 766 is the exclusive bottom of the shown picture, so it is already outside; likewise x
    // 1131 and 1205 below.
    QTest::newRow("1100 x 800, below") << QSize(1100, 800) << QPoint(550, 766) << QPoint(-1, 0);
    QTest::newRow("1212 x 700, first pixel") << QSize(1212, 700) << QPoint(81, 0) << QPoint(0, 0);
    QTest::newRow("1212 x 700, left of it") << QSize(1212, 700) << QPoint(80, 10) << QPoint(-1, 0);
    QTest::newRow("1212 x 700, right of it")
        << QSize(1212, 700) << QPoint(1131, 10) << QPoint(-1, 0);
    QTest::newRow("1210 x 810, left margin") << QSize(1210, 810) << QPoint(4, 100) << QPoint(-1, 0);
    QTest::newRow("1210 x 810, right margin")
        << QSize(1210, 810) << QPoint(1205, 100) << QPoint(-1, 0);
    QTest::newRow("1210 x 810, last pixel")
        << QSize(1210, 810) << QPoint(1204, 804) << QPoint(1199, 799);
    QTest::newRow("1210 x 810, bottom margin")
        << QSize(1210, 810) << QPoint(600, 805) << QPoint(-1, 0);
    // At scale 2 both view columns 1210 and 1211 map to picture column 600: (1211 - 10)/2 rounds
    // down to 600.
    QTest::newRow("doubled, both view pixels of a picture pixel")
        << QSize(2420, 1620) << QPoint(1211, 811) << QPoint(600, 400);
    QTest::newRow("doubled, in the band") << QSize(2420, 1620) << QPoint(9, 500) << QPoint(-1, 0);
    QTest::newRow("doubled, last pixel")
        << QSize(2420, 1620) << QPoint(2409, 1609) << QPoint(1199, 799);
    QTest::newRow("x 1.2375, inside picture pixel (1, 799)")
        << QSize(1912, 1010) << QPoint(215, 999) << QPoint(1, 799);
}

void PickingTest::viewToPicture()
{
    QFETCH(QSize, viewSize);
    QFETCH(QPoint, view);
    QFETCH(QPoint, picture);
    const Rect dest = lacunex::destinationRect(viewSize.width(), viewSize.height());
    const Point got = lacunex::viewToPicture(dest, view.x(), view.y());
    QCOMPARE(got.x, picture.x());
    // y is compared only for view points inside the picture.
    if (picture.x() >= 0)
        QCOMPARE(got.y, picture.y());
}

void PickingTest::windowMapsWithItsPictureAreasSize()
{
    const PictureView &view = w.view();
    QCOMPARE(view.size(), QSize(1100, 800));
    // The window's view uses the destination for its own 1100 x 800 size, giving the same numbers
    // as the free functions' first rows.
    QCOMPARE(view.pictureToView(600, 400), (Point{550, 399}));
    QCOMPARE(view.viewToPicture(550, 399), (Point{600, 399}));
    QCOMPARE(view.viewToPicture(550, 20).x, -1);
}

void PickingTest::leftClickPicksTheNearestPositionFirstOnTies_data()
{
    QTest::addColumn<Mode>("startMode");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("from the positions") << Mode::Positions << Qt::KeyboardModifiers();
    QTest::newRow("from a result") << Mode::Result << Qt::KeyboardModifiers();
    // Ctrl and Shift held with the click must not change the pick.
    QTest::newRow("with Ctrl and Shift")
        << Mode::Positions << (Qt::ControlModifier | Qt::ShiftModifier);
}

void PickingTest::leftClickPicksTheNearestPositionFirstOnTies()
{
    QFETCH(Mode, startMode);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    const Session &session = w.session();
    // (100, 100) and (300, 100) lie at the same distance from the picture point
    // (200, 100); (200, 300) lies further.
    QVERIFY(openPositions(w, std::vector<Position>{{200, 300, 0}, {300, 100, 1}, {100, 100, 2}}));
    // Loading sorts by x, so (100, 100) is index 0 and wins the tie with (300, 100).
    QCOMPARE(session.points()[0].x, 100);
    if (startMode == Mode::Result)
        w.ui.searchButton->click();
    QCOMPARE(session.mode(), startMode);
    QVERIFY(showWindow(*w.window));
    const QPoint click(184, 125);
    // The click point is checked to map to (200, 100), the point both tied positions are equally
    // near.
    QCOMPARE(w.view().viewToPicture(click.x(), click.y()), (Point{200, 100}));

    clickPicture(Qt::LeftButton, click, modifiers);

    QCOMPARE(session.selectedIndex(), 0);
    // (100, 100) shows at 100 × 1100/1200 = 91 and 33 + 100 × 733/800 = 124.
    QCOMPARE(w.view().marker(), (Point{91, 124})); // picture point (100, 100), not the click
    // A pick from a result also drops back to positions mode with the timer still running.
    QCOMPARE(session.mode(), Mode::Positions);
    QVERIFY(w.ui.walkTimer->isActive());
    // Leave no modifier behind for the next test.
    QTest::mouseClick(w.ui.countLabel, Qt::LeftButton);
}

void PickingTest::leftClickOutsideThePictureOnlyShowsThePositions_data()
{
    QTest::addColumn<QPoint>("click");
    QTest::newRow("above, from a result") << QPoint(550, 20);
    QTest::newRow("below, from a result") << QPoint(550, 766);
}

void PickingTest::leftClickOutsideThePictureOnlyShowsThePositions()
{
    QFETCH(QPoint, click);
    const Session &session = w.session();
    QVERIFY(openPositions(w, ThreePositions));
    clickPicture(Qt::LeftButton, QPoint(550, 399)); // picks (600, 200)
    QCOMPARE(session.selectedIndex(), 1);
    // The marker of the picked position is kept to show that the later outside click does not move
    // it.
    const Point marker = w.view().marker();
    w.ui.searchButton->click();
    walk(w, 2);

    clickPicture(Qt::LeftButton, click);

    // A left click outside the picture leaves the result and restarts the walk at 0 but keeps the
    // selection and its marker.
    QCOMPARE(session.mode(), Mode::Positions);
    QCOMPARE(session.walkIndex(), 0);
    QVERIFY(w.ui.walkTimer->isActive());
    QCOMPARE(session.selectedIndex(), 1);
    QCOMPARE(w.view().marker(), marker);
}

void PickingTest::otherButtonsDoNothing_data()
{
    QTest::addColumn<Mode>("mode");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("right, positions") << Mode::Positions << Qt::RightButton;
    QTest::newRow("right, result") << Mode::Result << Qt::RightButton;
    QTest::newRow("right, demonstration") << Mode::Demo << Qt::RightButton;
    QTest::newRow("middle, result") << Mode::Result << Qt::MiddleButton;
}

void PickingTest::otherButtonsDoNothing()
{
    QFETCH(Mode, mode);
    QFETCH(Qt::MouseButton, button);
    const Session &session = w.session();
    QVERIFY(openPositions(w, ThreePositions));
    if (mode == Mode::Result)
        w.ui.searchButton->click();
    walk(w, 2);

    // What the window shows just before and just after the click.
    struct State {
        Mode mode = Mode::Idle;
        int walkIndex = -1;
        bool timerOn = false;
        // -2 is a selection no window reports, so the comparison with -1 below shows the value was
        // really read.
        int selected = -2;
        Point marker;
    };
    const auto state = [&] {
        return State{session.mode(), session.walkIndex(), w.ui.walkTimer->isActive(),
                     session.selectedIndex(), w.view().marker()};
    };
    // Both stay empty until clickOnce runs, which the check below relies on to prove the click
    // happened.
    std::optional<State> before;
    std::optional<State> after;
    // On a position and inside the picture: a left click there would pick it.
    const auto clickOnce = [&] {
        before = state();
        clickPicture(button, QPoint(550, 399));
        after = state();
    };
    if (mode == Mode::Demo) {
        // At the demonstration's first pause; it goes on to its end afterwards.
        w.services->onPause = [&](int) {
            if (!before)
                clickOnce();
        };
        // Ctrl with the search click starts the demonstration, so the click lands while the mode
        // is Demo.
        w.services->ctrlForEvent = true;
        w.ui.searchButton->click();
        QCOMPARE(session.mode(), Mode::Result);
        // The demonstration still ends with a result that is the answer.
        QVERIFY(session.bestIsAnswer());
    } else {
        clickOnce();
    }

    // Guards the dereferences below and, in the Demo row, proves the pause hook ran.
    QVERIFY(before && after);
    QCOMPARE(before->mode, mode);
    QCOMPARE(before->walkIndex, 2);
    QCOMPARE(before->selected, -1);
    QCOMPARE(after->mode, before->mode);
    QCOMPARE(after->walkIndex, before->walkIndex);
    QCOMPARE(after->timerOn, before->timerOn);
    QCOMPARE(after->selected, before->selected);
    QCOMPARE(after->marker, before->marker);
}

void PickingTest::newSetKeepsTheSelectionWithinTheSet_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    // A selection past the new set's end moves to its last index, count - 1; one inside it stays;
    // none stays none.
    QTest::newRow("10 in a set of 5") << 10 << 5 << 4;
    QTest::newRow("5 in a set of 5") << 5 << 5 << 4;
    QTest::newRow("4 in a set of 5") << 4 << 5 << 4;
    QTest::newRow("nothing picked") << -1 << 5 << -1;
}

void PickingTest::newSetKeepsTheSelectionWithinTheSet()
{
    QFETCH(int, picked);
    QFETCH(int, count);
    QFETCH(int, expected);
    const Session &session = w.session();
    // Twenty positions apart from each other, in sorted order: picking one's own point
    // picks its index.
    std::vector<Position> twenty;
    for (int i = 0; i < 20; ++i)
        twenty.push_back({50 * i + 10, 35 * i, static_cast<std::uint8_t>(i)});
    QVERIFY(openPositions(w, twenty));
    if (picked >= 0) {
        const Position &p = session.points()[picked];
        const Point v = w.view().pictureToView(p.x, p.y);
        // Clicking the view point of the position picks it.
        clickPicture(Qt::LeftButton, QPoint(v.x, v.y));
    }
    QCOMPARE(session.selectedIndex(), picked);

    // A new set of count positions is made, and the selection must stay inside it.
    w.ui.countSpin->setValue(count);

    QCOMPARE(session.selectedIndex(), expected);
    // Nothing picked: the marker stands on the picture's bottom-left pixel (0, 799).
    const Position &at = session.points()[expected];
    // For -1, points()[-1] is the bottom-left corner, so the same comparison covers the
    // nothing-picked row.
    QCOMPARE(w.view().marker(), w.view().pictureToView(at.x, at.y));
    if (expected == -1)
        QCOMPARE(w.view().marker(), (Point{0, 765}));
}

void PickingTest::selectionFollowsThePictureWhenTheWindowIsResized()
{
    const Session &session = w.session();
    QVERIFY(openPositions(w, ThreePositions));
    clickPicture(Qt::LeftButton, QPoint(550, 399));
    QCOMPARE(session.selectedIndex(), 1);
    // Shrunk, picture y 200 shows at 33 + 200 × 733/800 = 33 + 183.
    QCOMPARE(w.view().marker(), (Point{550, 33 + 200 * 733 / 800}));

    QVERIFY(showWindowAt(*w.window, LargestWindow));

    QCOMPARE(session.selectedIndex(), 1);
    // At the largest window the picture is drawn unscaled, so the marker is the picture point plus
    // the shown picture's offset.
    QCOMPARE(w.view().marker(), (Point{ShownLeft + 600, ShownTop + 200}));
    QCOMPARE(session.points()[1].x, 600);
}

void PickingTest::pictureFillsItsAreaAndPicksAtEveryScale_data()
{
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QSize>("windowSize");
    // The full-screen row needs a screen large enough to enlarge the picture more than twice.
    QTest::newRow("full screen on the large test screen, enlarged") << true << QSize();
    QTest::newRow("smallest window, shrunk") << false << QSize(800, 600);
}

void PickingTest::pictureFillsItsAreaAndPicksAtEveryScale()
{
    QFETCH(bool, fullScreen);
    QFETCH(QSize, windowSize);
    QVERIFY(showWindow(*w.window));
    if (fullScreen) {
        // F11 toggles full screen; the wait ends when the picture area is the screen's width less
        // the 8 pixels of window margins.
        QTest::keyClick(w.window.get(), Qt::Key_F11);
        QTRY_COMPARE(w.ui.pictureView->width(), w.window->screen()->geometry().width() - 8);
    } else {
        QVERIFY(showWindowAt(*w.window, windowSize));
    }
    const Session &session = w.session();
    QVERIFY(openPositions(w, ThreePositions));

    // The largest proportional size: the tighter side full (less the band when enlarged).
    const QSize view = w.ui.pictureView->size();
    const Rect dest = w.view().destination();
    const int shownWidth = dest.right - dest.left;
    // The band of 10 pixels on each side is left only when the picture is enlarged.
    const int band = fullScreen ? 20 : 0;
    QVERIFY(shownWidth == view.width() - band || dest.bottom - dest.top == view.height() - band);
    // Full screen must enlarge past twice the picture's width, and the smallest window must shrink
    // it.
    QVERIFY(fullScreen ? shownWidth > 2 * 1200 : shownWidth < 1200);
    const double scale = shownWidth / 1200.0;

    // A click beside a position picks it; a drag moves it; a double-click adds one, all
    // in picture coordinates.
    const QPoint second = pictureToViewPoint(w, 600, 200);
    // A click 2 pixels right and 1 down from the position still picks it, and the marker lands on
    // the position, not the click.
    clickPicture(Qt::LeftButton, second + QPoint(2, 1));
    QCOMPARE(session.selectedIndex(), 1);
    QCOMPARE(w.view().marker(), (Point{second.x(), second.y()}));
    const QPoint target = pictureToViewPoint(w, 700, 300);
    // Pressing on the position, moving through an intermediate point and releasing on the target
    // drags it there.
    QTest::mousePress(w.ui.pictureView, Qt::LeftButton, {}, second);
    QTest::mouseMove(w.ui.pictureView, second + QPoint(20, 20));
    QTest::mouseMove(w.ui.pictureView, target);
    QTest::mouseRelease(w.ui.pictureView, Qt::LeftButton, {}, target);
    // Shrunk, a view pixel spans more than a picture pixel: within two of the place.
    const int slack = fullScreen ? 0 : 2;
    // True when any position lies within slack of the given picture point in both x and y.
    const auto holds = [&](int x, int y) {
        for (const Position &p : positionsOf(session))
            if (std::abs(p.x - x) <= slack && std::abs(p.y - y) <= slack)
                return true;
        return false;
    };
    QVERIFY(holds(700, 300));
    QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, {}, pictureToViewPoint(w, 450, 650));
    // The double-click adds a fourth position at the clicked picture point.
    QCOMPARE(session.count(), 4);
    QVERIFY(holds(450, 650));

    if (!fullScreen)
        return;
    // Drawn at the shown size, not an enlarged bitmap: the border and the marks have only
    // their own colours, their width grown with the picture.
    const QImage shown = w.ui.pictureView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The middle row of the shown picture crosses its left border.
    const int row = (dest.top + dest.bottom) / 2;
    int grey = 0;
    // The grey border width is counted from the picture's left edge.
    while (shown.pixel(dest.left + grey, row) == QColor(0x80, 0x80, 0x80).rgb())
        ++grey;
    // At scale 3.3, say, the border must be 3 or 4 view pixels wide.
    QVERIFY2(grey >= static_cast<int>(scale) && grey <= static_cast<int>(scale) + 1,
             qPrintable(QString::number(grey)));
    // The next three border widths must be black.
    for (int x = dest.left + grey; x < dest.left + 4 * grey; ++x)
        QCOMPARE(shown.pixel(x, row), QColor(Qt::black).rgb());
    const QPoint mark = pictureToViewPoint(w, 300, 400);
    // The view point of picture point (300, 400) and the pixel 3 × scale to its right must both be
    // red.
    for (const int dx : {0, static_cast<int>(3 * scale)})
        QCOMPARE(shown.pixel(mark.x() + dx, mark.y()), QColor(Qt::red).rgb());
}

void PickingTest::everyPicturePointComesBackFromTheView()
{
    // At any scale the view point of a picture point maps back to it.
    for (const QSize view :
         {QSize(1100, 800), QSize(1912, 1010), QSize(2420, 1620), QSize(3992, 2930)}) {
        const Rect dest = lacunex::destinationRect(view.width(), view.height());
        for (std::int32_t x = 0; x < PictureWidth; x += 7) {
            // y follows the picture's diagonal: x 600 gives y 400.
            const std::int32_t y = x * PictureHeight / PictureWidth;
            const Point v = lacunex::pictureToView(dest, x, y);
            const Point back = lacunex::viewToPicture(dest, v.x, v.y);
            // 1100 x 800 is the only shrunk view in the list; enlarged views round-trip exactly,
            // the shrunk one within 2 pixels.
            if (view.width() > PictureWidth)
                QCOMPARE(back, (Point{x, y}));
            else
                QVERIFY(std::abs(back.x - x) <= 2 && std::abs(back.y - y) <= 2);
        }
    }
}

// QTEST_MAIN supplies a main that creates the application object and runs each private slot; the
// moc include is needed because Q_OBJECT is declared in this source file.
QTEST_MAIN(PickingTest)
#include "test_picking.moc"
