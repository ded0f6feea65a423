// The demonstration inside the shown window: each step is painted before its pause,
// and what the user does while the demonstration handles pending events stops it or
// lets it go on. The user's actions are queued while the demonstration pauses and so
// run inside its next handling of events, through the window's real event handling.

#include "uitest.h"

#include <QEvent>
#include <QTemporaryDir>

#include <functional>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// Counts the paints of the picture area, and those that showed a demonstration step.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(const TestWindow &w) : session_(w.session())
    {
        w.ui.pictureView->installEventFilter(this);
    }

    int paints = 0;
    std::optional<Mode> lastMode;
    int demoPaints = 0;
    Rect lastDemoRect; // the step shown by the last paint in Mode::Demo

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
            lastMode = session_.mode();
            if (session_.mode() == Mode::Demo) {
                ++demoPaints;
                lastDemoRect = session_.shownStep().rect;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    const Session &session_;
};

// A positions file of the given points, one "x;y" line each.
QByteArray positionsFile(const std::vector<QPoint> &points)
{
    QByteArray lines;
    for (const QPoint &p : points)
        lines += QByteArray::number(p.x()) + ";" + QByteArray::number(p.y()) + "\r\n";
    return lines;
}

} // namespace

// What the demonstration, stopped or not, leaves behind once it has ended.
struct Outcome {
    int count = 0;         // steps counted by the demonstration started first; -1: above 2
    int pauses = 0;        // pauses taken in all, a nested demonstration's included; -1: above 2
    std::int32_t size = 3; // size of the point set
    enum class BestIs { Empty, SoFar, FastSearch, Unchecked } best = BestIs::Empty;
};

// A user action on the window; it sets whether Ctrl goes with the event it raises.
using DemoAction = std::function<void(TestWindow &)>;

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(DemoAction)

class DemoActionsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void paintsEveryStepBeforeItsPause();
    void timerStepPaintsAtOnce();
    void actionDuringTheDemonstration_data();
    void actionDuringTheDemonstration();
    void actionQueuedBeforeTheStart();

private:
    // Queues the action during the given pause (1 for the first), so that it runs in the
    // next step's handling of events.
    void actAfterPause(int pause, std::function<void()> action);

    TestWindow w;
    std::unique_ptr<PaintRecorder> recorder;
    int pauses = 0;            // pauses taken so far
    int demoPaintsAtPause = 0; // demonstration paints seen when the last pause began
    bool eachPauseAfterAPaint = true;
    bool controlsEnabledAtPauses = true;
};

void DemoActionsTest::init()
{
    w = makeWindow();
    QVERIFY(w.ui.found());
    pauses = 0;
    demoPaintsAtPause = 0;
    eachPauseAfterAPaint = true;
    controlsEnabledAtPauses = true;
    QVERIFY(showWindow(*w.window));
    recorder = std::make_unique<PaintRecorder>(w);
    QVERIFY(openPositions(w, ThreePositions));
    actAfterPause(-1, {});
}

void DemoActionsTest::cleanup()
{
    recorder.reset();
    w = {};
}

void DemoActionsTest::actAfterPause(int pause, std::function<void()> action)
{
    w.services->onPause = [this, pause, action = std::move(action)](int) {
        ++pauses;
        // The step was on screen before the pause.
        if (recorder->demoPaints == demoPaintsAtPause ||
            recorder->lastDemoRect != w.session().shownStep().rect)
            eachPauseAfterAPaint = false;
        demoPaintsAtPause = recorder->demoPaints;
        // No control is disabled while the demonstration runs.
        const Controls &ui = w.ui;
        for (QWidget *control : std::initializer_list<QWidget *>{
                 ui.newButton, ui.searchButton, ui.openButton, ui.saveButton, ui.countSpin,
                 ui.minHeightSpin, ui.pictureView})
            controlsEnabledAtPauses = controlsEnabledAtPauses && control->isEnabled();
        if (pauses == pause)
            QMetaObject::invokeMethod(w.window.get(), action, Qt::QueuedConnection);
    };
}

void DemoActionsTest::paintsEveryStepBeforeItsPause()
{
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();
    QCOMPARE(pauses, 8);
    QVERIFY(eachPauseAfterAPaint);
    QVERIFY(controlsEnabledAtPauses);
    QCOMPARE(w.status(), QStringLiteral("13 itérations"));
    QCOMPARE(w.session().mode(), Mode::Result);
    QVERIFY(w.ui.walkTimer->isActive());
    QCOMPARE(w.session().best(), ThreePositionsBest);
}

void DemoActionsTest::timerStepPaintsAtOnce()
{
    const int before = recorder->paints;
    walk(w, 1);
    QCOMPARE(recorder->paints, before + 1);
    QVERIFY(recorder->lastMode.has_value());
    QCOMPARE(*recorder->lastMode, Mode::Positions);
}

void DemoActionsTest::actionDuringTheDemonstration_data()
{
    using Action = DemoAction;
    using B = Outcome::BestIs;
    QTest::addColumn<Action>("action");
    QTest::addColumn<Mode>("modeAfterAction");
    QTest::addColumn<Outcome>("outcome");

    // The action runs in the handling of events of the second step, when the best so
    // far is (0, 0, 600, 400) and two steps have been counted. The first step paused
    // after it; the second pauses only if the demonstration still runs after its events
    // (a stopped one unwinds at once). The field "Nb de points" shows 3, the size of
    // the set.
    QTest::newRow("Nouveau") << Action([](TestWindow &t) {
        t.services->ctrlForEvent = false;
        QTest::mouseClick(t.ui.newButton, Qt::LeftButton);
    }) << Mode::Positions << Outcome{2, 1, 3, B::Empty};
    QTest::newRow("Ctrl+Nouveau") << Action([](TestWindow &t) {
        t.services->ctrlForEvent = true;
        QTest::mouseClick(t.ui.newButton, Qt::LeftButton);
    }) << Mode::Result << Outcome{2, 1, 3, B::FastSearch};
    QTest::newRow("Chercher") << Action([](TestWindow &t) {
        t.services->ctrlForEvent = false;
        QTest::mouseClick(t.ui.searchButton, Qt::LeftButton);
    }) << Mode::Result << Outcome{2, 1, 3, B::FastSearch};
    QTest::newRow("Ctrl+Chercher") << Action([](TestWindow &t) {
        t.services->ctrlForEvent = true;
        QTest::mouseClick(t.ui.searchButton, Qt::LeftButton);
    }) << Mode::Result << Outcome{2, 1 + 8, 3, B::FastSearch};
    // A remote's F5 and the keyboard's Ctrl+Alt+C do what Ctrl+"Chercher" does.
    QTest::newRow("F5") << Action([](TestWindow &t) {
        t.services->ctrlForEvent = false;
        QTest::keyClick(t.window.get(), Qt::Key_F5);
    }) << Mode::Result << Outcome{2, 1 + 8, 3, B::FastSearch};
    QTest::newRow("Ctrl+Alt+C") << Action([](TestWindow &t) {
        t.services->ctrlForEvent = false;
        QTest::keyClick(t.window.get(), Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    }) << Mode::Result << Outcome{2, 1 + 8, 3, B::FastSearch};
    QTest::newRow("Nb de points") << Action([](TestWindow &t) { t.ui.countSpin->setValue(5); })
                                  << Mode::Positions << Outcome{2, 1, 5, B::Empty};
    QTest::newRow("left click on the picture") << Action([](TestWindow &t) {
        const Point p = t.view().pictureToView(600, 200);
        QTest::mouseClick(t.ui.pictureView, Qt::LeftButton, Qt::NoModifier, QPoint(p.x, p.y));
    }) << Mode::Positions << Outcome{2, 1, 3, B::SoFar};
    QTest::newRow("right click on the picture") << Action([](TestWindow &t) {
        const Point p = t.view().pictureToView(600, 200);
        QTest::mouseClick(t.ui.pictureView, Qt::RightButton, Qt::NoModifier, QPoint(p.x, p.y));
    }) << Mode::Demo << Outcome{13, 8, 3, B::FastSearch};
    QTest::newRow("Sauvegarder") << Action([](TestWindow &t) {
        t.services->chooser = [](const FileDialogSettings &) -> std::optional<QString> {
            QTest::qFail("no dialog outside a result", __FILE__, __LINE__);
            return std::nullopt;
        };
        QTest::mouseClick(t.ui.saveButton, Qt::LeftButton);
    }) << Mode::Demo << Outcome{13, 8, 3, B::FastSearch};
    QTest::newRow("Ouvrir, another count") << Action([](TestWindow &t) {
        QTemporaryDir folder;
        std::vector<QPoint> twenty;
        for (int i = 0; i < 20; ++i)
            twenty.emplace_back(50 * i + 10, 35 * i);
        t.services->chooser =
            answer(writeFile(folder.path(), QStringLiteral("twenty.csv"), positionsFile(twenty)));
        QTest::mouseClick(t.ui.openButton, Qt::LeftButton);
    }) << Mode::Positions << Outcome{2, 1, 20, B::Empty};
    // The field already shows 3: the demonstration goes on over the loaded set.
    QTest::newRow("Ouvrir, the count the field shows") << Action([](TestWindow &t) {
        QTemporaryDir folder;
        t.services->chooser =
            answer(writeFile(folder.path(), QStringLiteral("three.csv"),
                             positionsFile({{200, 300}, {700, 500}, {1000, 150}})));
        QTest::mouseClick(t.ui.openButton, Qt::LeftButton);
        QCOMPARE(t.session().best().area, 0);
    }) << Mode::Demo << Outcome{-1, -1, 3, B::Unchecked};
    QTest::newRow("closing the window") << Action([](TestWindow &t) { QVERIFY(t.window->close()); })
                                        << Mode::Idle << Outcome{2, 1, 3, B::SoFar};
}

void DemoActionsTest::actionDuringTheDemonstration()
{
    QFETCH(DemoAction, action);
    QFETCH(Mode, modeAfterAction);
    QFETCH(Outcome, outcome);
    const Session &session = w.session();

    std::optional<Mode> modeSeen;
    int demoPaintsAfterAction = -1;
    BestRect bestSoFar;
    actAfterPause(1, [&] {
        bestSoFar = session.best();
        action(w);
        modeSeen = session.mode();
        demoPaintsAfterAction = recorder->demoPaints;
    });
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();

    QVERIFY(modeSeen.has_value());
    QCOMPARE(*modeSeen, modeAfterAction);
    const QString status = w.status();
    const int count = status.section(QLatin1Char(' '), 0, 0).toInt();
    // A command that stopped the demonstration leaves it marked as interrupted; one that
    // prepared the set again (after the first pause, at iteration 2) leaves its best
    // covering the iterations since.
    const QString ending =
        modeAfterAction != Mode::Demo ? QStringLiteral(" itérations (interrompue)")
        : outcome.best == Outcome::BestIs::Unchecked
            ? QStringLiteral(" itérations (meilleur des itérations 3 à %1)").arg(count)
            : QStringLiteral(" itérations");
    QVERIFY2(status.endsWith(ending), qPrintable(status));
    if (outcome.count < 0) {
        QVERIFY2(count > 2, qPrintable(status));
        QVERIFY(pauses > 2);
    } else {
        QCOMPARE(count, outcome.count);
        QCOMPARE(pauses, outcome.pauses);
    }
    QCOMPARE(session.mode(), Mode::Result);
    QCOMPARE(session.count(), outcome.size);
    QCOMPARE(bestSoFar, (BestRect{0, 0, 600, 400, 600 * 400}));
    if (outcome.pauses == 1) // stopped: no further step was shown
        QCOMPARE(recorder->demoPaints, demoPaintsAfterAction);

    const BestRect best = session.best();
    switch (outcome.best) {
    case Outcome::BestIs::Empty:
        QCOMPARE(best, BestRect{});
        break;
    case Outcome::BestIs::SoFar:
        QCOMPARE(best, bestSoFar);
        break;
    case Outcome::BestIs::FastSearch:
        // The same positions searched at full speed give the same rectangle.
        w.ui.searchButton->click();
        QVERIFY(best.area > 0);
        QCOMPARE(best, session.best());
        break;
    case Outcome::BestIs::Unchecked:
        break;
    }
}

void DemoActionsTest::actionQueuedBeforeTheStart()
{
    // Changing "Hauteur mini" while the demonstration handles its first events: the
    // best rectangle is cleared at that moment and the demonstration goes on.
    const Session &session = w.session();
    std::optional<Mode> modeSeen;
    BestRect bestSeen{1, 1, 1, 1, 1};
    QTimer::singleShot(0, w.window.get(), [&] {
        w.ui.minHeightSpin->setValue(30);
        modeSeen = session.mode();
        bestSeen = session.best();
    });
    w.services->ctrlForEvent = true;
    w.ui.searchButton->click();

    QVERIFY(modeSeen.has_value());
    QCOMPARE(*modeSeen, Mode::Demo);
    QCOMPARE(bestSeen, BestRect{});
    QCOMPARE(session.minHeight(), 30);
    QVERIFY2(pauses > 1, "steps after the change");
    QVERIFY(eachPauseAfterAPaint);
    QCOMPARE(session.mode(), Mode::Result);
    const QString status = w.status();
    // the change came with the first step's events: the best covers the rest
    const int count = status.section(QLatin1Char(' '), 0, 0).toInt();
    QVERIFY2(count > 1, qPrintable(status));
    QCOMPARE(status, QStringLiteral("%1 itérations (meilleur des itérations 2 à %1)").arg(count));
    QVERIFY(session.best().area > 0);
    QCOMPARE(session.count(), 3);
    QCOMPARE(session.points()[0].x, 300);
}

QTEST_MAIN(DemoActionsTest)
#include "test_demo_actions.moc"
