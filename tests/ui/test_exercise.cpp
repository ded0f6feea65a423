// The exercise in the window (F4): questions answered by a click, by End and by the
// picture's keyboard selection, the feedback and the score in the status line and the
// panel, a hint, ending with Escape, F4 or "Nouveau", what a screen reader hears of it, and
// a picture that the exercise leaves as it found it.

#include "explanations/exerciserun.h"
#include "explanations/exercisetext.h"
#include "explanations/explanationwindow.h"
#include "picture/picturemarks.h"
#include "uitest.h"
#include "window/announcer.h"

#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// Whether the exercise's orange shows within a pixel of a view point.
bool orangeNear(const QImage &image, QPoint at)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (QColor(image.pixel(at + QPoint(dx, dy))) == QColor(0xFF, 0x80, 0x00))
                return true;
    return false;
}

} // namespace

class ExerciseTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void init()
    {
        // F4 starts the short exercise unless a test asks for every decision.
        QSettings().setValue(QStringLiteral("exercise/everyDecision"), false);
        QVERIFY(openOverThreePositions(w));
        // The walk's highlight stays where it is, so that pictures compare.
        w.ui.walkTimer->stop();
    }
    void cleanup() { w = TestWindow{}; }

    void answersByClickEndAndKeyboardWithFeedbackAndScore();
    void f4AsksAndShowsTheIntervalOnlyWhileItRuns();
    void theLastAnswerGivesTheSummaryInThePanel();
    void nouveauEndsItAndEditingWaits();
    void aScreenReaderHearsQuestionsFeedbackHintsAndSummary();
    void longListsOfMissedQuestionsStayReadable();
    void everyKindOfDecisionIsAskedGradedAndCountedByKind();
    void hintsRingCandidatesOnlyWhenThereAreTwoOrMore();
    void theReviewWalksTheQuestionsWithTheRightAnswerDrawn();
    void byEarLListsTheIntervalAndXWalksThePositions();

private:
    // F4 with every decision asked.
    void startEveryDecision()
    {
        QSettings().setValue(QStringLiteral("exercise/everyDecision"), true);
        QTest::keyClick(w.window.get(), Qt::Key_F4);
        QVERIFY(exerciseOf(*w.window).running());
        QCOMPARE(exercise().scope(), ExerciseScope::EveryDecision);
    }
    // Answers the current question rightly or wrongly with its keys (a click for a
    // position); Space then goes on.
    void answerByKeys(bool right);
    const Announcer &announcer() const
    {
        return *w.window->findChild<Announcer *>(QStringLiteral("announcer"));
    }
    QString status() const { return w.status(); }
    const Exercise &exercise() const { return *exerciseOf(*w.window).exercise(); }
    void clickPosition(std::int32_t index)
    {
        const Position &p = w.session().points()[index];
        QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                          pictureToViewPoint(w, p.x, p.y));
    }
    QImage picture() const { return w.ui.pictureView->grab().toImage(); }

    TestWindow w;
};

void ExerciseTest::answersByClickEndAndKeyboardWithFeedbackAndScore()
{
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    QVERIFY(exerciseOf(*w.window).running());
    QCOMPARE(exercise().questionCount(), 8);
    QCOMPARE(status(), QStringLiteral("Question 1 / 8 : Quelle position arrête le rectangle à "
                                      "droite ?"));

    // 1: G is the left border, the interval the whole height; a click near position 0.
    const QPoint near0 = pictureToViewPoint(w, 300 + 6, 400 - 5);
    QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier, near0);
    QCOMPARE(status(), QStringLiteral("Juste : la position 0 (300, 400) est la première après G, "
                                      "par x, dont le y est strictement entre 0 et 799.\n"
                                      "Score : 1 / 1 · Espace ou → : suite"));
    // Another click while the feedback stays counts nothing.
    clickPosition(2);
    QCOMPARE(exercise().score().answered, 1);
    QTest::keyClick(w.ui.searchButton, Qt::Key_Space);
    QCOMPARE(exercise().question().number, 2);
    QVERIFY(status().startsWith(QStringLiteral("Question 2 / 8")));

    // 2: the interval 0..400; position 2 lies below it. A click far from everything first.
    QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                      pictureToViewPoint(w, 100, 100));
    QCOMPARE(exercise().state(), ExerciseState::Asking);
    clickPosition(2);
    QCOMPARE(status(), QStringLiteral("Non : le y de la position 2 (900, 600) n'est pas entre 0 et "
                                      "400 : elle est hors de l'intervalle.\n"
                                      "Score : 1 / 2 · Espace ou → : suite"));
    QTest::keyClick(w.ui.pictureView, Qt::Key_Right);
    QCOMPARE(exercise().question().number, 3);

    // 3: the keyboard. F4 gave the picture the focus; → moves the selection while asking.
    QCOMPARE(QApplication::focusWidget(), w.ui.pictureView);
    for (int i = 0; i < 4 && w.ui.pictureView->keySelection() != 2; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(w.ui.pictureView->keySelection(), 2);
    QCOMPARE(exercise().state(), ExerciseState::Asking);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(exercise().lastGrade()->right());
    QVERIFY(status().endsWith(QStringLiteral("Score : 2 / 3 · Espace ou → : suite")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    // 4: G = position 0 over 0..799; End names the border, but position 1 stops it first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QCOMPARE(status(), QStringLiteral("Non : la position 1 (600, 200), dont le y est entre 0 et "
                                      "799, arrête le rectangle avant le bord droit.\n"
                                      "Score : 2 / 4 · Espace ou → : suite"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    // 5: one candidate: the hint says the rule without ringing it, and is counted apart.
    const QImage before = picture();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    QVERIFY(exercise().hintShown());
    QCOMPARE(picture(), before);
    clickPosition(2);
    QVERIFY2(status().endsWith(QStringLiteral("Score : 3 / 5, 1 indice · Espace ou → : suite")),
             qPrintable(status()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    // 6: nothing lies inside 200..600 after position 0: a click on the border line.
    QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                      pictureToViewPoint(w, PictureWidth - 4, 300));
    QVERIFY(status().startsWith(QStringLiteral("Juste : après G, aucune position")));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    // Escape ends it early with the score so far.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(!exerciseOf(*w.window).running());
    QCOMPARE(exercise().state(), ExerciseState::Interrupted);
    QCOMPARE(status(), QStringLiteral("Exercice arrêté : 4 / 6, 1 indice (interrompu)\n"
                                      "Questions manquées : 2 et 4"));
}

void ExerciseTest::f4AsksAndShowsTheIntervalOnlyWhileItRuns()
{
    // Shown and active, so that the picture shows its keyboard frame once it has the focus.
    QVERIFY(showWindow(*w.window));
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    const QImage outside = picture();
    QTest::keyClick(w.window.get(), Qt::Key_F2);
    const ExplanationWindow *panel = panelOf(*w.window);
    QVERIFY(panel != nullptr);
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    QVERIFY(
        panel->text().contains(QStringLiteral("Quelle position arrête le rectangle à droite ?")));
    QVERIFY(panel->text().contains(QStringLiteral("G : le bord gauche, x = 0")));

    // Question 1's interval is the whole height from the left border: its lines run along
    // the picture's edges, over the keyboard's frame there.
    QVERIFY(w.ui.pictureView->hasFocus());
    const QImage first = picture();
    // Each line two pixels wide, on its inner side.
    for (const int along : {10, 400, 700}) {
        const std::pair<QPoint, QPoint> lines[] = {
            {pictureToViewPoint(w, along, 0), QPoint(0, 1)},
            {pictureToViewPoint(w, along, PictureHeight - 1), QPoint(0, -1)},
            {pictureToViewPoint(w, 0, along), QPoint(1, 0)}};
        for (const auto &[onLine, inward] : lines) {
            QCOMPARE(QColor(first.pixel(onLine)), QColor(Qt::magenta));
            QCOMPARE(QColor(first.pixel(onLine + inward)), QColor(Qt::magenta));
        }
    }

    // Question 2's interval, 0..400: its bottom line in its own colour, from G to the
    // right border.
    clickPosition(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    const QImage asked = picture();
    for (const int x : {10, 700, PictureWidth - 10}) {
        const QPoint onBottom = pictureToViewPoint(w, x, 400);
        QCOMPARE(QColor(asked.pixel(onBottom)), QColor(Qt::magenta));
        QVERIFY(QColor(outside.pixel(onBottom)) != QColor(Qt::magenta));
    }

    // F4 again ends it: the keyboard goes back to "Chercher", the interval's marks go and
    // the picture shows the answer.
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    QCOMPARE(QApplication::focusWidget(), w.ui.searchButton);
    QVERIFY(!exerciseOf(*w.window).running());
    QVERIFY(status().contains(QStringLiteral("(interrompu)")));
    QVERIFY(panel->text().contains(QStringLiteral("Exercice arrêté")));
    QCOMPARE(w.session().mode(), Mode::Result);
    QCOMPARE(w.session().best(), ThreePositionsBest);
    const QImage ended = picture();
    for (const int x : {10, 700, PictureWidth - 10})
        QVERIFY(QColor(ended.pixel(pictureToViewPoint(w, x, 400))) != QColor(Qt::magenta));
    // The next command gives the panel back to the session.
    clickPosition(1);
    QVERIFY(exerciseOf(*w.window).exercise() == nullptr);
    QVERIFY(!panel->text().contains(QStringLiteral("Exercice")));
}

void ExerciseTest::theLastAnswerGivesTheSummaryInThePanel()
{
    QTest::keyClick(w.window.get(), Qt::Key_F2);
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    // Every question answered with the position after the expected one, or the border.
    while (exerciseOf(*w.window).running()) {
        const std::int32_t wrong =
            std::min(exercise().question().expected + 1, exercise().rightBorder());
        if (wrong == exercise().rightBorder())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        else
            clickPosition(wrong);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QCOMPARE(exercise().state(), ExerciseState::Finished);
    const ExerciseSummary s = exercise().summary();
    QCOMPARE(status(), QStringLiteral("Exercice fini : 2 / 8\nQuestions manquées : 1 à 5 et 7"));
    const QString text = panelOf(*w.window)->text();
    QVERIFY2(text.contains(QStringLiteral("Questions manquées : 1 à 5 et 7")), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("le bord droit au lieu d'une position : %1")
                               .arg(s.count(AnswerMistake::BorderTooFar))),
             qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("y pas strictement dans l'intervalle : %1")
                               .arg(s.count(AnswerMistake::OutsideInterval))),
             qPrintable(text));

    // F5 starts the demonstration as Ctrl+"Chercher" does: the summary gives way to it.
    QTest::keyClick(w.window.get(), Qt::Key_F5);
    QVERIFY(exerciseOf(*w.window).exercise() == nullptr);
    QCOMPARE(status(), QStringLiteral("13 itérations"));
    QVERIFY(!panelOf(*w.window)->text().contains(QStringLiteral("Questions manquées")));
}

void ExerciseTest::nouveauEndsItAndEditingWaits()
{
    const std::vector<Position> before = positionsOf(w.session());
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    // Delete, a double-click and undo change nothing while it runs.
    QTest::keyClick(w.window.get(), Qt::Key_Delete);
    QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                       pictureToViewPoint(w, 100, 700));
    QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(w.session()), before);
    QVERIFY(exerciseOf(*w.window).running());

    w.ui.newButton->click();
    QVERIFY(!exerciseOf(*w.window).running());
    QVERIFY(exerciseOf(*w.window).exercise() == nullptr);
    QVERIFY(status().contains(QStringLiteral("(interrompu)")));
    QVERIFY(positionsOf(w.session()) != before);
}

void ExerciseTest::aScreenReaderHearsQuestionsFeedbackHintsAndSummary()
{
    const auto *announcer = w.window->findChild<Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer != nullptr);
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    QCOMPARE(announcer->sentence(),
             QStringLiteral("Question 1 / 8 : Quelle position arrête le rectangle à droite ? "
                            "G : le bord gauche, x = 0. "
                            "Intervalle : haut y = 0, bas y = 799 ; dYmin = 20"));
    clickPosition(0);
    QCOMPARE(announcer->sentence(),
             QStringLiteral("Juste : la position 0 (300, 400) est la première après G, par x, "
                            "dont le y est strictement entre 0 et 799. "
                            "Score : 1 / 1 · Espace ou → : suite"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QVERIFY2(announcer->sentence().startsWith(QStringLiteral("Question 2 / 8 : ")),
             qPrintable(announcer->sentence()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    // One candidate: the hint says the rule, not the position.
    QCOMPARE(announcer->sentence(),
             QStringLiteral("Indice : parcourez les positions après G par x ; la première dont le "
                            "y est strictement entre 0 et 400 arrête le rectangle, sinon le bord "
                            "droit."));
    clickPosition(2);
    QVERIFY2(announcer->sentence().startsWith(QStringLiteral("Non : le y de la position 2")),
             qPrintable(announcer->sentence()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QCOMPARE(announcer->sentence(),
             QStringLiteral("Exercice arrêté : 1 / 2, 1 indice (interrompu). "
                            "Questions manquées : 2"));
    // A new exercise asks its first question again.
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    QVERIFY(announcer->sentence().startsWith(QStringLiteral("Question 1 / 8 : ")));
}

// Runs of missed questions read "1 à 5"; a list of many groups leaves the status line
// for the panel, which keeps it whole.
void ExerciseTest::longListsOfMissedQuestionsStayReadable()
{
    std::vector<Position> grid;
    for (std::uint8_t i = 0; i < 12; ++i)
        grid.push_back({100 + 90 * i, 60 + (i * 290) % 700, i});
    QVERIFY(openPositions(w, grid));
    Exercise ex(w.session().points(), w.session().minHeight());
    QVERIFY(ex.questionCount() >= 16);
    // Questions 1 to 4 missed, then every other one.
    for (std::int32_t n = 1; ex.running(); ++n) {
        const std::int32_t expected = ex.question().expected;
        const bool miss = n <= 4 || n % 2 == 0;
        const std::int32_t wrong = expected == ex.rightBorder() ? 0 : ex.rightBorder();
        QVERIFY(ex.answer(miss ? wrong : expected));
        ex.next();
    }
    QStringList missed{QStringLiteral("1 à 4")};
    for (std::int32_t n = 6; n <= ex.questionCount(); n += 2)
        missed << QString::number(n);
    const auto count = static_cast<qsizetype>(ex.summary().missed.size());
    QCOMPARE(count, 4 + missed.size() - 1);

    QCOMPARE(ExerciseText::endStatus(ex),
             QStringLiteral("Exercice fini : %1 / %2\n%3 questions manquées, la liste dans "
                            "« Explications » (F2)")
                 .arg(ex.questionCount() - count)
                 .arg(ex.questionCount())
                 .arg(count));
    const QString last = missed.takeLast();
    QVERIFY2(ExerciseText::panelHtml(ex).contains(
                 QStringLiteral("Questions manquées : %1 et %2").arg(missed.join(", "), last)),
             qPrintable(ExerciseText::panelHtml(ex)));
}

void ExerciseTest::answerByKeys(bool right)
{
    const ExerciseQuestion q = exercise().question();
    QWidget *focus = QApplication::focusWidget();
    switch (q.kind) {
    case QuestionKind::RightSide: {
        const std::int32_t border = exercise().rightBorder();
        const std::int32_t chosen = right ? q.expected : (q.expected == border ? 0 : border);
        if (chosen == border)
            QTest::keyClick(focus, Qt::Key_End);
        else
            clickPosition(chosen);
        return;
    }
    case QuestionKind::HeightTest:
    case QuestionKind::NewBest: {
        const bool yes = (q.expectedChoice() == Choice::Yes) == right;
        QTest::keyClick(focus, yes ? Qt::Key_O : Qt::Key_N);
        return;
    }
    case QuestionKind::PartChoice: {
        const Choice wrong =
            q.expectedChoice() == Choice::UpperPart ? Choice::LowerPart : Choice::UpperPart;
        const Choice chosen = right ? q.expectedChoice() : wrong;
        QTest::keyClick(focus, chosen == Choice::UpperPart   ? Qt::Key_Up
                               : chosen == Choice::LowerPart ? Qt::Key_Down
                                                             : Qt::Key_End);
        return;
    }
    }
}

// One exercise that asks every kind of decision: each kind answered once wrongly, then
// rightly, by its own keys; a key of another kind answers nothing; the feedback names the
// rule with its numbers; the summary counts the missed questions by kind.
void ExerciseTest::everyKindOfDecisionIsAskedGradedAndCountedByKind()
{
    startEveryDecision();
    QCOMPARE(status(), QStringLiteral("Question 1 / %1 : Cet intervalle est-il assez haut ?")
                           .arg(exercise().questionCount()));
    QTest::keyClick(w.window.get(), Qt::Key_F2);
    const ExplanationWindow *panel = panelOf(*w.window);
    QVERIFY(panel != nullptr);
    QVERIFY(panel->text().contains(QStringLiteral("O ou Y : oui ; N : non")));

    std::array<int, QuestionKindCount> asked{};
    std::array<int, QuestionKindCount> missed{};
    while (exerciseOf(*w.window).running()) {
        const ExerciseQuestion q = exercise().question();
        const auto k = static_cast<std::size_t>(q.kind);
        // Keys of the other kinds count nothing: N in a part's choice, ↑ in a yes-or-no.
        if (q.kind == QuestionKind::PartChoice)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
        else if (q.kind != QuestionKind::RightSide)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(exercise().state(), ExerciseState::Asking);
        const bool right = asked[k]++ > 0;
        answerByKeys(right);
        QCOMPARE(exercise().state(), ExerciseState::Answered);
        QCOMPARE(exercise().lastGrade()->right(), right);
        if (!right)
            ++missed[k];
        const QString said = status();
        QVERIFY2(said.startsWith(right ? QStringLiteral("Juste") : QStringLiteral("Non")),
                 qPrintable(said));
        if (q.kind != QuestionKind::RightSide)
            QVERIFY2(said.contains(ExerciseText::rule(exercise(), q)), qPrintable(said));
        if (q.kind == QuestionKind::HeightTest)
            QVERIFY2(said.contains(QStringLiteral("hauteur %1 ").arg(q.bottom - q.top)),
                     qPrintable(said));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    for (int k = 0; k < QuestionKindCount; ++k)
        QVERIFY2(asked[static_cast<std::size_t>(k)] >= 2, qPrintable(QString::number(k)));
    const ExerciseSummary s = exercise().summary();
    QCOMPARE(s.score.answered, exercise().questionCount());
    QCOMPARE(s.score.right, exercise().questionCount() - QuestionKindCount);
    for (int k = 0; k < QuestionKindCount; ++k)
        QCOMPARE(s.missedOf(static_cast<QuestionKind>(k)), 1);
    const QString text = panel->text();
    for (const char *line :
         {"« Cet intervalle est-il assez haut ? » : 1", "« Nouveau meilleur ? » : 1",
          "« Quelle position arrête le rectangle à droite ? » : 1",
          "« Quelle partie le balayage poursuit-il ? » : 1"})
        QVERIFY2(text.contains(QString::fromUtf8(line)), line);
    // The exercise ends on the answer.
    QCOMPARE(w.session().mode(), Mode::Result);
    QCOMPARE(w.session().best().area, ThreePositionsBest.area);
}

void ExerciseTest::hintsRingCandidatesOnlyWhenThereAreTwoOrMore()
{
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    // Question 1: from the left border over the whole height, all three positions.
    const QImage plain = picture();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    QCOMPARE(exercise().hintRings(), (std::vector<std::int32_t>{0, 1, 2}));
    QVERIFY2(announcer().sentence().endsWith(QStringLiteral("cerclées : 0 à 2.")),
             qPrintable(announcer().sentence()));
    const QPoint beside = pictureToViewPoint(w, 600, 200) + QPoint(marks::HighlightRadius + 2, 0);
    QVERIFY(orangeNear(picture(), beside));
    QVERIFY(!orangeNear(plain, beside));
    clickPosition(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);

    // Question 2: one candidate; the hint says the rule and rings nothing.
    QCOMPARE(exercise().candidates().size(), std::size_t{1});
    const QImage before = picture();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    QVERIFY(exercise().hintShown());
    QVERIFY(exercise().hintRings().empty());
    QCOMPARE(picture(), before);
    QVERIFY(!announcer().sentence().contains(QStringLiteral("position 1")));

    // In every decision's exercise a height test's hint names its rule.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    startEveryDecision();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H);
    QVERIFY2(announcer().sentence().contains(QStringLiteral("bas − haut, à dYmin")),
             qPrintable(announcer().sentence()));
}

void ExerciseTest::theReviewWalksTheQuestionsWithTheRightAnswerDrawn()
{
    startEveryDecision();
    // Question 2, the first right side (after the first height test), missed; the others
    // right.
    while (exerciseOf(*w.window).running()) {
        answerByKeys(exercise().question().number != 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    }
    QCOMPARE(exercise().questions()[1].kind, QuestionKind::RightSide);
    const QString summary = status();
    QVERIFY2(summary.contains(QStringLiteral("Questions manquées : 2")), qPrintable(summary));
    const QImage answer = picture();

    // → starts from the missed question, its right answer ringed; ← and → step.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QVERIFY(exercise().reviewing());
    QCOMPARE(exercise().question().number, 2);
    QVERIFY2(status().startsWith(QStringLiteral("Revue, question 2 / ")), qPrintable(status()));
    QVERIFY2(status().contains(QStringLiteral("Réponse : la position 0 (300, 400) ; votre "
                                              "réponse : le bord droit")),
             qPrintable(status()));
    QVERIFY2(announcer().sentence().startsWith(QStringLiteral("Revue, question 2")),
             qPrintable(announcer().sentence()));
    const QImage missed = picture();
    QVERIFY(missed != answer);
    QVERIFY(orangeNear(missed, pictureToViewPoint(w, 300, 400) + QPoint(Exercise::PickRadius, 0)));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QCOMPARE(exercise().question().number, 3);
    QVERIFY2(status().contains(QStringLiteral("est juste")), qPrintable(status()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageUp);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QCOMPARE(exercise().question().number, 1);
    // The session's answer stays under the review.
    QCOMPARE(w.session().best().area, ThreePositionsBest.area);

    // No earlier demonstration is kept: the animation records the set afresh and says so.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("exercice"));
    w.services->chooser = test::answer(path);
    QTest::keyClick(w.window.get(), Qt::Key_E, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(w.services->dialogs.size(), 1);
    QCOMPARE(w.services->dialogs[0].title,
             QStringLiteral("Exporter l'animation — démonstration enregistrée à nouveau sur "
                            "l'ensemble à l'écran"));
    QVERIFY(QFileInfo(path + QStringLiteral(".gif")).size() > 0);
    // Another command ends the review: the answer shows again.
    QTest::mouseClick(w.ui.newButton, Qt::LeftButton);
    QVERIFY(exerciseOf(*w.window).exercise() == nullptr);
}

void ExerciseTest::byEarLListsTheIntervalAndXWalksThePositions()
{
    QTest::keyClick(w.window.get(), Qt::Key_F4);
    clickPosition(0);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    // Question 2: from the left border over 0..400.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_L);
    QCOMPARE(announcer().sentence(),
             QStringLiteral("Dans l'intervalle y = 0 … 400, par x : la position 1 (600, 200) ; G "
                            "est à x = 0."));
    QVERIFY2(exercise().hintShown(), "the list counts as a hint");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QCOMPARE(w.ui.pictureView->keySelection(), 0);
    QCOMPARE(announcer().sentence(),
             QStringLiteral("la position 0 (300, 400), hors de l'intervalle"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QCOMPARE(announcer().sentence(), QStringLiteral("la position 1 (600, 200), dans l'intervalle"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X);
    // The walk stops at the last position.
    QCOMPARE(w.ui.pictureView->keySelection(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_X, Qt::ShiftModifier);
    QCOMPARE(w.ui.pictureView->keySelection(), 1);
    // Enter answers with the position walked to.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(exercise().lastGrade()->right());
    QVERIFY(exercise().lastGrade()->hinted);
    QVERIFY2(announcer().sentence().contains(QStringLiteral("2 / 2, 1 indice")),
             qPrintable(announcer().sentence()));
}

QTEST_MAIN(ExerciseTest)
#include "test_exercise.moc"
