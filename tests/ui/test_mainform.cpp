// The window as it opens, its layout and size limits, what its buttons, numeric fields,
// timer and closing do, and that two windows share nothing.

#include "sessionsteps.h"
#include "uitest.h"

#include <QApplication>
#include <QCloseEvent>
#include <QRegularExpression>

#include <initializer_list>

using namespace lacunex;
using namespace lacunex::test;

// Qt Test fixture for the main window: each slot gets a fresh TestWindow from init and loses it in
// cleanup, so no test sees another's session, timer, stub services or recorded dialogs.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsShowingTwentySortedPositions();
    void showingTheWindowPicksNothing();
    void startsWithItsTextsAndFieldSettings();
    void startsWithTheLayoutsPlacesAndLimits();
    void keepsWithinItsSizeLimits_data();
    void keepsWithinItsSizeLimits();
    void rightAnchoredControlsFollowTheBarsRightEdge();
    void tabGoesThroughTheBarInItsOrder();

    void timerStepWalksThroughThePositions_data();
    void timerStepWalksThroughThePositions();
    void timerRunsTheTimerStep();
    void newMakesANewSetAndSearchesWithCtrl_data();
    void newMakesANewSetAndSearchesWithCtrl();
    void searchFindsTheRectangleAndShowsItsTime();
    void searchAgainShowsTheSameRectangleWithoutNewPositions();
    void searchWithCtrlShowsTheDemonstration();
    void ctrlOfTheClickDecides_data();
    void ctrlOfTheClickDecides();
    void positionCountMakesANewSet_data();
    void positionCountMakesANewSet();
    void typedValueBelowTheLimitReachesTheSessionAsTheLimit_data();
    void typedValueBelowTheLimitReachesTheSessionAsTheLimit();
    void minimumHeightKeepsThePositionsAndClearsTheResult();
    void closeRequestStopsEverythingAndIsAccepted();
    void closingTheShownWindow();
    void twoWindowsShareNothing();

private:
    // The window under test with its controls, session and stub services; rebuilt before every
    // test function, including before every data row.
    TestWindow w;
};

void MainWindowTest::init()
{
    // Every later slot dereferences the control pointers in w.ui, so init stops the test at once
    // if any control was not found.
    w = makeWindow();
    QVERIFY(w.ui.found());
}

void MainWindowTest::cleanup()
{
    // Resetting w to an empty TestWindow keeps the window from living on into the next test
    // function.
    w = {};
}

// Start-up state: positions mode with 20 points, the walk timer running every 250 ms from index 0,
// an empty status line, no selection, the marker parked off the picture and no best rectangle.
void MainWindowTest::startsShowingTwentySortedPositions()
{
    const Session &session = w.session();
    QCOMPARE(session.mode(), Mode::Positions);
    QCOMPARE(session.count(), 20);
    QVERIFY(w.ui.walkTimer->isActive());
    QCOMPARE(w.ui.walkTimer->interval(), 250);
    QCOMPARE(session.walkIndex(), 0);
    QCOMPARE(w.window->statusText(), QString());
    QCOMPARE(session.selectedIndex(), -1);
    QCOMPARE(w.view().marker(), (Point{-16, -16}));
    QCOMPARE(session.best(), BestRect{});

    // Each point must lie inside the picture, carry a number below 20 that no other point has, and
    // follow its predecessor in x order, then y order.
    const PointSet &points = session.points();
    std::vector<bool> numberSeen(20, false);
    for (int i = 0; i < points.count(); ++i) {
        const Position &p = points[i];
        QVERIFY(p.x >= 0 && p.x < PictureWidth);
        QVERIFY(p.y >= 0 && p.y < PictureHeight);
        QVERIFY(p.number < 20);
        QVERIFY2(!numberSeen[p.number], "each number once");
        numberSeen[p.number] = true;
        if (i > 0) {
            const Position &q = points[i - 1];
            QVERIFY2(q.x < p.x || (q.x == p.x && q.y <= p.y), "sorted by x, then y");
        }
    }
    // Index -1 and index count are readable too and hold the picture's bottom-left (0, 799) and
    // bottom-right (1199, 799) corners, one entry on each side of the sorted positions.
    QCOMPARE(points[-1].x, 0);
    QCOMPARE(points[-1].y, 799);
    QCOMPARE(points[20].x, 1199);
    QCOMPARE(points[20].y, 799);
}

void MainWindowTest::showingTheWindowPicksNothing()
{
    // Start-up hides the selection marker at (-16, -16); opening the window at its layout
    // size is no resize of the picture area and must not bring the marker onto the
    // picture's bottom-left corner.
    QVERIFY(showWindow(*w.window));
    // 1100 x 800 is the picture area's layout size checked in startsWithTheLayoutsPlacesAndLimits,
    // so showing the window did not resize it.
    QCOMPARE(w.ui.pictureView->size(), QSize(1100, 800));
    QCOMPARE(w.session().selectedIndex(), -1);
    QCOMPARE(w.view().marker(), (Point{-16, -16}));
}

void MainWindowTest::startsWithItsTextsAndFieldSettings()
{
    const Controls &ui = w.ui;
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Lacunex[*]"));
    QVERIFY(!w.window->isWindowModified());
    QCOMPARE(ui.newButton->text(), QStringLiteral("&Nouveau"));
    QCOMPARE(ui.searchButton->text(), QStringLiteral("&Chercher"));
    QCOMPARE(ui.openButton->text(), QStringLiteral("&Ouvrir"));
    QCOMPARE(ui.saveButton->text(), QStringLiteral("&Sauvegarder"));
    // The labels "Nb de points" and "Hauteur mini" were found by their texts.

    const QStringList hint =
        ui.searchButton->toolTip().split(QRegularExpression(QStringLiteral("\r?\n")));
    // Splitting on an optional carriage return before each newline compares the tooltip as two
    // lines whatever line ending it uses.
    QCOMPARE(hint, (QStringList{QStringLiteral("Recherche de solution"),
                                QStringLiteral("+ CTRL => Mode DEMO")}));
    // Every other control says what it does too.
    for (QWidget *c :
         std::initializer_list<QWidget *>{ui.newButton, ui.openButton, ui.saveButton, ui.countSpin,
                                          ui.minHeightSpin, ui.pictureView})
        QVERIFY2(!c->toolTip().isEmpty(), qPrintable(c->objectName()));

    // The count field runs from 2 to 256 and the minimum height field from 4 to 255, both starting
    // at 20, and the session's minimum height starts equal to the field.
    QCOMPARE(ui.countSpin->minimum(), 2);
    QCOMPARE(ui.countSpin->maximum(), 256);
    QCOMPARE(ui.countSpin->value(), 20);
    QCOMPARE(ui.countSpin->singleStep(), 1);
    QCOMPARE(ui.minHeightSpin->minimum(), 4);
    QCOMPARE(ui.minHeightSpin->maximum(), 255);
    QCOMPARE(ui.minHeightSpin->value(), 20);
    QCOMPARE(ui.minHeightSpin->singleStep(), 1);
    QCOMPARE(w.session().minHeight(), 20);
    for (QSpinBox *spin : {ui.countSpin, ui.minHeightSpin}) {
        QCOMPARE(spin->alignment(), Qt::AlignCenter);
        // CorrectToNearestValue turns an out-of-range typed value into the nearest limit;
        // typedValueBelowTheLimitReachesTheSessionAsTheLimit depends on it.
        QCOMPARE(spin->correctionMode(), QAbstractSpinBox::CorrectToNearestValue);
    }
    // Buttons and fields write bold, 15 pixels high.
    for (QWidget *control :
         std::initializer_list<QWidget *>{ui.newButton, ui.searchButton, ui.openButton,
                                          ui.saveButton, ui.countSpin, ui.minHeightSpin}) {
        QVERIFY(control->font().bold());
        QCOMPARE(control->font().pixelSize(), 15);
    }

    // The file dialogs' titles and default suffixes, as the buttons ask for them.
    QTest::mouseClick(ui.openButton, Qt::LeftButton);
    QTest::mouseClick(ui.searchButton, Qt::LeftButton);
    QTest::mouseClick(ui.saveButton, Qt::LeftButton);
    const QList<FileDialogSettings> &dialogs = w.services->dialogs;
    // The search click between open and save asks for no dialog, so only two requests are
    // recorded, in click order: open first, save second.
    QCOMPARE(dialogs.size(), 2);
    QCOMPARE(dialogs[0].kind, FileDialogSettings::Kind::Open);
    QCOMPARE(dialogs[0].title, QStringLiteral("Ouvrir un fichier de positions"));
    QCOMPARE(dialogs[0].defaultSuffix, QStringLiteral(".csv"));
    QCOMPARE(dialogs[1].kind, FileDialogSettings::Kind::Save);
    QCOMPARE(dialogs[1].title, QStringLiteral("Enregistrer position et résultat"));
    // Unlike the open dialog's ".csv", the save dialog sets no default suffix.
    QCOMPARE(dialogs[1].defaultSuffix, QString());
}

void MainWindowTest::startsWithTheLayoutsPlacesAndLimits()
{
    const Controls &ui = w.ui;
    MainWindow *window = w.window.get();
    // 1108 = 4 + 1100 + 4 across; 870 = 4 + 800 + 4 + 58 + 4 down, picture area, bar and three
    // 4-pixel gaps.
    QCOMPARE(window->size(), QSize(1108, 870));
    QCOMPARE(window->pos(), QPoint(371, 250));
    QCOMPARE(window->minimumSize(), QSize(800, 600));
    QCOMPARE(ui.controlBar->height(), 58);
    // The largest height is the bar plus 820, here 878, the size the "largest" row of
    // keepsWithinItsSizeLimits asks for.
    QCOMPARE(window->maximumSize(), QSize(1220, ui.controlBar->height() + 820));

    QCOMPARE(ui.pictureView->parentWidget(), window);
    QCOMPARE(ui.controlBar->parentWidget(), window);
    QCOMPARE(ui.pictureView->geometry(), QRect(4, 4, 1100, 800));
    // The bar starts at y 808 = 4 + 800 + 4, right under the picture area and one gap below it.
    QCOMPARE(ui.controlBar->geometry(), QRect(4, 808, 1100, 58));

    for (QWidget *control : std::initializer_list<QWidget *>{
             ui.newButton, ui.searchButton, ui.openButton, ui.saveButton, ui.countSpin,
             ui.minHeightSpin, ui.countLabel, ui.minHeightLabel})
        QCOMPARE(control->parentWidget(), ui.controlBar);
    // Buttons are 134 x 40 at y 9; the left pair sit at 9 and 151 (9 + 134 + 8), the right pair at
    // 815 and 957, so the save button ends at 1091, 9 pixels from the bar's right edge at 1100.
    QCOMPARE(ui.newButton->geometry(), QRect(9, 9, 134, 40));
    QCOMPARE(ui.searchButton->geometry(), QRect(151, 9, 134, 40));
    QCOMPARE(ui.openButton->geometry(), QRect(815, 9, 134, 40));
    QCOMPARE(ui.saveButton->geometry(), QRect(957, 9, 134, 40));
    // The fields are 76 x 28 at y 21, so their bottoms at 49 line up with the buttons' 9 + 40.
    QCOMPARE(ui.countSpin->geometry(), QRect(308, 21, 76, 28));
    QCOMPARE(ui.minHeightSpin->geometry(), QRect(716, 21, 76, 28));
    // Labels may grow to their text; the left one keeps its left edge, the right-anchored
    // one its right edge.
    QCOMPARE(ui.countLabel->pos(), QPoint(312, 4));
    QVERIFY(ui.countLabel->width() >= 68);
    QCOMPARE(ui.minHeightLabel->y(), 4);
    // QRect::right() is the last pixel column, hence the + 1: the label's right edge is at 789, 70
    // pixels past 719.
    QCOMPARE(ui.minHeightLabel->geometry().right() + 1, 719 + 70);
    QVERIFY(ui.minHeightLabel->width() >= 70);
}

void MainWindowTest::keepsWithinItsSizeLimits_data()
{
    // Each row gives the size asked for and the size the window must take after its limits of 800
    // x 600 to 1220 x 878.
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("got");
    QTest::newRow("too large") << QSize(2000, 1500) << QSize(1220, 878);
    QTest::newRow("too small") << QSize(400, 300) << QSize(800, 600);
    QTest::newRow("largest") << QSize(1220, 878) << QSize(1220, 878);
    QTest::newRow("smallest") << QSize(800, 600) << QSize(800, 600);
    // 1000 is the narrowest width at which the bar keeps its single 58-pixel row.
    QTest::newRow("the narrowest with the status line between the fields")
        << QSize(1000, 750) << QSize(1000, 750);
    // Each side is limited on its own: the width drops to the maximum, the height rises to the
    // minimum.
    QTest::newRow("wide and low") << QSize(1500, 500) << QSize(1220, 600);
}

void MainWindowTest::keepsWithinItsSizeLimits()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, got);
    // The window is shown first so that the resize goes through the live layout.
    QVERIFY(showWindow(*w.window));
    w.window->resize(asked);
    // QTRY_COMPARE runs the event loop until the resize has been applied or the timeout ends.
    QTRY_COMPARE(w.window->size(), got);
    // The picture area and the bar fill the window, 4 pixels from each edge and apart;
    // narrower than 1000 pixels the bar gives the status line a row under the controls.
    const int bar = got.width() >= 1000 ? 58 : 94;
    // For 800 x 600: bar 94, picture area 792 x 494 at (4, 4) and bar at y 502 = 600 - 4 - 94.
    QTRY_COMPARE(w.ui.pictureView->geometry(),
                 QRect(4, 4, got.width() - 8, got.height() - 12 - bar));
    QCOMPARE(w.ui.controlBar->geometry(), QRect(4, got.height() - 4 - bar, got.width() - 8, bar));
    // No control covers another, and a long status line stays clear of them all.
    const QList<QWidget *> controls{w.ui.newButton,  w.ui.searchButton,  w.ui.countSpin,
                                    w.ui.countLabel, w.ui.minHeightSpin, w.ui.minHeightLabel,
                                    w.ui.openButton, w.ui.saveButton};
    for (qsizetype i = 0; i < controls.size(); ++i) {
        // Every control must lie wholly inside the bar, and each pair must not overlap; the
        // failure message names both controls.
        QVERIFY(w.ui.controlBar->rect().contains(controls[i]->geometry()));
        for (qsizetype j = i + 1; j < controls.size(); ++j)
            QVERIFY2(!controls[i]->geometry().intersects(controls[j]->geometry()),
                     qPrintable(controls[i]->objectName() + controls[j]->objectName()));
    }
    // With the taller bar, each control still ends above y 58, leaving the added row to the status
    // line.
    if (bar > 58) {
        for (QWidget *control : controls)
            QVERIFY(control->geometry().bottom() < 58);
    }
}

void MainWindowTest::rightAnchoredControlsFollowTheBarsRightEdge()
{
    const Controls &ui = w.ui;
    // The distances are taken at the start-up size, before the window is shown at its largest.
    const int barRight = ui.controlBar->width();
    auto distanceToRight = [&](QWidget *control) { return barRight - control->x(); };
    const int openDistance = distanceToRight(ui.openButton);
    const int saveDistance = distanceToRight(ui.saveButton);
    const int minHeightDistance = distanceToRight(ui.minHeightSpin);
    // The label's right edge is measured, not its x, because its width can grow with its text.
    const int minHeightLabelDistance = barRight - (ui.minHeightLabel->geometry().right() + 1);

    QVERIFY(showWindowAt(*w.window, LargestWindow));
    // A 1212 x 808 picture area and a bar at y 816 = 4 + 808 + 4 are the layout of a 1220 x 878
    // window.
    QCOMPARE(ui.pictureView->geometry(), QRect(4, 4, 1212, 808));
    QCOMPARE(ui.controlBar->geometry(), QRect(4, 816, 1212, 58));

    const int newRight = ui.controlBar->width();
    QCOMPARE(newRight - ui.openButton->x(), openDistance);
    QCOMPARE(newRight - ui.saveButton->x(), saveDistance);
    QCOMPARE(newRight - ui.minHeightSpin->x(), minHeightDistance);
    QCOMPARE(newRight - (ui.minHeightLabel->geometry().right() + 1), minHeightLabelDistance);
    // The left-aligned ones stay where they were.
    QCOMPARE(ui.newButton->pos(), QPoint(9, 9));
    QCOMPARE(ui.searchButton->pos(), QPoint(151, 9));
    QCOMPARE(ui.countSpin->pos(), QPoint(308, 21));
    QCOMPARE(ui.countLabel->pos(), QPoint(312, 4));
}

void MainWindowTest::tabGoesThroughTheBarInItsOrder()
{
    QVERIFY(showWindow(*w.window));
    // The window must be active before setFocus and Tab can move the application's focus.
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    w.ui.searchButton->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.ui.searchButton);
    // The Tab order from the search button is new, save, open, count, minimum height, which is not
    // the left-to-right placement of the bar.
    const QList<QWidget *> order{w.ui.newButton, w.ui.saveButton, w.ui.openButton, w.ui.countSpin,
                                 w.ui.minHeightSpin};
    for (QWidget *next : order) {
        // Each Tab goes to whichever widget holds focus now, so the loop follows the chain one
        // step at a time.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void MainWindowTest::timerStepWalksThroughThePositions_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("20 positions") << 20;
    QTest::newRow("one position") << 1;
    QTest::newRow("two positions") << 2;
}

void MainWindowTest::timerStepWalksThroughThePositions()
{
    QFETCH(int, count);
    Session &session = w.session();
    // A single position is loaded directly; the other counts go through
    // SessionSteps::newPositions.
    if (count == 1)
        QVERIFY(session.load(std::vector<Position>{{600, 400, 0}}));
    else
        SessionSteps::newPositions(session, count);
    QCOMPARE(session.walkIndex(), 0);
    QList<int> seen;
    // count + 1 ticks wrap once: for 2 positions the walk index reads 1, 0, 1, and for a single
    // position it stays 0, 0.
    for (int i = 0; i <= count; ++i) {
        session.tick();
        seen << session.walkIndex();
    }
    QList<int> expected;
    for (int i = 1; i <= count; ++i)
        expected << i % count;
    expected << 1 % count;
    QCOMPARE(seen, expected);
}

void MainWindowTest::timerRunsTheTimerStep()
{
    // The first tick comes from the event loop 250 ms after the timer started.
    QTRY_COMPARE_WITH_TIMEOUT(w.session().walkIndex(), 1, 2000);
}

void MainWindowTest::newMakesANewSetAndSearchesWithCtrl_data()
{
    QTest::addColumn<bool>("ctrl");
    QTest::newRow("plain") << false;
    QTest::newRow("with Ctrl") << true;
}

void MainWindowTest::newMakesANewSetAndSearchesWithCtrl()
{
    QFETCH(bool, ctrl);
    Session &session = w.session();
    QVERIFY(session.load(ThreePositions));
    {
        // The field can show another count than the set's, as after loading a single
        // position; "Nouveau" keeps the set's.
        const QSignalBlocker quiet(w.ui.countSpin);
        // The blocker keeps setValue from emitting valueChanged, so the field shows 7 without
        // making a new set, while the session still holds 3 positions.
        w.ui.countSpin->setValue(7);
    }
    // A plain search, called on the session directly, leaves a result and a status line to compare
    // against.
    session.search(false);
    QCOMPARE(session.mode(), Mode::Result);
    const QString status = w.window->statusText();
    // Walking to 2 makes a reset of the walk index to 0 visible afterwards.
    walk(session, 2);
    QCOMPARE(session.walkIndex(), 2);
    // The stub answers the window's question whether the click came with Ctrl.
    w.services->ctrlForEvent = ctrl;

    w.ui.newButton->click();

    // The new set takes the set's count of 3, not the field's 7; index 3 is the right-corner
    // entry, at x 1199.
    QCOMPARE(session.count(), 3);
    QCOMPARE(session.points()[3].x, 1199);
    for (int i = 0; i < 3; ++i)
        QVERIFY(session.points()[i].number < 3);
    if (ctrl) {
        QCOMPARE(session.mode(), Mode::Result);
        // With Ctrl, Nouveau also runs a timed search, so a rectangle is found and the status ends
        // in " ms".
        QVERIFY(session.best().area > 0);
        QVERIFY2(w.window->statusText().endsWith(QStringLiteral(" ms")),
                 qPrintable(w.window->statusText()));
        QVERIFY(w.ui.walkTimer->isActive());
    } else {
        QCOMPARE(session.mode(), Mode::Positions);
        QCOMPARE(session.walkIndex(), 0);
        QCOMPARE(session.best(), BestRect{});
        QCOMPARE(w.window->statusText(), status); // only the searches write the status line
        QVERIFY(w.ui.walkTimer->isActive());
    }
}

void MainWindowTest::searchFindsTheRectangleAndShowsItsTime()
{
    Session &session = w.session();
    QVERIFY(session.load(ThreePositions));
    w.ui.searchButton->click();
    QCOMPARE(session.mode(), Mode::Result);
    QVERIFY(w.ui.walkTimer->isActive());
    QCOMPARE(session.best(), ThreePositionsBest);
    // The status must be a whole number of milliseconds without leading zeros, such as "0 ms" or
    // "12 ms", never "012 ms".
    QVERIFY2(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*) ms$"))
                 .match(w.window->statusText())
                 .hasMatch(),
             qPrintable(w.window->statusText()));
}

void MainWindowTest::searchAgainShowsTheSameRectangleWithoutNewPositions()
{
    Session &session = w.session();
    // The search runs on the 20 positions made at start-up.
    w.ui.searchButton->click();
    const BestRect first = session.best();
    QVERIFY(first.area > 0);
    // Preparing the positions again would restart the highlight at 0.
    walk(session, 5);
    QCOMPARE(session.walkIndex(), 5);
    w.ui.searchButton->click();
    QCOMPARE(session.mode(), Mode::Result);
    // A second search gives the same rectangle and leaves the walk index at 5.
    QCOMPARE(session.best(), first);
    QCOMPARE(session.walkIndex(), 5);
}

void MainWindowTest::searchWithCtrlShowsTheDemonstration()
{
    Session &session = w.session();
    QVERIFY(session.load(ThreePositions));
    w.services->ctrlForEvent = true;

    w.ui.searchButton->click();
    QCOMPARE(session.mode(), Mode::Result);
    QVERIFY(w.ui.walkTimer->isActive());
    // The demonstration reports its 13 iterations instead of a time and pauses 8 times, each 250
    // ms when Ctrl is not held during the pauses.
    QCOMPARE(w.window->statusText(), QStringLiteral("13 itérations"));
    QCOMPARE(session.best(), ThreePositionsBest);
    QCOMPARE(w.services->pauses, QList<int>(8, 250));

    // Ctrl held during the pauses makes them last a second.
    w.services->pauses.clear();
    // ctrlNow is the Ctrl state read during the pauses, separate from ctrlForEvent, which is read
    // for the click.
    w.services->ctrlNow = true;
    w.ui.searchButton->click();
    QCOMPARE(w.services->pauses, QList<int>(8, 1000));
}

void MainWindowTest::ctrlOfTheClickDecides_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("statusPattern");
    // Each row names the button by object name, whether Ctrl comes with the click, and a pattern
    // for the status line; a plain Nouveau on a fresh window leaves the status empty.
    QTest::newRow("Nouveau") << "newButton" << false << "^$";
    QTest::newRow("Ctrl+Nouveau") << "newButton" << true << "^[0-9]+ ms$";
    QTest::newRow("Chercher") << "searchButton" << false << "^[0-9]+ ms$";
    QTest::newRow("Ctrl+Chercher") << "searchButton" << true << "^[0-9]+ itérations$";
}

void MainWindowTest::ctrlOfTheClickDecides()
{
    QFETCH(QString, button);
    QFETCH(bool, ctrl);
    QFETCH(QString, statusPattern);
    // The window's own way of reading Ctrl: the modifiers that come with the click.
    w.services->ctrlForEvent.reset();
    QVERIFY(w.session().load(ThreePositions));
    QVERIFY(showWindow(*w.window));

    // The button is found by object name so that the same test body serves both buttons.
    auto *clicked = w.window->findChild<ImageButton *>(button);
    QVERIFY(clicked != nullptr);
    // Ctrl travels only as the click's keyboard modifier, since ctrlForEvent was reset above.
    QTest::mouseClick(clicked, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier);

    // Only a plain Nouveau stays in positions mode; the other three rows end with a result.
    QCOMPARE(w.session().mode(),
             button == QLatin1String("newButton") && !ctrl ? Mode::Positions : Mode::Result);
    QVERIFY2(QRegularExpression(statusPattern).match(w.window->statusText()).hasMatch(),
             qPrintable(w.window->statusText()));
    // Leave no Ctrl behind for the next test.
    QTest::mouseClick(w.ui.countLabel, Qt::LeftButton);
}

void MainWindowTest::positionCountMakesANewSet_data()
{
    QTest::addColumn<Mode>("startMode");
    QTest::addColumn<int>("value");
    // From the start-up count of 20, a step up to 21; the other rows are the field's limits 2 and
    // 256, reached from a result.
    QTest::newRow("one step up, from the positions") << Mode::Positions << 21;
    QTest::newRow("smallest, from a result") << Mode::Result << 2;
    QTest::newRow("largest, from a result") << Mode::Result << 256;
}

void MainWindowTest::positionCountMakesANewSet()
{
    QFETCH(Mode, startMode);
    QFETCH(int, value);
    Session &session = w.session();
    if (startMode == Mode::Result)
        w.ui.searchButton->click();
    QCOMPARE(session.mode(), startMode);
    // Walking to 3 makes the reset of the walk index to 0 visible.
    walk(session, 3);

    // setValue emits valueChanged, which makes a new set of the new size and drops any result.
    w.ui.countSpin->setValue(value);

    QCOMPARE(session.count(), value);
    QCOMPARE(session.mode(), Mode::Positions);
    QCOMPARE(session.walkIndex(), 0);
    QCOMPARE(session.best(), BestRect{});
    const PointSet &points = session.points();
    // The entry at index value is the bottom-right corner (1199, 799).
    QCOMPARE(points[value].x, 1199);
    QCOMPARE(points[value].y, 799);
    // One flag per number from 0 to value - 1 proves each number appears exactly once.
    std::vector<bool> numberSeen(static_cast<std::size_t>(value), false);
    for (int i = 0; i < value; ++i) {
        const std::size_t number = points[i].number;
        QVERIFY(number < numberSeen.size() && !numberSeen[number]);
        numberSeen[number] = true;
        if (i > 0)
            QVERIFY(points[i - 1].x <= points[i].x);
    }
}

void MainWindowTest::typedValueBelowTheLimitReachesTheSessionAsTheLimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");
    QTest::newRow("Nb de points") << "countSpin" << 2;
    QTest::newRow("Hauteur mini") << "minHeightSpin" << 4;
}

void MainWindowTest::typedValueBelowTheLimitReachesTheSessionAsTheLimit()
{
    QFETCH(QString, field);
    QFETCH(int, limit);
    auto *spin = w.window->findChild<QSpinBox *>(field);
    QVERIFY(spin != nullptr);
    QVERIFY(showWindow(*w.window));
    spin->setFocus();
    spin->selectAll();
    // All text is selected and replaced with "1", below both fields' minimums; Return commits it,
    // and the correction mode turns it into the limit.
    QTest::keyClicks(spin, QStringLiteral("1"));
    QTest::keyClick(spin, Qt::Key_Return);

    QCOMPARE(spin->value(), limit);
    const Session &session = w.session();
    // The field's object name picks which session value must now equal the limit.
    QCOMPARE(field == QLatin1String("countSpin") ? session.count() : session.minHeight(), limit);
}

void MainWindowTest::minimumHeightKeepsThePositionsAndClearsTheResult()
{
    Session &session = w.session();
    QVERIFY(session.load(ThreePositions));
    w.ui.searchButton->click();
    QCOMPARE(session.mode(), Mode::Result);
    const QString status = w.window->statusText();

    // A new minimum height keeps the three positions, drops the result and leaves the last
    // search's status line as it was.
    w.ui.minHeightSpin->setValue(50);

    QCOMPARE(session.minHeight(), 50);
    QCOMPARE(session.mode(), Mode::Positions);
    QCOMPARE(session.best(), BestRect{});
    QCOMPARE(w.window->statusText(), status);
    // describe() prints the positions in the failure message.
    QVERIFY2(positionsOf(session) == ThreePositions, qPrintable(describe(positionsOf(session))));
    // The next search uses the new minimum height.
    w.ui.minHeightSpin->setValue(255);
    w.ui.searchButton->click();
    // The next search's rectangle is more than 255 high, so it used the new minimum.
    QVERIFY(session.best().height > 255);
}

void MainWindowTest::closeRequestStopsEverythingAndIsAccepted()
{
    w.ui.searchButton->click();
    QCOMPARE(w.session().mode(), Mode::Result);
    QCloseEvent event;
    // The event starts ignored, so isAccepted proves the window accepted it itself.
    event.ignore();
    QCoreApplication::sendEvent(w.window.get(), &event);
    QVERIFY(event.isAccepted());
    // After closing, the session is idle and the walk timer has stopped.
    QCOMPARE(w.session().mode(), Mode::Idle);
    QVERIFY(!w.ui.walkTimer->isActive());
}

void MainWindowTest::closingTheShownWindow()
{
    QVERIFY(showWindow(*w.window));
    // close() returns true only when the close event was accepted, and the window is then hidden.
    QVERIFY(w.window->close());
    QVERIFY(!w.window->isVisible());
    QCOMPARE(w.session().mode(), Mode::Idle);
    QVERIFY(!w.ui.walkTimer->isActive());
}

void MainWindowTest::twoWindowsShareNothing()
{
    // A second window built the same way, with its own session, controls and services.
    TestWindow other = makeWindow();
    QVERIFY(other.ui.found());
    QVERIFY(&other.session() != &w.session());
    QVERIFY(w.session().load(ThreePositions));
    const std::vector<Position> otherPositions = positionsOf(other.session());
    // The second window's count field keeps 20 after the first window loaded three positions.
    QCOMPARE(other.ui.countSpin->value(), 20);

    w.ui.searchButton->click();

    QCOMPARE(w.session().best(), ThreePositionsBest);
    QCOMPARE(other.session().mode(), Mode::Positions);
    QCOMPARE(other.session().best(), BestRect{});
    QCOMPARE(other.window->statusText(), QString());
    QVERIFY(other.ui.walkTimer->isActive());
    // The search in the first window changes neither the second's mode, result, status, timer nor
    // positions.
    QVERIFY(positionsOf(other.session()) == otherPositions);

    // The other way round: its own search, its own fields.
    other.ui.minHeightSpin->setValue(100);
    other.ui.searchButton->click();
    QCOMPARE(other.session().mode(), Mode::Result);
    QVERIFY(other.session().best().height > 100);
    // The second window's minimum height and search leave the first's minimum height, rectangle,
    // positions and count field untouched.
    QCOMPARE(w.session().minHeight(), 20);
    QCOMPARE(w.session().best(), ThreePositionsBest);
    QVERIFY(positionsOf(w.session()) == ThreePositions);
    // Loading the three positions set the first window's count field to 3.
    QCOMPARE(w.ui.countSpin->value(), 3);
}

// QTEST_MAIN supplies a main that creates the application object and runs every private slot in
// declaration order; the moc include is needed because Q_OBJECT is declared in this source file.
QTEST_MAIN(MainWindowTest)
#include "test_mainform.moc"
