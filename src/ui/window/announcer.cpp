#include "announcer.h"

#include "pictureaccessible.h"
#include "session.h"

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

void Announcer::announce(const QString &sentence)
{
    // The same sentence again is still news: the name goes through empty to change.
    if (sentence == accessibleName())
        setAccessibleName(QString());
    setAccessibleName(sentence);
}

} // namespace lacunex
