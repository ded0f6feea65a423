// The window as it opens, its layout and size limits, and the handlers of its buttons,
// numeric fields, timer and closing.

#include "uitest.h"

#include "bitbtn.h"
#include "captionpanel.h"
#include "picturearea.h"

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>

using namespace uitest;

class MainFormTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsShowingTwentySortedPositions();
    void showingTheWindowPicksNothing();
    void startsWithItsTextsAndFieldSettings();
    void startsWithTheLayoutsPlacesAndLimits();
    void keepsWithinItsSizeLimits_data();
    void keepsWithinItsSizeLimits();
    void rightAnchoredControlsFollowTheBarsRightEdge();
    void tabGoesThroughTheBarInItsOrder();

    void timerStepWalksThroughThePositions_data();
    void timerStepWalksThroughThePositions();
    void timerRunsTheTimerStep();
    void newMakesANewSetAndSearchesWithCtrl_data();
    void newMakesANewSetAndSearchesWithCtrl();
    void runFindsTheRectangleAndShowsItsTime();
    void runAgainShowsTheSameRectangleWithoutNewPositions();
    void runWithCtrlShowsTheDemonstration();
    void ctrlOfTheClickDecides_data();
    void ctrlOfTheClickDecides();
    void positionCountMakesANewSet_data();
    void positionCountMakesANewSet();
    void typedValueBelowTheLimitReachesTheHandlerAsTheLimit_data();
    void typedValueBelowTheLimitReachesTheHandlerAsTheLimit();
    void minimumHeightKeepsThePositionsAndClearsTheResult();
    void closeQueryStopsEverythingAndAllowsClosing();
    void closingTheShownWindow();

private:
    std::unique_ptr<TMainForm> form;
};

void MainFormTest::init()
{
    form = MakeForm();
}

void MainFormTest::cleanup()
{
    form.reset();
}

void MainFormTest::startsShowingTwentySortedPositions()
{
    QCOMPARE(form->Mode, mdPositions);
    QCOMPARE(PosNb, 20);
    QVERIFY(form->Timer->isActive());
    QCOMPARE(form->Timer->interval(), 250);
    QCOMPARE(form->TickIndex, 0);
    QCOMPARE(form->StatusText(), QString());
    QCOMPARE(SelIndex, -1);
    QCOMPARE(SelPos, (TPoint{-16, -16}));
    QCOMPARE(BestOf(*form), Best{});

    std::vector<bool> numSeen(20, false);
    for (int i = 0; i < PosNb; ++i) {
        const TPosition &p = Positions[i];
        QVERIFY(p.X >= 0 && p.X < PicWidth);
        QVERIFY(p.Y >= 0 && p.Y < PicHeight);
        QVERIFY(p.Num < 20);
        QVERIFY2(!numSeen[p.Num], "each number once");
        numSeen[p.Num] = true;
        if (i > 0) {
            const TPosition &q = Positions[i - 1];
            QVERIFY2(q.X < p.X || (q.X == p.X && q.Y <= p.Y), "sorted by X, then Y");
        }
    }
    QCOMPARE(Positions[-1].X, 0);
    QCOMPARE(Positions[-1].Y, 799);
    QCOMPARE(Positions[20].X, 1199);
    QCOMPARE(Positions[20].Y, 799);
}

void MainFormTest::showingTheWindowPicksNothing()
{
    // The start-up handler hides the selection marker at (-16, -16); opening the window
    // at its layout size is no resize of the picture area and must not bring the marker
    // onto the picture's bottom-left corner.
    QVERIFY(ShowForm(*form));
    QCOMPARE(form->Img->size(), QSize(1100, 800));
    QCOMPARE(SelIndex, -1);
    QCOMPARE(SelPos, (TPoint{-16, -16}));
}

void MainFormTest::startsWithItsTextsAndFieldSettings()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Lacunex"));
    QCOMPARE(form->btnNew->text(), QStringLiteral("&Nouveau"));
    QCOMPARE(form->btnRun->text(), QStringLiteral("&Chercher"));
    QCOMPARE(form->btnLoad->text(), QStringLiteral("&Ouvrir"));
    QCOMPARE(form->btnSave->text(), QStringLiteral("&Sauvegarder"));
    QCOMPARE(form->lblPosNb->text(), QStringLiteral("Nb de points"));
    QCOMPARE(form->lbldYmin->text(), QStringLiteral("Hauteur mini"));

    const QStringList hint =
        form->btnRun->toolTip().split(QRegularExpression(QStringLiteral("\r?\n")));
    QCOMPARE(hint, (QStringList{QStringLiteral("Recherche de solution"),
                                QStringLiteral("+ CTRL => Mode DEMO")}));
    for (TBitBtn *b : {form->btnNew, form->btnLoad, form->btnSave})
        QVERIFY2(b->toolTip().isEmpty(), qPrintable(b->text()));

    QCOMPARE(form->sePosNb->minimum(), 2);
    QCOMPARE(form->sePosNb->maximum(), 256);
    QCOMPARE(form->sePosNb->value(), 20);
    QCOMPARE(form->sePosNb->singleStep(), 1);
    QCOMPARE(form->sedYmin->minimum(), 4);
    QCOMPARE(form->sedYmin->maximum(), 255);
    QCOMPARE(form->sedYmin->value(), 20);
    QCOMPARE(form->sedYmin->singleStep(), 1);
    QCOMPARE(dYmin, 20);
    for (QSpinBox *spin : {form->sePosNb, form->sedYmin}) {
        QCOMPARE(spin->alignment(), Qt::AlignCenter);
        QCOMPARE(spin->correctionMode(), QAbstractSpinBox::CorrectToNearestValue);
    }
    // Buttons and fields write bold, 15 pixels high.
    for (QWidget *w :
         std::initializer_list<QWidget *>{form->btnNew, form->btnRun, form->btnLoad, form->btnSave,
                                          form->sePosNb, form->sedYmin}) {
        QVERIFY(w->font().bold());
        QCOMPARE(w->font().pixelSize(), 15);
    }

    QCOMPARE(form->dlgOpen.Title, QStringLiteral("Ouvrir un fichier de positions"));
    QCOMPARE(form->dlgOpen.DefaultExt, QStringLiteral(".csv"));
    QCOMPARE(form->dlgSave.Title, QStringLiteral("Enregistrer position et résultat"));
    QCOMPARE(form->dlgSave.DefaultExt, QString());
}

void MainFormTest::startsWithTheLayoutsPlacesAndLimits()
{
    QCOMPARE(form->size(), QSize(1108, 870));
    QCOMPARE(form->pos(), QPoint(371, 250));
    QCOMPARE(form->minimumSize(), QSize(1000, 750));
    QCOMPARE(form->pnlR->height(), 58);
    QCOMPARE(form->maximumSize(), QSize(1220, form->pnlR->height() + 820));

    QCOMPARE(form->Img->parentWidget(), form.get());
    QCOMPARE(form->pnlR->parentWidget(), form.get());
    QCOMPARE(form->Img->geometry(), QRect(4, 4, 1100, 800));
    QCOMPARE(form->pnlR->geometry(), QRect(4, 808, 1100, 58));

    for (QWidget *w : std::initializer_list<QWidget *>{form->btnNew, form->btnRun, form->btnLoad,
                                                       form->btnSave, form->sePosNb, form->sedYmin,
                                                       form->lblPosNb, form->lbldYmin})
        QCOMPARE(w->parentWidget(), form->pnlR);
    QCOMPARE(form->btnNew->geometry(), QRect(9, 9, 134, 40));
    QCOMPARE(form->btnRun->geometry(), QRect(151, 9, 134, 40));
    QCOMPARE(form->btnLoad->geometry(), QRect(815, 9, 134, 40));
    QCOMPARE(form->btnSave->geometry(), QRect(957, 9, 134, 40));
    QCOMPARE(form->sePosNb->geometry(), QRect(308, 21, 76, 28));
    QCOMPARE(form->sedYmin->geometry(), QRect(716, 21, 76, 28));
    // Labels may grow to their text; the left one keeps its left edge, the right-anchored
    // one its right edge.
    QCOMPARE(form->lblPosNb->pos(), QPoint(312, 4));
    QVERIFY(form->lblPosNb->width() >= 68);
    QCOMPARE(form->lbldYmin->y(), 4);
    QCOMPARE(form->lbldYmin->geometry().right() + 1, 719 + 70);
    QVERIFY(form->lbldYmin->width() >= 70);
}

void MainFormTest::keepsWithinItsSizeLimits_data()
{
    QTest::addColumn<QSize>("asked");
    QTest::addColumn<QSize>("got");
    QTest::newRow("too large") << QSize(2000, 1500) << QSize(1220, 878);
    QTest::newRow("too small") << QSize(400, 300) << QSize(1000, 750);
    QTest::newRow("largest") << QSize(1220, 878) << QSize(1220, 878);
    QTest::newRow("smallest") << QSize(1000, 750) << QSize(1000, 750);
    QTest::newRow("wide and low") << QSize(1500, 600) << QSize(1220, 750);
}

void MainFormTest::keepsWithinItsSizeLimits()
{
    QFETCH(QSize, asked);
    QFETCH(QSize, got);
    QVERIFY(ShowForm(*form));
    form->resize(asked);
    QTRY_COMPARE(form->size(), got);
    // The picture area and the bar fill the window, 4 pixels from each edge and apart.
    QTRY_COMPARE(form->Img->geometry(), QRect(4, 4, got.width() - 8, got.height() - 70));
    QCOMPARE(form->pnlR->geometry(), QRect(4, got.height() - 62, got.width() - 8, 58));
}

void MainFormTest::rightAnchoredControlsFollowTheBarsRightEdge()
{
    const int barRight = form->pnlR->width();
    auto distanceToRight = [&](QWidget *w) { return barRight - w->x(); };
    const int loadDistance = distanceToRight(form->btnLoad);
    const int saveDistance = distanceToRight(form->btnSave);
    const int yminDistance = distanceToRight(form->sedYmin);
    const int yminLabelDistance = barRight - (form->lbldYmin->geometry().right() + 1);

    QVERIFY(ShowFormAt(*form, LargestWindow));
    QCOMPARE(form->Img->geometry(), QRect(4, 4, 1212, 808));
    QCOMPARE(form->pnlR->geometry(), QRect(4, 816, 1212, 58));

    const int newRight = form->pnlR->width();
    QCOMPARE(newRight - form->btnLoad->x(), loadDistance);
    QCOMPARE(newRight - form->btnSave->x(), saveDistance);
    QCOMPARE(newRight - form->sedYmin->x(), yminDistance);
    QCOMPARE(newRight - (form->lbldYmin->geometry().right() + 1), yminLabelDistance);
    // The left-aligned ones stay where they were.
    QCOMPARE(form->btnNew->pos(), QPoint(9, 9));
    QCOMPARE(form->btnRun->pos(), QPoint(151, 9));
    QCOMPARE(form->sePosNb->pos(), QPoint(308, 21));
    QCOMPARE(form->lblPosNb->pos(), QPoint(312, 4));
}

void MainFormTest::tabGoesThroughTheBarInItsOrder()
{
    QVERIFY(ShowForm(*form));
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    form->btnRun->setFocus();
    QCOMPARE(QApplication::focusWidget(), form->btnRun);
    const QList<QWidget *> order{form->btnNew, form->btnSave, form->btnLoad, form->sePosNb,
                                 form->sedYmin};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void MainFormTest::timerStepWalksThroughThePositions_data()
{
    QTest::addColumn<int>("count");
    QTest::newRow("20 positions") << 20;
    QTest::newRow("one position") << 1;
    QTest::newRow("two positions") << 2;
}

void MainFormTest::timerStepWalksThroughThePositions()
{
    QFETCH(int, count);
    if (count == 1)
        LoadPositions(*form, {{600, 400, 0}});
    else
        form->NewPositions(count);
    QCOMPARE(form->TickIndex, 0);
    QList<int> seen;
    for (int i = 0; i <= count; ++i) {
        form->TimerTimer();
        seen << form->TickIndex;
    }
    QList<int> expected;
    for (int i = 1; i <= count; ++i)
        expected << i % count;
    expected << 1 % count;
    QCOMPARE(seen, expected);
}

void MainFormTest::timerRunsTheTimerStep()
{
    // The first tick comes from the event loop 250 ms after the timer started.
    QTRY_COMPARE_WITH_TIMEOUT(form->TickIndex, 1, 2000);
}

void MainFormTest::newMakesANewSetAndSearchesWithCtrl_data()
{
    QTest::addColumn<bool>("ctrl");
    QTest::newRow("plain") << false;
    QTest::newRow("with Ctrl") << true;
}

void MainFormTest::newMakesANewSetAndSearchesWithCtrl()
{
    QFETCH(bool, ctrl);
    form->sePosNb->setValue(7);
    LoadPositions(*form, ThreePositions);
    form->SearchFast();
    QCOMPARE(form->Mode, mdResult);
    const QString status = form->StatusText();
    form->TickIndex = 2;
    form->CtrlDownForEvent = [ctrl] { return ctrl; };

    form->btnNewClick();

    QCOMPARE(PosNb, 3); // the count in use, not the field's
    QCOMPARE(Positions[3].X, 1199);
    for (int i = 0; i < 3; ++i)
        QVERIFY(Positions[i].Num < 3);
    if (ctrl) {
        QCOMPARE(form->Mode, mdResult);
        QVERIFY(form->BestArea > 0);
        QVERIFY2(form->StatusText().endsWith(QStringLiteral(" ms")),
                 qPrintable(form->StatusText()));
        QVERIFY(form->Timer->isActive());
    } else {
        QCOMPARE(form->Mode, mdPositions);
        QCOMPARE(form->TickIndex, 0);
        QCOMPARE(BestOf(*form), Best{});
        QCOMPARE(form->StatusText(), status); // only the searches write the status line
        QVERIFY(form->Timer->isActive());
    }
}

void MainFormTest::runFindsTheRectangleAndShowsItsTime()
{
    LoadPositions(*form, ThreePositions);
    form->btnRunClick();
    QCOMPARE(form->Mode, mdResult);
    QVERIFY(form->Timer->isActive());
    QCOMPARE(BestOf(*form), ThreePositionsBest);
    QVERIFY2(QRegularExpression(QStringLiteral("^(0|[1-9][0-9]*) ms$"))
                 .match(form->StatusText())
                 .hasMatch(),
             qPrintable(form->StatusText()));
}

void MainFormTest::runAgainShowsTheSameRectangleWithoutNewPositions()
{
    form->btnRunClick();
    const Best first = BestOf(*form);
    QVERIFY(first.Area > 0);
    // Preparing the positions again would restart the highlight at 0.
    form->TickIndex = 5;
    form->btnRunClick();
    QCOMPARE(form->Mode, mdResult);
    QCOMPARE(BestOf(*form), first);
    QCOMPARE(form->TickIndex, 5);
}

void MainFormTest::runWithCtrlShowsTheDemonstration()
{
    LoadPositions(*form, ThreePositions);
    QList<int> pauses;
    form->PauseFor = [&](int ms) { pauses << ms; };
    bool ctrlNow = false;
    form->CtrlDownNow = [&] { return ctrlNow; };
    form->CtrlDownForEvent = [] { return true; };

    form->btnRunClick();
    QCOMPARE(form->Mode, mdResult);
    QVERIFY(form->Timer->isActive());
    QCOMPARE(form->StatusText(), QStringLiteral("13 itérations"));
    QCOMPARE(BestOf(*form), ThreePositionsBest);
    QCOMPARE(pauses, QList<int>(8, 250));

    // Ctrl held during the pauses makes them last a second.
    pauses.clear();
    ctrlNow = true;
    form->btnRunClick();
    QCOMPARE(pauses, QList<int>(8, 1000));
}

void MainFormTest::ctrlOfTheClickDecides_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("ctrl");
    QTest::addColumn<QString>("statusPattern");
    QTest::newRow("Nouveau") << "new" << false << "^$";
    QTest::newRow("Ctrl+Nouveau") << "new" << true << "^[0-9]+ ms$";
    QTest::newRow("Chercher") << "run" << false << "^[0-9]+ ms$";
    QTest::newRow("Ctrl+Chercher") << "run" << true << "^[0-9]+ itérations$";
}

void MainFormTest::ctrlOfTheClickDecides()
{
    QFETCH(QString, button);
    QFETCH(bool, ctrl);
    QFETCH(QString, statusPattern);
    // The window's own way of reading Ctrl: the modifiers that come with the click.
    form.reset();
    ResetProgramState();
    form = std::make_unique<TMainForm>();
    form->PauseFor = [](int) {};
    LoadPositions(*form, ThreePositions);
    QVERIFY(ShowForm(*form));

    TBitBtn *b = button == QLatin1String("new") ? form->btnNew : form->btnRun;
    QTest::mouseClick(b, Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::NoModifier);

    QCOMPARE(form->Mode, button == QLatin1String("new") && !ctrl ? mdPositions : mdResult);
    QVERIFY2(QRegularExpression(statusPattern).match(form->StatusText()).hasMatch(),
             qPrintable(form->StatusText()));
    // Leave no Ctrl behind for the next test.
    QTest::mouseClick(form->lblPosNb, Qt::LeftButton);
}

void MainFormTest::positionCountMakesANewSet_data()
{
    QTest::addColumn<int>("startMode");
    QTest::addColumn<int>("value");
    QTest::newRow("one step up, from the positions") << int(mdPositions) << 21;
    QTest::newRow("smallest, from a result") << int(mdResult) << 2;
    QTest::newRow("largest, from a result") << int(mdResult) << 256;
}

void MainFormTest::positionCountMakesANewSet()
{
    QFETCH(int, startMode);
    QFETCH(int, value);
    if (startMode == mdResult)
        form->btnRunClick();
    QCOMPARE(form->Mode, startMode);
    form->TickIndex = 3;

    form->sePosNb->setValue(value);

    QCOMPARE(PosNb, value);
    QCOMPARE(form->Mode, mdPositions);
    QCOMPARE(form->TickIndex, 0);
    QCOMPARE(BestOf(*form), Best{});
    QCOMPARE(Positions[value].X, 1199);
    QCOMPARE(Positions[value].Y, 799);
    std::vector<bool> numSeen(static_cast<std::size_t>(value), false);
    for (int i = 0; i < value; ++i) {
        const std::size_t num = Positions[i].Num;
        QVERIFY(num < numSeen.size() && !numSeen[num]);
        numSeen[num] = true;
        if (i > 0)
            QVERIFY(Positions[i - 1].X <= Positions[i].X);
    }
}

void MainFormTest::typedValueBelowTheLimitReachesTheHandlerAsTheLimit_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit");
    QTest::newRow("Nb de points") << "posnb" << 2;
    QTest::newRow("Hauteur mini") << "dymin" << 4;
}

void MainFormTest::typedValueBelowTheLimitReachesTheHandlerAsTheLimit()
{
    QFETCH(QString, field);
    QFETCH(int, limit);
    QSpinBox *spin = field == QLatin1String("posnb") ? form->sePosNb : form->sedYmin;
    QVERIFY(ShowForm(*form));
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("1"));
    QTest::keyClick(spin, Qt::Key_Return);

    QCOMPARE(spin->value(), limit);
    QCOMPARE(field == QLatin1String("posnb") ? PosNb : dYmin, limit);
}

void MainFormTest::minimumHeightKeepsThePositionsAndClearsTheResult()
{
    LoadPositions(*form, ThreePositions);
    form->btnRunClick();
    QCOMPARE(form->Mode, mdResult);
    const QString status = form->StatusText();

    form->sedYmin->setValue(50);

    QCOMPARE(dYmin, 50);
    QCOMPARE(form->Mode, mdPositions);
    QCOMPARE(BestOf(*form), Best{});
    QCOMPARE(form->StatusText(), status);
    QCOMPARE(PosNb, 3);
    auto it = ThreePositions.begin();
    for (int i = 0; i < 3; ++i, ++it) {
        QCOMPARE(Positions[i].X, it->X);
        QCOMPARE(Positions[i].Y, it->Y);
        QCOMPARE(Positions[i].Num, it->Num);
    }
    // The next search uses the new minimum height.
    form->sedYmin->setValue(255);
    form->btnRunClick();
    QVERIFY(form->BestH > 255);
}

void MainFormTest::closeQueryStopsEverythingAndAllowsClosing()
{
    form->btnRunClick();
    QCOMPARE(form->Mode, mdResult);
    bool canClose = true;
    form->FormCloseQuery(canClose);
    QVERIFY(canClose);
    QCOMPARE(form->Mode, mdIdle);
    QVERIFY(!form->Timer->isActive());
}

void MainFormTest::closingTheShownWindow()
{
    QVERIFY(ShowForm(*form));
    QVERIFY(form->close());
    QVERIFY(!form->isVisible());
    QCOMPARE(form->Mode, mdIdle);
    QVERIFY(!form->Timer->isActive());
}

QTEST_MAIN(MainFormTest)
#include "test_mainform.moc"
