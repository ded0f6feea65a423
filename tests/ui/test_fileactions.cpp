// "&Ouvrir" and "&Sauvegarder": what the window reads from and writes to the chosen
// file, the count shown in "Nb de points", the keyboard focus, and the modes in which
// they act. The test services answer the file dialogs; files live in a temporary folder.

#include "uitest.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

#include <sys/stat.h>

using namespace lacunex;
using namespace lacunex::test;

using PositionList = std::vector<Position>;
// Registers the vector of positions with Qt's meta-type system, which the typed "loaded" data
// column of openLoadsThePositions needs.
Q_DECLARE_METATYPE(PositionList)

class FileActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void openLoadsThePositions_data();
    void openLoadsThePositions();
    void openWithoutAUsableLineChangesNothing_data();
    void openWithoutAUsableLineChangesNothing();
    void openingLeavesTheKeyboardFocusInTheCountField();
    void saveWritesThePositionsAndTheResult();
    void saveSearchesFirstWithoutAnAnswer_data();
    void saveSearchesFirstWithoutAnAnswer();
    void saveAfterAnEditSavesItsAnswer();
    void saveAfterAnInterruptedDemonstrationSearchesFirst();
    void closeAsksAboutUnsavedEdits_data();
    void closeAsksAboutUnsavedEdits();
    void failureIsReportedAndTheWindowGoesOn_data();
    void failureIsReportedAndTheWindowGoesOn();
    void savedFileReopensWithItsNumbers();
    void longReadingShowsProgressAndCancelChangesNothing();

private:
    // Replaced by a fresh window in each init() and released in each cleanup(), so no test sees
    // another's positions, files or modified flag.
    TestWindow w;
    std::unique_ptr<QTemporaryDir> folder; // a fresh one for each test
    MessageAnswer message;                 // the next error box, answered
};

// Runs before every test; the checks below rely on what it leaves: 20 positions in the session, 20
// in "Nb de points", a best rectangle and the Result mode.
void FileActionsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    w = makeWindow();
    QVERIFY(w.ui.found());
    // Start from a result, so that the mode and the best rectangle show what loading did.
    w.ui.searchButton->click();
    QCOMPARE(w.session().mode(), Mode::Result);
}

void FileActionsTest::cleanup()
{
    // The window goes first, then the temporary folder and every file the test wrote in it.
    w = {};
    folder.reset();
}

void FileActionsTest::openLoadsThePositions_data()
{
    // Each row gives the file's bytes, the value "Nb de points" must show after loading, the
    // positions expected in sorted order with their numbers, and the note expected in the message.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("fieldShows");
    QTest::addColumn<PositionList>("loaded");
    QTest::addColumn<QString>("note"); // a part of the message saying what was left out
    QTest::newRow("three lines") << QByteArray("300;400\r\n600;200\r\n900;600\r\n") << 3
                                 << PositionList{{300, 400, 0}, {600, 200, 1}, {900, 600, 2}}
                                 << QString();
    // The usable lines are 0 and 2: "900;600" gets number 0 and "300;400" number 1, then the set
    // is sorted by x; "abc;5" is the one skipped line the note counts.
    QTest::newRow("sorted, numbered by line")
        << QByteArray("900;600\r\nabc;5\r\n300;400\r\n") << 2
        << PositionList{{300, 400, 1}, {900, 600, 0}}
        << QStringLiteral("Lignes sautées (pas une position dans l'image) : 1.");
    // One position loads, but the field cannot go below 2, so it shows 2 while the session counts
    // 1.
    QTest::newRow("one line: the field shows its minimum")
        << QByteArray("600;400\r\n") << 2 << PositionList{{600, 400, 0}} << QString();
    QTest::newRow("CR CR LF: the empty line between ends the reading")
        << QByteArray("600;400\r\r\n300;200\r\n") << 2 << PositionList{{600, 400, 0}}
        << QStringLiteral("Lecture arrêtée à la ligne 2 (ligne vide) ; positions lues : 1.");
    QByteArray twenty;
    PositionList twentyLoaded;
    // For i from 0 to 19: x = 50 * i + 10 (10 up to 960) and y = 30 * i (0 up to 570), each
    // numbered i in file order, already sorted by x.
    for (int i = 0; i < 20; ++i) {
        twenty += QByteArray::number(50 * i + 10) + ";" + QByteArray::number(30 * i) + "\r\n";
        twentyLoaded.push_back({50 * i + 10, 30 * i, static_cast<std::uint8_t>(i)});
    }
    QTest::newRow("as many as the field shows") << twenty << 20 << twentyLoaded << QString();
    // The saved format "number;x;y" keeps the written numbers after sorting, and the two "R" lines
    // of the stored rectangle add no positions.
    QTest::newRow("a saved file: its numbers as written")
        << QByteArray("1;300;400\r\n2;600;200\r\n0;900;600\r\nR0;300;200\r\nR1;1199;600\r\n") << 3
        << PositionList{{300, 400, 1}, {600, 200, 2}, {900, 600, 0}} << QString();
}

void FileActionsTest::openLoadsThePositions()
{
    QFETCH(QByteArray, content);
    QFETCH(int, fieldShows);
    QFETCH(PositionList, loaded);
    QFETCH(QString, note);
    const Session &session = w.session();
    const QString path = writeFile(folder->path(), QStringLiteral("positions.csv"), content);
    QVERIFY(!path.isEmpty());
    w.services->chooser = answer(path);
    walk(w, 4);
    // The message comes after the set has changed, which handles events first: look for
    // it until it shows.
    message = {};
    // A message box opened during the click runs its own event loop, so this 10 ms timer fires
    // inside it, copies the text, stops before accepting and so reads each box only once.
    QTimer answering;
    answering.setInterval(10);
    connect(&answering, &QTimer::timeout, this, [this, &answering] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        message.shown = true;
        message.text = box->text();
        answering.stop();
        box->accept();
    });
    answering.start();

    QTest::mouseClick(w.ui.openButton, Qt::LeftButton);
    // Lets any work queued by the click run, so a message that follows the change of set has its
    // chance to show before the timer stops.
    QCoreApplication::processEvents();
    // Also stopped here for the rows whose reading is complete, where no box ever appears.
    answering.stop();

    // Lines left out are said, after the file's name; a complete reading says nothing.
    QCOMPARE(message.shown, !note.isEmpty());
    // The note must follow the file's name and a blank line.
    if (message.shown)
        QVERIFY2(message.text.contains(QStringLiteral("positions.csv\n\n")) &&
                     message.text.contains(note),
                 qPrintable(message.text));

    QCOMPARE(w.services->dialogs.size(), 1);
    QCOMPARE(w.services->dialogs[0].kind, FileDialogSettings::Kind::Open);
    QCOMPARE(session.count(), static_cast<std::int32_t>(loaded.size()));
    QVERIFY2(positionsOf(session) == loaded, qPrintable(describe(positionsOf(session))));
    QCOMPARE(w.ui.countSpin->value(), fieldShows);
    QVERIFY(w.ui.countSpin->isEnabled());
    // Loading clears the best rectangle to a default BestRect and goes back to the Positions mode,
    // even though init() left a result.
    QCOMPARE(session.best(), BestRect{});
    QCOMPARE(session.mode(), Mode::Positions);
    QCOMPARE(session.walkIndex(), 0);
    // points() can be read at index -1 and at index count(); those entries still hold 799 and 1199
    // after the set was replaced.
    QCOMPARE(session.points()[-1].y, 799);
    QCOMPARE(session.points()[session.count()].x, 1199);
}

void FileActionsTest::openWithoutAUsableLineChangesNothing_data()
{
    // An empty row sets no chooser answer, which leaves the open dialog cancelled.
    QTest::addColumn<QByteArray>("content"); // empty: the dialog is cancelled
    QTest::newRow("cancelled") << QByteArray();
    // Saved format without its closing R1 line: the reading yields no position.
    QTest::newRow("a saved file without its last line") << QByteArray("0;300;400\r\nR0;0;0\r\n");
    // The empty first line ends the reading before any position is read.
    QTest::newRow("empty line first") << QByteArray("\r\n300;400\r\n");
}

void FileActionsTest::openWithoutAUsableLineChangesNothing()
{
    QFETCH(QByteArray, content);
    const Session &session = w.session();
    const PositionList before = positionsOf(session);
    const BestRect best = session.best();
    if (!content.isEmpty())
        w.services->chooser =
            answer(writeFile(folder->path(), QStringLiteral("unusable.csv"), content));
    // Answers the next message box, if there is one, and records whether it showed and its text.
    message.expectBox(this);

    QTest::mouseClick(w.ui.openButton, Qt::LeftButton);
    QCoreApplication::processEvents();

    QCOMPARE(w.services->dialogs.size(), 1);
    // A file that yields no position says so, naming the file; a cancelled dialog is silent.
    QCOMPARE(message.shown, !content.isEmpty());
    if (message.shown)
        QVERIFY2(message.text.contains(QStringLiteral("unusable.csv")) &&
                     message.text.contains(QStringLiteral("Aucune position")),
                 qPrintable(message.text));
    // Still the 20 positions, count field, mode and best rectangle that init() left.
    QCOMPARE(session.count(), 20);
    QVERIFY(positionsOf(session) == before);
    QCOMPARE(w.ui.countSpin->value(), 20);
    QCOMPARE(session.mode(), Mode::Result);
    QCOMPARE(session.best(), best);
}

void FileActionsTest::openingLeavesTheKeyboardFocusInTheCountField()
{
    // Showing the loaded count in "Nb de points" must not move the focus on to
    // "Hauteur mini", as disabling the field for the moment would.
    QVERIFY(showWindow(*w.window));
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    // The focus is placed in the count field and checked first, so the final check proves it never
    // moved.
    w.ui.countSpin->setFocus();
    QCOMPARE(QApplication::focusWidget(), w.ui.countSpin);
    w.services->chooser = answer(writeFile(folder->path(), QStringLiteral("three.csv"),
                                           "300;400\r\n600;200\r\n900;600\r\n"));

    // "&Ouvrir" from the keyboard, which leaves the focus where it is; the button
    // clicks itself a moment later.
    QTest::keyClick(w.ui.countSpin, Qt::Key_O, Qt::AltModifier);

    QTRY_COMPARE(w.services->dialogs.size(), 1);
    QCOMPARE(w.session().count(), 3);
    QCOMPARE(w.ui.countSpin->value(), 3);
    QCOMPARE(QApplication::focusWidget(), w.ui.countSpin);

    // A file dropped on the window or opened from elsewhere does the same.
    w.window->openFile(writeFile(folder->path(), QStringLiteral("one.csv"), "600;400\r\n"));
    QCOMPARE(w.session().count(), 1);
    // One position loaded, the field at its minimum of 2, and the focus still in the field.
    QCOMPARE(w.ui.countSpin->value(), 2);
    QCOMPARE(QApplication::focusWidget(), w.ui.countSpin);
}

void FileActionsTest::saveWritesThePositionsAndTheResult()
{
    const Session &session = w.session();
    // The numbers 0, 1 and 2 are given in unsorted x order, so the file shows both the sorting and
    // the kept numbers.
    QVERIFY(openPositions(w, PositionList{{900, 600, 0}, {300, 400, 1}, {600, 200, 2}}));
    w.ui.searchButton->click();
    QCOMPARE(session.best(), ThreePositionsBest);
    const QString path = QDir(folder->path()).filePath(QStringLiteral("result.csv"));
    w.services->chooser = answer(path);

    QTest::mouseClick(w.ui.saveButton, Qt::LeftButton);

    QCOMPARE(w.services->dialogs.size(), 1);
    QCOMPARE(w.services->dialogs[0].kind, FileDialogSettings::Kind::Save);
    const QString proposed = w.services->dialogs[0].proposedName;
    // The proposed name has the form digits-digits-digits-digits, "h", digits, ".csv", for
    // instance "2000-01-31-09h05.csv".
    QVERIFY2(
        QRegularExpression(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}h[0-9]{2}\\.csv$"))
            .match(proposed)
            .hasMatch(),
        qPrintable(proposed));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Positions sorted by x, each with its own number, then R0 with the rectangle's left and top
    // and R1 with its right and bottom, each line ending in CR LF.
    QCOMPARE(file.readAll(),
             QByteArray("1;300;400\r\n2;600;200\r\n0;900;600\r\nR0;300;200\r\nR1;1199;600\r\n"));
    // Saving changes nothing in the window.
    QCOMPARE(session.mode(), Mode::Result);
    QCOMPARE(session.best(), ThreePositionsBest);
}

void FileActionsTest::saveSearchesFirstWithoutAnAnswer_data()
{
    QTest::addColumn<bool>("searched");       // "Chercher" clicked first
    QTest::addColumn<bool>("positionsShown"); // then a click beside the picture
    // Without a search after openPositions, the window shows positions; with one, the click beside
    // the picture goes back to them.
    QTest::newRow("positions shown") << false << true;
    QTest::newRow("positions shown after a search") << true << true;
    QTest::newRow("result") << true << false;
}

// Outside a demonstration "Sauvegarder" always saves the answer for the set on screen:
// without one on screen, the fast search runs once a file is chosen; a cancelled dialog
// changes nothing.
void FileActionsTest::saveSearchesFirstWithoutAnAnswer()
{
    QFETCH(bool, searched);
    QFETCH(bool, positionsShown);
    QVERIFY(openPositions(w, ThreePositions));
    if (searched)
        w.ui.searchButton->click();
    if (positionsShown) {
        // Half the view's width on its second row of pixels maps to picture x = -1, outside the
        // picture, which the next check confirms before the click.
        const QPoint beside(w.ui.pictureView->width() / 2, 1);
        QCOMPARE(w.view().viewToPicture(beside.x(), beside.y()).x, -1);
        QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, beside);
    }
    const Mode shown = positionsShown ? Mode::Positions : Mode::Result;
    QCOMPARE(w.session().mode(), shown);

    QTest::mouseClick(w.ui.saveButton, Qt::LeftButton); // the dialog is cancelled

    // The cancelled dialog wrote no file and left the mode as it was: the search runs only once a
    // file is chosen.
    QCOMPARE(w.services->dialogs.size(), 1);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(w.session().mode(), shown);

    const QString path = folder->filePath(QStringLiteral("answer.csv"));
    w.services->chooser = answer(path);
    QTest::mouseClick(w.ui.saveButton, Qt::LeftButton);
    // The chosen file makes the save run the search first, so the mode becomes Result and the best
    // rectangle is the real answer.
    QCOMPARE(w.session().mode(), Mode::Result);
    QCOMPARE(w.session().best(), ThreePositionsBest);
    QVERIFY(w.session().bestIsAnswer());
    QVERIFY(QFile::exists(path));
}

// The contents of a saved file, as a list of its lines.
static QStringList savedLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // Read as Latin-1 and split on CR LF; skipping empty parts drops the empty piece after the
    // final CR LF, so a five-line file gives five entries.
    return QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
}

// After an edit one click saves the edited set with its largest empty rectangle, and
// the window no longer counts the set as modified.
void FileActionsTest::saveAfterAnEditSavesItsAnswer()
{
    QVERIFY(openPositions(w, ThreePositions));
    QVERIFY(!w.window->isWindowModified());
    // A double click on picture point (600, 700) adds a fourth position and marks the window
    // modified.
    QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                       pictureToViewPoint(w, 600, 700));
    QCOMPARE(w.session().count(), 4);
    QVERIFY(w.window->isWindowModified());
    const QString path = QDir(folder->path()).filePath(QStringLiteral("edited.csv"));
    w.services->chooser = answer(path);

    QTest::mouseClick(w.ui.saveButton, Qt::LeftButton);

    const std::vector<Point> points = {{300, 400}, {600, 200}, {900, 600}, {600, 700}};
    // The expected rectangle comes from the same search function over the four points, with the
    // starting minimum height.
    const Rect answerRect = findLargestEmptyRect(points, StartMinHeight);
    const QStringList lines = savedLines(path);
    // Four position lines, then R0 and R1.
    QCOMPARE(lines.size(), 6);
    QCOMPARE(lines[4], QStringLiteral("R0;%1;%2").arg(answerRect.left).arg(answerRect.top));
    QCOMPARE(lines[5], QStringLiteral("R1;%1;%2").arg(answerRect.right).arg(answerRect.bottom));
    // The save clears the modified flag.
    QVERIFY(!w.window->isWindowModified());
}

// A demonstration stopped by a click shows its best rectangle so far, marked as
// interrupted; saving then runs the search, so the file holds the answer.
void FileActionsTest::saveAfterAnInterruptedDemonstrationSearchesFirst()
{
    QVERIFY(openPositions(w, ThreePositions));
    int pauses = 0;
    // Called at each pause of the demonstration; the click inside the picture during the first
    // pause stops it after one iteration.
    w.services->onPause = [&](int) {
        if (++pauses == 1)
            QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                              pictureToViewPoint(w, 100, 100));
    };
    // Set only around the click, so that this click starts a demonstration and later ones do not.
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    w.services->ctrlForEvent = false;
    QCOMPARE(w.status(), QStringLiteral("1 itérations (interrompue)"));
    QCOMPARE(w.session().mode(), Mode::Result);
    // The stopped demonstration's rectangle is neither the answer nor flagged as one, so the save
    // below must search first.
    QVERIFY(w.session().best() != ThreePositionsBest);
    QVERIFY(!w.session().bestIsAnswer());
    const QString path = QDir(folder->path()).filePath(QStringLiteral("stopped.csv"));
    w.services->chooser = answer(path);

    QTest::mouseClick(w.ui.saveButton, Qt::LeftButton);

    const QStringList lines = savedLines(path);
    // Three position lines, then the answer's R0 and R1, and the session now holds that answer
    // too.
    QCOMPARE(lines.size(), 5);
    QCOMPARE(lines[3], QStringLiteral("R0;300;200"));
    QCOMPARE(lines[4], QStringLiteral("R1;1199;600"));
    QCOMPARE(w.session().best(), ThreePositionsBest);
}

void FileActionsTest::closeAsksAboutUnsavedEdits_data()
{
    QTest::addColumn<bool>("edited");
    // Stored as int in the data table and cast back to the standard button before being given to
    // the message box.
    QTest::addColumn<int>("button"); // QMessageBox::StandardButton
    QTest::addColumn<bool>("saveDialogAnswers");
    // Whether the window actually closed, which close() returns.
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("saved");
    QTest::newRow("not edited: closes without a question")
        << false << int(QMessageBox::NoButton) << false << true << false;
    QTest::newRow("save") << true << int(QMessageBox::Save) << true << true << true;
    QTest::newRow("save, file dialog cancelled")
        << true << int(QMessageBox::Save) << false << false << false;
    QTest::newRow("do not save") << true << int(QMessageBox::Discard) << false << true << false;
    QTest::newRow("cancel") << true << int(QMessageBox::Cancel) << false << false << false;
}

void FileActionsTest::closeAsksAboutUnsavedEdits()
{
    QFETCH(bool, edited);
    QFETCH(int, button);
    QFETCH(bool, saveDialogAnswers);
    QFETCH(bool, closes);
    QFETCH(bool, saved);
    QVERIFY(openPositions(w, ThreePositions));
    w.window->show();
    // The window is shown so that staying open can be seen in isVisible() after close().
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    if (edited)
        QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                           pictureToViewPoint(w, 600, 700));
    const std::vector<Position> before = positionsOf(w.session());
    const QString path = QDir(folder->path()).filePath(QStringLiteral("closing.csv"));
    if (saveDialogAnswers)
        w.services->chooser = answer(path);
    message.button = static_cast<QMessageBox::StandardButton>(button);
    // The question about unsaved edits is answered with the row's button; with no edit, no box may
    // appear at all.
    message.expectBox(w.window.get());

    const bool closed = w.window->close();

    QCOMPARE(message.shown, edited);
    QCOMPARE(closed, closes);
    QCOMPARE(w.window->isVisible(), !closes);
    QCOMPARE(QFileInfo::exists(path), saved);
    // A refused close keeps the edited set and its modified flag, also when the save dialog was
    // cancelled.
    if (!closes) {
        QCOMPARE(positionsOf(w.session()), before);
        QVERIFY(w.window->isWindowModified());
    }
}

void FileActionsTest::failureIsReportedAndTheWindowGoesOn_data()
{
    QTest::addColumn<bool>("saving");
    QTest::addColumn<QString>("kind"); // what stands at the chosen path
    QTest::addColumn<QString>("said"); // part of the message after the file's name
    // An empty "said" always matches contains(), so for a missing path only the message's leading
    // path is checked.
    QTest::newRow("opening a missing file") << false << "missing"
                                            << "";
    QTest::newRow("opening a folder") << false << "folder"
                                      << "dossier";
    QTest::newRow("opening a named pipe") << false << "fifo"
                                          << "tube nommé";
    QTest::newRow("saving into a missing folder") << true << "missing"
                                                  << "";
    QTest::newRow("saving onto a folder") << true << "folder"
                                          << "dossier";
}

void FileActionsTest::failureIsReportedAndTheWindowGoesOn()
{
    QFETCH(bool, saving);
    QFETCH(QString, kind);
    QFETCH(QString, said);
    const Session &session = w.session();
    // By default the path lies in a subfolder "missing" that is never created.
    QString path = QDir(folder->path()).filePath(QStringLiteral("missing/positions.csv"));
    if (kind != QStringLiteral("missing")) {
        path = QDir(folder->path()).filePath(QStringLiteral("positions.csv"));
        // The path is made a folder or a named pipe with mode 0600, so the open or save fails on
        // what stands there.
        QVERIFY(kind == QStringLiteral("folder")
                    ? QDir().mkdir(path)
                    : mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    }
    const PositionList before = positionsOf(session);
    const BestRect best = session.best();
    w.services->chooser = answer(path);
    message.expectBox(this);

    QTest::mouseClick(saving ? w.ui.saveButton : w.ui.openButton, Qt::LeftButton);

    QVERIFY(message.shown);
    // The message begins with the path in native separators, then the reason.
    QVERIFY2(message.text.startsWith(QDir::toNativeSeparators(path)) && message.text.contains(said),
             qPrintable(message.text));
    // The failed action neither created a file nor replaced the folder or pipe at the path.
    QCOMPARE(QFileInfo::exists(path), kind != QStringLiteral("missing"));
    QCOMPARE(QFileInfo(path).isDir(), kind == QStringLiteral("folder"));
    QCOMPARE(session.count(), 20);
    QVERIFY(positionsOf(session) == before);
    QCOMPARE(w.ui.countSpin->value(), 20);
    QCOMPARE(session.mode(), Mode::Result);
    QCOMPARE(session.best(), best);
}

void FileActionsTest::savedFileReopensWithItsNumbers()
{
    // Numbers unlike the sorted order, as editing leaves them.
    const Session &session = w.session();
    QVERIFY(openPositions(
        w,
        PositionList{{900, 600, 3}, {300, 400, 0}, {600, 200, 4}, {100, 700, 1}, {1100, 50, 2}}));
    w.ui.searchButton->click();
    const PositionList saved = positionsOf(session);
    const QString path = QDir(folder->path()).filePath(QStringLiteral("saved.csv"));
    w.services->chooser = answer(path);
    QTest::mouseClick(w.ui.saveButton, Qt::LeftButton);
    QVERIFY(QFileInfo::exists(path));

    QTest::mouseClick(w.ui.newButton, Qt::LeftButton);
    // "Nouveau" replaced the set, so the equality after reopening comes from the file.
    QVERIFY(positionsOf(session) != saved);
    w.window->openFile(path);

    QVERIFY2(positionsOf(session) == saved, qPrintable(describe(positionsOf(session))));
    QCOMPARE(w.ui.countSpin->value(), 5);
    QCOMPARE(session.mode(), Mode::Positions);
}

void FileActionsTest::longReadingShowsProgressAndCancelChangesNothing()
{
    // A large sparse file: only NUL bytes, one endless line that takes seconds to read.
    const QString path = QDir(folder->path()).filePath(QStringLiteral("sparse.csv"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Resizing an empty file to 4 GiB (4 << 30 = 4294967296 bytes) gives a file of NUL bytes
        // without writing them.
        QVERIFY(file.resize(qint64{4} << 30));
    }
    QVERIFY(showWindow(*w.window));
    const Session &session = w.session();
    const PositionList before = positionsOf(session);
    const BestRect best = session.best();

    // While the file is read: the picture keeps being painted, the dialog appears and is
    // cancelled with its button.
    struct PaintCounter : QObject {
        int paints = 0;
        // Counts the view's paint events and returns false, so every paint still goes through.
        bool eventFilter(QObject *, QEvent *event) override
        {
            paints += event->type() == QEvent::Paint ? 1 : 0;
            return false;
        }
    } counter;
    w.ui.pictureView->installEventFilter(&counter);
    bool cancelled = false;
    QString label;
    QTimer poll;
    poll.setInterval(10);
    // Every 10 ms, a visible progress dialog gets its label copied and its first push button
    // clicked; the cancelled flag stops this after the first click.
    connect(&poll, &QTimer::timeout, this, [&] {
        for (QWidget *top : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<QProgressDialog *>(top);
            if (dialog == nullptr || !dialog->isVisible() || cancelled)
                continue;
            label = dialog->labelText();
            auto *cancel = dialog->findChild<QPushButton *>();
            QVERIFY(cancel != nullptr);
            QTest::mouseClick(cancel, Qt::LeftButton);
            cancelled = true;
        }
    });
    poll.start();
    message.expectBox(this);

    // Returns only when the reading ends, here by the cancel; the timer fires during it, so the
    // window keeps handling events while it reads.
    w.window->openFile(path);
    poll.stop();

    QVERIFY(cancelled);
    QVERIFY2(label.contains(QStringLiteral("sparse.csv")), qPrintable(label));
    QVERIFY2(counter.paints > 0, "the picture was painted while the file was read");
    // Gives a message box queued after the cancel its chance to appear; none may show.
    QCoreApplication::processEvents();
    QVERIFY2(!message.shown, qPrintable(message.text));
    QVERIFY(positionsOf(session) == before);
    QCOMPARE(session.best(), best);
    QCOMPARE(session.mode(), Mode::Result);
    // The cancelled reading left the 20 positions, best rectangle, mode and count field that
    // init() set.
    QCOMPARE(w.ui.countSpin->value(), 20);
    // The window takes the next file at once.
    w.window->openFile(writeFile(folder->path(), QStringLiteral("one.csv"), "600;400\r\n"));
    QCOMPARE(session.count(), 1);
}

QTEST_MAIN(FileActionsTest)
#include "test_fileactions.moc"
