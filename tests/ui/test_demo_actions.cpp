// The demonstration inside the shown window: each step is painted before its pause,
// and what the user does while the demonstration handles pending events stops it or
// lets it go on. The user's actions are queued while the demonstration pauses and so
// run inside its next handling of events, through the window's real event handling.

#include "uitest.h"

#include "bitbtn.h"

#include <QEvent>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using namespace uitest;

namespace {

// Counts the paints of the picture area, and those that showed a demonstration step.
class PaintRecorder : public QObject {
public:
    explicit PaintRecorder(TMainForm &form) : form_(form) { form.Img->installEventFilter(this); }

    int Paints = 0;
    std::int32_t LastMode = -1;
    int DemoPaints = 0;
    TRect LastDemoRect; // the step shown by the last paint in mdDemo

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++Paints;
            LastMode = form_.Mode;
            if (form_.Mode == mdDemo) {
                ++DemoPaints;
                LastDemoRect = DemoRect;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    TMainForm &form_;
};

} // namespace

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
    void ActAfterPause(int pause, std::function<void()> action);

    std::unique_ptr<TMainForm> form;
    std::unique_ptr<PaintRecorder> paints;
    bool ctrl = false;         // Ctrl with the event being handled
    int pauses = 0;            // pauses taken so far
    int demoPaintsAtPause = 0; // demonstration paints seen when the last pause began
    bool eachPauseAfterAPaint = true;
    bool controlsEnabledAtPauses = true;
};

void DemoActionsTest::init()
{
    form = MakeForm();
    ctrl = false;
    pauses = 0;
    demoPaintsAtPause = 0;
    eachPauseAfterAPaint = true;
    controlsEnabledAtPauses = true;
    form->CtrlDownForEvent = [this] { return ctrl; };
    QVERIFY(ShowForm(*form));
    paints = std::make_unique<PaintRecorder>(*form);
    LoadPositions(*form, ThreePositions);
    ActAfterPause(-1, {});
}

void DemoActionsTest::cleanup()
{
    paints.reset();
    form.reset();
}

void DemoActionsTest::ActAfterPause(int pause, std::function<void()> action)
{
    form->PauseFor = [this, pause, action = std::move(action)](int) {
        ++pauses;
        // The step was on screen before the pause.
        if (paints->DemoPaints == demoPaintsAtPause || paints->LastDemoRect != DemoRect)
            eachPauseAfterAPaint = false;
        demoPaintsAtPause = paints->DemoPaints;
        // No control is disabled while the demonstration runs.
        for (QWidget *w : std::initializer_list<QWidget *>{form->btnNew, form->btnRun,
                                                           form->btnLoad, form->btnSave,
                                                           form->sePosNb, form->sedYmin, form->Img})
            controlsEnabledAtPauses = controlsEnabledAtPauses && w->isEnabled();
        if (pauses == pause)
            QMetaObject::invokeMethod(form.get(), action, Qt::QueuedConnection);
    };
}

void DemoActionsTest::paintsEveryStepBeforeItsPause()
{
    ctrl = true;
    form->btnRunClick();
    QCOMPARE(pauses, 8);
    QVERIFY(eachPauseAfterAPaint);
    QVERIFY(controlsEnabledAtPauses);
    QCOMPARE(form->StatusText(), QStringLiteral("13 itérations"));
    QCOMPARE(form->Mode, mdResult);
    QVERIFY(form->Timer->isActive());
    QCOMPARE(BestOf(*form), ThreePositionsBest);
}

void DemoActionsTest::timerStepPaintsAtOnce()
{
    const int before = paints->Paints;
    form->TimerTimer();
    QCOMPARE(paints->Paints, before + 1);
    QCOMPARE(paints->LastMode, mdPositions);
}

// What the demonstration, stopped or not, leaves behind once it has ended.
struct Outcome {
    int Count = 0;          // steps counted by the demonstration started first; -1: above 2
    int Pauses = 0;         // pauses taken in all, a nested demonstration's included; -1: above 2
    std::int32_t PosNb = 3; // size of the point set
    enum class BestIs { Empty, SoFar, FastSearch, Unchecked } Best = BestIs::Empty;
};

// A user action; it sets whether Ctrl goes with the event it raises.
using DemoAction = std::function<void(TMainForm &, bool &withCtrl)>;

Q_DECLARE_METATYPE(Outcome)
Q_DECLARE_METATYPE(DemoAction)

void DemoActionsTest::actionDuringTheDemonstration_data()
{
    using Action = DemoAction;
    using B = Outcome::BestIs;
    QTest::addColumn<Action>("action");
    QTest::addColumn<int>("modeAfterAction");
    QTest::addColumn<Outcome>("outcome");

    // The action runs in the handling of events of the second step, when the best so
    // far is (0, 0, 600, 400) and two steps have been counted and paused after.
    QTest::newRow("Nouveau") << Action([](TMainForm &f, bool &withCtrl) {
        withCtrl = false;
        QTest::mouseClick(f.btnNew, Qt::LeftButton);
    }) << int(mdPositions) << Outcome{2, 2, 3, B::Empty};
    QTest::newRow("Ctrl+Nouveau") << Action([](TMainForm &f, bool &withCtrl) {
        withCtrl = true;
        QTest::mouseClick(f.btnNew, Qt::LeftButton);
    }) << int(mdResult) << Outcome{2, 2, 3, B::FastSearch};
    QTest::newRow("Chercher") << Action([](TMainForm &f, bool &withCtrl) {
        withCtrl = false;
        QTest::mouseClick(f.btnRun, Qt::LeftButton);
    }) << int(mdResult) << Outcome{2, 2, 3, B::FastSearch};
    QTest::newRow("Ctrl+Chercher") << Action([](TMainForm &f, bool &withCtrl) {
        withCtrl = true;
        QTest::mouseClick(f.btnRun, Qt::LeftButton);
    }) << int(mdResult) << Outcome{2, 2 + 8, 3, B::FastSearch};
    QTest::newRow("Nb de points") << Action([](TMainForm &f, bool &) { f.sePosNb->setValue(5); })
                                  << int(mdPositions) << Outcome{2, 2, 5, B::Empty};
    QTest::newRow("left click on the picture") << Action([](TMainForm &f, bool &) {
        const TPoint p = f.PictureToControl(600, 200);
        QTest::mouseClick(f.Img, Qt::LeftButton, Qt::NoModifier, QPoint(p.X, p.Y));
    }) << int(mdPositions) << Outcome{2, 2, 3, B::SoFar};
    QTest::newRow("right click on the picture") << Action([](TMainForm &f, bool &) {
        const TPoint p = f.PictureToControl(600, 200);
        QTest::mouseClick(f.Img, Qt::RightButton, Qt::NoModifier, QPoint(p.X, p.Y));
    }) << int(mdDemo) << Outcome{13, 8, 3, B::FastSearch};
    QTest::newRow("Sauvegarder") << Action([](TMainForm &f, bool &) {
        f.dlgSave.Chooser = [](const TFileDialog &, QWidget *) -> std::optional<QString> {
            QTest::qFail("no dialog outside a result", __FILE__, __LINE__);
            return std::nullopt;
        };
        QTest::mouseClick(f.btnSave, Qt::LeftButton);
    }) << int(mdDemo) << Outcome{13, 8, 3, B::FastSearch};
    QTest::newRow("Ouvrir, another count") << Action([](TMainForm &f, bool &) {
        QTemporaryDir folder;
        f.dlgOpen.Chooser = Answer(WriteFile(folder.path(), QStringLiteral("three.csv"),
                                             "300;400\r\n600;200\r\n900;600\r\n"));
        QTest::mouseClick(f.btnLoad, Qt::LeftButton);
    }) << int(mdPositions) << Outcome{2, 2, 3, B::Empty};
    // The field already shows 20: the demonstration goes on over the loaded set.
    QTest::newRow("Ouvrir, the count the field shows") << Action([](TMainForm &f, bool &) {
        QTemporaryDir folder;
        QByteArray lines;
        for (int i = 0; i < 20; ++i)
            lines += QByteArray::number(50 * i + 10) + ";" + QByteArray::number(35 * i) + "\r\n";
        f.dlgOpen.Chooser = Answer(WriteFile(folder.path(), QStringLiteral("twenty.csv"), lines));
        QTest::mouseClick(f.btnLoad, Qt::LeftButton);
        QCOMPARE(f.BestArea, 0);
    }) << int(mdDemo) << Outcome{-1, -1, 20, B::Unchecked};
    QTest::newRow("closing the window") << Action([](TMainForm &f, bool &) { QVERIFY(f.close()); })
                                        << int(mdIdle) << Outcome{2, 2, 3, B::SoFar};
}

void DemoActionsTest::actionDuringTheDemonstration()
{
    QFETCH(DemoAction, action);
    QFETCH(int, modeAfterAction);
    QFETCH(Outcome, outcome);

    int modeSeen = -1;
    int demoPaintsAfterAction = -1;
    Best bestSoFar;
    ActAfterPause(1, [&] {
        bestSoFar = BestOf(*form);
        action(*form, ctrl);
        modeSeen = form->Mode;
        demoPaintsAfterAction = paints->DemoPaints;
    });
    ctrl = true;
    form->btnRunClick();

    QCOMPARE(modeSeen, modeAfterAction);
    const QString status = form->StatusText();
    QVERIFY2(status.endsWith(QStringLiteral(" itérations")), qPrintable(status));
    const int count = status.section(QLatin1Char(' '), 0, 0).toInt();
    if (outcome.Count < 0) {
        QVERIFY2(count > 2, qPrintable(status));
        QVERIFY(pauses > 2);
    } else {
        QCOMPARE(count, outcome.Count);
        QCOMPARE(pauses, outcome.Pauses);
    }
    QCOMPARE(form->Mode, mdResult);
    QCOMPARE(PosNb, outcome.PosNb);
    QCOMPARE(bestSoFar, (Best{0, 0, 600, 400, 600 * 400}));
    if (outcome.Pauses == 2) // stopped: no further step was shown
        QCOMPARE(paints->DemoPaints, demoPaintsAfterAction);

    const Best best = BestOf(*form);
    switch (outcome.Best) {
    case Outcome::BestIs::Empty:
        QCOMPARE(best, Best{});
        break;
    case Outcome::BestIs::SoFar:
        QCOMPARE(best, bestSoFar);
        break;
    case Outcome::BestIs::FastSearch:
        // The same positions searched at full speed give the same rectangle.
        form->SearchFast();
        QVERIFY(best.Area > 0);
        QCOMPARE(best, BestOf(*form));
        break;
    case Outcome::BestIs::Unchecked:
        break;
    }
}

void DemoActionsTest::actionQueuedBeforeTheStart()
{
    // Changing "Hauteur mini" while the demonstration handles its first events: the
    // best rectangle is cleared at that moment and the demonstration goes on.
    int modeSeen = -1;
    Best bestSeen{1, 1, 1, 1, 1};
    QTimer::singleShot(0, form.get(), [&] {
        form->sedYmin->setValue(30);
        modeSeen = form->Mode;
        bestSeen = BestOf(*form);
    });
    ctrl = true;
    form->btnRunClick();

    QCOMPARE(modeSeen, mdDemo);
    QCOMPARE(bestSeen, Best{});
    QCOMPARE(dYmin, 30);
    QVERIFY2(pauses > 1, "steps after the change");
    QVERIFY(eachPauseAfterAPaint);
    QCOMPARE(form->Mode, mdResult);
    const QString status = form->StatusText();
    QVERIFY2(status.endsWith(QStringLiteral(" itérations")), qPrintable(status));
    QVERIFY2(status.section(QLatin1Char(' '), 0, 0).toInt() > 1, qPrintable(status));
    QVERIFY(form->BestArea > 0);
    QCOMPARE(PosNb, 3);
    QCOMPARE(Positions[0].X, 300);
}

QTEST_MAIN(DemoActionsTest)
#include "test_demo_actions.moc"
