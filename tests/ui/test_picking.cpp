// Where the picture area shows the picture, the mappings between picture and control
// points, and picking a position with the mouse.

#include "uitest.h"

#include "picturecoords.h"

#include <QTimer>

using namespace uitest;

Q_DECLARE_METATYPE(TRect)

class PickingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void destinationRect_data();
    void destinationRect();
    void pictureToControl_data();
    void pictureToControl();
    void controlToPicture_data();
    void controlToPicture();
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
    std::unique_ptr<TMainForm> form;
};

void PickingTest::init()
{
    form = MakeForm();
}

void PickingTest::cleanup()
{
    form.reset();
}

void PickingTest::destinationRect_data()
{
    QTest::addColumn<int>("cw");
    QTest::addColumn<int>("ch");
    QTest::addColumn<TRect>("expected");
    QTest::newRow("1100 x 800, shrunk to the width") << 1100 << 800 << TRect{0, 33, 1100, 766};
    QTest::newRow("1212 x 700, shrunk to the height") << 1212 << 700 << TRect{81, 0, 1131, 700};
    QTest::newRow("992 x 676, shrunk to the width") << 992 << 676 << TRect{0, 7, 992, 668};
    QTest::newRow("1200 x 900, fits") << 1200 << 900 << TRect{0, 50, 1200, 850};
    QTest::newRow("1210 x 810, fits with room") << 1210 << 810 << TRect{5, 5, 1205, 805};
    QTest::newRow("1200 x 800, exactly") << 1200 << 800 << TRect{0, 0, 1200, 800};
    QTest::newRow("1212 x 808, largest window") << 1212 << 808 << TRect{6, 4, 1206, 804};
    QTest::newRow("1300 x 799, one row short") << 1300 << 799 << TRect{51, 0, 1249, 799};
}

void PickingTest::destinationRect()
{
    QFETCH(int, cw);
    QFETCH(int, ch);
    QFETCH(TRect, expected);
    QCOMPARE(DestinationRect(cw, ch), expected);
}

void PickingTest::pictureToControl_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("picture");
    QTest::addColumn<QPoint>("control");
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

void PickingTest::pictureToControl()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, picture);
    QFETCH(QPoint, control);
    const TRect dest = DestinationRect(client.width(), client.height());
    QCOMPARE(::PictureToControl(dest, picture.x(), picture.y()),
             (TPoint{control.x(), control.y()}));
}

void PickingTest::controlToPicture_data()
{
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPoint>("control");
    QTest::addColumn<QPoint>("picture"); // X -1: outside, Y then unchecked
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

void PickingTest::controlToPicture()
{
    QFETCH(QSize, client);
    QFETCH(QPoint, control);
    QFETCH(QPoint, picture);
    const TRect dest = DestinationRect(client.width(), client.height());
    const TPoint got = ::ControlToPicture(dest, control.x(), control.y());
    QCOMPARE(got.X, picture.x());
    if (picture.x() >= 0)
        QCOMPARE(got.Y, picture.y());
}

void PickingTest::windowMapsWithItsPictureAreasSize()
{
    QCOMPARE(form->Img->size(), QSize(1100, 800));
    QCOMPARE(form->PictureToControl(600, 400), (TPoint{550, 399}));
    QCOMPARE(form->ControlToPicture(550, 399), (TPoint{600, 399}));
    QCOMPARE(form->ControlToPicture(550, 20).X, -1);
}

void PickingTest::leftClickPicksTheNearestPositionFirstOnTies_data()
{
    QTest::addColumn<int>("startMode");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("from the positions") << int(mdPositions) << int(Qt::NoModifier);
    QTest::newRow("from a result") << int(mdResult) << int(Qt::NoModifier);
    QTest::newRow("with Ctrl and Shift")
        << int(mdPositions) << int(Qt::ControlModifier | Qt::ShiftModifier);
}

void PickingTest::leftClickPicksTheNearestPositionFirstOnTies()
{
    QFETCH(int, startMode);
    QFETCH(int, modifiers);
    // (100, 100) and (300, 100) lie at the same distance from the picture point
    // (200, 100); (200, 300) lies further.
    LoadPositions(*form, {{200, 300, 0}, {300, 100, 1}, {100, 100, 2}});
    QCOMPARE(Positions[0].X, 100);
    if (startMode == mdResult)
        form->SearchFast();
    QCOMPARE(form->Mode, startMode);
    QVERIFY(ShowForm(*form));
    const QPoint click(184, 125);
    QCOMPARE(form->ControlToPicture(click.x(), click.y()), (TPoint{200, 100}));

    QTest::mouseClick(form->Img, Qt::LeftButton, Qt::KeyboardModifiers(modifiers), click);

    QCOMPARE(SelIndex, 0);
    QCOMPARE(SelPos, (TPoint{91, 124})); // picture point (100, 100), not the click
    QCOMPARE(form->Mode, mdPositions);
    QVERIFY(form->Timer->isActive());
}

void PickingTest::leftClickOutsideThePictureOnlyShowsThePositions_data()
{
    QTest::addColumn<int>("startMode");
    QTest::addColumn<QPoint>("click");
    QTest::newRow("above, from a result") << int(mdResult) << QPoint(550, 20);
    QTest::newRow("below, from a result") << int(mdResult) << QPoint(550, 766);
    QTest::newRow("below, while idle") << int(mdIdle) << QPoint(550, 790);
}

void PickingTest::leftClickOutsideThePictureOnlyShowsThePositions()
{
    QFETCH(int, startMode);
    QFETCH(QPoint, click);
    LoadPositions(*form, ThreePositions);
    form->ImgMouseDown(Qt::LeftButton, Qt::NoModifier, 550, 399); // picks (600, 200)
    QCOMPARE(SelIndex, 1);
    const TPoint selPos = SelPos;
    if (startMode == mdResult)
        form->SearchFast();
    else
        form->SetMode(startMode);
    form->TickIndex = 2;

    form->ImgMouseDown(Qt::LeftButton, Qt::NoModifier, click.x(), click.y());

    QCOMPARE(form->Mode, mdPositions);
    QCOMPARE(form->TickIndex, 0);
    QVERIFY(form->Timer->isActive());
    QCOMPARE(SelIndex, 1);
    QCOMPARE(SelPos, selPos);
}

void PickingTest::otherButtonsDoNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("button");
    QTest::newRow("right, idle") << int(mdIdle) << int(Qt::RightButton);
    QTest::newRow("right, positions") << int(mdPositions) << int(Qt::RightButton);
    QTest::newRow("right, result") << int(mdResult) << int(Qt::RightButton);
    QTest::newRow("right, demonstration") << int(mdDemo) << int(Qt::RightButton);
    QTest::newRow("middle, result") << int(mdResult) << int(Qt::MiddleButton);
}

void PickingTest::otherButtonsDoNothing()
{
    QFETCH(int, mode);
    QFETCH(int, button);
    LoadPositions(*form, ThreePositions);
    form->SetMode(mode);
    form->TickIndex = 2;
    const bool timerOn = form->Timer->isActive();
    const TPoint selPos = SelPos;

    // On a position and inside the picture: a left click there would pick it.
    form->ImgMouseDown(Qt::MouseButton(button), Qt::NoModifier, 550, 399);

    QCOMPARE(form->Mode, mode);
    QCOMPARE(form->TickIndex, 2);
    QCOMPARE(form->Timer->isActive(), timerOn);
    QCOMPARE(SelIndex, -1);
    QCOMPARE(SelPos, selPos);
}

void PickingTest::newSetKeepsTheSelectionWithinTheSet_data()
{
    QTest::addColumn<int>("selIndex");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("expected");
    QTest::newRow("10 in a set of 5") << 10 << 5 << 4;
    QTest::newRow("5 in a set of 5") << 5 << 5 << 4;
    QTest::newRow("4 in a set of 5") << 4 << 5 << 4;
    QTest::newRow("nothing picked") << -1 << 5 << -1;
}

void PickingTest::newSetKeepsTheSelectionWithinTheSet()
{
    QFETCH(int, selIndex);
    QFETCH(int, count);
    QFETCH(int, expected);
    SelIndex = selIndex;
    form->NewPositions(count);
    QCOMPARE(SelIndex, expected);
    // Nothing picked: the marker stands on the picture's bottom-left pixel (0, 799).
    QCOMPARE(SelPos, form->PictureToControl(Positions[SelIndex].X, Positions[SelIndex].Y));
    if (expected == -1)
        QCOMPARE(SelPos, (TPoint{0, 765}));
}

void PickingTest::selectionFollowsThePictureWhenTheWindowIsResized()
{
    LoadPositions(*form, ThreePositions);
    form->ImgMouseDown(Qt::LeftButton, Qt::NoModifier, 550, 399);
    QCOMPARE(SelIndex, 1);
    QCOMPARE(SelPos, (TPoint{550, 33 + 200 * 733 / 800}));

    QVERIFY(ShowFormAt(*form, LargestWindow));

    QCOMPARE(SelIndex, 1);
    QCOMPARE(SelPos, (TPoint{ShownLeft + 600, ShownTop + 200}));
    QCOMPARE(Positions[1].X, 600);
}

QTEST_MAIN(PickingTest)
#include "test_picking.moc"
