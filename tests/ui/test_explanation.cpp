// The "Explications" panel (F2): it opens and closes, follows what the picture shows
// (the demonstration's steps, a step back, the end, the fast search's result), and
// marks the bounding positions on the picture only while it is open.

#include "explanationwindow.h"
#include "uitest.h"

#include <QTextBrowser>

using namespace lacunex;
using namespace lacunex::test;

class ExplanationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init() { QVERIFY(openOverThreePositions(w)); }
    void cleanup() { w = TestWindow{}; }

    void f2OpensAndClosesThePanel()
    {
        QVERIFY(w.window->explanationWindow() == nullptr);
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const ExplanationWindow *panel = w.window->explanationWindow();
        QVERIFY(panel != nullptr);
        QVERIFY(panel->isVisible());
        QCOMPARE(panel->windowTitle(), QStringLiteral("Explications"));
        QVERIFY(panel->text().contains(QStringLiteral("balayer(G, haut, bas)")));
        QVERIFY2(!panel->isModal(), "the main window stays usable");
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        QVERIFY(!panel->isVisible());
        // F2 in the panel itself closes it too
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        QVERIFY(panel->isVisible());
        QTest::keyClick(panel->findChild<QTextBrowser *>(), Qt::Key_F2);
        QVERIFY(!panel->isVisible());
    }

    void textFollowsTheDemonstrationAndAStepBack()
    {
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const ExplanationWindow *panel = w.window->explanationWindow();
        Session &s = w.session();
        QWidget *focus = w.ui.searchButton;
        QStringList texts;
        w.services->onPause = [&](int) {
            texts << panel->text();
            if (w.services->pauses.size() == 3)
                QTest::keyClick(focus, Qt::Key_Space);
        };
        w.services->onWaits = {
            [&] {
                QTest::keyClick(focus, Qt::Key_Left);
                QCOMPARE(s.shownStep().rect, (Rect{0, 0, 600, 400}));
                texts << panel->text();
                QTest::keyClick(focus, Qt::Key_Space); // resume
            },
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);

        QVERIFY(texts.size() >= 4);
        // the first rectangle: the border's pass, bounded on the right by position 0
        QVERIFY2(texts[0].contains(QStringLiteral("Rectangle examiné n° 1 (itération 1)")),
                 qPrintable(texts[0]));
        QVERIFY(texts[0].contains(QStringLiteral("droite x = 300 : la position 0 (300, 400)")));
        QVERIFY(texts[0].contains(QStringLiteral("nouveau meilleur")));
        // the third came after two intervals too low
        QVERIFY(texts[2].contains(QStringLiteral("Rectangle examiné n° 3 (itération 5)")));
        QVERIFY(texts[2].contains(QStringLiteral("2 intervalles abandonnés")));
        // a step back shows the second rectangle again
        QVERIFY2(texts[3].contains(QStringLiteral("Rectangle examiné n° 2 (itération 2)")),
                 qPrintable(texts[3]));
        QVERIFY(texts[3].contains(QStringLiteral("Étape enregistrée n° 2 sur 3")));

        // the end, once the picture is painted again
        w.ui.pictureView->repaint();
        const QString end = panel->text();
        QVERIFY2(end.contains(QStringLiteral("Fin de la démonstration")), qPrintable(end));
        QVERIFY(end.contains(QStringLiteral("Total : 8 rectangles examinés, 13 itérations")));
        QVERIFY(end.contains(QStringLiteral("100 rectangles")));
        QVERIFY(end.contains(QStringLiteral("droite x = 1199 : le bord de l'image")));
        QVERIFY(!end.contains(QStringLiteral("interrompue")));
    }

    void fastSearchResultWithItsTime()
    {
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const ExplanationWindow *panel = w.window->explanationWindow();
        w.services->ctrlForEvent = false;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        w.ui.pictureView->repaint();
        const QString text = panel->text();
        QVERIFY2(text.contains(QStringLiteral("Résultat de la recherche rapide")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("largeur 899 × hauteur 400 = aire 359600")));
        QVERIFY(text.contains(QStringLiteral("gauche x = 300 : la position 0 (300, 400)")));
        QVERIFY(text.contains(QStringLiteral("Aucune position n'est strictement à l'intérieur")));
        QVERIFY(text.contains(QStringLiteral(" µs")));
    }

    void marksOnlyWhileThePanelIsOpen()
    {
        w.services->ctrlForEvent = false;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        const auto grab = [&] {
            return w.ui.pictureView->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        const QImage closed = grab();
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const QImage open = grab();
        QVERIFY2(open != closed, "the bounding positions are marked");
        // a yellow ring round position 1 (600, 200), on the result's top side
        const auto yellowNear = [](const QImage &image, int x, int y) {
            int n = 0;
            for (int dy = -10; dy <= 10; ++dy)
                for (int dx = -10; dx <= 10; ++dx)
                    n += image.pixelColor(ShownLeft + x + dx, ShownTop + y + dy) ==
                         QColor(Qt::yellow);
            return n;
        };
        QVERIFY(yellowNear(open, 600, 200) > yellowNear(closed, 600, 200) + 20);
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        QCOMPARE(grab(), closed);
    }

    void fontFollowsThePanelsSizeAndCtrlPlus()
    {
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        auto *panel = const_cast<ExplanationWindow *>(w.window->explanationWindow());
        panel->resize(480, 600);
        const int small = panel->fontPoints();
        panel->resize(1440, 900);
        const int large = panel->fontPoints();
        QVERIFY2(large > small, qPrintable(QStringLiteral("%1 %2").arg(small).arg(large)));
        auto *text = panel->findChild<QTextBrowser *>();
        QTest::keyClick(text, Qt::Key_Plus, Qt::ControlModifier);
        QCOMPARE(panel->fontPoints(), large + 2);
        QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
        QTest::keyClick(text, Qt::Key_Minus, Qt::ControlModifier);
        QCOMPARE(panel->fontPoints(), large - 2);
    }

private:
    TestWindow w;
};

QTEST_MAIN(ExplanationTest)
#include "test_explanation.moc"
