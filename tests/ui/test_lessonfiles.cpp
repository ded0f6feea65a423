// Lessons in the window: opened through "Ouvrir" and the command line's path with their
// title, numbers and "Hauteur mini"; a refused lesson changing nothing; "Enregistrer la
// leçon…" (Ctrl+Shift+S) writing what the dialog asked and reading back the same; its notes
// and bookmarks in the panel, a bookmark leading the demonstration to its step, B adding one;
// a variant per student made from the name asked before the exercise, and its result file
// (Ctrl+Shift+R), which another student's result never replaces unasked; the "Classe" window
// over several result files, a click on a question showing it on the picture.

#include "uitest.h"

#include "lessons/classwindow.h"
#include "resultfile.h"
#include "variant.h"

#include <QInputDialog>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>

using namespace lacunex;
using namespace lacunex::test;

namespace {

const QByteArray LessonText = "Lacunex lesson 1\r\n"
                              "title: Le bord droit\r\n"
                              "min-height: 42\r\n"
                              "exercise: right-side\r\n"
                              "variant-per-student: on\r\n"
                              "seed: 99\r\n"
                              "bookmark: 2\r\n"
                              "note: Regardez le n° 2.\r\n"
                              "position: 7;300;400\r\n"
                              "position: 3;600;200\r\n"
                              "position: 0;900;600\r\n";

// The positions by number, whatever order the sorted set holds them in.
std::vector<Position> byNumber(std::vector<Position> v)
{
    // std::sort is not stable, so positions that share a number come out in no set order; the
    // lesson files used here give each number once.
    std::sort(v.begin(), v.end(),
              [](const Position &a, const Position &b) { return a.number < b.number; });
    return v;
}

// These are the three positions of LessonText, in ascending number so they compare equal to
// byNumber's output: number 0 at (900, 600), number 3 at (600, 200), number 7 at (300, 400). The
// test matches each "position: n;x;y" line to an entry written here as {x, y, n}.
const std::vector<Position> LessonPositions = {{900, 600, 0}, {600, 200, 3}, {300, 400, 7}};

// Answers the lesson dialog as soon as it shows: fills it and presses OK.
void answerLessonDialog(QObject *context, const QString &title, const QString &notes, bool variants,
                        bool *shown)
{
    // The lambda is queued with a zero delay and runs only once an event loop turns, which is
    // inside the modal dialog's own loop. So this must be called before the action is triggered.
    // The title, notes and flag pointer are captured by value, so the bool behind shown must
    // outlive the trigger.
    QTimer::singleShot(0, context, [=] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        // The object name is checked so that some other modal window, such as a message box, is
        // left alone. In that case shown stays false and the caller's QVERIFY(shown) fails.
        if (dialog == nullptr || dialog->objectName() != QStringLiteral("lessonDialog"))
            return;
        *shown = true;
        // The dialog must hold children with exactly these object names, since each lookup is used
        // without a check.
        dialog->findChild<QLineEdit *>(QStringLiteral("lessonTitle"))->setText(title);
        dialog->findChild<QPlainTextEdit *>(QStringLiteral("lessonNotes"))->setPlainText(notes);
        dialog->findChild<QCheckBox *>(QStringLiteral("lessonVariants"))->setChecked(variants);
        // Accepting ends the dialog's modal loop, so the trigger() that opened it can return and
        // the save goes on.
        dialog->accept();
    });
}

// Returns the first action whose visible text matches exactly, or nullptr when none does. The
// French wording, with its single "…" character, must match what the window sets.
QAction *actionNamed(const MainWindow &window, const QString &text)
{
    for (QAction *action : window.actions())
        if (action->text() == text)
            return action;
    return nullptr;
}

// Callers either check the result or trigger it at once.
QAction *saveLessonAction(const MainWindow &window)
{
    return actionNamed(window, QStringLiteral("Enregistrer la leçon…"));
}

// Answers the student's name as soon as its dialog shows.
void answerStudentName(QObject *context, const QString &name, bool *shown)
{
    // This works like answerLessonDialog but for the input dialog named studentNameDialog. The
    // name is set as given, spaces included, so any trimming is left to the window. For example, "
    // Zoé Martin " is typed and the result file holds "Zoé Martin".
    QTimer::singleShot(0, context, [=] {
        auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
        if (dialog == nullptr || dialog->objectName() != QStringLiteral("studentNameDialog"))
            return;
        *shown = true;
        dialog->setTextValue(name);
        dialog->accept();
    });
}

// Returns nullopt when the file cannot be opened, and otherwise whatever parseResult returns. The
// parse error is not reported, so a test sees only a missing value.
std::optional<posfile::StudentResult> readResult(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = file.readAll();
    posfile::ResultError error;
    return posfile::parseResult(bytes.toStdString(), error);
}

} // namespace

class LessonFilesTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every test function and every data row, so each test starts from a new window
    // and an empty temporary folder.
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        QVERIFY(folder->isValid());
        w = makeWindow();
        QVERIFY(w.ui.found());
    }
    // The window is dropped first and the folder second. Removing the QTemporaryDir deletes
    // everything written in it.
    void cleanup()
    {
        w = {};
        folder.reset();
    }

    // Two rows reach the same lesson by different routes: openFile, which the command line's path
    // also takes, and the "Ouvrir" button answered by the test chooser.
    void openingALessonShowsItsTitleNumbersAndHeight_data()
    {
        QTest::addColumn<bool>("throughOpen");
        QTest::newRow("command line") << false;
        QTest::newRow("Ouvrir") << true;
    }
    void openingALessonShowsItsTitleNumbersAndHeight()
    {
        QFETCH(bool, throughOpen);
        const QString path = writeFile(folder->path(), QStringLiteral("bord.lxlesson"), LessonText);
        if (throughOpen) {
            // The test services' chooser is set to answer this path, so no real file dialog is
            // shown when the button is clicked.
            w.services->chooser = answer(path);
            w.ui.openButton->click();
        } else {
            w.window->openFile(path);
        }
        // Positions are compared by number because the session's set holds them in its own order.
        QCOMPARE(byNumber(positionsOf(w.session())), LessonPositions);
        QCOMPARE(w.session().minHeight(), 42);
        QCOMPARE(w.ui.minHeightSpin->value(), 42);
        // "[*]" is Qt's placeholder for the modified marker. With isWindowModified false it is not
        // drawn, so a freshly opened lesson does not count as changed.
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Le bord droit — Lacunex[*]"));
        QVERIFY(!w.window->isWindowModified());

        // A positions file opened next is no lesson: the title goes back.
        QVERIFY(openPositions(w, ThreePositions));
        // The title drops the lesson's name, but the minimum height of 42 stays, so opening a
        // plain positions file does not reset the height.
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Lacunex[*]"));
        QCOMPARE(w.session().minHeight(), 42);
    }

    void aRefusedLessonNamesItsLineAndChangesNothing_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("said");
        QByteArray badSeed = LessonText;
        badSeed.replace("seed: 99", "seed: -99");
        QByteArray newer = LessonText;
        newer.replace("lesson 1", "lesson 2");
        QByteArray twice = LessonText + "position: 3;5;5\r\n";
        QTest::newRow("bad number") << badSeed << QStringLiteral("ligne 6");
        QTest::newRow("unknown version") << newer << QStringLiteral("version « 2 »");
        QTest::newRow("position number twice") << twice << QStringLiteral("ligne 12");
    }
    void aRefusedLessonNamesItsLineAndChangesNothing()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, said);
        // A set is opened first so there is a state to compare after the refusal.
        QVERIFY(openPositions(w, ThreePositions));
        const auto before = positionsOf(w.session());
        const int heightBefore = w.session().minHeight();
        const QString path = writeFile(folder->path(), QStringLiteral("bad.lxlesson"), content);
        MessageAnswer message;
        // The box is modal, so the answer is armed before openFile.
        message.expectBox(w.window.get());
        w.window->openFile(path);
        QVERIFY(message.shown);
        QVERIFY2(message.text.contains(said) &&
                     message.text.contains(QStringLiteral("bad.lxlesson")),
                 qPrintable(message.text));
        // The positions are compared in their stored order, not by number, because a refused
        // lesson must leave the set exactly as it was.
        QCOMPARE(positionsOf(w.session()), before);
        QCOMPARE(w.session().minHeight(), heightBefore);
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Lacunex[*]"));
    }

    void savedLessonHoldsTheDialogsAnswersAndReopensAlike()
    {
        QVERIFY(openPositions(w, ThreePositions));
        // A height other than the lesson's is set so the file can show that the current value, 31,
        // is what gets written.
        w.ui.minHeightSpin->setValue(31);
        QAction *save = saveLessonAction(*w.window);
        QVERIFY(save != nullptr);
        QCOMPARE(save->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
        // The name typed without the suffix gets it.
        w.services->chooser = answer(folder->filePath(QStringLiteral("cours")));
        bool shown = false;
        answerLessonDialog(w.window.get(), QStringLiteral("Trois points"),
                           QStringLiteral("Ligne un ; « deux »\n\n  trois"), true, &shown);
        save->trigger();
        QVERIFY(shown);
        // The services record each file dialog request. Exactly one is expected here, and it must
        // ask before overwriting.
        QCOMPARE(w.services->dialogs.size(), 1);
        QVERIFY(w.services->dialogs.constFirst().confirmOverwrite);
        QCOMPARE(w.window->windowTitle(), QStringLiteral("Trois points — Lacunex[*]"));

        QFile file(folder->filePath(QStringLiteral("cours.lxlesson")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // The seed's value is left unchecked: the text is compared only up to "seed: ".
        QVERIFY2(text.startsWith(QStringLiteral("Lacunex lesson 1\r\ntitle: Trois points\r\n"
                                                "min-height: 31\r\nexercise: right-side\r\n"
                                                "variant-per-student: on\r\nseed: ")),
                 qPrintable(text));
        // Each notes line becomes its own "note:" line. An empty line gives "note:" with no
        // trailing space, and leading spaces are kept after the usual one, so "  trois" gives
        // "note:   trois". The positions follow in number order, 0, 1 and 2.
        QVERIFY2(text.endsWith(QStringLiteral("note: Ligne un ; « deux »\r\nnote:\r\n"
                                              "note:   trois\r\n"
                                              "position: 0;300;400\r\nposition: 1;600;200\r\n"
                                              "position: 2;900;600\r\n")),
                 qPrintable(text));

        // A new window opens it with the same positions, height and title.
        TestWindow other = makeWindow();
        other.window->openFile(file.fileName());
        QCOMPARE(byNumber(positionsOf(other.session())), byNumber(ThreePositions));
        QCOMPARE(other.session().minHeight(), 31);
        QCOMPARE(other.window->windowTitle(), QStringLiteral("Trois points — Lacunex[*]"));

        // Saving again proposes what the lesson holds; cancelling the dialog writes nothing.
        QVERIFY(file.remove());
        bool asked = false;
        // The lambda captures asked by reference, which is fine only because the dialog runs
        // inside save->trigger() below. It checks that the dialog comes pre-filled from the lesson
        // now open.
        QTimer::singleShot(0, w.window.get(), [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (dialog == nullptr)
                return;
            asked = true;
            QCOMPARE(dialog->findChild<QLineEdit *>(QStringLiteral("lessonTitle"))->text(),
                     QStringLiteral("Trois points"));
            QVERIFY(dialog->findChild<QCheckBox *>(QStringLiteral("lessonVariants"))->isChecked());
            dialog->reject();
        });
        save->trigger();
        QVERIFY(asked);
        QVERIFY(!file.exists());
        // The count of file dialogs is still 1. Cancelling the lesson dialog therefore stops the
        // save before the file chooser is asked.
        QCOMPARE(w.services->dialogs.size(), 1);
    }

    void notesAndBookmarksShowInThePanelAndLeadToTheirStep()
    {
        w.window->openFile(writeFile(folder->path(), QStringLiteral("bord.lxlesson"), LessonText));
        QVERIFY(showWindow(*w.window));
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        // F2 shows the explanation panel, which holds the lesson's notes and bookmark list.
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        ExplanationWindow *panel = panelOf(*w.window);
        QVERIFY(panel != nullptr);
        QCOMPARE(panel->findChild<QLabel *>(QStringLiteral("lessonNotesText"))->text(),
                 QStringLiteral("Regardez le n° 2."));
        auto *list = panel->findChild<QListWidget *>(QStringLiteral("lessonBookmarks"));
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), QStringLiteral("rectangle n° 2"));

        // Chosen, the bookmark runs the demonstration to rectangle n° 2 and pauses there;
        // one step back, B bookmarks rectangle n° 1 at once, in the pause.
        const auto shown = [this] {
            const DemoPlayer &player = w.session().player();
            const DemoFrame *frame = player.reviewedFrame();
            return frame != nullptr ? frame->examinedCount : player.latestExaminedCount();
        };
        int pausedAt = 0;
        int listedInPause = 0;
        // The same check is queued 200 times on the services' wait hooks. The pausedAt guard makes
        // it act only once, the first time the player is paused on rectangle 2.
        for (int i = 0; i < 200; ++i)
            w.services->onWaits << [&] {
                if (pausedAt != 0 || !w.session().player().paused() || shown() != 2)
                    return;
                pausedAt = shown();
                // Left steps back to rectangle 1 and B bookmarks it while still paused, so the
                // list already holds two entries. Escape then leaves the demonstration.
                QTest::keyClick(w.window.get(), Qt::Key_Left);
                QTest::keyClick(w.window.get(), Qt::Key_B);
                listedInPause = list->count();
                QTest::keyClick(w.window.get(), Qt::Key_Escape);
            };
        // The signal is emitted directly, so no item geometry or mouse position is needed.
        emit list->itemClicked(list->item(0));
        QCOMPARE(pausedAt, 2);
        QCOMPARE(listedInPause, 2);
        // The new bookmark for rectangle 1 comes before the existing one for 2, so the list is
        // kept in rectangle order. The save below writes them in that same order.
        QCOMPARE(list->item(0)->text(), QStringLiteral("rectangle n° 1"));

        // Saved with the lesson, in order.
        w.services->chooser = answer(folder->filePath(QStringLiteral("signets.lxlesson")));
        bool shownDialog = false;
        answerLessonDialog(w.window.get(), QStringLiteral("Signets"), QString(), false,
                           &shownDialog);
        saveLessonAction(*w.window)->trigger();
        QVERIFY(shownDialog);
        QFile file(folder->filePath(QStringLiteral("signets.lxlesson")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().contains("bookmark: 1\r\nbookmark: 2\r\n"));
    }

    void aVariantIsMadeForTheStudentNamedAndItsResultIsWritten()
    {
        w.window->openFile(writeFile(folder->path(), QStringLiteral("bord.lxlesson"), LessonText));
        w.ui.minHeightSpin->setValue(30);
        QVERIFY(showWindow(*w.window));
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));

        // The warm-up, which asks only where rectangles stop on the right.
        QSettings().setValue(QStringLiteral("exercise/everyDecision"), false);
        QAction *exerciseAction = actionNamed(*w.window, QStringLiteral("Exercice"));
        // No name, no exercise.
        QTimer::singleShot(0, w.window.get(), [] {
            if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                dialog->reject();
        });
        exerciseAction->trigger();
        QVERIFY(!exerciseOf(*w.window).running());

        bool asked = false;
        answerStudentName(w.window.get(), QStringLiteral("  Zoé Martin "), &asked);
        exerciseAction->trigger();
        QVERIFY(asked);
        QVERIFY(exerciseOf(*w.window).running());
        QCOMPARE(byNumber(positionsOf(w.session())),
                 byNumber(variantPositions(99, "Zoé Martin", 3)));
        QCOMPARE(w.session().minHeight(), 42);

        // One answer (the border), then the exercise is stopped.
        const posfile::Lesson plain = [] {
            posfile::LessonError error;
            return *posfile::parseLesson(LessonText.toStdString(), error);
        }();
        // End gives the border answer and Escape stops the exercise after that single answer, so
        // the result shows 1 answered and marks it interrupted.
        QTest::keyClick(w.window.get(), Qt::Key_End);
        QTest::keyClick(w.window.get(), Qt::Key_Escape);
        QVERIFY(!exerciseOf(*w.window).running());
        const Exercise &ended = *exerciseOf(*w.window).exercise();

        const QString path = folder->filePath(QStringLiteral("zoe.csv"));
        w.services->chooser = answer(path);
        actionNamed(*w.window, QStringLiteral("Enregistrer le résultat…"))->trigger();
        const auto result = readResult(path);
        QVERIFY(result.has_value());
        QCOMPARE(result->student, std::string("Zoé Martin"));
        QCOMPARE(result->lesson, std::string("Le bord droit"));
        QCOMPARE(result->fingerprint, posfile::lessonFingerprint(plain));
        // The stored variant seed is the lesson seed XORed with fnv1a64 of the trimmed name.
        QCOMPARE(result->variantSeed, std::optional<std::uint64_t>(99 ^ fnv1a64("Zoé Martin")));
        // For a lesson, the result holds no positions, unlike the plain set case where they are
        // written out.
        QVERIFY(result->positions.empty());
        QCOMPARE(result->questions, ended.questionCount());
        QCOMPARE(result->answered, 1);
        QVERIFY(result->interrupted);
        QCOMPARE(result->rows.size(), std::size_t{1});
        QCOMPARE(result->rows[0].answer, posfile::BorderAnswer);
        QCOMPARE(result->rows[0].right, ended.lastGrade()->right());
        QCOMPARE(result->rows[0].kind, std::string("right-side"));

        // Another student's exercise is not written over Zoé's file unless asked: "Non"
        // keeps it.
        asked = false;
        // Max's exercise is stopped at once with no answers. The chooser still answers zoe.csv, so
        // saving meets Zoé's file.
        answerStudentName(w.window.get(), QStringLiteral("Max"), &asked);
        exerciseAction->trigger();
        QVERIFY(asked);
        QTest::keyClick(w.window.get(), Qt::Key_Escape);
        MessageAnswer question;
        question.button = QMessageBox::No;
        question.expectBox(w.window.get());
        actionNamed(*w.window, QStringLiteral("Enregistrer le résultat…"))->trigger();
        QVERIFY(question.shown);
        QVERIFY2(question.text.contains(QStringLiteral("Zoé Martin")), qPrintable(question.text));
        // Answering "Non" leaves the file naming Zoé. Answering "Oui" then replaces it with Max's
        // result.
        QCOMPARE(readResult(path)->student, std::string("Zoé Martin"));
        question.button = QMessageBox::Yes;
        question.expectBox(w.window.get());
        actionNamed(*w.window, QStringLiteral("Enregistrer le résultat…"))->trigger();
        QCOMPARE(readResult(path)->student, std::string("Max"));
    }

    // A lesson names the exercise F4 starts; the result then names each question's kind
    // and its answers by their words; the lesson saved again keeps the exercise.
    void aLessonChoosesTheExerciseAndItsResultNamesEachKind()
    {
        // With variants off, F4 starts without asking a name. The name is asked only when the
        // result is saved.
        QByteArray text = LessonText;
        text.replace("exercise: right-side", "exercise: every-decision");
        text.replace("variant-per-student: on", "variant-per-student: off");
        w.window->openFile(writeFile(folder->path(), QStringLiteral("tout.lxlesson"), text));
        QVERIFY(showWindow(*w.window));
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        actionNamed(*w.window, QStringLiteral("Exercice"))->trigger();
        QVERIFY(exerciseOf(*w.window).running());
        const Exercise &exercise = *exerciseOf(*w.window).exercise();
        QCOMPARE(exercise.scope(), ExerciseScope::EveryDecision);
        QCOMPARE(exercise.question().kind, QuestionKind::HeightTest);
        // The whole height, 799, is taller than 42: yes, it is examined.
        QTest::keyClick(w.window.get(), Qt::Key_O);
        QTest::keyClick(w.window.get(), Qt::Key_Space);
        QCOMPARE(exercise.question().kind, QuestionKind::RightSide);
        QTest::keyClick(w.window.get(), Qt::Key_End);
        QTest::keyClick(w.window.get(), Qt::Key_Escape);

        const QString path = folder->filePath(QStringLiteral("eleve.csv"));
        w.services->chooser = answer(path);
        bool asked = false;
        answerStudentName(w.window.get(), QStringLiteral("Léa"), &asked);
        actionNamed(*w.window, QStringLiteral("Enregistrer le résultat…"))->trigger();
        const auto result = readResult(path);
        QVERIFY(result.has_value());
        QCOMPARE(result->rows.size(), std::size_t{2});
        QCOMPARE(result->rows[0].kind, std::string("height-test"));
        QCOMPARE(result->rows[0].answer, posfile::YesAnswer);
        QCOMPARE(result->rows[0].expected, posfile::YesAnswer);
        QVERIFY(result->rows[0].right);
        QCOMPARE(result->rows[1].kind, std::string("right-side"));
        QCOMPARE(result->rows[1].answer, posfile::BorderAnswer);
        QCOMPARE(result->rows[1].expected, 7); // position 7 (300, 400) stops it first
        QVERIFY(!result->rows[1].right);

        // The "exercise: every-decision" line must survive being saved again from the open lesson.
        w.services->chooser = answer(folder->filePath(QStringLiteral("encore.lxlesson")));
        bool shown = false;
        answerLessonDialog(w.window.get(), QStringLiteral("Tout"), QString(), false, &shown);
        saveLessonAction(*w.window)->trigger();
        QVERIFY(shown);
        QFile saved(folder->filePath(QStringLiteral("encore.lxlesson")));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QVERIFY(saved.readAll().contains("\r\nexercise: every-decision\r\n"));
    }

    void aPlainSetsResultAsksTheNameAndHoldsTheSet()
    {
        QVERIFY(openPositions(w, ThreePositions));
        QVERIFY(showWindow(*w.window));
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        // Nothing ended yet: said so, no dialog.
        MessageAnswer nothing;
        nothing.expectBox(w.window.get());
        actionNamed(*w.window, QStringLiteral("Enregistrer le résultat…"))->trigger();
        QVERIFY(nothing.shown);
        QCOMPARE(w.services->dialogs.size(), 0);

        actionNamed(*w.window, QStringLiteral("Exercice"))->trigger();
        QVERIFY(exerciseOf(*w.window).running());
        QTest::keyClick(w.window.get(), Qt::Key_End);
        QTest::keyClick(w.window.get(), Qt::Key_Escape);
        // The path is given without a suffix and ".csv" is appended. The proposed file name is
        // built from the student's name: "Léa" gives "Léa.csv".
        const QString path = folder->filePath(QStringLiteral("eleve"));
        w.services->chooser = answer(path);
        bool asked = false;
        answerStudentName(w.window.get(), QStringLiteral("Léa"), &asked);
        actionNamed(*w.window, QStringLiteral("Enregistrer le résultat…"))->trigger();
        QVERIFY(asked);
        QCOMPARE(w.services->dialogs.constLast().proposedName, QStringLiteral("Léa.csv"));
        const auto result = readResult(path + QStringLiteral(".csv"));
        QVERIFY(result.has_value());
        QCOMPARE(result->student, std::string("Léa"));
        QVERIFY(result->lesson.empty());
        QVERIFY(!result->variantSeed.has_value());
        QCOMPARE(byNumber(result->positions), byNumber(ThreePositions));
        // For a plain set, the fingerprint is that of a Lesson holding only the current height and
        // the result's positions, with every other field left at its default.
        posfile::Lesson plain;
        plain.minHeight = w.session().minHeight();
        plain.positions = result->positions;
        QCOMPARE(result->fingerprint, posfile::lessonFingerprint(plain));
    }

    void theClassWindowSortsByMostMissedAndShowsAQuestion()
    {
        // Builds the text of a version 1 result file for the lesson "Le bord droit". It takes the
        // student, the fingerprint and the question rows, and fills in the other header fields.
        const auto result = [](const QByteArray &student, const QByteArray &fingerprint,
                               const QByteArray &rows) {
            return "lacunex-result,1\r\nstudent," + student +
                   "\r\nlesson,Le bord droit\r\nfingerprint," + fingerprint +
                   "\r\ndate,2026-12-18T14:05:09Z\r\nmin-height,42\r\nvariant-seed,\r\n"
                   "positions,7;300;400 3;600;200 0;900;600\r\nright,1\r\nanswered,2\r\n"
                   "questions,3\r\nhinted,0\r\ninterrupted,yes\r\n\r\n"
                   "question,kind,answer,expected,right,hinted\r\n" +
                   rows;
        };
        // There are four files. Ana and Bob share a fingerprint and both miss question 2. "abime"
        // stops mid-header and is refused. "autre" has a different fingerprint and is reported as
        // another lesson's. That leaves two results loaded.
        const QStringList files = {
            writeFile(folder->path(), QStringLiteral("ana.csv"),
                      result("ana", "00000000000000aa",
                             "1,right-side,7,7,yes,no\r\n2,right-side,border,3,no,no\r\n")),
            writeFile(folder->path(), QStringLiteral("abime.csv"), "lacunex-result,1\r\nstudent"),
            writeFile(folder->path(), QStringLiteral("bob.csv"),
                      result("bob", "00000000000000aa",
                             "1,right-side,7,7,yes,no\r\n2,right-side,7,3,no,no\r\n")),
            writeFile(folder->path(), QStringLiteral("autre.csv"),
                      result("eve", "00000000000000bb", "")),
        };
        actionNamed(*w.window, QStringLiteral("Classe…"))->trigger();
        auto *view = w.window->findChild<ClassWindow *>(QStringLiteral("classWindow"));
        QVERIFY(view != nullptr);
        view->addResults(files);
        QCOMPARE(view->results().size(), std::size_t{2});
        auto *table = view->findChild<QTableWidget *>(QStringLiteral("classTable"));
        QCOMPARE(table->rowCount(), 2);
        // Question 2, missed by both, comes first.
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("2"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("1"));
        const QString problems = view->findChild<QLabel *>(QStringLiteral("classProblems"))->text();
        QVERIFY2(problems.contains(QStringLiteral("abime.csv")) &&
                     problems.contains(QStringLiteral("autre.csv : résultat d'une autre leçon")),
                 qPrintable(problems));

        // A click on question 2: the class's set at its height, paused at rectangle n° 2.
        int pausedAt = 0;
        // This is the same wait hook pattern as the bookmark test, guarded by pausedAt so Escape
        // is sent only once.
        for (int i = 0; i < 200; ++i)
            w.services->onWaits << [&] {
                const DemoPlayer &player = w.session().player();
                const DemoFrame *frame = player.reviewedFrame();
                const int shown =
                    frame != nullptr ? frame->examinedCount : player.latestExaminedCount();
                if (pausedAt != 0 || !player.paused() || shown != 2)
                    return;
                pausedAt = shown;
                QTest::keyClick(w.window.get(), Qt::Key_Escape);
            };
        // Clicking question 2 loads the results' positions and height, then runs the demonstration
        // to rectangle 2 and pauses there.
        emit table->itemClicked(table->item(0, 1));
        QCOMPARE(pausedAt, 2);
        QCOMPARE(byNumber(positionsOf(w.session())), LessonPositions);
        QCOMPARE(w.session().minHeight(), 42);
    }

private:
    // Set anew by init and cleared by cleanup around each test.
    TestWindow w;
    std::unique_ptr<QTemporaryDir> folder;
};

// QTEST_MAIN supplies main and the application object. The .moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(LessonFilesTest)
#include "test_lessonfiles.moc"
