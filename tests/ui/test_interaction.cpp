// The window used with the keyboard and the mouse beyond single clicks: the
// demonstration's keys, editing the set on the picture, and file dialogs that never
// open twice. Real key and mouse events, offscreen.
#include "uitest.h"

#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// The view point of a picture point.
QPoint at(const TestWindow &w, std::int32_t x, std::int32_t y)
{
    const Point p = w.view().pictureToView(x, y);
    return {p.x, p.y};
}

} // namespace

class InteractionTest : public QObject {
    Q_OBJECT

private slots:
    // The settings of this program's tests stay apart from the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        w = makeWindow();
        QVERIFY(w.ui.found());
        QVERIFY(showWindowAt(*w.window, LargestWindow));
        QVERIFY(w.session().load(ThreePositions));
        w.ui.searchButton->setFocus();
    }
    void cleanup() { w = TestWindow{}; }

    // Space, the arrows, + and - and Escape during a demonstration, sent to the focused
    // button as a user types them.
    void demonstrationKeys()
    {
        Session &s = w.session();
        QWidget *focus = w.ui.searchButton;
        QStringList captions;
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() != 2)
                return;
            // Pressed during the 2nd pause: the demonstration holds once the 3rd rectangle
            // is on screen, as a key queued during a pause is handled then.
            QTest::keyClick(focus, Qt::Key_Space);
            QVERIFY(s.paused());
        };
        w.services->onWaits = {
            [&] {
                QTest::keyClick(focus, Qt::Key_Left);
                QVERIFY(s.reviewing());
                QCOMPARE(s.shownStep().rect, (Rect{0, 0, 600, 400}));
                captions << demonstrationCaption(s);
            },
            [&] {
                QTest::keyClick(focus, Qt::Key_Right);
                QVERIFY(!s.reviewing());
                QTest::keyClick(focus, Qt::Key_Plus);
                QTest::keyClick(focus, Qt::Key_Plus, Qt::KeypadModifier);
                captions << demonstrationCaption(s);
                QTest::keyClick(focus, Qt::Key_Minus);
                QTest::keyClick(focus, Qt::Key_Space); // resume
                QVERIFY(!s.paused());
            },
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);

        // the 2nd rectangle took 2 steps, the 3rd 5
        QCOMPARE(captions, (QStringList{QStringLiteral("pause · étape 2"),
                                        QStringLiteral("pause · étape 5 · ×4")}));
        // 250 twice, then x2 for the other 6 of the 8 rectangles
        QCOMPARE(w.services->pauses, (QList<int>{250, 250, 125, 125, 125, 125, 125, 125}));
        QCOMPARE(w.window->statusText(), QStringLiteral("13 itérations"));
        QCOMPARE(s.best(), ThreePositionsBest);
        QVERIFY2(w.services->onWaits.isEmpty(), "every scripted wait ran");
    }

    void escapeStopsAndFieldsKeepTheirKeys()
    {
        Session &s = w.session();
        w.ui.minHeightSpin->setFocus();
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() != 1)
                return;
            // The focused field takes its arrows and signs: no step, no speed.
            QTest::keyClick(w.ui.minHeightSpin, Qt::Key_Left);
            QTest::keyClick(w.ui.minHeightSpin, Qt::Key_Minus);
            QVERIFY(!s.paused());
            QCOMPARE(s.speed(), 1);
            QTest::keyClick(w.ui.minHeightSpin, Qt::Key_Escape);
        };
        s.faster(); // the speed chosen before stays
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        // stopped in the pause after the first rectangle: one step counted
        QCOMPARE(w.window->statusText(), QStringLiteral("1 itérations"));
        QCOMPARE(s.mode(), Mode::Result);
        QCOMPARE(w.services->pauses, (QList<int>{125}));
    }

    // Outside a demonstration Space presses the focused button, as usual.
    void spaceOutsideADemonstrationPressesTheButton()
    {
        w.ui.searchButton->setFocus();
        QTest::keyClick(w.ui.searchButton, Qt::Key_Space);
        QCOMPARE(w.session().mode(), Mode::Result);
        QVERIFY(!w.session().paused());
    }

    void plainClickOnlyPicks()
    {
        const std::vector<Position> before = positionsOf(w.session());
        QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, at(w, 602, 203));
        QCOMPARE(w.session().selectedIndex(), 1);
        QCOMPARE(positionsOf(w.session()), before);
        // a press and release within the drag distance moves nothing either
        QTest::mousePress(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, at(w, 602, 203));
        QTest::mouseMove(w.ui.pictureView, at(w, 603, 204));
        QTest::mouseRelease(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, at(w, 603, 204));
        QCOMPARE(positionsOf(w.session()), before);
    }

    void editGesturesWithUndoAndRedo()
    {
        Session &s = w.session();
        const std::vector<Position> start = positionsOf(s);

        // drag (600, 200) to (100, 700)
        QTest::mousePress(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, at(w, 600, 200));
        QTest::mouseMove(w.ui.pictureView, at(w, 400, 500));
        QTest::mouseMove(w.ui.pictureView, at(w, 100, 700));
        QTest::mouseRelease(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, at(w, 100, 700));
        const std::vector<Position> moved{{100, 700, 1}, {300, 400, 0}, {900, 600, 2}};
        QCOMPARE(positionsOf(s), moved);
        QCOMPARE(s.selectedIndex(), 0);
        QCOMPARE(w.ui.countSpin->value(), 3);

        // double-click adds number 3 there and picks it
        QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, at(w, 1000, 50));
        QCOMPARE(s.count(), 4);
        QCOMPARE(s.points()[s.selectedIndex()], (Position{1000, 50, 3}));
        QCOMPARE(w.ui.countSpin->value(), 4);

        // Delete removes the picked one; with a field focused, Delete stays in the field
        // (at the end of its text, where Delete removes nothing)
        w.ui.countSpin->setFocus();
        QTest::keyClick(w.ui.countSpin, Qt::Key_End);
        QTest::keyClick(w.ui.countSpin, Qt::Key_Delete);
        QCOMPARE(s.count(), 4);
        QCOMPARE(w.ui.countSpin->text(), QStringLiteral("4"));
        w.ui.searchButton->setFocus();
        QTest::keyClick(w.ui.searchButton, Qt::Key_Delete);
        QCOMPARE(positionsOf(s), moved);
        QCOMPARE(s.selectedIndex(), -1);

        // Ctrl+Z three times back to the start, then Ctrl+Shift+Z and Ctrl+Y forward
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(s.count(), 4);
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(positionsOf(s), start);
        QCOMPARE(w.ui.countSpin->value(), 3);
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(positionsOf(s), moved);
        QTest::keyClick(w.window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(s.count(), 4);
        QCOMPARE(s.mode(), Mode::Positions);
        QCOMPARE(s.best(), BestRect{});

        // a new set ends the history
        QTest::mouseClick(w.ui.newButton, Qt::LeftButton);
        const std::vector<Position> fresh = positionsOf(s);
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(positionsOf(s), fresh);
    }

    // While one file dialog is open, the file buttons, their keys and a drop open no
    // second one and load nothing.
    void oneFileDialogAtATime()
    {
        QTemporaryDir folder;
        const QString file = writeFile(folder.path(), QStringLiteral("two.csv"), "5;5\r\n9;9\r\n");
        const std::vector<Position> before = positionsOf(w.session());
        w.services->chooser = [&](const FileDialogSettings &) -> std::optional<QString> {
            QTest::mouseClick(w.ui.openButton, Qt::LeftButton);
            QTest::keyClick(w.window.get(), Qt::Key_O, Qt::AltModifier);
            QMimeData data;
            data.setUrls({QUrl::fromLocalFile(file)});
            QDropEvent drop(QPointF(50, 50), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(w.window.get(), &drop);
            return std::nullopt; // cancelled
        };
        QTest::mouseClick(w.ui.openButton, Qt::LeftButton);
        QCOMPARE(w.services->dialogs.size(), 1);
        QCOMPARE(positionsOf(w.session()), before);

        // Closed again, the next click opens one.
        w.services->chooser = answer(file);
        QTest::mouseClick(w.ui.openButton, Qt::LeftButton);
        QCOMPARE(w.services->dialogs.size(), 2);
        QCOMPARE(w.session().count(), 2);
    }

    // Every file dialog starts in the folder of the file chosen last, also in a window
    // made later, as after a restart.
    void dialogsStartInTheFolderLastUsed()
    {
        QTemporaryDir folder;
        const QString file = writeFile(folder.path(), QStringLiteral("two.csv"), "5;5\r\n9;9\r\n");
        w.services->chooser = answer(file);
        QTest::mouseClick(w.ui.openButton, Qt::LeftButton);
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        w.services->chooser = {};
        QTest::mouseClick(w.ui.saveButton, Qt::LeftButton);
        QCOMPARE(w.services->dialogs.size(), 2);
        QCOMPARE(w.services->dialogs.last().folder, QFileInfo(file).absolutePath());

        TestWindow later = makeWindow();
        QTest::mouseClick(later.ui.openButton, Qt::LeftButton);
        QCOMPARE(later.services->dialogs.size(), 1);
        QCOMPARE(later.services->dialogs.last().folder, QFileInfo(file).absolutePath());
    }

private:
    TestWindow w;
};

QTEST_MAIN(InteractionTest)
#include "test_interaction.moc"
