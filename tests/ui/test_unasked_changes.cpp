// Nothing changes that the user did not ask for: Return in a field that keeps its value,
// undo typed in a field, values typed outside a field's range, a drag under way when the
// exercise starts or an undo comes, the exercise's end after an interrupted demonstration,
// undoing back to a saved set, and a file without positions opened during the exercise.

#include "uitest.h"

#include <QSettings>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// Ctrl with the event: a demonstration, run to its end or stopped at the given pause.
void demonstrate(TestWindow &w, int stopAtPause = 0)
{
    // The pause hook keeps w by reference and stopAtPause by value. Once w.services->pauses holds
    // exactly stopAtPause entries, it sends Escape to the search button, which stops the
    // demonstration at that pause. With the default of 0 the test never holds, so the
    // demonstration runs to its end.
    w.services->onPause = [&w, stopAtPause](int) {
        if (stopAtPause > 0 && w.services->pauses.size() == stopAtPause)
            QTest::keyClick(w.ui.searchButton, Qt::Key_Escape);
    };
    // Ctrl is taken as held only for this one click, so the click starts a demonstration rather
    // than a plain search.
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();
    // Both flags are reset after the click returns, so a later click in the same test runs an
    // ordinary search and no earlier hook sends Escape.
    w.services->ctrlForEvent = false;
    w.services->onPause = nullptr;
}

// Types text as a user would and commits it with Return. Selecting everything first makes the
// typed text replace the field's value instead of adding to it. For example, typing "20" into a
// field that already holds 20 leaves the value unchanged but still commits.
void typeInto(QSpinBox *spin, const QString &text)
{
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, text);
    QTest::keyClick(spin, Qt::Key_Return);
}

} // namespace

// Every test starts from a window opened over ThreePositions in init. Cleanup then replaces the
// window, so no state passes from one test to the next.
class UnaskedChangesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Switched on before the QSettings write below, so that locations taken from
        // QStandardPaths during the run point to its test directories.
        QStandardPaths::setTestModeEnabled(true);
        // F4 starts the short exercise: only where each rectangle stops on the right.
        QSettings().setValue(QStringLiteral("exercise/everyDecision"), false);
    }
    // If the window cannot be opened over the three positions, the test fails here, before any of
    // its own steps.
    void init() { QVERIFY(openOverThreePositions(w)); }
    // Assigning a default TestWindow drops the previous window and its session.
    void cleanup() { w = TestWindow{}; }

    void returnInAnUnchangedFieldChangesNothing();
    void undoKeysTypedInAFieldUndoTheSet();
    void typedValuesOutsideTheRangeAreBroughtIntoIt_data();
    void typedValuesOutsideTheRangeAreBroughtIntoIt();
    void theExerciseEndsADragUnderWay();
    void anUndoEndsADragUnderWay();
    void theExerciseEndsOnTheAnswer_data();
    void theExerciseEndsOnTheAnswer();
    void undoingBackToASavedSetAsksNothing();
    void duringTheExercisePageDownGoesOnAndEditsSayTheyWait();
    void aFileWithoutPositionsLeavesTheExerciseRunning();

private:
    // Shared by every test slot and rebuilt for each one by init and cleanup.
    TestWindow w;
};

void UnaskedChangesTest::returnInAnUnchangedFieldChangesNothing()
{
    const Session &s = w.session();
    // A finished demonstration leaves a result and recorded steps behind. A change to the set or
    // to the minimum height would be expected to drop them, so they show whether Return changed
    // anything.
    demonstrate(w);
    QVERIFY(s.endedDemonstrationShown());
    const QString status = w.status();

    // "Hauteur mini" unchanged: the result and the recorded steps stay.
    typeInto(w.ui.minHeightSpin, QStringLiteral("20"));
    QCOMPARE(s.mode(), Mode::Result);
    QVERIFY(s.endedDemonstrationShown());
    QCOMPARE(w.status(), status);

    // "Nb de points" unchanged over an opened set: the set stays, nothing is asked.
    MessageAnswer box;
    box.expectBox(w.window.get());
    // ThreePositions has three positions, so "3" is the field's current value.
    typeInto(w.ui.countSpin, QStringLiteral("3"));
    QCOMPARE(positionsOf(s), ThreePositions);
    QVERIFY(!box.shown);

    // Neither ends a running exercise.
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    // F4 starts the short exercise chosen in initTestCase. The two Returns that follow must not
    // stop it.
    QVERIFY(exerciseOf(*w.window).running());
    typeInto(w.ui.countSpin, QStringLiteral("3"));
    typeInto(w.ui.minHeightSpin, QStringLiteral("20"));
    QVERIFY(exerciseOf(*w.window).running());
    QCOMPARE(positionsOf(s), ThreePositions);
}

void UnaskedChangesTest::undoKeysTypedInAFieldUndoTheSet()
{
    const Session &s = w.session();
    // A double-click on an empty spot at (700, 500) adds a fourth position, which gives the set
    // one edit to undo.
    QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                       pictureToViewPoint(w, 700, 500));
    QCOMPARE(s.count(), 4);
    w.ui.countSpin->setFocus();
    // Focus is inside the spin box, yet Ctrl+Z still undoes the set's edit rather than the field's
    // text. The field then shows the restored count.
    QTest::keyClick(w.ui.countSpin, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(s), ThreePositions);
    QCOMPARE(w.ui.countSpin->text(), QStringLiteral("3"));
    // Both Ctrl+Shift+Z and, below, Ctrl+Y redo the edit.
    QTest::keyClick(w.ui.countSpin, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.count(), 4);
    w.ui.minHeightSpin->setFocus();
    QTest::keyClick(w.ui.minHeightSpin, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(s), ThreePositions);
    QTest::keyClick(w.ui.minHeightSpin, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(s.count(), 4);
}

// Each row gives the field's objectName, the typed text, the value expected after clamping and the
// expected status. An empty status means the status line must stay as it was. The ranges are 4 to
// 255 for the minimum height and 2 to 256 for the count.
void UnaskedChangesTest::typedValuesOutsideTheRangeAreBroughtIntoIt_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("status");
    QTest::newRow("Hauteur mini above")
        << "minHeightSpin"
        << "350" << 255 << "« Hauteur mini » va de 4 à 255 : 350 est devenu 255";
    QTest::newRow("Hauteur mini below")
        << "minHeightSpin"
        << "2" << 4 << "« Hauteur mini » va de 4 à 255 : 2 est devenu 4";
    QTest::newRow("Nb de points above")
        << "countSpin"
        << "300" << 256 << "« Nb de points » va de 2 à 256 : 300 est devenu 256";
    QTest::newRow("Hauteur mini inside") << "minHeightSpin"
                                         << "35" << 35 << "";
}

void UnaskedChangesTest::typedValuesOutsideTheRangeAreBroughtIntoIt()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, value);
    QFETCH(QString, status);
    // The field is looked up by its objectName. A wrong name gives null, and the QVERIFY then
    // stops the test.
    auto *spin = w.window->findChild<QSpinBox *>(field);
    QVERIFY(spin != nullptr);
    const QString before = w.status();

    typeInto(spin, typed);

    QCOMPARE(spin->value(), value);
    const Session &s = w.session();
    // The session has to hold the clamped value too, not only the field. The row's field name
    // picks count or minHeight.
    QCOMPARE(field == QLatin1String("countSpin") ? s.count() : s.minHeight(), value);
    QCOMPARE(w.status(), status.isEmpty() ? before : status);
}

void UnaskedChangesTest::theExerciseEndsADragUnderWay()
{
    const Session &s = w.session();
    // The press lands on the position at (600, 200), and the move carries it to (400, 500) before
    // F4 is pressed.
    QTest::mousePress(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                      pictureToViewPoint(w, 600, 200));
    QTest::mouseMove(w.ui.pictureView, pictureToViewPoint(w, 400, 500));
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    QVERIFY(exerciseOf(*w.window).running());
    // The exercise asks about the set as drawn; the rest of the drag moves nothing.
    const std::vector<Position> drawn{{300, 400, 0}, {400, 500, 1}, {900, 600, 2}};
    QCOMPARE(positionsOf(s), drawn);
    QTest::mouseMove(w.ui.pictureView, pictureToViewPoint(w, 100, 700));
    QTest::mouseRelease(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                        pictureToViewPoint(w, 100, 700));
    QCOMPARE(positionsOf(s), drawn);
    const PointSet &asked = exerciseOf(*w.window).exercise()->points();
    // The exercise's points are compared with the session's, index by index, so the exercise asks
    // about the set as drawn.
    for (std::int32_t i = 0; i < s.count(); ++i)
        QCOMPARE(asked[i], s.points()[i]);

    // The part of the drag made before is one edit, undone after the exercise.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    // Once the exercise ends, the moved position counts as an unsaved edit. One Ctrl+Z restores
    // ThreePositions and clears the modified flag.
    QVERIFY(w.window->isWindowModified());
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(s), ThreePositions);
    QVERIFY(!w.window->isWindowModified());
}

void UnaskedChangesTest::anUndoEndsADragUnderWay()
{
    const Session &s = w.session();
    QTest::mousePress(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                      pictureToViewPoint(w, 600, 200));
    QTest::mouseMove(w.ui.pictureView, pictureToViewPoint(w, 400, 500));
    // The undo comes in the middle of the drag, and the later move and release must not move the
    // position again.
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(s), ThreePositions);
    QTest::mouseMove(w.ui.pictureView, pictureToViewPoint(w, 100, 700));
    QTest::mouseRelease(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                        pictureToViewPoint(w, 100, 700));
    QCOMPARE(positionsOf(s), ThreePositions);
    // The history holds the drag's part as one edit: redone, then undone again.
    QTest::keyClick(w.window.get(), Qt::Key_Y, Qt::ControlModifier);
    const std::vector<Position> dragged{{300, 400, 0}, {400, 500, 1}, {900, 600, 2}};
    QCOMPARE(positionsOf(s), dragged);
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(s), ThreePositions);
}

void UnaskedChangesTest::theExerciseEndsOnTheAnswer_data()
{
    // A non-zero value is passed on to demonstrate as the pause at which Escape stops it.
    QTest::addColumn<int>("before"); // 0: nothing; n > 0: a demonstration stopped at pause n
    QTest::addColumn<bool>("stoppedEarly");
    QTest::newRow("a fresh set, stopped") << 0 << true;
    QTest::newRow("an interrupted demonstration, stopped") << 2 << true;
    QTest::newRow("an interrupted demonstration, every question answered") << 2 << false;
}

void UnaskedChangesTest::theExerciseEndsOnTheAnswer()
{
    QFETCH(int, before);
    QFETCH(bool, stoppedEarly);
    const Session &s = w.session();
    if (before > 0) {
        demonstrate(w, before);
        // An interrupted demonstration leaves a best below the full answer. The exercise must
        // still end on the full answer.
        QVERIFY(s.lastSearch().interrupted);
        QVERIFY(s.best().area < ThreePositionsBest.area);
    }
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    QVERIFY(exerciseOf(*w.window).running());
    if (stoppedEarly) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    } else {
        // End and then Space are sent for each question until the exercise stops running. The loop
        // has no other exit, so it ends only if the exercise does.
        while (exerciseOf(*w.window).running()) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
    }
    QVERIFY(!exerciseOf(*w.window).running());
    QCOMPARE(s.mode(), Mode::Result);
    QVERIFY(s.bestIsAnswer());
    QCOMPARE(s.best().area, ThreePositionsBest.area);
    // The summary stays; ← reviews the exercise's own questions, and no earlier
    // demonstration replays under it (its recording was dropped when the exercise began).
    const QString summary = w.status();
    QVERIFY2(summary.startsWith(QStringLiteral("Exercice")), qPrintable(summary));
    QTest::keyClick(w.window.get(), Qt::Key_Left);
    QVERIFY(!s.endedDemonstrationShown());
    QVERIFY(s.player().history().empty());
    QCOMPARE(s.shownBest().area, ThreePositionsBest.area);
    QVERIFY2(w.status().startsWith(QStringLiteral("Revue, question 1 / ")), qPrintable(w.status()));
}

void UnaskedChangesTest::undoingBackToASavedSetAsksNothing()
{
    // The temporary directory and the saved file are removed when dir leaves scope at the end of
    // the test.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                       pictureToViewPoint(w, 700, 500));
    QVERIFY(w.window->isWindowModified());
    // The file chooser is answered with this path, so the save writes here without a dialog.
    w.services->chooser = answer(dir.filePath(QStringLiteral("saved.csv")));
    w.ui.saveButton->click();
    QVERIFY(!w.window->isWindowModified());
    const std::vector<Position> saved = positionsOf(w.session());

    MessageAnswer box;
    box.expectBox(w.window.get());
    // The set was just saved, so New replaces it without asking.
    w.ui.newButton->click();
    QVERIFY(!box.shown);
    // Ctrl+Z undoes New and restores the saved set, which counts as unmodified.
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(w.session()), saved);
    QVERIFY2(!w.window->isWindowModified(), "the set is the one just saved");
    box.expectBox(w.window.get());
    w.ui.newButton->click();
    QVERIFY2(!box.shown, qPrintable(box.text));
    // Back before the save, the edit is unsaved again.
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    // The first Ctrl+Z undoes the second New. This one undoes the added position, which returns
    // the set to ThreePositions as opened.
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(w.session()), ThreePositions);
    QVERIFY(!w.window->isWindowModified());
}

void UnaskedChangesTest::duringTheExercisePageDownGoesOnAndEditsSayTheyWait()
{
    // After F4, End brings the first question to Answered and PageDown moves on to question 2.
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    const ExerciseRun &run = exerciseOf(*w.window);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(run.exercise()->state(), ExerciseState::Answered);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
    QCOMPARE(run.exercise()->question().number, 2);

    const QString wait = QStringLiteral("Les positions ne changent pas pendant l'exercice");
    const std::vector<Position> before = positionsOf(w.session());
    // Each key is an edit attempt: Delete, Insert and Ctrl+Z. Each must keep the question's text
    // at the start of the status, add the waiting message, and leave the positions and the running
    // exercise alone.
    for (const QKeyCombination key :
         {QKeyCombination(Qt::Key_Delete), QKeyCombination(Qt::Key_Insert),
          QKeyCombination(Qt::ControlModifier, Qt::Key_Z)}) {
        QVERIFY(!w.status().contains(wait));
        const QString question = w.status();
        QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
        QVERIFY2(w.status().startsWith(question), qPrintable(w.status()));
        QVERIFY2(w.status().contains(wait), qPrintable(w.status()));
        QCOMPARE(positionsOf(w.session()), before);
        QVERIFY(run.running());
        // The next change of the exercise shows it alone again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
}

void UnaskedChangesTest::aFileWithoutPositionsLeavesTheExerciseRunning()
{
    QTemporaryDir dir;
    // The file holds one line with no usable position. An empty path from writeFile means the file
    // could not be written.
    const QString empty = writeFile(dir.path(), QStringLiteral("empty.csv"), "no;position\r\n");
    QVERIFY(!empty.isEmpty());
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    const QString question = w.status();
    MessageAnswer box;
    box.expectBox(w.window.get());
    // openFile is called directly, not through the chooser. The message box must appear while the
    // exercise, its question text and the positions all stay as they were.
    w.window->openFile(empty);
    QVERIFY(box.shown);
    QVERIFY(exerciseOf(*w.window).running());
    QCOMPARE(w.status(), question);
    QCOMPARE(positionsOf(w.session()), ThreePositions);
}

QTEST_MAIN(UnaskedChangesTest)
#include "test_unasked_changes.moc"
