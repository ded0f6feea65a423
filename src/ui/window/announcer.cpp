/*
 * Turns the session's state into sentences for a screen reader after each picture paint, search
 * command, edit or exercise change. follow compares what is shown with tuples remembered from the
 * last announcement, each keyed by the prepared set, so a repeated paint says nothing. It gathers
 * everything new into one sentence. announceResult and followExercise share that remembered state,
 * so a demonstration's end already said by follow is not said again. Every sentence passes through
 * announce, which keeps it, hands it to the accessibility layer and emits said.
 */
#include "announcer.h"

#include "exercise.h"
#include "explanations/exercisetext.h"
#include "explanations/explanationtext.h"
#include "picture/pictureaccessible.h"
#include "picture/pictureview.h"
#include "session.h"
#include "windowaccessible.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace lacunex {

Announcer::Announcer(const Session &session, PictureView *picture, QWidget *parent)
    : QWidget(parent), picture_(picture), session_(session)
{
    connect(picture_, &PictureView::painted, this, &Announcer::follow);
    setObjectName(QStringLiteral("announcer"));
    installWindowAccessibility();
    // One pixel at the corner, enough for the accessibility layer to treat it as a shown widget.
    setGeometry(0, 0, 1, 1);
    // Behind its siblings, so that the picture covers it.
    lower();
}

void Announcer::follow()
{
    const ShownRectangles shown = shownRectangles(session_);
    // std::exchange stores the new value and returns the old one, which tells whether the previous
    // paint showed an examined rectangle.
    const bool stepShownBefore = std::exchange(stepShown_, shown.examined.has_value());
    // What happened since the last paint, said in one sentence: a screen reader reads the
    // latest one only.
    QStringList news;
    const DemoPlayer &player = session_.player();
    if (session_.mode() == Mode::Demo) {
        // On the first paint of a demonstration the current pause and speed are only recorded, so
        // its start is not said as a change.
        if (!std::exchange(demonstrating_, true)) {
            paused_ = player.paused();
            speed_ = player.speed();
        }
        if (player.paused() != paused_) {
            paused_ = player.paused();
            // When waiting for a key, every step pauses, so saying pause and resume would come
            // with each step.
            if (!stepsWaitForKey_)
                news << (paused_ ? tr("pause") : tr("reprise"));
        }
        if (player.speed() != speed_) {
            speed_ = player.speed();
            static const char *const factors[] = {"¼", "½", "1", "2", "4"};
            // The offset picks the factor's text: SlowestSpeed gives "¼", SlowestSpeed + 2 gives
            // "1". Speeds outside the five are held at the ends.
            const int index = std::clamp(speed_ - SlowestSpeed, 0, 4);
            news << tr("vitesse ×%1 : un rectangle toutes les %2 ms")
                        .arg(QString::fromUtf8(factors[index]))
                        .arg(player.pauseMilliseconds(false));
        }
    } else {
        demonstrating_ = false;
    }
    const QString moved = focusedPositionMoved();
    if (!moved.isEmpty())
        news << moved;
    // A decision step is said in the panel's words, once.
    const bool decisionShown =
        player.shownDecisionIndex() &&
        (session_.mode() == Mode::Demo || session_.endedDemonstrationShown()) &&
        !player.history().empty();
    // Clearing it lets the same decision be said again once another view has been shown.
    if (!decisionShown)
        decision_ = {};
    if (decisionShown) {
        // The +1 keeps a decision at index 0 of set 0 distinct from the cleared {0, 0}.
        const std::tuple decision{session_.preparedSets(), *player.shownDecisionIndex() + 1};
        if (decision != decision_) {
            decision_ = decision;
            news << decisionSentence(session_, *player.shownDecisionIndex());
        }
    } else if (shown.examined) {
        const Rect &r = shown.examined->rect;
        const std::tuple step{session_.preparedSets(), shown.examinedNumber, r};
        if (step != step_) {
            step_ = step;
            const QString verdict =
                shown.examined->better ? tr("nouveau meilleur") : tr("pas meilleur");
            // For left 10, right 30, top 5 and bottom 20 this says "20 × 15, aire 300".
            news << tr("rectangle n° %1 : %2 × %3, aire %4, %5")
                        .arg(shown.examinedNumber)
                        .arg(r.right - r.left)
                        .arg(r.bottom - r.top)
                        .arg((r.right - r.left) * (r.bottom - r.top))
                        .arg(verdict);
        }
    } else if (session_.mode() == Mode::Result &&
               (std::tuple{session_.preparedSets(), session_.best()} != result_ ||
                (stepShownBefore && session_.endedDemonstrationShown()))) {
        // A new result, or a demonstration's end shown again after its recorded steps.
        result_ = {session_.preparedSets(), session_.best()};
        news << endSentence();
    }
    if (!news.isEmpty())
        announce(news.join(QStringLiteral(" ; ")));
}

QString Announcer::focusedPositionMoved()
{
    std::int32_t number = -1;
    QString name;
    const std::int32_t index = picture_ != nullptr ? picture_->keySelection() : -1;
    // The index is checked against the count before it is used to index the points.
    if (picture_ != nullptr && picture_->hasFocus() && index >= 0 && index < session_.count()) {
        auto *picture =
            dynamic_cast<PictureAccessible *>(QAccessible::queryAccessibleInterface(picture_));
        if (picture != nullptr) {
            number = session_.points()[index].number;
            name = picture->partName({PictureAccessible::PartKind::Position, index});
        }
    }
    // Only the same position, still focused under a new name, counts as moved. The first focus has
    // number -1 before it, so it is never counted.
    const bool moved = number >= 0 && number == focusedNumber_ && name != focusedName_;
    focusedNumber_ = number;
    focusedName_ = name;
    // Another position focused is said by the focus itself.
    return moved ? name : QString();
}

void Announcer::announceResult()
{
    if (session_.mode() != Mode::Result)
        return;
    const std::tuple result{session_.preparedSets(), session_.best()};
    // A demonstration's end may have been said at its last paint already.
    if (session_.lastSearch().demonstration && result == result_)
        return;
    result_ = result;
    // Without this reset, the next paint could take the end as shown again after the steps and
    // repeat it.
    stepShown_ = false;
    announce(endSentence());
}

QString Announcer::resultSentence() const
{
    const BestRect &best = session_.best();
    // An area of 0 means the search found no rectangle.
    if (best.area == 0)
        return tr("aucun rectangle trouvé");
    const Rect r = toRect(best);
    return tr("aire %1 : gauche %2, haut %3, droite %4, bas %5")
        .arg(best.area)
        .arg(r.left)
        .arg(r.top)
        .arg(r.right)
        .arg(r.bottom);
}

QString Announcer::endSentence() const
{
    const DemoTotals &totals = session_.lastSearch();
    if (!totals.demonstration)
        return resultSentence();
    // What an interrupted demonstration found so far is not said like an answer.
    if (totals.interrupted)
        return tr("interrompue : pas forcément la réponse");
    const QString counts = tr("%n rectangles", nullptr, totals.examinedCount) +
                           QStringLiteral(", ") + tr("%n itérations", nullptr, totals.stepCount);
    // For restartedAfterStep 4 and stepCount 9, the range reads "5 à 9".
    if (totals.restarted)
        return tr("fin : %1 ; meilleur des itérations %2 à %3, pas forcément la réponse : %4")
            .arg(counts)
            .arg(totals.restartedAfterStep + 1)
            .arg(totals.stepCount)
            .arg(resultSentence());
    return tr("fin : %1 ; réponse : %2").arg(counts, resultSentence());
}

void Announcer::announceFileRead(std::int32_t count)
{
    announce(tr("fichier lu : %n positions", nullptr, count));
}

void Announcer::announcePositionAdded(std::int32_t number, std::int32_t x, std::int32_t y)
{
    announce(tr("position %1 ajoutée : x %2, y %3").arg(number).arg(x).arg(y));
}

void Announcer::announcePositionRemoved(std::int32_t number)
{
    announce(tr("position %1 supprimée").arg(number));
}

void Announcer::announcePace(const QString &pace)
{
    announce(tr("rythme de la démonstration : %1").arg(pace));
}

void Announcer::followExercise(const Exercise *exercise)
{
    if (exercise == nullptr) {
        exercise_ = {};
        return;
    }
    const ExerciseState state = exercise->state();
    // The question number is 0 when the exercise has no questions. The hint counts only while
    // asking.
    const ExerciseSaid now{
        static_cast<int>(state), exercise->questionCount() > 0 ? exercise->question().number : 0,
        exercise->score().answered, state == ExerciseState::Asking && exercise->hintShown(),
        exercise->reviewing()};
    const ExerciseSaid before = std::exchange(exercise_, now);
    if (now == before)
        return;
    switch (state) {
    case ExerciseState::Asking: {
        // Only the hint is new: the question was said already.
        ExerciseSaid unhinted = now;
        unhinted.hint = false;
        // The hint alone is said only when turning the hint off in the current state gives back
        // exactly the previous one; any other change says the whole question.
        announce(now.hint && before == unhinted ? ExerciseText::hint(*exercise)
                                                : ExerciseText::spokenQuestion(*exercise));
        return;
    }
    case ExerciseState::Answered:
        announce(ExerciseText::spokenAnswer(*exercise));
        return;
    case ExerciseState::Finished:
    case ExerciseState::Interrupted:
        announce(now.review ? ExerciseText::spokenReview(*exercise)
                            : ExerciseText::spokenEnd(*exercise));
        return;
    }
}

void Announcer::announce(const QString &sentence)
{
    // The sentence is kept first, so anything that reads sentence() or receives said sees this
    // one.
    sentence_ = sentence;
    announceSentence(this, sentence);
    emit said(sentence);
}

} // namespace lacunex
