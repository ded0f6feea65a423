// "&Ouvrir" and "&Sauvegarder": what the window reads from and writes to the chosen
// file, the count shown in "Nb de points", and the modes in which they act. The file
// dialogs answer through their chooser; files live in a temporary folder.

#include "uitest.h"

#include "bitbtn.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <vector>

using namespace uitest;

namespace {

std::vector<TPosition> CurrentPositions()
{
    std::vector<TPosition> v;
    for (int i = 0; i < PosNb; ++i)
        v.push_back(Positions[i]);
    return v;
}

bool Same(const std::vector<TPosition> &a, const std::vector<TPosition> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](auto &p, auto &q) { return p.X == q.X && p.Y == q.Y && p.Num == q.Num; });
}

QString Describe(const std::vector<TPosition> &v)
{
    QStringList parts;
    for (const TPosition &p : v)
        parts << QStringLiteral("(%1, %2, %3)").arg(p.X).arg(p.Y).arg(p.Num);
    return parts.join(QStringLiteral(" "));
}

} // namespace

using PositionList = std::vector<TPosition>;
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
    void saveWritesThePositionsAndTheResult();
    void saveActsOnlyOnAResult_data();
    void saveActsOnlyOnAResult();
    void failureIsReportedAndTheWindowGoesOn_data();
    void failureIsReportedAndTheWindowGoesOn();

private:
    // Closes the next message box as soon as it shows, keeping its text.
    void AnswerNextMessage();

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<QTemporaryDir> folder; // a fresh one for each test
    QString messageText;
    bool messageShown = false;
};

void FileActionsTest::init()
{
    folder = std::make_unique<QTemporaryDir>();
    QVERIFY(folder->isValid());
    form = MakeForm();
    messageText.clear();
    messageShown = false;
    // Start from a result, so that the mode and the best rectangle show what loading did.
    form->SearchFast();
    QCOMPARE(form->Mode, mdResult);
}

void FileActionsTest::cleanup()
{
    form.reset();
    folder.reset();
}

void FileActionsTest::AnswerNextMessage()
{
    QTimer::singleShot(0, this, [this] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        messageShown = true;
        messageText = box->text();
        box->accept();
    });
}

void FileActionsTest::openLoadsThePositions_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("fieldShows");
    QTest::addColumn<PositionList>("loaded");
    QTest::newRow("three lines") << QByteArray("300;400\r\n600;200\r\n900;600\r\n") << 3
                                 << PositionList{{300, 400, 0}, {600, 200, 1}, {900, 600, 2}};
    QTest::newRow("sorted, numbered by line") << QByteArray("900;600\r\nabc;5\r\n300;400\r\n") << 2
                                              << PositionList{{300, 400, 1}, {900, 600, 0}};
    QTest::newRow("one line: the field shows its minimum")
        << QByteArray("600;400\r\n") << 2 << PositionList{{600, 400, 0}};
    QByteArray twenty;
    PositionList twentyLoaded;
    for (int i = 0; i < 20; ++i) {
        twenty += QByteArray::number(50 * i + 10) + ";" + QByteArray::number(30 * i) + "\r\n";
        twentyLoaded.push_back({50 * i + 10, 30 * i, static_cast<std::uint8_t>(i)});
    }
    QTest::newRow("as many as the field shows") << twenty << 20 << twentyLoaded;
}

void FileActionsTest::openLoadsThePositions()
{
    QFETCH(QByteArray, content);
    QFETCH(int, fieldShows);
    QFETCH(PositionList, loaded);
    const QString path = WriteFile(folder->path(), QStringLiteral("positions.csv"), content);
    QVERIFY(!path.isEmpty());
    form->dlgOpen.Chooser = Answer(path);
    form->TickIndex = 4;

    QTest::mouseClick(form->btnLoad, Qt::LeftButton);

    QCOMPARE(PosNb, static_cast<std::int32_t>(loaded.size()));
    QVERIFY2(Same(CurrentPositions(), loaded), qPrintable(Describe(CurrentPositions())));
    QCOMPARE(form->sePosNb->value(), fieldShows);
    QVERIFY(form->sePosNb->isEnabled());
    QCOMPARE(BestOf(*form), Best{});
    QCOMPARE(form->Mode, mdPositions);
    QCOMPARE(form->TickIndex, 0);
    QCOMPARE(Positions[-1].Y, 799);
    QCOMPARE(Positions[PosNb].X, 1199);
    QCOMPARE(form->dlgOpen.FileName, path);
}

void FileActionsTest::openWithoutAUsableLineChangesNothing_data()
{
    QTest::addColumn<QByteArray>("content"); // empty: the dialog is cancelled
    QTest::newRow("cancelled") << QByteArray();
    QTest::newRow("a saved file") << QByteArray("0;300;400\r\nR0;0;0\r\nR1;1199;799\r\n");
    QTest::newRow("empty line first") << QByteArray("\r\n300;400\r\n");
}

void FileActionsTest::openWithoutAUsableLineChangesNothing()
{
    QFETCH(QByteArray, content);
    const PositionList before = CurrentPositions();
    const Best best = BestOf(*form);
    if (content.isEmpty()) {
        form->dlgOpen.Chooser = [](const TFileDialog &, QWidget *) -> std::optional<QString> {
            return std::nullopt;
        };
    } else {
        form->dlgOpen.Chooser =
            Answer(WriteFile(folder->path(), QStringLiteral("unusable.csv"), content));
    }
    AnswerNextMessage();

    QTest::mouseClick(form->btnLoad, Qt::LeftButton);
    QCoreApplication::processEvents();

    QVERIFY2(!messageShown, qPrintable(messageText));
    QCOMPARE(PosNb, 20);
    QVERIFY(Same(CurrentPositions(), before));
    QCOMPARE(form->sePosNb->value(), 20);
    QCOMPARE(form->Mode, mdResult);
    QCOMPARE(BestOf(*form), best);
}

void FileActionsTest::saveWritesThePositionsAndTheResult()
{
    LoadPositions(*form, {{900, 600, 0}, {300, 400, 1}, {600, 200, 2}});
    form->SearchFast();
    QCOMPARE(BestOf(*form), ThreePositionsBest);
    const QString path = QDir(folder->path()).filePath(QStringLiteral("result.csv"));
    QString proposed;
    form->dlgSave.Chooser = [&](const TFileDialog &d, QWidget *) -> std::optional<QString> {
        proposed = d.FileName;
        return path;
    };

    QTest::mouseClick(form->btnSave, Qt::LeftButton);

    QVERIFY2(
        QRegularExpression(QStringLiteral("^[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}h[0-9]{2}\\.csv$"))
            .match(proposed)
            .hasMatch(),
        qPrintable(proposed));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("1;300;400\r\n2;600;200\r\n0;900;600\r\nR0;300;200\r\nR1;1199;600\r\n"));
    // Saving changes nothing in the window.
    QCOMPARE(form->Mode, mdResult);
    QCOMPARE(BestOf(*form), ThreePositionsBest);
    QCOMPARE(form->dlgSave.FileName, path);
}

void FileActionsTest::saveActsOnlyOnAResult_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("asks");
    QTest::newRow("positions shown") << int(mdPositions) << false;
    QTest::newRow("idle") << int(mdIdle) << false;
    QTest::newRow("result, cancelled") << int(mdResult) << true;
}

void FileActionsTest::saveActsOnlyOnAResult()
{
    QFETCH(int, mode);
    QFETCH(bool, asks);
    form->SetMode(mode);
    bool asked = false;
    form->dlgSave.Chooser = [&](const TFileDialog &, QWidget *) -> std::optional<QString> {
        asked = true;
        return std::nullopt;
    };

    QTest::mouseClick(form->btnSave, Qt::LeftButton);

    QCOMPARE(asked, asks);
    QCOMPARE(QDir(folder->path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(form->Mode, mode);
}

void FileActionsTest::failureIsReportedAndTheWindowGoesOn_data()
{
    QTest::addColumn<bool>("saving");
    QTest::newRow("opening a missing file") << false;
    QTest::newRow("saving into a missing folder") << true;
}

void FileActionsTest::failureIsReportedAndTheWindowGoesOn()
{
    QFETCH(bool, saving);
    const QString path = QDir(folder->path()).filePath(QStringLiteral("missing/positions.csv"));
    const PositionList before = CurrentPositions();
    const Best best = BestOf(*form);
    (saving ? form->dlgSave : form->dlgOpen).Chooser = Answer(path);
    AnswerNextMessage();

    QTest::mouseClick(saving ? form->btnSave : form->btnLoad, Qt::LeftButton);

    QVERIFY(messageShown);
    QVERIFY(!messageText.isEmpty());
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(PosNb, 20);
    QVERIFY(Same(CurrentPositions(), before));
    QCOMPARE(form->sePosNb->value(), 20);
    QCOMPARE(form->Mode, mdResult);
    QCOMPARE(BestOf(*form), best);
}

QTEST_MAIN(FileActionsTest)
#include "test_fileactions.moc"
