#pragma once

#include "exports/exportoptions.h"
#include "files/filedialog.h"
#include "windowservices.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QSpinBox;
class QTimer;
class QWidget;

namespace lacunex {

class Announcer;
class ControlBar;
class DemoPacing;
class DemoPlayer;
class InputHold;
class PictureView;

// Gives a session's window services their Qt effect on the main window's parts. Tests
// substitute a subclass to hold the Ctrl key, skip the pauses or answer file dialogs.
class QtServices : public WindowServices {
public:
    // The parts of the window the services act on.
    struct Targets {
        QTimer *walkTimer = nullptr;
        ControlBar *controlBar = nullptr;
        PictureView *pictureView = nullptr;
        QSpinBox *countSpin = nullptr;
        // The demonstration paced by the pauses, and what it says of each step.
        Announcer *announcer = nullptr;
        DemoPlayer *player = nullptr;
    };

    QtServices();
    ~QtServices() override;
    QtServices(const QtServices &) = delete;
    QtServices &operator=(const QtServices &) = delete;

    // Sets the parts to act on, once the window made them, and starts watching the
    // user's input for the demonstration's pauses: after the window's own event filters.
    void attach(const Targets &targets);
    // The demonstration's pace, through which its pauses run once attached to the player
    // and the announcer.
    DemoPacing *pacing() const { return pacing_.get(); }
    // The choice of that pace, for the "Explications" panel.
    QWidget *createPaceChooser(QWidget *parent);

    void setTimerActive(bool on) override;
    void clearStatus() override;
    void showSearchTime(std::uint64_t milliseconds) override;
    void showWorkingMinHeight(std::int32_t minHeight) override;
    void showIterations(std::int32_t count, bool interrupted,
                        std::optional<std::int32_t> bestFrom) override;
    void redrawPicture() override;
    void selectionChanged() override;
    void showCount(std::int32_t count) override;
    void repaintNow() override;
    void processPendingEvents() override;
    void waitForEvents() override;
    bool isCtrlDown() override;
    int pause(int milliseconds) override;
    void endPause() override;
    // Runs the action waiting for the demonstration's end, if any (Shift+F5's new start).
    void demonstrationEnded() override;
    void beep() override;
    std::uint64_t milliseconds() override;
    std::uint64_t microseconds() override;

    // Runs a command that may open a dialog or a message: at once, or, while a
    // demonstration's pause runs, once the pause has handed over to the step's handling of
    // pending events, behind the input held until then.
    void runOutsidePause(std::function<void()> command);
    // Whether a demonstration's pause runs.
    bool pausing() const;
    // Runs `action` once, after the running demonstration has ended and its steps have
    // returned to the event loop.
    void afterDemonstration(std::function<void()> action);
    // Whether an action already waits for the running demonstration's end.
    bool afterDemonstrationPending() const { return static_cast<bool>(afterDemonstration_); }

    // Whether Ctrl goes with the input event being handled.
    virtual bool isCtrlDownForEvent();
    // Asks for a file; nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileDialogSettings &settings, QWidget *parent);
    // Asks for the exported animation's frame time and style; nothing when cancelled.
    virtual std::optional<AnimationOptions>
    chooseAnimationOptions(const AnimationOptions &proposed, int demoPauseMs, QWidget *parent);
    // Asks for the handout's options; nothing when cancelled.
    virtual std::optional<HandoutOptions> chooseHandoutOptions(const HandoutOptions &proposed,
                                                               QWidget *parent);
    // The exports' option dialogs, shown over `parent` through the two above.
    ExportOptionsAskers exportOptionsAskers(QWidget *parent);

private:
    Targets targets_;
    std::unique_ptr<InputHold> inputHold_;
    std::unique_ptr<DemoPacing> pacing_;
    std::function<void()> afterDemonstration_;
};

} // namespace lacunex
