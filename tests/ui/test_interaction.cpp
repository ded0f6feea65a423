// The window used with the keyboard and the mouse beyond single clicks: the
// demonstration's keys, editing the set on the picture, and file dialogs that never
// open twice. Real key and mouse events, offscreen.
#include "uitest.h"

#include <QFileInfo>
#include <QMimeData>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// Runs an action after every paint of a widget.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget *widget, std::function<void()> onPaint)
        : widget_(widget), onPaint_(std::move(onPaint))
    {
        widget_->installEventFilter(this);
    }
    ~PaintWatch() override { widget_->removeEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint) {
            widget_->removeEventFilter(this);
            QCoreApplication::sendEvent(widget_, event);
            widget_->installEventFilter(this);
            onPaint_();
            return true;
        }
        return false;
    }

private:
    QWidget *widget_;
    std::function<void()> onPaint_;
};

// Chooses the demonstration's speed as the user does: + or - pressed that many times in
// a first demonstration, which Escape then stops; the test services forget its pauses.
void chooseSpeed(TestWindow &w, Qt::Key key, int presses)
{
    w.services->onPause = [&](int) {
        for (int i = 0; i < presses; ++i)
            QTest::keyClick(w.ui.searchButton, key);
        QTest::keyClick(w.ui.searchButton, Qt::Key_Escape);
    };
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    w.services->ctrlForEvent = false;
    w.services->onPause = nullptr;
    w.services->pauses.clear();
    w.services->pausesLeft.clear();
}

} // namespace

class InteractionTest : public QObject {
    Q_OBJECT

private slots:
    // The settings of this program's tests stay apart from the user's.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { QVERIFY(openOverThreePositions(w)); }
    void cleanup() { w = TestWindow{}; }

    // Space, the arrows, + and - and Escape during a demonstration, sent to the focused
    // button as a user types them.
    void demonstrationKeys()
    {
        const Session &s = w.session();
        QWidget *focus = w.ui.searchButton;
        QStringList captions;
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() != 2)
                return;
            // Pressed during the 2nd pause: the demonstration holds at once, with the 2nd
            // rectangle on screen.
            QTest::keyClick(focus, Qt::Key_Space);
            QVERIFY(s.player().paused());
        };
        w.services->onWaits = {
            [&] {
                QTest::keyClick(focus, Qt::Key_Left);
                QVERIFY(s.player().reviewing());
                QCOMPARE(s.shownStep().rect, (Rect{0, 0, 300, 799}));
                captions << demonstrationCaption(s);
            },
            [&] {
                QTest::keyClick(focus, Qt::Key_Right);
                QVERIFY(!s.player().reviewing());
                QTest::keyClick(focus, Qt::Key_Plus);
                QTest::keyClick(focus, Qt::Key_Plus, Qt::KeypadModifier);
                captions << demonstrationCaption(s);
                QTest::keyClick(focus, Qt::Key_Minus);
                QTest::keyClick(focus, Qt::Key_Space); // resume
                QVERIFY(!s.player().paused());
            },
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);

        // the 1st rectangle took 1 step, the 2nd 2
        QCOMPARE(captions, (QStringList{QStringLiteral("pause · itération 1"),
                                        QStringLiteral("pause · itération 2 · ×4")}));
        // 250 twice, then x2 for the other 6 of the 8 rectangles
        QCOMPARE(w.services->pauses, (QList<int>{250, 250, 125, 125, 125, 125, 125, 125}));
        QCOMPARE(w.status(), QStringLiteral("13 itérations"));
        QCOMPARE(s.best(), ThreePositionsBest);
        QVERIFY2(w.services->onWaits.isEmpty(), "every scripted wait ran");
    }

    // A presentation remote's Page Up and Page Down step back and forward as the arrows.
    void pageKeysStepAsTheArrows()
    {
        const Session &s = w.session();
        QWidget *focus = w.ui.searchButton;
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() == 2)
                QTest::keyClick(focus, Qt::Key_Space);
        };
        w.services->onWaits = {
            [&] {
                QTest::keyClick(focus, Qt::Key_PageUp);
                QVERIFY(s.player().reviewing());
                QCOMPARE(s.shownStep().rect, (Rect{0, 0, 300, 799}));
                QTest::keyClick(focus, Qt::Key_PageDown);
                QVERIFY(!s.player().reviewing());
                QCOMPARE(s.shownStep().rect, (Rect{0, 0, 600, 400}));
                QTest::keyClick(focus, Qt::Key_Escape);
            },
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QVERIFY2(w.services->onWaits.isEmpty(), "the scripted wait ran");
        QCOMPARE(s.mode(), Mode::Result);
    }

    // F5 and Ctrl+Alt+C start the demonstration from the keyboard or a remote; Shift+F5
    // too when none runs.
    void keysStartTheDemonstration_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers();
        QTest::newRow("Shift+F5") << int(Qt::Key_F5) << Qt::KeyboardModifiers(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Alt+C")
            << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::AltModifier);
    }
    void keysStartTheDemonstration()
    {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        w.ui.countSpin->setFocus();
        QTest::keyClick(w.window.get(), static_cast<Qt::Key>(key), modifiers);
        QCOMPARE(w.services->pauses.size(), 8);
        QCOMPARE(w.status(), QStringLiteral("13 itérations"));
        QCOMPARE(w.session().best(), ThreePositionsBest);
        QVERIFY(w.session().endedDemonstrationShown());
    }

    // Shift+F5 during a demonstration stops it and, once it has unwound, starts another
    // from the first rectangle, at the speed chosen; "." pauses and resumes as Space.
    void shiftF5RestartsTheDemonstration()
    {
        const Session &s = w.session();
        bool pausedByPeriod = false;
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() == 2) {
                QTest::keyClick(w.ui.searchButton, Qt::Key_Plus);
                QTest::keyClick(w.ui.searchButton, Qt::Key_Period);
                pausedByPeriod = s.player().paused();
                QTest::keyClick(w.ui.searchButton, Qt::Key_Period);
                QTest::keyClick(w.window.get(), Qt::Key_F5, Qt::ShiftModifier);
            }
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QVERIFY(pausedByPeriod);
        QVERIFY(!s.player().paused());
        // The first one stopped after its 2nd rectangle; the new one starts once it unwound.
        QCOMPARE(w.services->pauses.size(), 2);
        QTRY_COMPARE(w.services->pauses.size(), 2 + 8);
        QCOMPARE(w.services->pauses.mid(2), QList<int>(8, 125));
        QCOMPARE(w.status(), QStringLiteral("13 itérations"));
        QCOMPARE(s.best(), ThreePositionsBest);
        QVERIFY(!s.demonstrationRunning());
    }

    void escapeStopsAndFieldsKeepTheirKeys()
    {
        const Session &s = w.session();
        chooseSpeed(w, Qt::Key_Plus, 1); // the speed chosen before stays
        w.ui.minHeightSpin->setFocus();
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() != 1)
                return;
            // The focused field takes its arrows and signs: no step, no speed.
            QTest::keyClick(w.ui.minHeightSpin, Qt::Key_Left);
            QTest::keyClick(w.ui.minHeightSpin, Qt::Key_Minus);
            QVERIFY(!s.player().paused());
            QCOMPARE(s.player().speed(), 1);
            QTest::keyClick(w.ui.minHeightSpin, Qt::Key_Escape);
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        // stopped in the pause after the first rectangle: one step counted
        QCOMPARE(w.status(), QStringLiteral("1 itérations (interrompue)"));
        QCOMPARE(s.mode(), Mode::Result);
        QCOMPARE(w.services->pauses, (QList<int>{125}));
    }

    // A pause at x1/4 (1 s) keeps the window alive: a resize is painted at the new size
    // and Space pauses, both while the pause still runs; the demonstration then holds on
    // the rectangle shown.
    void pauseKeepsTheWindowAlive()
    {
        const Session &s = w.session();
        chooseSpeed(w, Qt::Key_Minus, 2);
        w.services->realPauses = true;
        QSize painted;
        PaintWatch watch(w.ui.pictureView, [&] { painted = w.ui.pictureView->size(); });
        const QSize smaller = LargestWindow - QSize(120, 90);
        bool checked = false;
        w.services->onPause = [&](int milliseconds) {
            if (w.services->pauses.size() != 1)
                return;
            QCOMPARE(milliseconds, 1000);
            QTimer::singleShot(50, w.window.get(), [&] { w.window->resize(smaller); });
            QTimer::singleShot(150, w.window.get(), [&] {
                QCOMPARE(painted, w.ui.pictureView->size());
                QVERIFY(painted != QSize());
                QTest::keyClick(w.ui.searchButton, Qt::Key_Space);
                QVERIFY(s.player().paused());
                QCOMPARE(demonstrationCaption(s), QStringLiteral("pause · itération 1 · ×¼"));
                checked = w.services->pausesLeft.isEmpty(); // still inside the first pause
            });
        };
        w.services->onWaits = {[&] { QTest::keyClick(w.ui.searchButton, Qt::Key_Escape); }};
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QVERIFY(checked);
        QCOMPARE(w.window->size(), smaller);
        QCOMPARE(w.services->pauses.size(), 1);
        QVERIFY(w.services->pausesLeft.value(0) > 0);
        QCOMPARE(w.status(), QStringLiteral("1 itérations (interrompue)"));
    }

    // A click during a pause ends it: the next rectangle is shown, then the click is
    // handled, as it was when the pause handled no events.
    void clickDuringAPauseWaitsForTheNextStep()
    {
        const Session &s = w.session();
        chooseSpeed(w, Qt::Key_Minus, 2);
        w.services->realPauses = true;
        QList<Mode> modesAtRepaint;
        PaintWatch watch(w.ui.pictureView, [&] { modesAtRepaint << s.mode(); });
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() != 1)
                return;
            QTimer::singleShot(50, w.window.get(), [&] {
                modesAtRepaint.clear();
                QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                                  pictureToViewPoint(w, 602, 203));
                // held back: nothing picked yet, still the demonstration
                QCOMPARE(s.mode(), Mode::Demo);
            });
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QCOMPARE(w.services->pauses.size(), 1);
        QVERIFY(w.services->pausesLeft.value(0) > 0);
        // the 2nd rectangle was painted in the demonstration before the click stopped it
        QVERIFY(!modesAtRepaint.isEmpty());
        QCOMPARE(modesAtRepaint.first(), Mode::Demo);
        QCOMPARE(w.status(), QStringLiteral("2 itérations (interrompue)"));
        QCOMPARE(s.mode(), Mode::Result);
        QCOMPARE(s.selectedIndex(), 1);
    }

    // Outside a demonstration Space presses the focused button, as usual.
    void spaceOutsideADemonstrationPressesTheButton()
    {
        w.ui.searchButton->setFocus();
        QTest::keyClick(w.ui.searchButton, Qt::Key_Space);
        QCOMPARE(w.session().mode(), Mode::Result);
        QVERIFY(!w.session().player().paused());
    }

    void plainClickOnlyPicks()
    {
        const std::vector<Position> before = positionsOf(w.session());
        QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                          pictureToViewPoint(w, 602, 203));
        QCOMPARE(w.session().selectedIndex(), 1);
        QCOMPARE(positionsOf(w.session()), before);
        // a press and release within the drag distance moves nothing either
        QTest::mousePress(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                          pictureToViewPoint(w, 602, 203));
        QTest::mouseMove(w.ui.pictureView, pictureToViewPoint(w, 603, 204));
        QTest::mouseRelease(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                            pictureToViewPoint(w, 603, 204));
        QCOMPARE(positionsOf(w.session()), before);
    }

    void editGesturesWithUndoAndRedo()
    {
        const Session &s = w.session();
        const std::vector<Position> start = positionsOf(s);

        // drag (600, 200) to (100, 700)
        QTest::mousePress(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                          pictureToViewPoint(w, 600, 200));
        QTest::mouseMove(w.ui.pictureView, pictureToViewPoint(w, 400, 500));
        QTest::mouseMove(w.ui.pictureView, pictureToViewPoint(w, 100, 700));
        QTest::mouseRelease(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                            pictureToViewPoint(w, 100, 700));
        const std::vector<Position> moved{{100, 700, 1}, {300, 400, 0}, {900, 600, 2}};
        QCOMPARE(positionsOf(s), moved);
        QCOMPARE(s.selectedIndex(), 0);
        QCOMPARE(w.ui.countSpin->value(), 3);

        // double-click adds number 3 there and picks it
        QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                           pictureToViewPoint(w, 1000, 50));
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

        // a new set, another count and an opened file can be undone too: each brings
        // back the set before it with its count, and redone the set it made
        const std::vector<Position> edited = positionsOf(s);
        QVERIFY(w.window->isWindowModified());
        // Replacing the edited set asks first: "Annuler" keeps it, "Ne pas enregistrer"
        // replaces it.
        const auto answerWith = [](QMessageBox::StandardButton button) {
            QTimer::singleShot(0, [button] {
                auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
                QVERIFY(box != nullptr);
                QTest::mouseClick(box->button(button), Qt::LeftButton);
            });
        };
        answerWith(QMessageBox::Cancel);
        QTest::mouseClick(w.ui.newButton, Qt::LeftButton);
        QCOMPARE(positionsOf(s), edited);
        answerWith(QMessageBox::Discard);
        QTest::mouseClick(w.ui.newButton, Qt::LeftButton);
        QVERIFY2(!w.window->isWindowModified(), "a new random set has nothing to lose");
        // The window takes its keys again once the question has gone, as after a click in it.
        w.window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        const std::vector<Position> fresh = positionsOf(s);
        w.ui.countSpin->setValue(7);
        QCOMPARE(s.count(), 7);
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(positionsOf(s), fresh);
        QCOMPARE(w.ui.countSpin->value(), 4);
        QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(positionsOf(s), edited);
        QCOMPARE(w.ui.countSpin->value(), 4);
        QVERIFY2(w.window->isWindowModified(), "the edited set is back, still unsaved");
        QTest::keyClick(w.window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(positionsOf(s), fresh);
        QTest::keyClick(w.window.get(), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(s.count(), 7);
        QCOMPARE(w.ui.countSpin->value(), 7);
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
