/*
 * Forwards each window service a session asks for to the Qt widget or application call that
 * carries it out. The timer, caption, picture and count field are reached through the targets
 * given to attach, so attach must come before any service that touches them. Event pumping, key
 * state, pauses, beeps and time come straight from Qt and the standard clock.
 */
#include "qtservices.h"

#include "controlbar.h"
#include "pictureview.h"

#include <QApplication>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace lacunex {

void QtServices::setTimerActive(bool on)
{
    // Only an idle timer is started, because QTimer::start on a running one would restart its
    // interval.
    if (!on)
        targets_.walkTimer->stop();
    else if (!targets_.walkTimer->isActive())
        targets_.walkTimer->start();
}

void QtServices::setStatusText(const std::string &text)
{
    targets_.controlBar->setCaption(QString::fromStdString(text));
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
    // The blocker lives until the end of the method, so valueChanged stays silent for this one
    // setValue only.
    targets_.countSpin->setValue(count);
}

void QtServices::repaintNow()
{
    targets_.pictureView->repaint();
}

void QtServices::processPendingEvents()
{
    QCoreApplication::processEvents();
}

void QtServices::waitForEvents()
{
    // With WaitForMoreEvents the call blocks until at least one event arrives when none is
    // pending.
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool QtServices::isCtrlDown()
{
    // queryKeyboardModifiers asks the system for the keys held right now, while isCtrlDownForEvent
    // reads the state recorded with the last input event.
    return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier);
}

void QtServices::pause(int milliseconds)
{
    // The calling thread sleeps, so no events are handled during the pause.
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

void QtServices::beep()
{
    QApplication::beep();
}

std::uint64_t QtServices::milliseconds()
{
    using namespace std::chrono;
    // steady_clock never goes backwards, so the difference of two results is elapsed time; its
    // epoch is unspecified, so one value alone means nothing.
    return static_cast<std::uint64_t>(
        duration_cast<std::chrono::milliseconds>(steady_clock::now().time_since_epoch()).count());
}

bool QtServices::isCtrlDownForEvent()
{
    return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier);
}

std::optional<QString> QtServices::chooseFile(const FileDialogSettings &settings, QWidget *parent)
{
    return showFileDialog(settings, parent);
}

} // namespace lacunex
