/*
 * Carries out the session's services in Qt: captions on the control bar, picture redraws, the
 * count field, the walk timer, event processing, demonstration pauses, clocks and the option
 * dialogs. Methods that touch widgets reach them through the targets stored by attach without
 * checks, so attach comes first. Event processing and pauses go through the input hold once it
 * exists, so input held during a pause is delivered later in its order. The pacing, when made,
 * wraps each pause.
 */
#include "qtservices.h"

#include "controlbar.h"
#include "demopacing.h"
#include "inputhold.h"
#include "picture/pictureview.h"
#include "statustext.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimer>

#include <chrono>
#include <utility>

namespace lacunex {

QtServices::QtServices() = default;
QtServices::~QtServices() = default;

// Each call replaces the targets, but the input hold and the pacing are made only once; the pacing
// needs both a player and an announcer, and without it pauses go straight to the input hold.
void QtServices::attach(const Targets &targets)
{
    targets_ = targets;
    if (!inputHold_)
        inputHold_ = std::make_unique<InputHold>();
    if (!pacing_ && targets.player != nullptr && targets.announcer != nullptr)
        pacing_ = std::make_unique<DemoPacing>(*targets.player, *targets.announcer);
}

QWidget *QtServices::createPaceChooser(QWidget *parent)
{
    // Needs the pacing made by attach.
    return pacing_->createChooser(parent);
}

void QtServices::setTimerActive(bool on)
{
    // Starting an active QTimer restarts it, so the timer is started only when it is stopped, and
    // its running interval is kept.
    if (!on)
        targets_.walkTimer->stop();
    else if (!targets_.walkTimer->isActive())
        targets_.walkTimer->start();
}

void QtServices::clearStatus()
{
    targets_.controlBar->setCaption(QString());
}

void QtServices::showSearchTime(std::uint64_t milliseconds)
{
    targets_.controlBar->setCaption(statustext::searchTime(milliseconds));
}

void QtServices::showWorkingMinHeight(std::int32_t minHeight)
{
    targets_.controlBar->setCaption(statustext::workingMinHeight(minHeight));
}

void QtServices::showIterations(std::int32_t count, bool interrupted,
                                std::optional<std::int32_t> bestFrom)
{
    targets_.controlBar->setCaption(statustext::iterations(count, interrupted, bestFrom));
}

void QtServices::redrawPicture()
{
    targets_.pictureView->redrawPicture();
}

void QtServices::selectionChanged()
{
    targets_.pictureView->updateMarker();
}

void QtServices::showCount(std::int32_t count)
{
    // The field shows the count of a set that is already there: its change must not
    // make a new one.
    const QSignalBlocker blocker(targets_.countSpin);
    targets_.countSpin->setValue(count);
}

void QtServices::repaintNow()
{
    targets_.pictureView->repaint();
}

void QtServices::processPendingEvents()
{
    // Input held back during the last pause comes first, in the order it came.
    if (inputHold_)
        inputHold_->handlePendingEvents(false);
    else
        QCoreApplication::processEvents();
}

// As processPendingEvents, but blocks until events arrive.
void QtServices::waitForEvents()
{
    if (inputHold_)
        inputHold_->handlePendingEvents(true);
    else
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool QtServices::isCtrlDown()
{
    // Asks the keyboard's state now, not the state of the event being handled.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

int QtServices::pause(int milliseconds)
{
    // Without an input hold the wait returns 0 at once.
    const auto wait = [this](int ms) { return inputHold_ ? inputHold_->pause(ms) : 0; };
    // The pacing decides how long to wait after the step and calls the wait for it.
    return pacing_ ? pacing_->pauseAfterStep(milliseconds, wait) : wait(milliseconds);
}

void QtServices::endPause()
{
    if (inputHold_)
        inputHold_->endPause();
}

void QtServices::runOutsidePause(std::function<void()> command)
{
    // Without an input hold nothing pauses, so the command runs at once.
    if (inputHold_)
        inputHold_->runOutsidePause(std::move(command));
    else
        command();
}

bool QtServices::pausing() const
{
    return inputHold_ && inputHold_->pausing();
}

void QtServices::demonstrationEnded()
{
    // Only one action waits: afterDemonstration replaces any earlier one.
    if (!afterDemonstration_)
        return;
    // Queued: the demonstration's own calls unwind first.
    QTimer::singleShot(0, targets_.controlBar, std::exchange(afterDemonstration_, nullptr));
}

void QtServices::afterDemonstration(std::function<void()> action)
{
    afterDemonstration_ = std::move(action);
}

void QtServices::beep()
{
    QApplication::beep();
}

std::uint64_t QtServices::milliseconds()
{
    using namespace std::chrono;
    // The steady clock has no fixed start, so only differences of two readings mean anything.
    return static_cast<std::uint64_t>(
        duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count());
}

std::uint64_t QtServices::microseconds()
{
    using namespace std::chrono;
    return static_cast<std::uint64_t>(
        duration_cast<std::chrono::microseconds>(steady_clock::now().time_since_epoch()).count());
}

// Used when handling an input event, where the state at that event matters rather than the
// keyboard's state now.
bool QtServices::isCtrlDownForEvent()
{
    // Held input is delivered after later input changed the keyboard's state.
    if (inputHold_ && inputHold_->deliveringHeld())
        return inputHold_->heldCtrl();
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}

std::optional<QString> QtServices::chooseFile(const FileDialogSettings &settings, QWidget *parent)
{
    return showFileDialog(settings, parent);
}

std::optional<AnimationOptions> QtServices::chooseAnimationOptions(const AnimationOptions &proposed,
                                                                   int demoPauseMs, QWidget *parent)
{
    return askAnimationOptions(proposed, demoPauseMs, parent);
}

std::optional<HandoutOptions> QtServices::chooseHandoutOptions(const HandoutOptions &proposed,
                                                               QWidget *parent)
{
    return askHandoutOptions(proposed, parent);
}

ExportOptionsAskers QtServices::exportOptionsAskers(QWidget *parent)
{
    // Both askers keep this object and the parent widget, so they must not outlive either.
    return {[this, parent](const AnimationOptions &proposed, int demoPauseMs) {
                return chooseAnimationOptions(proposed, demoPauseMs, parent);
            },
            [this, parent](const HandoutOptions &proposed) {
                return chooseHandoutOptions(proposed, parent);
            }};
}

} // namespace lacunex
