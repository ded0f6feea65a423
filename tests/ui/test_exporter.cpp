// Every export of both windows through the one exporter, driven by their keys: the main
// window's PNG, SVG and GIF, the "Complexité" window's CSV and plot, each to a new file,
// over an existing one (asked, then replaced or kept byte for byte), to a name the system
// cannot represent (refused, nothing written), and into a folder without write permission
// (the system's reason shown, nothing lost).

#include "uitest.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// One kind of export: the window and keys that start it, the name a test chooses
// (with its suffix), and how its files begin.
struct Kind {
    bool lab;
    Qt::KeyboardModifiers modifiers;
    Qt::Key key;
    const char *fileName;
    QByteArray start;
};

const Kind Kinds[] = {
    {false, Qt::ControlModifier, Qt::Key_E, "sortie.png", "\x89PNG"},
    {false, Qt::ControlModifier, Qt::Key_E, "sortie.svg", "<?xml"},
    {false, Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_E, "sortie.gif", "GIF89a"},
    {true, Qt::ControlModifier, Qt::Key_S, "sortie.csv", "kind,size"},
    {true, Qt::ControlModifier, Qt::Key_E, "sortie.png", "\x89PNG"},
    {true, Qt::ControlModifier, Qt::Key_E, "sortie.svg", "<?xml"},
};
const char *const KindNames[] = {"picture png", "picture svg", "animation gif",
                                 "lab csv",     "lab png",     "lab svg"};

const QByteArray OldBytes("an older file");

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class ExporterTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyExportWritesTheSameWay_data();
    void everyExportWritesTheSameWay();

private:
    // Starts an export of `kind` from its window, the dialog answering `chosen` and
    // `message`, when given, the next message box.
    void startExport(const Kind &kind, const QString &chosen, MessageAnswer *message);

    TestWindow w;
    QWidget *lab = nullptr;
};

void ExporterTest::initTestCase()
{
    w = makeWindow();
    QVERIFY(w.ui.found());
    QVERIFY(showWindow(*w.window));
    // A finished demonstration: a result to draw and recorded steps for the GIF.
    QVERIFY(openPositions(w, ThreePositions));
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();
    w.services->ctrlForEvent = false;
    QCOMPARE(w.session().mode(), Mode::Result);
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QTest::keyClick(w.window.get(), Qt::Key_F3);
    lab = w.window->findChild<QWidget *>(QStringLiteral("complexityWindow"));
    QVERIFY(lab != nullptr);
    // Measuring ends when the progress bar is full.
    auto *progress = lab->findChild<QProgressBar *>();
    QVERIFY(progress != nullptr);
    QVERIFY(
        QTest::qWaitFor([progress] { return progress->value() == progress->maximum(); }, 30000));
}

void ExporterTest::cleanupTestCase()
{
    w = {};
}

void ExporterTest::startExport(const Kind &kind, const QString &chosen, MessageAnswer *message)
{
    // The keys act in the active window; a message box before took the activation.
    QWidget *window = kind.lab ? lab : static_cast<QWidget *>(w.window.get());
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    w.services->chooser = answer(chosen);
    w.services->dialogs.clear();
    if (message != nullptr)
        message->expectBox(this);
    QTest::keyClick(window, kind.key, kind.modifiers);
}

void ExporterTest::everyExportWritesTheSameWay_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("situation");
    for (int k = 0; k < 6; ++k) {
        for (const char *situation : {"new file", "existing, replaced", "existing, kept",
                                      "unrepresentable name", "read-only folder"}) {
            // An SVG name has its suffix, and the file dialog asks about the name it returns.
            const bool existing = QByteArray(situation).startsWith("existing");
            if (existing && QByteArray(Kinds[k].fileName).endsWith(".svg"))
                continue;
            QTest::addRow("%s, %s", KindNames[k], situation) << k << QString::fromUtf8(situation);
        }
    }
}

void ExporterTest::everyExportWritesTheSameWay()
{
    QFETCH(int, kind);
    QFETCH(QString, situation);
    const Kind &k = Kinds[kind];
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QDir dir(folder.path());
    const QString fileName = QString::fromUtf8(k.fileName);
    QString target = dir.filePath(fileName);
    QString chosen = target;
    MessageAnswer message;

    if (situation.startsWith(QStringLiteral("existing"))) {
        // Chosen without its suffix, the name the exporter writes was not asked about by
        // the dialog: the exporter asks.
        QVERIFY(!writeFile(dir.path(), fileName, OldBytes).isEmpty());
        chosen = dir.filePath(QFileInfo(fileName).completeBaseName());
        message.button =
            situation.endsWith(QStringLiteral("replaced")) ? QMessageBox::Yes : QMessageBox::No;
    } else if (situation == QStringLiteral("unrepresentable name")) {
        // A lone surrogate has no bytes in the system's encoding.
        target = dir.filePath(QStringLiteral("sortie") + QChar(0xD800) + fileName.mid(6));
        chosen = target;
    } else if (situation == QStringLiteral("read-only folder")) {
        QVERIFY(dir.mkdir(QStringLiteral("lecture")));
        const QString inner = dir.filePath(QStringLiteral("lecture"));
        QVERIFY(!writeFile(inner, fileName, OldBytes).isEmpty());
        QVERIFY(QFile::setPermissions(inner, QFile::ReadOwner | QFile::ExeOwner));
        // Root writes into a read-only folder all the same.
        if (!writeFile(inner, QStringLiteral("probe"), "x").isEmpty())
            QSKIP("this user can write into read-only folders");
        target = QDir(inner).filePath(fileName);
        chosen = target;
    }
    const bool asks = situation != QStringLiteral("new file");

    startExport(k, chosen, asks ? &message : nullptr);

    if (situation == QStringLiteral("read-only folder"))
        QFile::setPermissions(QFileInfo(target).absolutePath(),
                              QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // Every export's dialog asks before replacing the file it returns.
    QCOMPARE(w.services->dialogs.size(), 1);
    QVERIFY(w.services->dialogs.front().confirmOverwrite);
    QCOMPARE(message.shown, asks);
    const QStringList files = QFileInfo(target).dir().entryList(QDir::Files | QDir::Hidden);
    if (situation == QStringLiteral("new file") ||
        situation == QStringLiteral("existing, replaced")) {
        QVERIFY(contentOf(target).startsWith(k.start));
        QCOMPARE(files, QStringList{fileName});
    } else if (situation == QStringLiteral("existing, kept")) {
        QVERIFY(message.text.contains(QStringLiteral("existe déjà")));
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
        QCOMPARE(contentOf(target), OldBytes);
        QCOMPARE(files, QStringList{fileName});
    } else if (situation == QStringLiteral("unrepresentable name")) {
        QVERIFY2(message.text.contains(QStringLiteral("codage")), qPrintable(message.text));
        QCOMPARE(files, QStringList());
    } else {
        const QString reason = QString::fromLocal8Bit(std::strerror(EACCES));
        QVERIFY2(message.text.contains(QDir::toNativeSeparators(target)), qPrintable(message.text));
        QVERIFY2(message.text.contains(reason, Qt::CaseInsensitive), qPrintable(message.text));
        QCOMPARE(contentOf(target), OldBytes);
        QCOMPARE(files, QStringList{fileName});
    }
}

QTEST_MAIN(ExporterTest)
#include "test_exporter.moc"
