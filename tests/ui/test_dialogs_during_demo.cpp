// Dialogs and messages asked for while a demonstration waits in a real pause: each opens
// once the pause has handed over to the step's handling of events, takes its keys and
// buttons, and leaves the demonstration as the command says. The commands are started
// from a timer inside the pause, as a button's delayed mnemonic click is.
#include "uitest.h"

#include "lab/complexitywindow.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QPushButton>
#include <QTemporaryDir>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// How a modal dialog is answered: Save presses the question's Save, then Escape.
enum class Answer { Escape, Discard, Save };

// What the test saw of a modal dialog that opened.
struct Seen {
    QString kind;         // its class
    bool inPause = false; // it opened while a pause ran
    bool closed = false;  // the answer closed it
};

// Answers every modal dialog that shows with real key or mouse events, and notes it.
class DialogAnswerer : public QObject {
public:
    DialogAnswerer(const QtServices &services, Answer answer) : services_(services), answer_(answer)
    {
        timer_.setInterval(5);
        connect(&timer_, &QTimer::timeout, this, [this] { answerShown(); });
        timer_.start();
    }
    QList<Seen> seen;

private:
    void answerShown()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        Seen s{QString::fromLatin1(modal->metaObject()->className()), services_.pausing()};
        auto *box = qobject_cast<QMessageBox *>(modal);
        if (answer_ == Answer::Discard && box != nullptr && box->button(QMessageBox::Discard))
            QTest::mouseClick(box->button(QMessageBox::Discard), Qt::LeftButton);
        else if (answer_ == Answer::Save && box != nullptr && box->button(QMessageBox::Save))
            QTest::mouseClick(box->button(QMessageBox::Save), Qt::LeftButton);
        else
            QTest::keyClick(modal, Qt::Key_Escape);
        s.closed = !modal->isVisible();
        seen << s;
        // A dialog that took no answer is closed for it, so that the test ends.
        if (auto *dialog = qobject_cast<QDialog *>(modal); !s.closed && dialog != nullptr)
            dialog->reject();
    }

    const QtServices &services_;
    Answer answer_;
    QTimer timer_;
};

QAction *actionNamed(const MainWindow &window, const QString &text)
{
    for (QAction *a : window.actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// The lab, opened by its key (F3) if it is not open yet.
ComplexityWindow *openLab(const MainWindow &window)
{
    if (auto *lab = window.findChild<ComplexityWindow *>(); lab != nullptr && lab->isVisible())
        return lab;
    actionNamed(window, QStringLiteral("Complexité"))->trigger();
    return window.findChild<ComplexityWindow *>();
}

} // namespace

// A command started inside the first pause.
using Command = std::function<void(TestWindow &, const QString &dir)>;
Q_DECLARE_METATYPE(Command)
Q_DECLARE_METATYPE(Answer)

class DialogsDuringDemoTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }
    void init()
    {
        QVERIFY(openOverThreePositions(w));
        // The file dialogs are the real ones.
        w.services->chooser = [this](const FileDialogSettings &settings) {
            return showFileDialog(settings, w.window.get());
        };
    }
    void cleanup() { w = TestWindow{}; }

    void dialogOpensAfterThePauseAndAnswers_data();
    void dialogOpensAfterThePauseAndAnswers();
    void closingWithNothingToAskClosesInsideThePause();

private:
    TestWindow w;
};

void DialogsDuringDemoTest::dialogOpensAfterThePauseAndAnswers_data()
{
    QTest::addColumn<bool>("edited");       // the set holds an edit not saved
    QTest::addColumn<Command>("command");   // started inside the first pause
    QTest::addColumn<Answer>("answer");     // to every dialog
    QTest::addColumn<QStringList>("kinds"); // the dialogs that open, in order
    QTest::addColumn<bool>("goesOn");       // the demonstration takes its next step

    QTest::newRow("Alt+O: the file dialog, cancelled")
        << false << Command([](TestWindow &t, const QString &) { t.ui.openButton->animateClick(); })
        << Answer::Escape << QStringList{QStringLiteral("QFileDialog")} << true;
    QTest::newRow("Alt+O over an edited set: the question, cancelled")
        << true << Command([](TestWindow &t, const QString &) { t.ui.openButton->animateClick(); })
        << Answer::Escape << QStringList{QStringLiteral("QMessageBox")} << true;
    QTest::newRow("Alt+S: nothing during a demonstration")
        << true << Command([](TestWindow &t, const QString &) { t.ui.saveButton->animateClick(); })
        << Answer::Escape << QStringList{} << true;
    QTest::newRow("Ctrl+E: the export's file dialog")
        << false << Command([](TestWindow &t, const QString &) {
               actionNamed(*t.window, QStringLiteral("Exporter l'image…"))->trigger();
           })
        << Answer::Escape << QStringList{QStringLiteral("QFileDialog")} << true;
    QTest::newRow("Ctrl+Shift+E: the animation's file dialog")
        << false << Command([](TestWindow &t, const QString &) {
               actionNamed(*t.window, QStringLiteral("Exporter l'animation…"))->trigger();
           })
        << Answer::Escape << QStringList{QStringLiteral("QFileDialog")} << true;
    QTest::newRow("the lab's Exporter les mesures: its file dialog")
        << false << Command([](TestWindow &t, const QString &) {
               for (auto *button : openLab(*t.window)->findChildren<QPushButton *>())
                   if (button->text() == QStringLiteral("Exporter les mesures…"))
                       button->animateClick();
           })
        << Answer::Escape << QStringList{QStringLiteral("QFileDialog")} << true;
    QTest::newRow("the lab's Ctrl+E: the plot's file dialog")
        << false << Command([](TestWindow &t, const QString &) {
               for (QAction *action : openLab(*t.window)->actions())
                   if (action->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_E))
                       action->trigger();
           })
        << Answer::Escape << QStringList{QStringLiteral("QFileDialog")} << true;
    QTest::newRow("Nouveau over an edited set: cancelled")
        << true << Command([](TestWindow &t, const QString &) { t.ui.newButton->animateClick(); })
        << Answer::Escape << QStringList{QStringLiteral("QMessageBox")} << true;
    QTest::newRow("Nouveau over an edited set: discarded, the demonstration stops")
        << true << Command([](TestWindow &t, const QString &) { t.ui.newButton->animateClick(); })
        << Answer::Discard << QStringList{QStringLiteral("QMessageBox")} << false;
    QTest::newRow("Nouveau over an edited set: Save, its file dialog cancelled")
        << true << Command([](TestWindow &t, const QString &) { t.ui.newButton->animateClick(); })
        << Answer::Save << QStringList{QStringLiteral("QMessageBox"), QStringLiteral("QFileDialog")}
        << true;
    QTest::newRow("Nb de points over an edited set: cancelled")
        << true << Command([](TestWindow &t, const QString &) { t.ui.countSpin->setValue(9); })
        << Answer::Escape << QStringList{QStringLiteral("QMessageBox")} << true;
    QTest::newRow("Alt+O on a file without positions: the error message")
        << false << Command([](TestWindow &t, const QString &dir) {
               t.services->chooser = answer(dir + QStringLiteral("/empty.csv"));
               t.ui.openButton->animateClick();
           })
        << Answer::Escape << QStringList{QStringLiteral("QMessageBox")} << true;
    QTest::newRow("closing with an edited set: cancelled, nothing changes")
        << true << Command([](TestWindow &t, const QString &) { t.window->close(); })
        << Answer::Escape << QStringList{QStringLiteral("QMessageBox")} << true;
    QTest::newRow("closing with an edited set: discarded, the window closes")
        << true << Command([](TestWindow &t, const QString &) { t.window->close(); })
        << Answer::Discard << QStringList{QStringLiteral("QMessageBox")} << false;
}

void DialogsDuringDemoTest::dialogOpensAfterThePauseAndAnswers()
{
    QFETCH(bool, edited);
    QFETCH(Command, command);
    QFETCH(Answer, answer);
    QFETCH(QStringList, kinds);
    QFETCH(bool, goesOn);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile empty(dir.filePath(QStringLiteral("empty.csv")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();

    const Session &s = w.session();
    if (edited) {
        QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                           pictureToViewPoint(w, 700, 500));
        QVERIFY(w.window->isWindowModified());
    }
    const std::vector<Position> before = positionsOf(s);
    const int countBefore = w.ui.countSpin->value();

    w.services->realPauses = true;
    bool demoAtSecondPause = false;
    w.services->onPause = [&](int) {
        if (w.services->pauses.size() == 1)
            QTimer::singleShot(20, w.window.get(), [&] { command(w, dir.path()); });
        if (w.services->pauses.size() == 2) {
            demoAtSecondPause = s.mode() == Mode::Demo;
            QTest::keyClick(w.ui.searchButton, Qt::Key_Escape);
        }
    };
    DialogAnswerer answerer(*w.services, answer);
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    w.services->ctrlForEvent = false;
    // A command left for the event loop (a close request) has its turn.
    QTest::qWait(200);

    QStringList shown;
    for (const Seen &seen : answerer.seen) {
        shown << seen.kind;
        QVERIFY2(!seen.inPause, qPrintable(seen.kind + QStringLiteral(" opened in a pause")));
        QVERIFY2(seen.closed, qPrintable(seen.kind + QStringLiteral(" took no answer")));
    }
    QCOMPARE(shown, kinds);
    QCOMPARE(demoAtSecondPause, goesOn);
    if (answer != Answer::Discard && edited) {
        // Cancelled: the edited set, its count and its mark stay.
        QCOMPARE(positionsOf(s), before);
        QCOMPARE(w.ui.countSpin->value(), countBefore);
        QVERIFY(w.window->isWindowModified());
        QVERIFY(w.window->isVisible());
    }
}

void DialogsDuringDemoTest::closingWithNothingToAskClosesInsideThePause()
{
    // With no edit to ask about, a close request that reaches the window in a pause (as a
    // held one does when a demonstration nested in the delivery pauses) is not put behind
    // the held input: it is accepted there and then, and the demonstration stops at its
    // next step.
    const Session &s = w.session();
    QVERIFY(!w.window->isWindowModified());
    w.services->realPauses = true;
    bool acceptedInPause = false;
    bool inPause = false;
    w.services->onPause = [&](int) {
        if (w.services->pauses.size() == 1)
            QTimer::singleShot(20, w.window.get(), [&] {
                inPause = w.services->pausing();
                QCloseEvent request;
                QApplication::sendEvent(w.window.get(), &request);
                acceptedInPause = request.isAccepted();
            });
    };
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    w.services->ctrlForEvent = false;
    QVERIFY(inPause);
    QVERIFY(acceptedInPause);
    QVERIFY(s.mode() != Mode::Demo);
    QVERIFY2(w.services->pauses.size() <= 2, "the demonstration stopped at its next step");
}

QTEST_MAIN(DialogsDuringDemoTest)
#include "test_dialogs_during_demo.moc"
