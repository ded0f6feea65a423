// Where the picture area shows the picture, the mappings between picture and view
// points, and picking a position with the mouse.

#include "uitest.h"

#include "picturecoords.h"

using namespace lacunex;
using namespace lacunex::test;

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

private:
    // A mouse click on the picture area at a view point.
    void clickPicture(Qt::MouseButton button, QPoint at,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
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

void PickingTest::destinationRect_data()
{
    QTest::addColumn<int>("viewWidth");
    QTest::addColumn<int>("viewHeight");
    QTest::addColumn<Rect>("expected");
    QTest::newRow("1100 x 800, shrunk to the width") << 1100 << 800 << Rect{0, 33, 1100, 766};
    QTest::newRow("1212 x 700, shrunk to the height") << 1212 << 700 << Rect{81, 0, 1131, 700};
    QTest::newRow("992 x 676, shrunk to the width") << 992 << 676 << Rect{0, 7, 992, 668};
    QTest::newRow("1200 x 900, fits") << 1200 << 900 << Rect{0, 50, 1200, 850};
    QTest::newRow("1210 x 810, fits with room") << 1210 << 810 << Rect{5, 5, 1205, 805};
    QTest::newRow("1200 x 800, exactly") << 1200 << 800 << Rect{0, 0, 1200, 800};
    QTest::newRow("1212 x 808, largest window") << 1212 << 808 << Rect{6, 4, 1206, 804};
    QTest::newRow("1300 x 799, one row short") << 1300 << 799 << Rect{51, 0, 1249, 799};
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
    QTest::newRow("1100 x 800, middle") << QSize(1100, 800) << QPoint(600, 400) << QPoint(550, 399);
    QTest::newRow("1100 x 800, origin") << QSize(1100, 800) << QPoint(0, 0) << QPoint(0, 33);
    QTest::newRow("1212 x 700, last pixel")
        << QSize(1212, 700) << QPoint(1199, 799) << QPoint(1130, 699);
    QTest::newRow("1210 x 810, only shifted") << QSize(1210, 810) << QPoint(0, 0) << QPoint(5, 5);
    QTest::newRow("1210 x 810, last pixel")
        << QSize(1210, 810) << QPoint(1199, 799) << QPoint(1204, 804);
    QTest::newRow("outside the picture maps too")
        << QSize(1210, 810) << QPoint(-10, 900) << QPoint(-5, 905);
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
    QTest::addColumn<QPoint>("picture"); // x -1: outside, y then unchecked
    QTest::newRow("1100 x 800, back from the middle")
        << QSize(1100, 800) << QPoint(550, 399) << QPoint(600, 399);
    QTest::newRow("1100 x 800, above") << QSize(1100, 800) << QPoint(550, 20) << QPoint(-1, 0);
    QTest::newRow("1100 x 800, first row") << QSize(1100, 800) << QPoint(550, 33) << QPoint(600, 0);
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
}

void PickingTest::viewToPicture()
{
    QFETCH(QSize, viewSize);
    QFETCH(QPoint, view);
    QFETCH(QPoint, picture);
    const Rect dest = lacunex::destinationRect(viewSize.width(), viewSize.height());
    const Point got = lacunex::viewToPicture(dest, view.x(), view.y());
    QCOMPARE(got.x, picture.x());
    if (picture.x() >= 0)
        QCOMPARE(got.y, picture.y());
}

void PickingTest::windowMapsWithItsPictureAreasSize()
{
    const PictureView &view = w.view();
    QCOMPARE(view.size(), QSize(1100, 800));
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
    QCOMPARE(session.points()[0].x, 100);
    if (startMode == Mode::Result)
        w.ui.searchButton->click();
    QCOMPARE(session.mode(), startMode);
    QVERIFY(showWindow(*w.window));
    const QPoint click(184, 125);
    QCOMPARE(w.view().viewToPicture(click.x(), click.y()), (Point{200, 100}));

    clickPicture(Qt::LeftButton, click, modifiers);

    QCOMPARE(session.selectedIndex(), 0);
    QCOMPARE(w.view().marker(), (Point{91, 124})); // picture point (100, 100), not the click
    QCOMPARE(session.mode(), Mode::Positions);
    QVERIFY(w.ui.walkTimer->isActive());
    // Leave no modifier behind for the next test.
    QTest::mouseClick(w.ui.countLabel, Qt::LeftButton);
}

void PickingTest::leftClickOutsideThePictureOnlyShowsThePositions_data()
{
    QTest::addColumn<Mode>("startMode");
    QTest::addColumn<QPoint>("click");
    QTest::newRow("above, from a result") << Mode::Result << QPoint(550, 20);
    QTest::newRow("below, from a result") << Mode::Result << QPoint(550, 766);
    QTest::newRow("below, while idle") << Mode::Idle << QPoint(550, 790);
}

void PickingTest::leftClickOutsideThePictureOnlyShowsThePositions()
{
    QFETCH(Mode, startMode);
    QFETCH(QPoint, click);
    const Session &session = w.session();
    QVERIFY(openPositions(w, ThreePositions));
    clickPicture(Qt::LeftButton, QPoint(550, 399)); // picks (600, 200)
    QCOMPARE(session.selectedIndex(), 1);
    const Point marker = w.view().marker();
    if (startMode == Mode::Result)
        w.ui.searchButton->click();
    else
        forceMode(w, startMode);
    walk(w, 2);

    clickPicture(Qt::LeftButton, click);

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
    QTest::newRow("right, idle") << Mode::Idle << Qt::RightButton;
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
    forceMode(w, mode);
    walk(w, 2);
    const bool timerOn = w.ui.walkTimer->isActive();
    const Point marker = w.view().marker();

    // On a position and inside the picture: a left click there would pick it.
    clickPicture(button, QPoint(550, 399));

    QCOMPARE(session.mode(), mode);
    QCOMPARE(session.walkIndex(), 2);
    QCOMPARE(w.ui.walkTimer->isActive(), timerOn);
    QCOMPARE(session.selectedIndex(), -1);
    QCOMPARE(w.view().marker(), marker);
}

void PickingTest::newSetKeepsTheSelectionWithinTheSet_data()
{
    QTest::addColumn<int>("picked");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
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
        clickPicture(Qt::LeftButton, QPoint(v.x, v.y));
    }
    QCOMPARE(session.selectedIndex(), picked);

    w.ui.countSpin->setValue(count);

    QCOMPARE(session.selectedIndex(), expected);
    // Nothing picked: the marker stands on the picture's bottom-left pixel (0, 799).
    const Position &at = session.points()[expected];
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
    QCOMPARE(w.view().marker(), (Point{550, 33 + 200 * 733 / 800}));

    QVERIFY(showWindowAt(*w.window, LargestWindow));

    QCOMPARE(session.selectedIndex(), 1);
    QCOMPARE(w.view().marker(), (Point{ShownLeft + 600, ShownTop + 200}));
    QCOMPARE(session.points()[1].x, 600);
}

QTEST_MAIN(PickingTest)
#include "test_picking.moc"
