// Decision steps: Ctrl+→ / Ctrl+← walk the sweep's decisions, paused or after the end; the
// picture draws the decision (a given-up interval as a band), the panel names it with its
// numbers and lights its line, the screen reader hears it; plain ← / → go on rectangle by
// rectangle from there.

#include "explanations/explanationwindow.h"
#include "exports/demoanimation.h"
#include "uitest.h"
#include "window/announcer.h"

#include <QRegularExpression>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// The band's colour, as the picture draws a given-up interval.
const QColor GivenUpColour(0x20, 0x50, 0xA0);

// The number of the pseudocode's lit line, 0 when none is lit.
int litLine(const ExplanationWindow &panel)
{
    const auto *code = panel.findChild<QTextBrowser *>(QStringLiteral("explanationCode"));
    for (QTextBlock block = code->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().anchorNames().contains(QStringLiteral("litLine")))
                // The anchor's line: its number, then its words.
                return QRegularExpression(QStringLiteral("^\\d+"))
                    .match(block.text())
                    .captured()
                    .toInt();
    return 0;
}

} // namespace

class DecisionStepsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QLocale::setDefault(QLocale(QLocale::French));
    }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void init()
    {
        QVERIFY(openOverThreePositions(w));
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        QVERIFY(panelOf(*w.window) != nullptr);
    }
    void cleanup() { w = TestWindow{}; }

    // After the end: from the second rectangle, the split at position 1, then the upper
    // part given up as too low, drawn as a band; back and forth gives the same words and
    // pixels; a plain → then shows the rectangle the decision leads to.
    void aGivenUpIntervalIsNamedDrawnAndComesBack()
    {
        runToTheEnd();
        for (int i = 0; i < 7; ++i)
            key(Qt::Key_Left);
        QCOMPARE(w.session().shownStep().rect, (Rect{0, 0, 600, 400}));

        key(Qt::Key_Right, Qt::ControlModifier);
        const QString split = panelText();
        QVERIFY2(split.contains(QStringLiteral("D = position 1 (600, 200) : la partie du haut, "
                                               "y = 0 … 200, est balayée d'abord (ligne 12)")),
                 qPrintable(split));
        QVERIFY(split.contains(QStringLiteral("À faire (la prochaine d'abord) : y = 200 … 400 ; "
                                              "y = 400 … 799.")));
        QCOMPARE(litLine(*panelOf(*w.window)), 12);
        const QImage splitPicture = picture();

        key(Qt::Key_PageDown, Qt::ControlModifier);
        const QString givenUp = panelText();
        const QString sentence =
            QStringLiteral("intervalle y = 0 … 200 abandonné : hauteur 200 ≤ dYmin 200 (ligne 7)");
        QVERIFY2(givenUp.contains(sentence), qPrintable(givenUp));
        QCOMPARE(litLine(*panelOf(*w.window)), 7);
        const QImage givenUpPicture = picture();
        // The band from G (the left border) to the right border, between y = 0 and 200.
        for (const QPoint p : {QPoint(20, 100), QPoint(700, 10), QPoint(1150, 190)})
            QCOMPARE(givenUpPicture.pixelColor(ShownLeft + p.x(), ShownTop + p.y()), GivenUpColour);
        QVERIFY(givenUpPicture.pixelColor(ShownLeft + 700, ShownTop + 300) != GivenUpColour);
        // Position 1 (600, 200) on the band's edge bounds the interval: its mark and its
        // number stay in view over the band.
        QCOMPARE(givenUpPicture.pixelColor(ShownLeft + 600, ShownTop + 200), QColor(0xFF, 0, 0));
        QCOMPARE(givenUpPicture.pixelColor(ShownLeft + 598, ShownTop + 198), QColor(0xFF, 0, 0));
        QVERIFY(splitPicture.pixelColor(ShownLeft + 700, ShownTop + 10) != GivenUpColour);
        // Said once to the screen reader, in the panel's words.
        QCOMPARE(announcer().sentence(), sentence);

        key(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(panelText(), split);
        QCOMPARE(picture(), splitPicture);
        key(Qt::Key_Right, Qt::ControlModifier);
        QCOMPARE(panelText(), givenUp);
        QCOMPARE(picture(), givenUpPicture);

        // The decision leads to the third rectangle: a plain → shows it, as a step does.
        key(Qt::Key_Right);
        QVERIFY(w.session().player().shownDecision() == nullptr);
        QCOMPARE(w.session().shownStep().rect, (Rect{0, 400, 900, 799}));
        QVERIFY(panelText().contains(QStringLiteral("Rectangle examiné n° 3 (itération 5)")));
        // From a verdict, a plain → goes on to the next rectangle, a plain ← to the one before.
        key(Qt::Key_Left, Qt::ControlModifier);
        QVERIFY(
            panelText().contains(QStringLiteral("rectangle x = 0 … 900, y = 400 … 799 examiné")));
        key(Qt::Key_Right, Qt::ControlModifier);
        key(Qt::Key_Right);
        QCOMPARE(w.session().shownStep().rect, (Rect{300, 0, 600, 799}));
        key(Qt::Key_Left, Qt::ControlModifier);
        key(Qt::Key_Left);
        QCOMPARE(w.session().shownStep().rect, (Rect{0, 400, 900, 799}));
    }

    // Every kind of decision this set has, in the panel's words, with its lit line.
    void eachKindOfDecisionIsSaid_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("says");
        QTest::addColumn<int>("line");
        QTest::newRow("pass started")
            << 0 << "début du passage depuis le bord gauche de l'image (x = 0) : balayer(G, 0, 799)"
            << 2;
        QTest::newRow("dYmin rises at a pass's start")
            << 24
            << "dYmin monte de 299 à 399 au début du passage depuis la position 0 (300, 400) : "
               "meilleure aire 359 100 ÷ (1200 − 300) (ligne 3)"
            << 3;
        QTest::newRow("taller") << 6
                                << "intervalle y = 0 … 400 examiné : hauteur 400 > dYmin 199 "
                                   "(ligne 7)"
                                << 7;
        QTest::newRow("given up") << 20
                                  << "intervalle y = 400 … 600 abandonné : hauteur 200 ≤ dYmin "
                                     "299 (ligne 7)"
                                  << 7;
        QTest::newRow("D a position")
            << 16 << "D = position 2 (900, 600) : la première position après G avec 400 < y < 799"
            << 8;
        QTest::newRow("D the border")
            << 36
            << "D = le bord droit (x = 1199) : aucune position après G n'a 200 < y < 600 (ligne 8)"
            << 8;
        QTest::newRow("examined") << 17
                                  << "rectangle x = 0 … 900, y = 400 … 799 examiné : largeur 900 "
                                     "× hauteur 399 = aire 359 100 (ligne 9)"
                                  << 9;
        QTest::newRow("new best, dYmin rises")
            << 18
            << "aire 359 100 > meilleure aire 240 000 : nouveau meilleur (ligne 10) ; dYmin monte "
               "de 200 à 299 = 359 100 ÷ (1200 − 0)"
            << 10;
        QTest::newRow("not larger")
            << 28 << "aire 239 700 ≤ meilleure aire 359 100 : écarté (ligne 10)" << 10;
        QTest::newRow("lower part next")
            << 14
            << "D = position 0 (300, 400) : la partie du bas, y = 400 … 799, est balayée ensuite "
               "(ligne 13)"
            << 13;
        QTest::newRow("from a position, only the lower part")
            << 29
            << "D = position 1 (600, 200), yD < yG (ligne 13) : seule la partie qui contient G "
               "(y = 200 … 799) continue ; l'autre est laissée (ligne 14)"
            << 13;
        QTest::newRow("from a position, only the upper part")
            << 34
            << "D = position 2 (900, 600), yD > yG (ligne 12) : seule la partie qui contient G "
               "(y = 200 … 600) continue ; l'autre est laissée (ligne 14)"
            << 12;
        QTest::newRow("right border reached")
            << 39 << "D est le bord droit : la partie y = 200 … 600 est finie (ligne 11)" << 11;
        QTest::newRow("part done") << 40
                                   << "la partie du haut, y = 200 … 600, est faite ; celle du "
                                      "bas, y = 600 … 799, est laissée"
                                   << 14;
    }
    void eachKindOfDecisionIsSaid()
    {
        QFETCH(int, index);
        QFETCH(QString, says);
        QFETCH(int, line);
        runToTheEnd();
        const auto count = static_cast<int>(w.session().player().decisions().size());
        QCOMPARE(count, 57);
        for (int i = count; i > index; --i)
            key(Qt::Key_Left, Qt::ControlModifier);
        QCOMPARE(w.session().player().shownDecisionIndex(),
                 std::optional<std::size_t>(static_cast<std::size_t>(index)));
        QVERIFY2(panelText().contains(QStringLiteral("Décision %1 sur 57").arg(index + 1)),
                 qPrintable(panelText()));
        QVERIFY2(panelText().contains(says), qPrintable(panelText()));
        QCOMPARE(litLine(*panelOf(*w.window)), line);
    }

    // While the demonstration runs a decision key pauses it; past the decisions recorded
    // so far the sweep examines one more rectangle and shows the next decision; a plain →
    // then shows that rectangle, and Space resumes to the end.
    void aRunningDemonstrationPausesOnADecisionKey()
    {
        const Session &s = w.session();
        bool checked = false;
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() == 1)
                key(Qt::Key_Right, Qt::ControlModifier);
        };
        w.services->onWaits = {[&] {
            QVERIFY(s.player().paused());
            QCOMPARE(s.player().shownDecisionIndex(), std::optional<std::size_t>(5));
            // Only the decisions recorded so far are counted, not as the whole.
            const QString recorded = QString::number(s.player().decisions().size());
            QVERIFY2(panelText().contains(
                         QStringLiteral("Décision 6 (%1 jusqu'ici) · passage").arg(recorded)),
                     qPrintable(panelText()));
            QVERIFY2(panelText().contains(
                         QStringLiteral("D = position 0 (300, 400) : la partie du haut")) &&
                         demonstrationCaption(s).contains(
                             QStringLiteral("décision 6 (%1 jusqu'ici) · ligne 12").arg(recorded)),
                     qPrintable(demonstrationCaption(s)));
            QVERIFY2(panelText().contains(QStringLiteral(
                         "D = position 0 (300, 400) : la partie du haut, y = 0 … 400, est "
                         "balayée d'abord (ligne 12)")),
                     qPrintable(panelText()));
            QVERIFY(panelText().contains(QStringLiteral("À faire (la prochaine d'abord) : "
                                                        "y = 400 … 799.")));
            // The count of steps is still one examined rectangle a step.
            QCOMPARE(s.player().history().size(), std::size_t{2});
            key(Qt::Key_Right);
            QVERIFY(s.player().shownDecision() == nullptr);
            QCOMPARE(s.shownStep().rect, (Rect{0, 0, 600, 400}));
            QVERIFY(panelText().contains(QStringLiteral("Rectangle examiné n° 2 (itération 2)")));
            checked = true;
            key(Qt::Key_Space);
        }};
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QVERIFY(checked);
        QCOMPARE(s.mode(), Mode::Result);
        QCOMPARE(s.lastSearch().examinedCount, 8);
        QCOMPARE(s.lastSearch().stepCount, 13);
    }

    // The rise of dYmin at the start of position 1's pass is credited to that pass, not
    // to position 0's, which ended before it.
    void aRiseOfDYminIsCreditedToItsOwnPass()
    {
        runToTheEnd();
        key(Qt::Key_Left);
        key(Qt::Key_Left);
        const QString text = panelText();
        QVERIFY2(text.contains(QStringLiteral("Rectangle examiné n° 7")), qPrintable(text));
        QVERIFY(
            text.contains(QStringLiteral("le passage depuis la position 0 (300, 400) est fini")));
        QVERIFY2(
            text.contains(QStringLiteral("au début du passage depuis la position 1 (600, 200), "
                                         "dYmin est monté de 399 à 599 (ligne 3)")),
            qPrintable(text));
        QVERIFY(!text.contains(QStringLiteral("au début de ce passage")));
    }

    // From a position, D on G's own row: neither part holds G strictly, both are
    // dropped and hatched.
    void neitherPartHoldsGOnItsOwnRow()
    {
        QVERIFY(openPositions(w, std::vector<Position>{{300, 400, 0}, {600, 400, 1}}));
        runToTheEnd();
        const DecisionTrace &trace = w.session().player().decisions();
        std::size_t neither = 0;
        while (neither < trace.size() && trace[neither].kind != DecisionKind::NeitherPart)
            ++neither;
        QVERIFY(neither < trace.size());
        for (std::size_t i = trace.size(); i > neither; --i)
            key(Qt::Key_Left, Qt::ControlModifier);
        QVERIFY2(panelText().contains(QStringLiteral(
                     "D = position 1 (600, 400), yD = yG : aucune partie ne contient G "
                     "strictement ; les deux sont laissées, la partie y = 0 … 799 est finie "
                     "(ligne 14)")),
                 qPrintable(panelText()));
        QCOMPARE(litLine(*panelOf(*w.window)), 14);
        // Hatched grey right of D, above and below G's row.
        const QImage shown = picture();
        const QColor hatch(0xB0, 0xB0, 0xB0);
        for (const int y : {100, 700}) {
            int grey = 0;
            for (int x = 610; x < 1190; ++x)
                grey += shown.pixelColor(ShownLeft + x, ShownTop + y) == hatch ? 1 : 0;
            QVERIFY2(grey >= 20, qPrintable(QString::number(grey)));
        }
    }

    // The animation's decision steps: a frame a decision, then the answer; the given-up
    // interval's frame draws its band as the picture does.
    void theAnimationOffersTheDecisionSteps()
    {
        runToTheEnd();
        const Session &s = w.session();
        const AnimationFrames frames =
            demonstrationFrames(s.points(), s.player().history(), 100, PictureStyle::Screen,
                                QString(), &s.player().decisions());
        QCOMPARE(frames.delaysMs.size(), std::size_t{58});
        QImage frame(1200, 800, QImage::Format_RGB32);
        frames.paint(11, frame); // y = 0 … 200 given up
        QCOMPARE(frame.pixelColor(700, 100), GivenUpColour);
        frames.paint(10, frame); // the split before it
        QVERIFY(frame.pixelColor(700, 100) != GivenUpColour);
        // Without them, a frame a rectangle as before.
        QCOMPARE(demonstrationFrames(s.points(), s.player().history(), 100, PictureStyle::Screen)
                     .delaysMs.size(),
                 std::size_t{9});
    }

private:
    void runToTheEnd()
    {
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        w.services->ctrlForEvent = false;
        QCOMPARE(w.session().mode(), Mode::Result);
        QVERIFY(w.session().endedDemonstrationShown());
    }
    void key(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(w.ui.searchButton, k, modifiers);
        w.ui.pictureView->repaint();
    }
    QString panelText() const { return panelOf(*w.window)->text(); }
    QImage picture() const
    {
        return w.ui.pictureView->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    const Announcer &announcer() const
    {
        return *w.window->findChild<Announcer *>(QStringLiteral("announcer"));
    }

    TestWindow w;
};

QTEST_MAIN(DecisionStepsTest)
#include "test_decisionsteps.moc"
