/*
 * Builds the program's window, with a picture area above a bar of four image buttons, two spin
 * boxes and their labels. All controls are placed by hand at fixed pixel offsets, again on every
 * resize. Each control calls a handler that drives `TMainLogic` through `SetMode`, `NewPositions`,
 * `SearchFast` or `SearchDemo`. The form also implements the `WindowServices` interface handed to
 * `TMainLogic`: timer, status caption, repaint, event pumping, Ctrl state, pause, beep and a
 * clock. A 250 ms timer cycles `TickIndex` through the positions and repaints the picture.
 */
#include "mainform.h"

#include "bitbtn.h"
#include "captionpanel.h"
#include "picturearea.h"
#include "picturecoords.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QSpinBox>
#include <QThread>
#include <QTimer>

#include <chrono>

namespace {

// Layout in pixels at 96 pixels per inch; Qt scales it to the screen's density.
constexpr int FormWidth = 1108;
constexpr int FormHeight = 870;
constexpr int FormLeft = 371;
constexpr int FormTop = 250;
constexpr int FormMinWidth = 1000;
constexpr int FormMinHeight = 750;
constexpr TColor FormColor = 0x808080;
constexpr int Margin = 4; // around the picture area and the bar
constexpr int BarHeight = 58;
constexpr int ButtonWidth = 134;
constexpr int ButtonHeight = 40;
constexpr int ButtonTop = 9;
constexpr int SpinWidth = 76;
constexpr int SpinHeight = 28;
constexpr int SpinTop = 21;
constexpr int LabelTop = 4;
constexpr int LabelHeight = 15;
constexpr int ControlFontPixels = 15;
constexpr int TimerInterval = 250;
// Places along the bar: left edges of left-aligned controls, distances of the
// right-anchored ones from the bar's right edge (at the layout width of 1100).
constexpr int NewLeft = 9;
constexpr int RunLeft = 151;
constexpr int PosNbLeft = 308;
constexpr int PosNbLabelLeft = 312;
constexpr int PosNbLabelWidth = 68;
// The right-hand spin box sits as far from the bar's right edge as `sePosNb` sits from its left
// edge, which mirrors the bar.
constexpr int dYminRight = 308;
constexpr int dYminLabelRight = 311;
constexpr int dYminLabelWidth = 70;
constexpr int LoadRight = 151;
constexpr int SaveRight = 9;
// Space between image and caption of each button.
constexpr int NewSpacing = 12;
constexpr int RunSpacing = 12;
constexpr int LoadSpacing = 4;
constexpr int SaveSpacing = 6;
// Start and limits of the numeric fields.
constexpr int PosNbStart = 20;
constexpr int PosNbMin = 2;
constexpr int dYminMin = 4;
constexpr int dYminMax = 255;
// Room the largest window leaves around the picture.
constexpr int MaxSizeSlack = 20;
// Where SelPos stands before anything was picked.
constexpr TPoint NoSelection{-16, -16};

// `CorrectToNearestValue` makes a typed value outside the range fall back to the nearest bound
// instead of the previous value.
QSpinBox *MakeSpin(QWidget *parent, int min, int max, int value, const QFont &font)
{
    auto *spin = new QSpinBox(parent);
    spin->setRange(min, max);
    spin->setValue(value);
    spin->setSingleStep(1);
    spin->setAlignment(Qt::AlignCenter);
    spin->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    spin->setFont(font);
    return spin;
}

} // namespace

// `TMainLogic` gets this object's `WindowServices` base. `CtrlDownForEvent` reads the modifiers
// known from the events processed so far, while `CtrlDownNow` asks the window system for the
// current state. `PauseFor` sleeps the GUI thread, so nothing is drawn during the pause.
TMainForm::TMainForm(QWidget *parent)
    : QWidget(parent), TMainLogic(static_cast<WindowServices &>(*this)),
      dlgOpen(TFileDialog::TKind::Open, QStringLiteral("Ouvrir un fichier de positions"),
              QStringLiteral(".csv")),
      dlgSave(TFileDialog::TKind::Save, QStringLiteral("Enregistrer position et résultat"),
              QString()),
      CtrlDownForEvent(
          [] { return QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier); }),
      CtrlDownNow(
          [] { return QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier); }),
      PauseFor([](int ms) { QThread::msleep(static_cast<unsigned long>(ms)); })
{
    setWindowTitle(QStringLiteral("Lacunex"));
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ToQColor(FormColor));
    setPalette(pal);
    setAutoFillBackground(true);
    setAcceptDrops(true);
    setMinimumSize(FormMinWidth, FormMinHeight);
    CreateControls();
    resize(FormWidth, FormHeight);
    move(FormLeft, FormTop);
    // Called directly so the controls have their geometry before the window is first shown.
    PlaceControls();
    // The picture area starts at its layout size: showing the window resizes nothing.
    Img->AcceptCurrentSize();
    // Comes last because it reads `pnlR->height()` and needs the spin boxes and picture area to
    // exist.
    FormCreate();
}

TMainForm::~TMainForm()
{
    // Clears the global only when it points at this window, so destroying another form leaves it
    // alone.
    if (MainForm == this)
        MainForm = nullptr;
}

void TMainForm::CreateControls()
{
    QFont controlFont = font();
    controlFont.setBold(true);
    controlFont.setPixelSize(ControlFontPixels);

    // The area's paint, mouse and resize callbacks all go back to this form's handlers.
    Img = new TPictureArea(picture_, this);
    Img->OnPaint = [this](QPainter &painter) { ImgPaint(painter); };
    Img->OnMouseDown = [this](Qt::MouseButton b, Qt::KeyboardModifiers m, int x, int y) {
        ImgMouseDown(b, m, x, y);
    };
    Img->OnResize = [this] { ImgResize(); };

    pnlR = new TCaptionPanel(this);

    btnNew = new TBitBtn(QStringLiteral("&Nouveau"), QStringLiteral(":/resources/btn-new.svg"),
                         NewSpacing, pnlR);
    btnRun = new TBitBtn(QStringLiteral("&Chercher"), QStringLiteral(":/resources/btn-run.svg"),
                         RunSpacing, pnlR);
    btnRun->setToolTip(QStringLiteral("Recherche de solution\n+ CTRL => Mode DEMO"));
    btnLoad = new TBitBtn(QStringLiteral("&Ouvrir"), QStringLiteral(":/resources/btn-load.svg"),
                          LoadSpacing, pnlR);
    btnSave = new TBitBtn(QStringLiteral("&Sauvegarder"),
                          QStringLiteral(":/resources/btn-save.svg"), SaveSpacing, pnlR);
    for (TBitBtn *b : {btnNew, btnRun, btnLoad, btnSave})
        b->setFont(controlFont);

    sePosNb = MakeSpin(pnlR, PosNbMin, MaxPositions, PosNbStart, controlFont);
    // Starts at the current `dYmin`, so the field and the logic agree from the first paint.
    sedYmin = MakeSpin(pnlR, dYminMin, dYminMax, dYmin, controlFont);
    lblPosNb = new QLabel(QStringLiteral("Nb de points"), pnlR);
    lbldYmin = new QLabel(QStringLiteral("Hauteur mini"), pnlR);

    // Keyboard order within the bar: Chercher, Nouveau, Sauvegarder, Ouvrir, the fields.
    setTabOrder(btnRun, btnNew);
    setTabOrder(btnNew, btnSave);
    setTabOrder(btnSave, btnLoad);
    setTabOrder(btnLoad, sePosNb);
    setTabOrder(sePosNb, sedYmin);

    // Runs from construction on; `SetTimerActive` stops and restarts it.
    Timer = new QTimer(this);
    Timer->setInterval(TimerInterval);
    Timer->start();

    connect(btnNew, &QPushButton::clicked, this, [this] { btnNewClick(); });
    connect(btnRun, &QPushButton::clicked, this, [this] { btnRunClick(); });
    connect(btnLoad, &QPushButton::clicked, this, [this] { btnLoadClick(); });
    connect(btnSave, &QPushButton::clicked, this, [this] { btnSaveClick(); });
    // `valueChanged` fires on every step, so each arrow click makes a fresh point set.
    connect(sePosNb, &QSpinBox::valueChanged, this, [this] { sePosNbChange(); });
    connect(sedYmin, &QSpinBox::valueChanged, this, [this] { sedYminChange(); });
    connect(Timer, &QTimer::timeout, this, [this] { TimerTimer(); });
}

void TMainForm::PlaceControls()
{
    const int w = width();
    const int h = height();
    // At the starting width of 1108 this is 1100, the layout width of the right-anchored offsets.
    // `btnSave` then starts at 1100 - 9 - 134 = 957 and `sedYmin` at 1100 - 308 - 76 = 716.
    const int barWidth = w - 2 * Margin;
    // At the starting height of 870, the bar's top is at 870 - 4 - 58 = 808. The picture spans 4
    // to 804, which leaves one 4-pixel gap.
    pnlR->setGeometry(Margin, h - Margin - BarHeight, barWidth, BarHeight);
    // The margins of the two neighbours overlap: one 4-pixel gap between them.
    Img->setGeometry(Margin, Margin, barWidth, h - 3 * Margin - BarHeight);
    btnNew->setGeometry(NewLeft, ButtonTop, ButtonWidth, ButtonHeight);
    btnRun->setGeometry(RunLeft, ButtonTop, ButtonWidth, ButtonHeight);
    sePosNb->setGeometry(PosNbLeft, SpinTop, SpinWidth, SpinHeight);
    // Labels grow to their caption, as auto-sized labels do.
    const QSize posNbLabel = lblPosNb->sizeHint().expandedTo({PosNbLabelWidth, LabelHeight});
    const QSize dYminLabel = lbldYmin->sizeHint().expandedTo({dYminLabelWidth, LabelHeight});
    lblPosNb->setGeometry(PosNbLabelLeft, LabelTop, posNbLabel.width(), posNbLabel.height());
    sedYmin->setGeometry(barWidth - dYminRight - SpinWidth, SpinTop, SpinWidth, SpinHeight);
    // The label's right edge stays 311 pixels from the bar's end, so a wider caption grows to the
    // left.
    lbldYmin->setGeometry(barWidth - dYminLabelRight - dYminLabel.width(), LabelTop,
                          dYminLabel.width(), dYminLabel.height());
    btnLoad->setGeometry(barWidth - LoadRight - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight);
    btnSave->setGeometry(barWidth - SaveRight - ButtonWidth, ButtonTop, ButtonWidth, ButtonHeight);
}

void TMainForm::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    PlaceControls();
}

void TMainForm::FormCreate()
{
    PreparePicture();
    // The window can grow only 20 pixels past the picture plus the bar.
    setMaximumSize(PicWidth + MaxSizeSlack, pnlR->height() + PicHeight + MaxSizeSlack);
    // Keeps the minimum from exceeding the new maximum. If `PicWidth` were 900, the maximum width
    // would be 920 and the minimum of 1000 would drop to 920.
    setMinimumSize(std::min(minimumWidth(), maximumWidth()),
                   std::min(minimumHeight(), maximumHeight()));
    PosNb = PosNbStart;
    SetMode(mdPositions);
    NewPositions(PosNb);
    // `-1` and the off-picture point mean no position is selected yet.
    SelPos = NoSelection;
    SelIndex = -1;
}

void TMainForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    // Here the query only sets the mode to idle and leaves `canClose` true, so the window closes.
    FormCloseQuery(canClose);
    if (canClose)
        event->accept();
    else
        event->ignore();
}

void TMainForm::FormCloseQuery(bool & /*canClose*/)
{
    SetMode(mdIdle);
}

void TMainForm::TimerTimer()
{
    // `TickIndex` cycles through 0 to `PosNb` - 1. With `PosNb` at 20, it goes from 19 back to 0.
    // It also drops to 0 if the count shrank below it.
    ++TickIndex;
    if (TickIndex >= PosNb)
        TickIndex = 0;
    RepaintPictureNow();
}

void TMainForm::btnNewClick()
{
    SetMode(mdIdle);
    NewPositions(PosNb);
    // Ctrl with "Nouveau" also runs a fast search on the new set.
    if (CtrlDownForEvent())
        SearchFast();
}

void TMainForm::btnRunClick()
{
    // Ctrl with "Chercher" starts the demonstration. Otherwise, a running demo is first set idle
    // and followed by the same `NewPositions(0)` that a height change uses, then the fast search
    // runs.
    if (CtrlDownForEvent()) {
        SearchDemo();
        return;
    }
    if (Mode == mdDemo) {
        SetMode(mdIdle);
        NewPositions(0);
    }
    SearchFast();
}

void TMainForm::sePosNbChange()
{
    PosNb = sePosNb->value();
    // A new count stops whatever runs and makes `PosNb` fresh points.
    SetMode(mdIdle);
    NewPositions(PosNb);
}

void TMainForm::sedYminChange()
{
    dYmin = sedYmin->value();
    // Unlike a count change, this keeps the current mode.
    NewPositions(0);
}

TPoint TMainForm::PictureToControl(std::int32_t x, std::int32_t y) const
{
    // The mapping goes through the picture's destination rectangle in `Img`'s current size, so it
    // changes when `Img` resizes; `ImgResize` redoes `SelPos` for that reason.
    return ::PictureToControl(DestinationRect(Img->width(), Img->height()), x, y);
}

TPoint TMainForm::ControlToPicture(std::int32_t x, std::int32_t y) const
{
    return ::ControlToPicture(DestinationRect(Img->width(), Img->height()), x, y);
}

void TMainForm::UpdateSelection()
{
    // Pulls the index back inside a set that shrank: `SelIndex` 25 with `PosNb` 20 becomes 19.
    if (SelIndex >= PosNb)
        SelIndex = PosNb - 1;
    SelPos = PictureToControl(Positions[SelIndex].X, Positions[SelIndex].Y);
}

void TMainForm::ImgMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers /*shift*/, int x, int y)
{
    if (button != Qt::LeftButton)
        return;
    // The mode becomes positions even for a click outside the picture, which returns just below.
    SetMode(mdPositions);
    const TPoint p = ControlToPicture(x, y);
    if (p.X < 0)
        return;
    SelIndex = NearestPosition(p);
    // The selection snaps to the nearest position's spot, not to where the click landed.
    SelPos = PictureToControl(Positions[SelIndex].X, Positions[SelIndex].Y);
}

void TMainForm::ImgResize()
{
    UpdateSelection();
}

QString TMainForm::StatusText() const
{
    return pnlR->Caption();
}

void TMainForm::SetTimerActive(bool on)
{
    // `start()` on a running `QTimer` would restart its countdown, so it is called only when the
    // timer is stopped.
    if (!on)
        Timer->stop();
    else if (!Timer->isActive())
        Timer->start();
}

void TMainForm::SetStatusText(const std::string &text)
{
    pnlR->SetCaption(QString::fromStdString(text));
}

void TMainForm::RepaintPictureNow()
{
    Img->repaint();
}

void TMainForm::ProcessPendingEvents()
{
    // Lets the window repaint and react to input during long searches run from a handler.
    QCoreApplication::processEvents();
}

bool TMainForm::IsCtrlDown()
{
    // Asks for the key state at this moment, which a loop needs because it handles no new events
    // while it runs.
    return CtrlDownNow();
}

void TMainForm::Pause(int milliseconds)
{
    PauseFor(milliseconds);
}

void TMainForm::Beep()
{
    QApplication::beep();
}

std::uint64_t TMainForm::MillisecondClock()
{
    using namespace std::chrono;
    // `steady_clock` never jumps back with system clock changes; only differences between readings
    // mean anything.
    return static_cast<std::uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

void TMainForm::ShowError(const QString &fileName, const std::string &error)
{
    // The message shows the path with native separators, a blank line, then the error text.
    QMessageBox::critical(this, windowTitle(),
                          QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n") +
                              QString::fromStdString(error));
}
