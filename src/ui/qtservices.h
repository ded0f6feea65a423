#pragma once

#include "filedialog.h"
#include "windowservices.h"

#include <QString>

#include <optional>

class QSpinBox;
class QTimer;
class QWidget;

namespace lacunex {

class ControlBar;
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
    };

    void attach(const Targets &targets) { targets_ = targets; }

    void setTimerActive(bool on) override;
    void setStatusText(const std::string &text) override;
    void redrawPicture() override;
    void selectionChanged() override;
    void showCount(std::int32_t count) override;
    void repaintNow() override;
    void processPendingEvents() override;
    void waitForEvents() override;
    bool isCtrlDown() override;
    void pause(int milliseconds) override;
    void beep() override;
    std::uint64_t milliseconds() override;

    // Whether Ctrl goes with the input event being handled.
    virtual bool isCtrlDownForEvent();
    // Asks for a file; nothing when the user cancelled.
    virtual std::optional<QString> chooseFile(const FileDialogSettings &settings, QWidget *parent);

private:
    Targets targets_;
};

} // namespace lacunex
