#include "announcer.h"

#include "exercise.h"
#include "exercisetext.h"
#include "pictureaccessible.h"
#include "session.h"

#include <utility>

namespace lacunex {

Announcer::Announcer(const Session &session, QWidget *parent) : QLabel(parent), session_(session)
{
    setObjectName(QStringLiteral("announcer"));
    setAccessibleDescription(tr("Annonces de la démonstration, des recherches et des fichiers"));
    setGeometry(0, 0, 1, 1);
    // Behind its siblings, so that the picture covers it.
    lower();
}

void Announcer::follow()
{
    const ShownRectangles shown = shownRectangles(session_);
    if (shown.examined) {
        const Rect &r = shown.examined->rect;
        const std::tuple step{session_.preparedSets(), shown.examinedNumber, r};
        if (step == step_)
            return;
        step_ = step;
        const QString verdict =
            shown.examined->better ? tr("nouveau meilleur") : tr("pas meilleur");
        announce(tr("rectangle n° %1 : %2 × %3, aire %4, %5")
                     .arg(shown.examinedNumber)
                     .arg(r.right - r.left)
                     .arg(r.bottom - r.top)
                     .arg((r.right - r.left) * (r.bottom - r.top))
                     .arg(verdict));
        return;
    }
    if (session_.mode() == Mode::Result &&
        std::tuple{session_.preparedSets(), session_.best()} != result_)
        announceResult();
}

void Announcer::announceResult()
{
    if (session_.mode() != Mode::Result)
        return;
    const BestRect &best = session_.best();
    result_ = {session_.preparedSets(), best};
    if (best.area == 0) {
        announce(tr("aucun rectangle trouvé"));
        return;
    }
    const Rect r = toRect(best);
    announce(tr("aire %1 : gauche %2, haut %3, droite %4, bas %5")
                 .arg(best.area)
                 .arg(r.left)
                 .arg(r.top)
                 .arg(r.right)
                 .arg(r.bottom));
}

void Announcer::announceFileRead(std::int32_t count)
{
    announce(tr("fichier lu : %n positions", nullptr, count));
}

void Announcer::followExercise(const Exercise *exercise)
{
    if (exercise == nullptr) {
        exercise_ = {};
        return;
    }
    const ExerciseState state = exercise->state();
    const ExerciseSaid now{
        static_cast<int>(state), exercise->questionCount() > 0 ? exercise->question().number : 0,
        exercise->score().answered, state == ExerciseState::Asking && exercise->hintShown()};
    const ExerciseSaid before = std::exchange(exercise_, now);
    if (now == before)
        return;
    switch (state) {
    case ExerciseState::Asking: {
        // Only the hint is new: the question was said already.
        ExerciseSaid unhinted = now;
        unhinted.hint = false;
        announce(now.hint && before == unhinted ? ExerciseText::hint(*exercise)
                                                : ExerciseText::spokenQuestion(*exercise));
        return;
    }
    case ExerciseState::Answered:
        announce(ExerciseText::spokenAnswer(*exercise));
        return;
    case ExerciseState::Finished:
    case ExerciseState::Interrupted:
        announce(ExerciseText::spokenEnd(*exercise));
        return;
    }
}

void Announcer::announce(const QString &sentence)
{
    // The same sentence again is still news: the name goes through empty to change.
    if (sentence == accessibleName())
        setAccessibleName(QString());
    setAccessibleName(sentence);
}

} // namespace lacunex
