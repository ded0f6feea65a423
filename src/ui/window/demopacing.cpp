#include "demopacing.h"

#include "announcer.h"
#include "demoplayer.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSettings>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdint>

namespace lacunex {

namespace {

constexpr const char *PaceKey = "demonstration/pace";

// The paces as the settings write them, in the order of DemoPace.
constexpr const char *PaceNames[] = {"timed", "spoken", "key"};

DemoPace storedPace()
{
    const QString name = QSettings().value(QLatin1String(PaceKey)).toString();
    for (int i = 0; i < 3; ++i)
        if (name == QLatin1String(PaceNames[i]))
            return static_cast<DemoPace>(i);
    return DemoPace::Timed;
}

} // namespace

DemoPacing::DemoPacing(DemoPlayer &player, Announcer &announcer, QObject *parent)
    : QObject(parent), player_(player), announcer_(announcer), pace_(storedPace())
{
    announcer_.setStepsWaitForKey(pace_ == DemoPace::OnKey);
    // What is said while running, a step of another demonstration included, is not that.
    connect(&announcer_, &Announcer::said, this, [this] {
        heardWhilePaused_ = player_.paused()
                                ? std::pair{player_.history().size(), player_.shownIndex()}
                                : std::pair<std::size_t, std::size_t>{0, 0};
    });
}

void DemoPacing::setPace(DemoPace pace)
{
    if (pace == pace_)
        return;
    pace_ = pace;
    QSettings().setValue(QLatin1String(PaceKey), QLatin1String(PaceNames[static_cast<int>(pace)]));
    announcer_.setStepsWaitForKey(pace_ == DemoPace::OnKey);
    emit paceChanged(pace);
}

int DemoPacing::speakingMilliseconds(const QString &sentence)
{
    if (sentence.isEmpty())
        return 0;
    const auto digits = static_cast<int>(
        std::count_if(sentence.begin(), sentence.end(), [](QChar c) { return c.isDigit(); }));
    const auto others = static_cast<int>(sentence.size()) - digits;
    return SpeechStartMilliseconds + others * MillisecondsPerCharacter +
           digits * MillisecondsPerDigit;
}

int DemoPacing::stepMilliseconds(int milliseconds) const
{
    if (pace_ != DemoPace::Spoken)
        return milliseconds;
    return std::max(milliseconds, speakingMilliseconds(announcer_.sentence()));
}

int DemoPacing::pauseAfterStep(int milliseconds, const std::function<int(int)> &wait)
{
    switch (pace_) {
    case DemoPace::Timed:
        break;
    case DemoPace::OnKey:
        // Paused, the demonstration shows this step until → shows the next one or Space
        // resumes it for one step, whose pause pauses it again. A step shown while paused
        // (by →) was heard: Space goes on from it at once.
        if (std::pair{player_.history().size(), player_.shownIndex()} == heardWhilePaused_)
            return 0;
        if (!player_.paused())
            player_.togglePause();
        return milliseconds;
    case DemoPace::Spoken: {
        const int full = stepMilliseconds(milliseconds);
        const int left = wait(full);
        // The caller counts in the milliseconds of its own pause: what was left, in its
        // share, and never 0 for a pause the user's input ended early.
        if (left <= 0 || full <= 0)
            return 0;
        return std::max(1,
                        static_cast<int>(std::int64_t{left} * milliseconds / std::int64_t{full}));
    }
    }
    return wait(milliseconds);
}

QWidget *DemoPacing::createChooser(QWidget *parent)
{
    // Radio buttons, whose choice Orca says as it is made; it cannot say a Qt list's.
    auto *group = new QGroupBox(tr("Rythme de la démonstration"), parent);
    group->setObjectName(QStringLiteral("demoPace"));
    group->setFlat(true);
    const QString paces[] = {tr("&minuté : la pause de la vitesse choisie (250 ms à ×1)"),
                             tr("le temps de le &dire : chaque rectangle le temps de sa phrase"),
                             tr("a&ttendre : chaque rectangle attend → ou Espace")};
    auto *buttons = new QButtonGroup(group);
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(4, 0, 4, 2);
    layout->setSpacing(0);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QRadioButton(paces[i], group);
        button->setChecked(i == static_cast<int>(pace_));
        buttons->addButton(button, i);
        layout->addWidget(button);
    }
    connect(buttons, &QButtonGroup::idClicked, this, [this, buttons](int id) {
        if (static_cast<DemoPace>(id) == pace_)
            return;
        setPace(static_cast<DemoPace>(id));
        announcer_.announcePace(buttons->button(id)->text().remove(QLatin1Char('&')));
    });
    connect(this, &DemoPacing::paceChanged, buttons, [buttons](DemoPace pace) {
        buttons->button(static_cast<int>(pace))->setChecked(true);
    });
    return group;
}

} // namespace lacunex
