// The program's command line, run as a separate process: the options' exit codes and
// outputs, and a search from the command line writing exactly what "Sauvegarder" writes.
#include "../ui/uitest.h"
#include "programrun.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>

using namespace lacunex;
using namespace lacunex::test;

namespace {

using Run = ProgramRun;

// Positions in file form, X;Y a line.
QByteArray positionsFile(const std::vector<QPoint> &points)
{
    QByteArray bytes;
    for (const QPoint &p : points)
        bytes += QByteArray::number(p.x()) + ';' + QByteArray::number(p.y()) + "\r\n";
    return bytes;
}

} // namespace

// Each test starts the program named by LACUNEX_PROGRAM through runProgram and checks its exit
// code, standard output and standard error. The fixture files made in initTestCase live in
// `folder` and are shared by every test.
class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Qt's test mode points the standard locations at test folders, so the window made by
        // makeWindow does not use the user's settings.
        QStandardPaths::setTestModeEnabled(true);
        // Without this variable naming an executable, no test could run the program.
        QVERIFY2(QFileInfo(qEnvironmentVariable("LACUNEX_PROGRAM")).isExecutable(),
                 "LACUNEX_PROGRAM names the program");
        QVERIFY(folder.isValid());
        // Three positions, from which --find gives the five lines of `worked`.
        three = writeFile(folder.path(), QStringLiteral("three.csv"),
                          positionsFile({{300, 400}, {600, 200}, {900, 600}}));
        // The result lines of a saved file without any position line.
        empty = writeFile(folder.path(), QStringLiteral("saved.csv"), "R0;0;0\r\nR1;0;0\r\n");
        // Every later test relies on these files having been written.
        QVERIFY(!three.isEmpty() && !empty.isEmpty());
        // Numbered 1, 0, 2 rather than in file order; the row "a saved file reads back as it was"
        // expects these bytes unchanged, whereas `worked` numbers the same positions 0, 1, 2.
        savedBytes = "1;300;400\r\n0;600;200\r\n2;900;600\r\nR0;300;200\r\nR1;1199;600\r\n";
        numbered = writeFile(folder.path(), QStringLiteral("numbered.csv"), savedBytes);
        fifo = folder.filePath(QStringLiteral("fifo.csv"));
        // A named pipe with no writer; its row expects exit 1 and a message, not a wait. mkfifo
        // returns 0 on success.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    }

    void optionsExitCodesAndOutputs_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out"); // expected standard output, or a part of it
        QTest::addColumn<QByteArray>("err"); // a part of the standard error

        // The whole output of --find on `three`: the positions numbered in file order, then the R0
        // and R1 lines.
        const QByteArray worked = "0;300;400\r\n1;600;200\r\n2;900;600\r\nR0;300;200\r\n"
                                  "R1;1199;600\r\n";
        // Builds "--find three" followed by the row's extra arguments.
        auto find = [this](QStringList more) {
            return QStringList{QStringLiteral("--find"), three} + more;
        };
        // Help and version texts are matched by contains, since `out` does not end in CR LF.
        QTest::newRow("help") << QStringList{"--help"} << 0 << QByteArray("--find <FICHIER>")
                              << QByteArray();
        QTest::newRow("-h") << QStringList{"-h"} << 0 << QByteArray("--min-height <N>")
                            << QByteArray();
        QTest::newRow("version") << QStringList{"--version"} << 0 << QByteArray("lacunex 1.")
                                 << QByteArray();
        QTest::newRow("find") << find({}) << 0 << worked << QByteArray();
        // Only the R lines are given: the check compares the output's end, so the position lines
        // before them are not checked here.
        QTest::newRow("find, min height 255")
            << find({"--min-height", "255"}) << 0 << QByteArray("R0;300;200\r\nR1;1199;600\r\n")
            << QByteArray();
        // The "=" form is accepted. Together with the rows for 3 and 256, this marks 4 to 255 as
        // the accepted range at its two ends.
        QTest::newRow("find, min height 4")
            << find({"--min-height=4"}) << 0 << worked << QByteArray();
        // Exit 2 covers every refused argument; exit 1 is used below for input the program cannot
        // read or use.
        QTest::newRow("find, min height 3")
            << find({"--min-height", "3"}) << 2 << QByteArray() << QByteArray("--min-height");
        QTest::newRow("find, min height 256")
            << find({"--min-height", "256"}) << 2 << QByteArray() << QByteArray("--min-height");
        QTest::newRow("find, min height not a number")
            << find({"--min-height", "x2"}) << 2 << QByteArray() << QByteArray("« x2 »");
        QTest::newRow("find without file")
            << QStringList{"--find"} << 2 << QByteArray() << QByteArray("--find");
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << QByteArray() << QByteArray("bogus");
        // --min-height only goes with --find; here the file name is given without it.
        QTest::newRow("min height without find") << QStringList{"--min-height", "20", three} << 2
                                                 << QByteArray() << QByteArray("--find");
        QTest::newRow("empty output name")
            << find({"--output", ""}) << 2 << QByteArray() << QByteArray("--output");
        // "-" names standard output rather than a file called "-".
        QTest::newRow("output - is standard output")
            << find({"--output", "-"}) << 0 << worked << QByteArray();
        QTest::newRow("a repeated option") << find({"--min-height", "30", "--min-height", "40"})
                                           << 2 << QByteArray() << QByteArray("--min-height");
        QTest::newRow("find twice")
            << find({"--find", three}) << 2 << QByteArray() << QByteArray("--find");
        // A file that cannot be read gives exit 1, with its name followed by ": " on standard
        // error.
        QTest::newRow("missing file")
            << QStringList{"--find", folder.filePath(QStringLiteral("none.csv"))} << 1
            << QByteArray() << QByteArray("none.csv: ");
        QTest::newRow("no positions in the file")
            << QStringList{"--find", empty} << 1 << QByteArray() << QByteArray("saved.csv: ");
        // A folder given as --find's file is refused with a message about it.
        QTest::newRow("a folder") << QStringList{"--find", folder.path()} << 1 << QByteArray()
                                  << QByteArray("dossier");
        QTest::newRow("a named pipe without writer")
            << QStringList{"--find", fifo} << 1 << QByteArray() << QByteArray("tube nommé");
        QTest::newRow("a saved file reads back as it was")
            << QStringList{"--find", numbered} << 0 << savedBytes << QByteArray();
        // Two file names without --find ask for two windows, which is refused.
        QTest::newRow("two files") << QStringList{three, three} << 2 << QByteArray()
                                   << QByteArray("Un seul fichier à la fois");
        QTest::newRow("find and a file")
            << find({three}) << 2 << QByteArray() << QByteArray("Argument en trop");
        // "--" ends the options: the name is a file for the window, which needs a display.
        QTest::newRow("-- then a name like an option")
            << QStringList{"--", "-x.csv"} << 1 << QByteArray() << QByteArray("affichage");
        // These rows expect exit 1 because the window cannot open where the test runs.
        QTest::newRow("window without a display")
            << QStringList{three} << 1 << QByteArray() << QByteArray("affichage");
    }

    void optionsExitCodesAndOutputs()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        // A successful output ending in CR LF is compared as a tail; any other expected text is a
        // fragment searched anywhere, and an empty one always matches.
        if (exitCode == 0 && out.endsWith("\r\n"))
            QVERIFY2(run.out.endsWith(out), run.out.constData());
        else
            QVERIFY2(run.out.contains(out), run.out.constData());
        QVERIFY2(run.err.contains(err), run.err.constData());
        // On failure, standard output stays empty and the message takes at most three newlines,
        // with no Qt logging lines starting with "qt.". On success, standard error stays empty.
        if (exitCode != 0) {
            QVERIFY(run.out.isEmpty());
            QVERIFY2(run.err.count('\n') <= 3, "a short message, not the whole help");
            QVERIFY2(!run.err.contains("qt."), run.err.constData());
        } else {
            QVERIFY2(run.err.isEmpty(), run.err.constData());
        }
    }

    // --find says on standard error what the reading left out, and still exits 0 when it
    // read positions.
    void findSaysWhatItLeftOut_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("err");
        QByteArray over;
        // 300 positions at x = i and y = i % 7; the rows' reading keeps 256 and reports 300 − 256
        // = 44 left out.
        for (int i = 0; i < 300; ++i)
            over += QByteArray::number(i) + ';' + QByteArray::number(i % 7) + "\r\n";
        QTest::newRow("300 positions")
            << over << 0 << QByteArray("positions lues : 256 ; au-delà, laissées de côté : 44");
        QTest::newRow("CR CR LF") << QByteArray("10;20\r\r\n30;40\r\n") << 0
                                  << QByteArray("lecture arrêtée à la ligne 2 (ligne vide) ; "
                                                "positions lues : 1");
        // Once lines follow the saved-file format, a line outside it refuses the whole file with
        // exit 1.
        QTest::newRow("a saved file with a stray line")
            << QByteArray("0;300;400\r\n1;600;200\r\nnote\r\n") << 1
            << QByteArray("la ligne 3 sort du format d'un fichier sauvegardé");
    }
    void findSaysWhatItLeftOut()
    {
        QFETCH(QByteArray, input);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, err);
        const QString file = writeFile(folder.path(), QStringLiteral("leftout.csv"), input);
        const Run run = runProgram({QStringLiteral("--find"), file});
        QCOMPARE(run.exitCode, exitCode);
        QVERIFY2(run.err.contains(err), run.err.constData());
        // Standard output is empty exactly when the exit code is not 0.
        QCOMPARE(run.out.isEmpty(), exitCode != 0);
    }

    // --points: one line of shortest numbers on success; on bad arguments a usage message
    // and exit 2; on bad input a message naming the line, exit 1 and nothing on standard
    // output.
    void pointsExitCodesAndOutputs_data()
    {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QStringList>("more"); // arguments after --points FILE
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArray>("err");

        // A header line and the points (1,1), (2,3) and (3.5,2). In every row the fifth number
        // equals (third − first) × (fourth − second); for example, 1,1,3.5,3 gives 2.5 × 2 = 5.
        const QByteArray plot = "x;y\r\n1;1\r\n2;3\r\n3.5;2\r\n";
        QTest::newRow("bounding box")
            << plot << QStringList{} << 0 << QByteArray("1,1,3.5,3,5\n") << QByteArray();
        // With the box 0,0,5,4 the answer 1,0,5,2 has area 4 × 2 = 8.
        QTest::newRow("given box") << plot << QStringList{"--box", "0,0,5,4"} << 0
                                   << QByteArray("1,0,5,2,8\n") << QByteArray();
        // Height 4 ≥ 3.5 and width 1.5, hence the area 6.
        QTest::newRow("minimum height")
            << plot << QStringList{"--box", "0,0,5,4", "--min-height", "3.5"} << 0
            << QByteArray("2,0,3.5,4,6\n") << QByteArray();
        // Exponents, tabs and ", " are all read. Shortest output keeps 0.30000000000000004 as it
        // is, and the area (0.30000000000000004 − 0.1) × 0.1 carries the rounding.
        QTest::newRow("exponents, tabs, shortest output")
            << QByteArray("1e-1\t2E-1\n0.30000000000000004 , 0.1\n") << QStringList{} << 0
            << QByteArray("0.1,0.1,0.30000000000000004,0.2,0.020000000000000004\n") << QByteArray();
        QTest::newRow("outside the box")
            << plot << QStringList{"--box", "0,0,3,3"} << 1 << QByteArray()
            << QByteArray("ligne 4 : point hors de la bo");
        // With --clip the outside point is counted on standard error and left out, and the exit
        // stays 0.
        QTest::newRow("outside the box, clipped")
            << plot << QStringList{"--box", "0,0,3,3", "--clip"} << 0 << QByteArray("0,1,3,3,6\n")
            << QByteArray("ignorés : 1");
        QTest::newRow("not two numbers")
            << QByteArray("1,2\n3,4,5\n") << QStringList{} << 1 << QByteArray()
            << QByteArray(": ligne 2 : pas deux nombres");
        QTest::newRow("NaN") << QByteArray("1,2\n3,4\nnan,5\n") << QStringList{} << 1
                             << QByteArray() << QByteArray("ligne 3 : nombre infini ou NaN");
        QTest::newRow("no point") << QByteArray("x,y\n") << QStringList{} << 1 << QByteArray()
                                  << QByteArray("aucun point");
        // With no point at all, the answer is the whole box: 2 × 1 = 2.
        QTest::newRow("no point in a box") << QByteArray("") << QStringList{"--box", "0,0,2,1"} << 0
                                           << QByteArray("0,0,2,1,2\n") << QByteArray();
        // Both points share x = 1, so their bounding box has no width and the message points to
        // --box.
        QTest::newRow("points in line") << QByteArray("1,1\n1,3\n") << QStringList{} << 1
                                        << QByteArray() << QByteArray("--box");
        // The bounding box is only 2 high (1 to 3), so nothing can be taller than 2.
        QTest::newRow("nothing tall enough")
            << plot << QStringList{"--min-height", "2"} << 1 << QByteArray()
            << QByteArray("aucun rectangle vide plus haut que 2");
        QTest::newRow("box: three numbers")
            << plot << QStringList{"--box", "0,0,5"} << 2 << QByteArray() << QByteArray("--box");
        // Refused because the first x exceeds the second; the value is quoted back.
        QTest::newRow("box: inverted") << plot << QStringList{"--box", "5,0,0,4"} << 2
                                       << QByteArray() << QByteArray("« 5,0,0,4 »");
        // Both y values are 1, so the box has no height.
        QTest::newRow("box: empty")
            << plot << QStringList{"--box", "0,1,5,1"} << 2 << QByteArray() << QByteArray("--box");
        QTest::newRow("box: not a number") << plot << QStringList{"--box", "0,0,5,inf"} << 2
                                           << QByteArray() << QByteArray("--box");
        QTest::newRow("negative minimum height") << plot << QStringList{"--min-height", "-1"} << 2
                                                 << QByteArray() << QByteArray("--min-height");
        QTest::newRow("output does not go with points")
            << plot << QStringList{"--output", "x"} << 2 << QByteArray()
            << QByteArray("--output va avec --find");
        QTest::newRow("points and find")
            << plot << QStringList{"--find", "x"} << 2 << QByteArray() << QByteArray("--find");
        QTest::newRow("box twice") << plot << QStringList{"--box", "0,0,5,4", "--box", "0,0,5,4"}
                                   << 2 << QByteArray() << QByteArray("option répétée : --box");
    }

    void pointsExitCodesAndOutputs()
    {
        QFETCH(QByteArray, input);
        QFETCH(QStringList, more);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArray, err);
        const QString file = writeFile(folder.path(), QStringLiteral("points.csv"), input);
        // From the file, and the same from standard input.
        for (const QString &name : {file, QStringLiteral("-")}) {
            const Run run = runProgram(QStringList{QStringLiteral("--points"), name} + more,
                                       {.file = name == file ? QString() : file});
            QCOMPARE(run.exitCode, exitCode);
            // Unlike the --find rows, standard output is compared whole.
            QCOMPARE(run.out, out);
            QVERIFY2(err.isEmpty() ? run.err.isEmpty() : run.err.contains(err),
                     run.err.constData());
        }
    }

    // The answer's numbers do not depend on the user's locale.
    void pointsOutputIgnoresTheLocale()
    {
        const QString file =
            writeFile(folder.path(), QStringLiteral("locale.csv"), "0.5,0.25\n1.5,0.75\n");
        // A French locale writes decimals with a comma; the expected output still uses points.
        const Run run = runProgram({QStringLiteral("--points"), file},
                                   {.settings = {QStringLiteral("LC_ALL=fr_FR.UTF-8")}});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, QByteArray("0.5,0.25,1.5,0.75,0.5\n"));
    }

    // What --find writes is byte for byte what "Sauvegarder" writes after opening the same
    // file with that minimum height set and searching it, duplicates and the sort's order
    // of equal keys included. (Changing "Hauteur mini" after opening sorts the set again,
    // which may exchange positions with equal keys.)
    void findWritesWhatSaveWrites()
    {
        std::vector<QPoint> points;
        // 256 positions spread over 0..1199 × 0..799, as many as the reading keeps.
        for (int i = 0; i < 256; ++i)
            points.emplace_back((i * 7919) % 1200, (i * 104729) % 800);
        points[10] = points[3]; // equal keys, which the sort may exchange
        points[11] = points[3];
        const QString file =
            writeFile(folder.path(), QStringLiteral("many.csv"), positionsFile(points));
        const QString saved = folder.filePath(QStringLiteral("saved-by-window.csv"));

        TestWindow w = makeWindow();
        // Set before opening, because changing it afterwards sorts the set again and may swap
        // positions with equal keys.
        w.ui.minHeightSpin->setValue(37);
        w.window->openFile(file);
        w.services->ctrlForEvent = false;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        // The file chooser answers the save dialog with `saved`, so it must be set before the
        // click.
        w.services->chooser = answer(saved);
        QTest::mouseClick(w.ui.saveButton, Qt::LeftButton);
        QFile savedFile(saved);
        QVERIFY(savedFile.open(QIODevice::ReadOnly));

        // The same file and minimum height, given on the command line.
        const Run run = runProgram(
            {QStringLiteral("--find"), file, QStringLiteral("--min-height"), QStringLiteral("37")});
        QCOMPARE(run.exitCode, 0);
        QCOMPARE(run.out, savedFile.readAll());
    }

    // --output replaces a file only once the new content is complete, and never a file
    // it cannot replace.
    void findWritesTheOutputFileSafely()
    {
        const QString out = folder.filePath(QStringLiteral("out.csv"));
        // With --output the result goes to the file and nothing to standard output.
        Run run = runProgram({QStringLiteral("--find"), three, QStringLiteral("--output"), out});
        QCOMPARE(run.exitCode, 0);
        QVERIFY(run.out.isEmpty());
        QFile written(out);
        QVERIFY(written.open(QIODevice::ReadOnly));
        // The file ends with the same R lines that `worked` ends with.
        QVERIFY(written.readAll().endsWith("R1;1199;600\r\n"));

        // A folder in the way: nothing written, exit 1, the folder untouched.
        const QString blocked = folder.filePath(QStringLiteral("blocked"));
        // A folder under the output's name makes the write fail.
        QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("blocked")));
        run = runProgram({QStringLiteral("--find"), three, QStringLiteral("--output"), blocked});
        QCOMPARE(run.exitCode, 1);
        QVERIFY(QFileInfo(blocked).isDir());
        QVERIFY(run.err.contains("blocked"));
    }

    // "--find -" reads standard input, whatever it is.
    void findReadsStandardInput()
    {
        // Standard input is fed from `three`, so the output ends like `worked`.
        const Run run =
            runProgram({QStringLiteral("--find"), QStringLiteral("-")}, {.file = three});
        QCOMPARE(run.exitCode, 0);
        QVERIFY2(run.out.endsWith("R0;300;200\r\nR1;1199;600\r\n"), run.out.constData());
    }

    // A lesson is searched with its own minimum height, from a file or standard input; a
    // refused one names its line and writes nothing.
    void findSearchesALessonWithItsHeight()
    {
        // Three dense rows: a wide strip between them is 200 high, anything taller than 255
        // fits only between two neighbours of a row.
        QByteArray rows;
        QByteArray lessonPositions;
        int number = 0;
        // Three rows at y 200, 400 and 600 with x from 0 to 1150 in steps of 50: 24 positions per
        // row, 72 in all, numbered 0 to 71 in the lesson.
        for (const int y : {200, 400, 600}) {
            for (int x = 0; x < 1200; x += 50) {
                rows += QByteArray::number(x) + ';' + QByteArray::number(y) + "\r\n";
                lessonPositions += "position: " + QByteArray::number(number++) + ';' +
                                   QByteArray::number(x) + ';' + QByteArray::number(y) + "\r\n";
            }
        }
        const QByteArray head = "Lacunex lesson 1\r\ntitle: Trois rangées\r\nmin-height: 255\r\n"
                                "exercise: right-side\r\nvariant-per-student: off\r\n";
        const QString positions = writeFile(folder.path(), QStringLiteral("rows.csv"), rows);
        const QString lesson = writeFile(folder.path(), QStringLiteral("rows.lesson"),
                                         head + "seed: 5\r\n" + lessonPositions);
        // The plain positions file searched with the height given by hand, which the lesson must
        // reproduce on its own.
        const Run expected = runProgram({"--find", positions, "--min-height", "255"});
        QCOMPARE(expected.exitCode, 0);
        QVERIFY2(expected.out.endsWith("R0;0;0\r\nR1;50;799\r\n"), expected.out.constData());
        // No --min-height is given here; only the lesson's "min-height: 255" line can make the
        // bytes equal.
        const Run fromFile = runProgram({"--find", lesson});
        QCOMPARE(fromFile.exitCode, 0);
        QCOMPARE(fromFile.out, expected.out);
        const Run fromInput = runProgram({"--find", "-"}, {.file = lesson});
        QCOMPARE(fromInput.exitCode, 0);
        QCOMPARE(fromInput.out, expected.out);

        const QString bad = writeFile(folder.path(), QStringLiteral("bad.lesson"),
                                      head + "seed: cinq\r\n" + lessonPositions);
        const Run refused = runProgram({"--find", bad});
        QCOMPARE(refused.exitCode, 1);
        QVERIFY(refused.out.isEmpty());
        QVERIFY2(refused.err.contains("bad.lesson: ") && refused.err.contains("ligne 6") &&
                     refused.err.contains("« seed »"),
                 refused.err.constData());
        const QString newer = writeFile(folder.path(), QStringLiteral("newer.lesson"),
                                        "Lacunex lesson 2\r\n" + lessonPositions);
        const Run unknown = runProgram({"--find", newer});
        QCOMPARE(unknown.exitCode, 1);
        QVERIFY2(unknown.err.contains("ligne 1") && unknown.err.contains("« 2 »"),
                 unknown.err.constData());
    }

    // --class over a table of hand-made result files: the class table, the summary, a
    // damaged file named and skipped, a result of another lesson refused.
    void classCountsTheResultsOfOneLesson_data()
    {
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("summary");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QByteArray>("out");
        QTest::addColumn<QByteArrayList>("said");
        // From the results below: question 1 is missed by bob alone (1 of 2), question 2 by both
        // (2 of 2), and question 3 is answered by ana alone and right (0 of 1).
        const QByteArray table = "question,kind,missed,students\n"
                                 "1,right-side,1,2\n2,right-side,2,2\n3,right-side,0,1\n";
        // "2 sur 2" on standard error: both files read.
        QTest::newRow("one lesson") << QStringList{"ana.csv", "bob.csv"} << false << 0 << table
                                    << QByteArrayList{"2 sur 2"};
        // The summary's lines come from each file's score lines. Bob's name, which holds a comma,
        // stays quoted as in his file.
        QTest::newRow("summary") << QStringList{"ana.csv", "bob.csv"} << true << 0
                                 << table +
                                        "\nstudent,right,answered,questions,hinted,interrupted\n"
                                        "ana,2,3,3,1,no\n\"Bob, le 2e\",0,2,3,0,yes\n"
                                 << QByteArrayList{};
        QTest::newRow("damaged skipped")
            << QStringList{"ana.csv", "broken.csv", "bob.csv", "missing.csv"} << false << 0 << table
            << QByteArrayList{"broken.csv: ligne 4 : champ « fingerprint »",
                              "missing.csv: ", "2 sur 4"};
        // zoe's result has a variant seed, so rows go by kind with no question number: ana's wrong
        // question 2 and zoe's wrong question 1 give 2 missed over 2 students.
        QTest::newRow("variants: rows per kind")
            << QStringList{"ana.csv", "zoe.csv"} << false << 0
            << QByteArray("question,kind,missed,students\n,right-side,2,2\n") << QByteArrayList{};
        // eve's fingerprint differs from ana's, so the whole run fails and both files are named.
        QTest::newRow("another lesson")
            << QStringList{"ana.csv", "eve.csv"} << false << 1 << QByteArray()
            << QByteArrayList{"eve.csv est le résultat d'une autre leçon que", "ana.csv"};
        QTest::newRow("nothing readable") << QStringList{"broken.csv"} << false << 1 << QByteArray()
                                          << QByteArrayList{"aucun résultat lu"};
        // --class with no file is a usage error, exit 2.
        QTest::newRow("no file") << QStringList{} << false << 2 << QByteArray()
                                 << QByteArrayList{"--class attend"};
    }
    void classCountsTheResultsOfOneLesson()
    {
        QFETCH(QStringList, files);
        QFETCH(bool, summary);
        QFETCH(int, exitCode);
        QFETCH(QByteArray, out);
        QFETCH(QByteArrayList, said);
        // Builds a result file: the header lines, the score lines, a blank line, then the answer
        // table. The blank line comes from the empty line after `score`.
        const auto result = [](const QByteArray &student, const QByteArray &fingerprint,
                               const QByteArray &seed, const QByteArray &score,
                               const QByteArray &rows) {
            return "lacunex-result,1\r\nstudent," + student +
                   "\r\nlesson,Le bord droit\r\nfingerprint," + fingerprint +
                   "\r\ndate,2026-12-18T14:05:09Z\r\nmin-height,20\r\nvariant-seed," + seed +
                   "\r\npositions,\r\n" + score +
                   "\r\n\r\nquestion,kind,answer,expected,right,hinted\r\n" + rows;
        };
        const QByteArray lesson = "4f1c0a93d2e7b856";
        // A folder apart from `folder`, so each run sees only these result files.
        QTemporaryDir results;
        writeFile(results.path(), "ana.csv",
                  result("ana", lesson, "",
                         "right,2\r\nanswered,3\r\nquestions,3\r\nhinted,1\r\n"
                         "interrupted,no",
                         "1,right-side,0,0,yes,yes\r\n2,right-side,border,1,no,no\r\n"
                         "3,right-side,2,2,yes,no\r\n"));
        writeFile(results.path(), "bob.csv",
                  result("\"Bob, le 2e\"", lesson, "",
                         "right,0\r\nanswered,2\r\nquestions,3\r\nhinted,0\r\ninterrupted,yes",
                         "1,right-side,1,0,no,no\r\n2,right-side,0,1,no,no\r\n"));
        writeFile(results.path(), "zoe.csv",
                  result("zoe", lesson, "77",
                         "right,0\r\nanswered,1\r\nquestions,2\r\nhinted,0\r\ninterrupted,yes",
                         "1,right-side,1,0,no,no\r\n"));
        writeFile(results.path(), "eve.csv",
                  result("eve", "0000000000000001", "",
                         "right,0\r\nanswered,0\r\nquestions,3\r\nhinted,0\r\ninterrupted,yes",
                         ""));
        writeFile(results.path(), "broken.csv",
                  "lacunex-result,1\r\nstudent,x\r\nlesson,\r\nfingerprint,zz\r\n");
        QStringList arguments{"--class"};
        for (const QString &file : files)
            arguments << results.filePath(file);
        if (summary)
            arguments << "--summary";
        const Run run = runProgram(arguments);
        QCOMPARE(run.exitCode, exitCode);
        QCOMPARE(run.out, out);
        for (const QByteArray &words : said)
            QVERIFY2(run.err.contains(words), run.err.constData());
    }

    // Run by a shell that first closes standard input or sets a file-size limit: a clear
    // message and exit 1, never a death by signal, and the old output file intact.
    void systemLimitsFailWithAReason_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QByteArray>("err");
        // "<&-" closes standard input before the program starts. In the script, $0 is the program,
        // $1 is `three` and $2 is `kept`.
        QTest::newRow("standard input closed") << QStringLiteral("exec \"$0\" --find - <&-")
                                               << QByteArray("-: l'entrée standard est fermée");
        // A limit of 0 blocks: any byte written beyond it fails with EFBIG.
        QTest::newRow("file-size limit")
            << QStringLiteral("ulimit -f 0 && exec \"$0\" --find \"$1\" --output \"$2\"")
            << QByteArray("kept.csv: ");
    }
    void systemLimitsFailWithAReason()
    {
        QFETCH(QString, script);
        QFETCH(QByteArray, err);
        const QByteArray old = "old content\r\n";
        const QString kept = writeFile(folder.path(), QStringLiteral("kept.csv"), old);
        // QDir::System also lists special files such as the named pipe; comparing afterwards shows
        // that no file was left behind or added.
        const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::System);
        QProcess process;
        process.start(
            QStringLiteral("/bin/sh"),
            {QStringLiteral("-c"), script, qEnvironmentVariable("LACUNEX_PROGRAM"), three, kept});
        QVERIFY(process.waitForFinished(30000));
        // A normal exit rules out a death by signal, such as the SIGXFSZ that a write past the
        // ulimit -f limit raises by default.
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 1);
        const QByteArray shown = process.readAllStandardError();
        // The message starts with the program's name and carries the row's text.
        QVERIFY2(shown.startsWith("lacunex: ") && shown.contains(err), shown.constData());
        // The system's reason follows the name, on the same single line.
        QVERIFY2(shown.count('\n') == 1 && !shown.trimmed().endsWith(':'), shown.constData());
        // Nothing on standard output, and kept.csv still holds its old bytes.
        QVERIFY(process.readAllStandardOutput().isEmpty());
        QFile file(kept);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System), before);
    }

    // A name the system's encoding cannot represent is refused, never replaced by another
    // name: neither read nor written. (Arguments of such bytes need a shell to pass them.)
    void unrepresentableNamesAreRefused()
    {
        // The file is made with ::open on the raw bytes, so the 0xff byte reaches the system as it
        // is.
        const QByteArray badName = QFile::encodeName(folder.path()) + "/bad\xff.csv";
        QFile bad;
        QVERIFY(bad.open(::open(badName.constData(), O_WRONLY | O_CREAT, 0600),
                         QIODevice::WriteOnly, QFileDevice::AutoCloseHandle));
        QVERIFY(bad.write("300;400\r\n600;200\r\n") > 0);
        bad.close();
        const QStringList before = QDir(folder.path()).entryList(QDir::Files | QDir::System);
        // printf '\377' lets the shell produce the 0xff byte. The first script reads such a name,
        // the second writes an output under one; $1 is the folder and $2 is `three`.
        for (const char *script :
             {"exec \"$0\" --find \"$1/bad$(printf '\\377').csv\"",
              "exec \"$0\" --find \"$2\" --output \"$1/out$(printf '\\377').csv\""}) {
            QProcess process;
            process.start(QStringLiteral("/bin/sh"),
                          {QStringLiteral("-c"), QString::fromLatin1(script),
                           qEnvironmentVariable("LACUNEX_PROGRAM"), folder.path(), three});
            QVERIFY(process.waitForFinished(30000));
            // Both are refused as arguments, with exit 2, and the name is shown with the byte
            // written as \xff.
            QCOMPARE(process.exitCode(), 2);
            const QByteArray err = process.readAllStandardError();
            QVERIFY2(err.contains("\\xff.csv: ") && err.contains("codage"), err.constData());
            QVERIFY(process.readAllStandardOutput().isEmpty());
        }
        // Neither script created a file.
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::System), before);
    }

private:
    // Made once for the whole test case and removed when the test object is destroyed.
    QTemporaryDir folder;
    QString three;
    QString empty;
    QString numbered;
    // The bytes of numbered.csv, which --find must give back unchanged.
    QByteArray savedBytes;
    // The named pipe made with mkfifo in initTestCase.
    QString fifo;
};

// Makes the main function that runs every private slot of CommandLineTest.
QTEST_MAIN(CommandLineTest)
#include "test_commandline.moc"
