#pragma once

#include "canvas.h"
#include "filedialog.h"
#include "mainlogic.h"
#include "pointset.h"
#include "windowservices.h"

#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QPainter;
class QSpinBox;
class QTimer;
class TBitBtn;
class TCaptionPanel;
class TPictureArea;

// The program's one window: the picture area above a bar with the buttons, the two
// numeric fields and the status line. It gives the search logic its window services.
class TMainForm : public QWidget, private WindowServices, public TMainLogic {
    Q_OBJECT

public:
    explicit TMainForm(QWidget *parent = nullptr);
    ~TMainForm() override;

    // The controls.
    TBitBtn *btnLoad = nullptr;
    TBitBtn *btnNew = nullptr;
    TBitBtn *btnRun = nullptr;
    TBitBtn *btnSave = nullptr;
    TFileDialog dlgOpen;
    TFileDialog dlgSave;
    TPictureArea *Img = nullptr;
    QLabel *lblPosNb = nullptr;
    QLabel *lbldYmin = nullptr;
    TCaptionPanel *pnlR = nullptr;
    QSpinBox *sePosNb = nullptr;
    QSpinBox *sedYmin = nullptr;
    QTimer *Timer = nullptr;

    // The handlers.
    void FormCreate();
    void FormCloseQuery(bool &canClose);
    void TimerTimer();
    void btnNewClick();
    void btnRunClick();
    void btnSaveClick();
    void btnLoadClick();
    void sePosNbChange();
    void sedYminChange();
    void ImgMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y);
    void ImgResize();
    void ImgPaint(QPainter &painter);

    // Loads a positions file as "&Ouvrir" does once that file is chosen.
    void LoadPositionsFrom(const QString &fileName);

    // Picture point to control point of Img, and back (X -1: outside the picture).
    TPoint PictureToControl(std::int32_t x, std::int32_t y) const;
    TPoint ControlToPicture(std::int32_t x, std::int32_t y) const;
    // Brings SelIndex within the point set and puts SelPos on its position.
    void UpdateSelection() override;

    // The status line.
    QString StatusText() const;
    // The picture drawn from the positions.
    const QImage &Picture() const { return picture_; }

    // Whether Ctrl goes with the event being handled; replaceable for tests.
    std::function<bool()> CtrlDownForEvent;
    // Whether Ctrl is held down at this moment; replaceable for tests.
    std::function<bool()> CtrlDownNow;
    // The demonstration's pause; replaceable for tests.
    std::function<void(int)> PauseFor;

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // Window services.
    void SetTimerActive(bool on) override;
    void SetStatusText(const std::string &text) override;
    void RedrawPicture() override;
    void RepaintPictureNow() override;
    void ProcessPendingEvents() override;
    bool IsCtrlDown() override;
    void Pause(int milliseconds) override;
    void Beep() override;
    std::uint64_t MillisecondClock() override;

    void CreateControls();
    void PlaceControls();
    void PreparePicture();
    void PaintPositionsOverlay(Canvas &canvas);
    void PaintResultOverlay(Canvas &canvas);
    void PaintDemoOverlay(Canvas &canvas);
    // Reports a failed file operation: the file, then the system's text for the failure.
    void ShowError(const QString &fileName, const std::string &error);

    QImage picture_;
    TCanvasState pictureState_; // drawing state of the picture
    TCanvasState overlayState_; // drawing state of Img's surface, kept between paints
};

// The program's main window.
inline TMainForm *MainForm = nullptr;
