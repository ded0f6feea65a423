// The "Explications" panel (F2): it opens and closes, follows what the picture shows
// (the demonstration's steps, a step back, the end, the fast search's result), and
// marks the bounding positions on the picture only while it is open.

#include "explanations/explanationwindow.h"
#include "uitest.h"
#include "window/statustext.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QCheckBox>
#include <QFontInfo>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using namespace lacunex;
using namespace lacunex::test;

class ExplanationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // The figures as the French window writes them: "359 600" (the panel's plain text
        // gives its narrow no-break space as a space).
        QLocale::setDefault(QLocale(QLocale::French));
    }
    void cleanupTestCase() { QLocale::setDefault(QLocale::c()); }

    void init() { QVERIFY(openOverThreePositions(w)); }
    void cleanup() { w = TestWindow{}; }

    void f2OpensAndClosesThePanel()
    {
        QVERIFY(panelOf(*w.window) == nullptr);
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const ExplanationWindow *panel = panelOf(*w.window);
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
        const ExplanationWindow *panel = panelOf(*w.window);
        const Session &s = w.session();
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
        QVERIFY(texts[3].contains(QStringLiteral("Rectangle n° 2 sur 3 examinés jusqu'ici")));

        // the end, once the picture is painted again
        w.ui.pictureView->repaint();
        const QString end = panel->text();
        QVERIFY2(end.contains(QStringLiteral("Fin de la démonstration")), qPrintable(end));
        QVERIFY(end.contains(QStringLiteral("Total : 8 rectangles examinés, 13 itérations")));
        QVERIFY(end.contains(QStringLiteral("100 rectangles")));
        QVERIFY(end.contains(QStringLiteral("droite x = 1199 : le bord de l'image")));
        QVERIFY(!end.contains(QStringLiteral("interrompue")));
    }

    // What the panel and the status line say the best rectangle is, at the end of a
    // demonstration that ran through, was stopped, or whose "Hauteur mini" changed, and
    // after a fast search that kept another rectangle of the same area.
    void panelAndStatusLineSayWhatTheBestIs_data()
    {
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QStringList>("panelSays");
        QTest::addColumn<QStringList>("panelNeverSays");
        // 8 rectangles, 13 iterations; the answer is (300, 200)-(1199, 600)
        QTest::newRow("end") << "end"
                             << "13 itérations"
                             << QStringList{"Réponse",
                                            "Total : 8 rectangles examinés, 13 itérations",
                                            "largeur 899 × hauteur 400 = aire 359 600"}
                             << QStringList{"pas forcément la réponse", "interrompue"};
        // Escape after the third rectangle, at iteration 5
        QTest::newRow("interrupted")
            << "interrupted"
            << "5 itérations (interrompue)"
            << QStringList{"Meilleur rectangle montré (pas forcément la réponse)",
                           "interrompue après l'itération 5",
                           "Total : 3 rectangles examinés, 5 itérations"}
            << QStringList{"Réponse\n"};
        // "Hauteur mini" 21 after the second rectangle, at iteration 2: the best is
        // cleared and the rest of the sweep (iterations 3 to 13) finds (300, 200)-(900, 600)
        QTest::newRow("height changed")
            << "height"
            << "13 itérations (meilleur des itérations 3 à 13)"
            << QStringList{"Meilleur rectangle montré (pas forcément la réponse)",
                           "après l'itération 2 (rectangle n° 2)",
                           "le meilleur des itérations 3 à 13 seulement"}
            << QStringList{"Réponse\n", "interrompue"};
        // the demonstration keeps the upper of two rectangles of area 1199 x 300, the fast
        // search the lower one
        QTest::newRow("tie") << "tie"
                             << ""
                             << QStringList{"la démonstration a fini sur (0, 0)–(1199, 300)",
                                            "la recherche rapide garde (0, 300)–(1199, 600)",
                                            "tous deux d'aire 359 700", "dans un autre ordre"}
                             << QStringList{"fait le même balayage"};
    }

    void panelAndStatusLineSayWhatTheBestIs()
    {
        QFETCH(QString, situation);
        QFETCH(QString, status);
        QFETCH(QStringList, panelSays);
        QFETCH(QStringList, panelNeverSays);
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const ExplanationWindow *panel = panelOf(*w.window);
        const Session &s = w.session();
        // at every pause the panel's dYmin is the status line's
        const auto dYminOf = [](const QString &text) {
            const qsizetype at = text.indexOf(QStringLiteral("dYmin = "));
            return at < 0 ? QString() : text.mid(at).section(QLatin1Char(' '), 2, 2);
        };
        QStringList mismatches;
        w.services->onPause = [&](int) {
            if (situation == QLatin1String("interrupted") && w.services->pauses.size() == 3)
                QTest::keyClick(w.ui.searchButton, Qt::Key_Escape);
            if (situation == QLatin1String("height") && w.services->pauses.size() == 2)
                w.ui.minHeightSpin->stepUp();
            w.ui.pictureView->repaint();
            const QString panelDYmin = dYminOf(panel->text()).remove(QLatin1Char(':'));
            if (s.mode() == Mode::Demo && panelDYmin != dYminOf(w.status()))
                mismatches << panelDYmin + QStringLiteral(" / ") + w.status();
        };
        if (situation == QLatin1String("tie"))
            QVERIFY(openPositions(
                w,
                std::vector<Position>{{700, 600, 0}, {400, 300, 1}, {700, 300, 2}, {900, 300, 3}}));
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QVERIFY2(mismatches.isEmpty(), qPrintable(mismatches.join(QLatin1Char('\n'))));
        if (situation == QLatin1String("tie")) {
            w.services->ctrlForEvent = false;
            QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        } else {
            QCOMPARE(w.status(), status);
        }
        w.ui.pictureView->repaint();
        const QString text = panel->text();
        // the part below the pseudocode, for the failure messages
        const QString said = text.mid(text.indexOf(QStringLiteral("sinon : fini")));
        for (const QString &says : panelSays)
            QVERIFY2(text.contains(says), qPrintable(says + QStringLiteral("\n\n") + said));
        for (const QString &never : panelNeverSays)
            QVERIFY2(!text.contains(never), qPrintable(never + QStringLiteral("\n\n") + said));
        if (situation == QLatin1String("tie"))
            return;
        // Line 5, the answer's, is lit only for an answer; a stopped demonstration gives
        // dYmin as it was at its last rectangle, not as the passes it skipped would raise it.
        const bool answer = situation == QLatin1String("end");
        const QString html =
            panel->findChild<QTextBrowser *>(QStringLiteral("explanationCode"))->toHtml();
        QCOMPARE(html.contains(QStringLiteral("#ffe066")), answer);
        if (situation == QLatin1String("interrupted")) {
            QVERIFY(text.contains(QStringLiteral("dYmin à l'arrêt : %1 (après le rectangle n° 3")
                                      .arg(s.player().history().back().workingMinHeight)));
            QVERIFY(!text.contains(QStringLiteral("dYmin à la fin")));
        }
        // The picture frames the best so far in the demonstration's grey, the answer in
        // white.
        const QImage picture =
            w.ui.pictureView->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const BestRect &best = s.best();
        const QColor edge =
            picture.pixelColor(ShownLeft + best.x, ShownTop + best.y + best.height / 4);
        QCOMPARE(edge, answer ? QColor(Qt::white) : QColor(0x60, 0x60, 0x60));
    }

    // Each line of the pseudocode is one line of text, its number before its words, so
    // that a screen reader going down the lines with the text cursor reads the code, not a
    // column of numbers.
    void pseudocodeLinesReadWithTheirWords()
    {
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        auto *code =
            panelOf(*w.window)->findChild<QTextBrowser *>(QStringLiteral("explanationCode"));
        QVERIFY(code != nullptr);
        const QStringList lines = code->toPlainText().split(QLatin1Char('\n'));
        const QRegularExpression numbered(QStringLiteral("^(\\d+)[\\s\\x{a0}]+\\S"));
        int number = 0;
        for (const QString &line : lines) {
            const QRegularExpressionMatch match = numbered.match(line);
            if (match.hasMatch())
                QCOMPARE(match.captured(1).toInt(), ++number);
        }
        QVERIFY2(number >= 7, qPrintable(code->toPlainText()));
        QAccessibleTextInterface *text =
            QAccessible::queryAccessibleInterface(code)->textInterface();
        QVERIFY(text != nullptr);
        const QString all = text->text(0, text->characterCount());
        const int at = static_cast<int>(all.indexOf(QStringLiteral("balayer(G, haut, bas)")));
        QVERIFY(at >= 0);
        int start = 0;
        int end = 0;
        const QString line = text->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
        QVERIFY2(numbered.match(line).hasMatch() && line.contains(QStringLiteral("balayer")),
                 qPrintable(line));
    }

    // At the panel's size when it opens, and with larger text in full screen's share of a
    // 1920 x 1080 screen, the shown step's words, the lit line and, at the end, the answer
    // show without scrolling; the lit line stays in view after the reader scrolled away.
    void thePanelShowsWhatMattersWithoutScrolling_data()
    {
        QTest::addColumn<bool>("largeText");
        QTest::addColumn<QSize>("size");
        QTest::newRow("as it opens") << false << QSize(760, 760);
        QTest::newRow("larger text, beside the picture in full screen") << true << QSize(614, 1000);
    }
    void thePanelShowsWhatMattersWithoutScrolling()
    {
        QFETCH(bool, largeText);
        QFETCH(QSize, size);
        QSettings().setValue(QStringLiteral("explanations/largeText"), largeText);
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        ExplanationWindow *panel = panelOf(*w.window);
        QCOMPARE(panel->size(), QSize(760, 760));
        panel->resize(size);
        QCOMPARE(panel->largeText(), largeText);
        auto *words = panel->findChild<QTextBrowser *>(QStringLiteral("explanationText"));
        auto *browser = panel->findChild<QTextBrowser *>(QStringLiteral("explanationCode"));
        const auto visible = [&](const QString &text) {
            for (const QTextBrowser *pane : {words, browser}) {
                const QTextCursor found = pane->document()->find(text);
                if (!found.isNull() && pane->viewport()->rect().contains(pane->cursorRect(found)))
                    return true;
            }
            return false;
        };
        // The pseudocode's lit line, found by its anchor, shows in its pane.
        const auto litLineVisible = [&] {
            QTextDocument *code = browser->document();
            for (QTextBlock block = code->begin(); block.isValid(); block = block.next())
                for (auto it = block.begin(); !it.atEnd(); ++it)
                    if (it.fragment().charFormat().anchorNames().contains(
                            QStringLiteral("litLine"))) {
                        QTextCursor cursor(code);
                        cursor.setPosition(it.fragment().position());
                        return browser->viewport()->rect().contains(browser->cursorRect(cursor));
                    }
            return false;
        };
        QStringList hidden;
        w.services->onPause = [&](int) {
            w.ui.pictureView->repaint();
            const int n = static_cast<int>(w.services->pauses.size());
            for (const QString &said :
                 {QStringLiteral("Rectangle examiné n° %1").arg(n), QStringLiteral("largeur ")})
                if (!visible(said))
                    hidden << said;
            if (!litLineVisible())
                hidden << QStringLiteral("the lit line at step %1").arg(n);
            // The reader scrolls to the bottom: the next step brings the words' top and the
            // lit line back.
            for (QTextBrowser *pane : {words, browser})
                pane->verticalScrollBar()->setValue(pane->verticalScrollBar()->maximum());
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QVERIFY2(hidden.isEmpty(), qPrintable(hidden.join(QLatin1Char('\n'))));
        w.ui.pictureView->repaint();
        QVERIFY(visible(QStringLiteral("largeur 899 × hauteur 400 = aire 359 600")));
        browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
        QTest::keyClick(w.ui.searchButton, Qt::Key_Left);
        w.ui.pictureView->repaint();
        // The last rectangle's lit line in view again.
        QVERIFY(litLineVisible());
        QSettings().remove(QStringLiteral("explanations/largeText"));
    }

    // "Texte agrandi" makes the panel's and the status line's text 24 pixels high and
    // more, and is remembered.
    void largerTextForTheRoom()
    {
        QSettings().remove(QStringLiteral("explanations/largeText"));
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        ExplanationWindow *panel = panelOf(*w.window);
        auto *browser = panel->findChild<QTextBrowser *>();
        auto *box = panel->findChild<QCheckBox *>(QStringLiteral("largeTextBox"));
        QVERIFY(box != nullptr && !box->isChecked());
        QVERIFY(QFontInfo(browser->font()).pixelSize() < 24);
        QVERIFY(QFontInfo(w.ui.controlBar->captionFont()).pixelSize() < 24);
        box->click();
        QVERIFY(panel->largeText());
        QVERIFY2(QFontInfo(browser->font()).pixelSize() >= 24,
                 qPrintable(QString::number(QFontInfo(browser->font()).pixelSize())));
        QVERIFY(QFontInfo(w.ui.controlBar->captionFont()).pixelSize() >= 24);
        // A long status line, as the exercise's feedback, still shows whole: it wraps and
        // shrinks to fit between the controls rather than being cut off.
        w.ui.controlBar->setCaption(QStringLiteral(
            "Non : hauteur 799 > dYmin 20 : l'intervalle est examiné (ligne 7). Score : 0 / 1 · "
            "Espace ou → : suite."));
        const QRect space = w.ui.controlBar->captionSpace();
        for (const QWidget *control :
             w.ui.controlBar->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            QVERIFY2(!control->isVisible() || !space.intersects(control->geometry()),
                     qPrintable(control->objectName() + QStringLiteral(" under the status line")));
        const QRect needed = QFontMetrics(w.ui.controlBar->fittedCaptionFont())
                                 .boundingRect(space, Qt::AlignCenter | Qt::TextWordWrap,
                                               w.ui.controlBar->caption());
        QVERIFY2(needed.height() <= space.height(),
                 qPrintable(QStringLiteral("%1 px needed, %2 px there")
                                .arg(needed.height())
                                .arg(space.height())));
        // The next run starts with it.
        w = TestWindow{};
        QVERIFY(openOverThreePositions(w));
        QVERIFY(QFontInfo(w.ui.controlBar->captionFont()).pixelSize() >= 24);
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        QVERIFY(panelOf(*w.window)->largeText());
        QSettings().remove(QStringLiteral("explanations/largeText"));
    }

    // After the end, ← and Page Up walk back through the recorded steps and → forward to
    // the end again; the keyboard stays where it was and no setting changes.
    void keysAfterTheEndWalkTheRecordedSteps()
    {
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const ExplanationWindow *panel = panelOf(*w.window);
        const Session &s = w.session();
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QCOMPARE(s.mode(), Mode::Result);
        const auto history = s.player().history();
        QCOMPARE(history.size(), std::size_t{8});
        w.ui.searchButton->setFocus();

        QTest::keyClick(w.ui.searchButton, Qt::Key_Left);
        QCOMPARE(s.shownStep().rect, history[7].step.rect);
        QTest::keyClick(w.ui.searchButton, Qt::Key_PageUp);
        QCOMPARE(s.shownStep().rect, history[6].step.rect);
        QCOMPARE(w.window->focusWidget(), w.ui.searchButton);
        QCOMPARE(w.ui.minHeightSpin->value(), 20);
        QCOMPARE(w.status(), QStringLiteral("dYmin = %1").arg(history[6].workingMinHeight));
        w.ui.pictureView->repaint();
        QVERIFY2(panel->text().contains(QStringLiteral("Démonstration finie : rectangle n° 7 sur "
                                                       "8 examinés")),
                 qPrintable(panel->text()));
        QVERIFY(panel->text().contains(
            QStringLiteral("Rectangle examiné n° 7 (itération %1)").arg(history[6].stepCount)));

        QTest::keyClick(w.ui.searchButton, Qt::Key_Right);
        QTest::keyClick(w.ui.searchButton, Qt::Key_PageDown);
        QCOMPARE(w.status(), QStringLiteral("13 itérations"));
        w.ui.pictureView->repaint();
        QVERIFY(panel->text().contains(QStringLiteral("Fin de la démonstration")));
        QCOMPARE(w.window->focusWidget(), w.ui.searchButton);
        QCOMPARE(w.ui.minHeightSpin->value(), 20);
    }

    // Space and the arrows act from the panel, clicked to scroll or select its text.
    void demonstrationKeysWorkFromThePanel()
    {
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        auto *text = panelOf(*w.window)->findChild<QTextBrowser *>();
        const Session &s = w.session();
        bool pausedFromPanel = false;
        Rect stepBackShows;
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() == 2)
                QTest::keyClick(text, Qt::Key_Space);
        };
        w.services->onWaits = {
            [&] {
                pausedFromPanel = s.player().paused();
                QTest::keyClick(text, Qt::Key_Left);
                stepBackShows = s.shownStep().rect;
                QTest::keyClick(text, Qt::Key_Space);
            },
        };
        w.services->ctrlForEvent = true;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        QVERIFY(pausedFromPanel);
        QCOMPARE(stepBackShows, (Rect{0, 0, 300, 799}));
        QCOMPARE(w.status(), QStringLiteral("13 itérations"));
    }

    void fastSearchResultWithItsTime()
    {
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const ExplanationWindow *panel = panelOf(*w.window);
        w.services->ctrlForEvent = false;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        w.ui.pictureView->repaint();
        const QString text = panel->text();
        QVERIFY2(text.contains(QStringLiteral("Résultat de la recherche rapide")),
                 qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("largeur 899 × hauteur 400 = aire 359 600")));
        QVERIFY(text.contains(QStringLiteral("gauche x = 300 : la position 0 (300, 400)")));
        QVERIFY(text.contains(QStringLiteral("Aucune position n'est strictement à l'intérieur")));
        // The time the session measured during that search, in whole microseconds, of
        // which the status line shows the milliseconds.
        const std::uint64_t microseconds = w.session().fastSearchTime().microseconds;
        QVERIFY2(text.contains(QStringLiteral("Durée de la recherche : %1 µs (mesurée pendant la "
                                              "recherche sur ces 3 positions")
                                   .arg(QLocale().toString(static_cast<qulonglong>(microseconds)))),
                 qPrintable(text));
        QCOMPARE(w.status(), QStringLiteral("%1 ms").arg(microseconds / 1000));
    }

    // The figures follow the program's locale, whatever the words' language: the panel's
    // areas, the status line's iterations.
    void figuresFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("iterations");
        QTest::newRow("French") << QLocale(QLocale::French) << QStringLiteral("aire 359 600")
                                << QStringLiteral("1\u202F234 itérations (meilleur des itérations "
                                                  "1\u202F000 à 1\u202F234)");
        QTest::newRow("English") << QLocale(QLocale::English) << QStringLiteral("aire 359,600")
                                 << QStringLiteral(
                                        "1,234 itérations (meilleur des itérations 1,000 à 1,234)");
    }

    void figuresFollowTheLocale()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, area);
        QFETCH(QString, iterations);
        QLocale::setDefault(locale);
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        w.services->ctrlForEvent = false;
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        w.ui.pictureView->repaint();
        const QString text = panelOf(*w.window)->text();
        const QString status = statustext::iterations(1234, false, 1000);
        QLocale::setDefault(QLocale(QLocale::French));
        QVERIFY2(text.contains(area), qPrintable(text));
        QCOMPARE(status, iterations);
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
        ExplanationWindow *panel = panelOf(*w.window);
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
