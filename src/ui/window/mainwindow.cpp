#include "mainwindow.h"

#include "announcer.h"
#include "canvas.h"
#include "complexitywindow.h"
#include "controlbar.h"
#include "edithistory.h"
#include "exerciserun.h"
#include "explanationwindow.h"
#include "helpwindow.h"
#include "imagebutton.h"
#include "pictureexports.h"
#include "pictureview.h"
#include "positionsfiles.h"
#include "qtservices.h"
#include "rangespinbox.h"
#include "statustext.h"
#include "windowplacement.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QSpinBox>
#include <QSplitter>
#include <QTimer>

#include <algorithm>
#include <initializer_list>

namespace lacunex {

namespace {

// Layout in pixels at 96 pixels per inch; Qt scales it to the screen's density.
constexpr int WindowWidth = 1108;
constexpr int WindowHeight = 870;
constexpr int WindowLeft = 371;
constexpr int WindowTop = 250;
// The smallest window leaves room on a 1280 x 800 screen for the explanation panel beside it.
constexpr int WindowMinWidth = 800;
constexpr int WindowMinHeight = 600;
constexpr Color WindowColor = 0x808080;
constexpr int Margin = 4; // around the picture area and the bar
constexpr int BarHeight = 58;
// Below this bar width the status line leaves the room between the fields for a row of
// its own under the controls.
constexpr int WideBarWidth = 992;
constexpr int StatusRowHeight = 36;
// The panel's share of the width in the full-screen layout, until the teacher moves it.
constexpr double DefaultPanelShare = 0.32;
const char *const PanelShareKey = "fullScreen/panelShare";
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
constexpr int SearchLeft = 151;
constexpr int CountLeft = 308;
constexpr int CountLabelLeft = 312;
constexpr int CountLabelWidth = 68;
constexpr int MinHeightRight = 308;
constexpr int MinHeightLabelRight = 311;
constexpr int MinHeightLabelWidth = 70;
constexpr int OpenRight = 151;
constexpr int SaveRight = 9;
// Space between image and caption of each button.
constexpr int NewSpacing = 12;
constexpr int SearchSpacing = 12;
constexpr int OpenSpacing = 4;
constexpr int SaveSpacing = 6;
// Room kept between a wrapped status line and the numeric fields.
constexpr int CaptionGap = 6;
// Room the largest window leaves around the picture.
constexpr int MaxSizeSlack = 20;
// The window manager's frame around the window, as commonly drawn, before the window
// shows and the real one is known.
constexpr QMargins AssumedFrame{4, 32, 4, 4};

RangeSpinBox *makeSpin(QWidget *parent, int min, int max, int value, const QFont &font)
{
    auto *spin = new RangeSpinBox(min, max, value, parent);
    spin->setFont(font);
    return spin;
}

} // namespace

MainWindow::MainWindow(std::unique_ptr<QtServices> services, QWidget *parent)
    : QWidget(parent), services_(services ? std::move(services) : std::make_unique<QtServices>()),
      session_(*services_),
      fileChooser_([this](const FileDialogSettings &settings,
                          QWidget *over) { return services_->chooseFile(settings, over); },
                   this)
{
    // The title marks a set edited since it was last saved, opened or made.
    setWindowTitle(QStringLiteral("Lacunex[*]"));
    editHistory_ = new EditHistory(session_, this);
    connect(editHistory_, &EditHistory::unsavedChanged, this, &QWidget::setWindowModified);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(WindowColor));
    setPalette(pal);
    setAutoFillBackground(true);
    setAcceptDrops(true);
    setMinimumSize(WindowMinWidth, WindowMinHeight);
    createControls();
    positionsFiles_ = std::make_unique<PositionsFiles>(
        session_, fileChooser_,
        [this](const QString &text, const std::function<bool()> &command) {
            // Every set these commands replace was read from a file.
            const bool replaced = replaceSet(text, command);
            if (replaced)
                announcer_->announceFileRead(session_.count());
            return replaced;
        },
        [this] { return askToSaveBeforeReplacing(); }, [this] { editHistory_->markSaved(); }, this);
    pictureExports_ = std::make_unique<PictureExports>(
        session_, *pictureView_,
        [this](const FileDialogSettings &settings) { return fileChooser_.choose(settings); },
        [this](const AnimationOptions &proposed, int demoPauseMs) {
            return services_->chooseAnimationOptions(proposed, demoPauseMs, this);
        },
        this);
    services_->attach({walkTimer_, controlBar_, pictureView_, countSpin_});
    placeOnScreen();
    placeControls();
    // The picture area starts at its layout size: showing the window resizes nothing.
    pictureView_->acceptCurrentSize();

    pictureView_->preparePicture();
    // The window never grows beyond the picture with a small margin around it.
    setMaximumSize(PictureWidth + MaxSizeSlack,
                   controlBar_->height() + PictureHeight + MaxSizeSlack);
    setMinimumSize(std::min(minimumWidth(), maximumWidth()),
                   std::min(minimumHeight(), maximumHeight()));
    session_.start();
    pictureView_->resetMarker();
    connectControls();
    createActions();
    // Keys go to the focused control; the demonstration's keys are window-wide.
    QApplication::instance()->installEventFilter(this);
}

MainWindow::~MainWindow() = default;

void MainWindow::placeOnScreen()
{
    // On a screen too small for the designed window (a 1024 x 768 projector) it is moved
    // and shrunk to fit, the picture shrinking with it, so that every control shows.
    const QRect placed = placeWindow(QRect(WindowLeft, WindowTop, WindowWidth, WindowHeight),
                                     screen()->availableGeometry(), AssumedFrame);
    setMinimumSize(std::min(minimumWidth(), placed.width()),
                   std::min(minimumHeight(), placed.height()));
    resize(placed.size());
    move(placed.topLeft());
}

void MainWindow::toggleFullScreen()
{
    // The largest window size keeps the window from filling a large screen: lifted while
    // in full screen, put back after.
    if (isFullScreen()) {
        releaseExplanationPanel();
        setMaximumSize(maximumBeforeFullScreen_);
        setWindowState(windowState() & ~Qt::WindowFullScreen);
        restoreGeometry(geometryBeforeFullScreen_);
        // A panel or lab opened over the full screen would now cover the picture.
        for (QWidget *child : {static_cast<QWidget *>(explanationWindow_),
                               static_cast<QWidget *>(complexityWindow_)})
            if (child != nullptr && child->isVisible())
                keepBeside(child);
    } else {
        maximumBeforeFullScreen_ = maximumSize();
        geometryBeforeFullScreen_ = saveGeometry();
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        setWindowState(windowState() | Qt::WindowFullScreen);
        embedExplanationPanel();
    }
}

void MainWindow::keepBeside(QWidget *child)
{
    if (isFullScreen())
        return;
    // Before its first showing a window has no frame yet: the usual one is assumed.
    const QRect childFrame = child->isVisible() || child->testAttribute(Qt::WA_WState_Created)
                                 ? child->frameGeometry()
                                 : QRect(child->pos(), child->size().grownBy(AssumedFrame));
    const QRect ownFrame = frameGeometry();
    if (!childFrame.intersects(ownFrame) && child->testAttribute(Qt::WA_Moved))
        return;
    if (const std::optional<QPoint> at =
            placeBeside(ownFrame, childFrame.size(), screen()->availableGeometry()))
        child->move(*at);
}

void MainWindow::embedExplanationPanel()
{
    if (explanationWindow_ == nullptr || teachingSplitter_ != nullptr)
        return;
    const bool shown = explanationWindow_->isVisible();
    panelGeometry_ = explanationWindow_->saveGeometry();
    teachingSplitter_ = new QSplitter(Qt::Horizontal, this);
    teachingSplitter_->setObjectName(QStringLiteral("teachingSplitter"));
    teachingSplitter_->setChildrenCollapsible(false);
    const bool pictureFocused = pictureView_->hasFocus();
    // Taken into the splitter, the panel loses its own window and becomes a part of this one.
    teachingSplitter_->addWidget(pictureView_);
    teachingSplitter_->addWidget(explanationWindow_);
    teachingSplitter_->setStretchFactor(0, 1);
    teachingSplitter_->setStretchFactor(1, 0);
    explanationWindow_->setVisible(shown);
    pictureView_->show();
    if (pictureFocused)
        pictureView_->setFocus();
    connect(teachingSplitter_, &QSplitter::splitterMoved, this, [this] {
        const QList<int> sizes = teachingSplitter_->sizes();
        const int total = sizes.value(0) + sizes.value(1);
        if (total > 0 && explanationWindow_->isVisible())
            QSettings().setValue(QLatin1String(PanelShareKey),
                                 static_cast<double>(sizes.value(1)) / total);
    });
    placeControls();
    teachingSplitter_->show();
    applyPanelShare();
    // The panel's own window is gone: the keyboard comes back to this one.
    activateWindow();
}

void MainWindow::releaseExplanationPanel()
{
    if (teachingSplitter_ == nullptr)
        return;
    const bool shown = explanationWindow_->isVisible();
    const bool pictureFocused = pictureView_->hasFocus();
    pictureView_->setParent(this);
    explanationWindow_->setParent(this, Qt::Tool);
    delete teachingSplitter_;
    teachingSplitter_ = nullptr;
    placeControls();
    pictureView_->show();
    if (pictureFocused)
        pictureView_->setFocus();
    explanationWindow_->restoreGeometry(panelGeometry_);
    explanationWindow_->setVisible(shown);
}

void MainWindow::applyPanelShare()
{
    if (teachingSplitter_ == nullptr || !explanationWindow_->isVisible())
        return;
    const double share = std::clamp(
        QSettings().value(QLatin1String(PanelShareKey), DefaultPanelShare).toDouble(), 0.1, 0.9);
    const int total = teachingSplitter_->width() - teachingSplitter_->handleWidth();
    const int panel = static_cast<int>(total * share);
    teachingSplitter_->setSizes({total - panel, panel});
}

void MainWindow::createControls()
{
    QFont controlFont = font();
    controlFont.setBold(true);
    controlFont.setPixelSize(ControlFontPixels);

    pictureView_ = new PictureView(session_, this);
    controlBar_ = new ControlBar(this);
    exerciseRun_ = new ExerciseRun(session_, *pictureView_, this);

    newButton_ = new ImageButton(tr("&Nouveau"), QStringLiteral(":/resources/btn-new.svg"),
                                 NewSpacing, controlBar_);
    searchButton_ = new ImageButton(tr("&Chercher"), QStringLiteral(":/resources/btn-run.svg"),
                                    SearchSpacing, controlBar_);
    searchButton_->setToolTip(tr("Recherche de solution\n+ CTRL => Mode DEMO"));
    newButton_->setToolTip(tr("Nouvelles positions au hasard\n+ CTRL => recherche aussitôt"));
    openButton_ = new ImageButton(tr("&Ouvrir"), QStringLiteral(":/resources/btn-load.svg"),
                                  OpenSpacing, controlBar_);
    saveButton_ = new ImageButton(tr("&Sauvegarder"), QStringLiteral(":/resources/btn-save.svg"),
                                  SaveSpacing, controlBar_);
    for (ImageButton *b : {newButton_, searchButton_, openButton_, saveButton_})
        b->setFont(controlFont);

    countSpin_ = makeSpin(controlBar_, MinCount, MaxPositions, StartCount, controlFont);
    minHeightSpin_ =
        makeSpin(controlBar_, LowestMinHeight, HighestMinHeight, StartMinHeight, controlFont);
    countLabel_ = new QLabel(tr("Nb de points"), controlBar_);
    minHeightLabel_ = new QLabel(tr("Hauteur mini"), controlBar_);
    openButton_->setToolTip(tr("Ouvrir un fichier de positions (une ligne X;Y par position)"));
    saveButton_->setToolTip(
        tr("Enregistrer les positions et le rectangle trouvé\n(après une recherche)"));
    for (QWidget *w : std::initializer_list<QWidget *>{countSpin_, countLabel_})
        w->setToolTip(tr("Nombre de positions d'un nouveau jeu, de 2 à 256"));
    for (QWidget *w : std::initializer_list<QWidget *>{minHeightSpin_, minHeightLabel_})
        w->setToolTip(tr("Hauteur minimale du rectangle cherché, de 4 à 255"));
    pictureView_->setToolTip(tr("Clic : choisir une position · glisser : la déplacer\n"
                                "double-clic : ajouter une position · Suppr : la supprimer\n"
                                "F1 : aide"));

    // Names by which tests and accessibility tools find the controls.
    pictureView_->setObjectName(QStringLiteral("pictureView"));
    controlBar_->setObjectName(QStringLiteral("controlBar"));
    newButton_->setObjectName(QStringLiteral("newButton"));
    searchButton_->setObjectName(QStringLiteral("searchButton"));
    openButton_->setObjectName(QStringLiteral("openButton"));
    saveButton_->setObjectName(QStringLiteral("saveButton"));
    countSpin_->setObjectName(QStringLiteral("countSpin"));
    minHeightSpin_->setObjectName(QStringLiteral("minHeightSpin"));
    exerciseRun_->setObjectName(QStringLiteral("exerciseRun"));

    // What screen readers say of the controls: the fields are named by their labels, the
    // buttons by their captions; the tool tips describe them.
    countLabel_->setBuddy(countSpin_);
    minHeightLabel_->setBuddy(minHeightSpin_);
    announcer_ = new Announcer(session_, this);
    announcer_->setPicture(pictureView_);

    // Keyboard order within the bar: Chercher, Nouveau, Sauvegarder, Ouvrir, the fields.
    setTabOrder(searchButton_, newButton_);
    setTabOrder(newButton_, saveButton_);
    setTabOrder(saveButton_, openButton_);
    setTabOrder(openButton_, countSpin_);
    setTabOrder(countSpin_, minHeightSpin_);
    // Then the picture, where the arrows move a selection over the positions.
    setTabOrder(minHeightSpin_, pictureView_);

    walkTimer_ = new QTimer(this);
    walkTimer_->setObjectName(QStringLiteral("walkTimer"));
    walkTimer_->setInterval(TimerInterval);
    walkTimer_->start();
}

void MainWindow::connectControls()
{
    // Commands that may ask something wait for the end of a demonstration's pause. A new
    // set, another count or a loaded file can be undone like an edit.
    connect(newButton_, &QPushButton::clicked, this, [this] {
        const bool ctrl = services_->isCtrlDownForEvent();
        services_->runOutsidePause([this, ctrl] {
            if (!askToSaveBeforeReplacing())
                return;
            replaceSet(tr("Nouveau jeu"), [&] {
                session_.newSet(ctrl);
                return true;
            });
        });
    });
    connect(searchButton_, &QPushButton::clicked, this,
            [this] { search(services_->isCtrlDownForEvent()); });
    connect(openButton_, &QPushButton::clicked, this,
            [this] { services_->runOutsidePause([this] { positionsFiles_->openChosen(); }); });
    connect(saveButton_, &QPushButton::clicked, this,
            [this] { services_->runOutsidePause([this] { positionsFiles_->save(); }); });
    connect(countSpin_, &QSpinBox::valueChanged, this, [this](int n) {
        services_->runOutsidePause([this, n] {
            // Return in the field gives its value again: only another count makes a set.
            if (n == session_.countSetting())
                return;
            // Kept, the edited set shows its own count again.
            if (!askToSaveBeforeReplacing()) {
                services_->showCount(session_.countSetting());
                return;
            }
            replaceSet(tr("Nombre de points"), [&] {
                session_.setCount(n);
                return true;
            });
        });
    });
    connect(minHeightSpin_, &QSpinBox::valueChanged, this, [this](int n) {
        // Return in the field gives its value again: the result and the recorded
        // demonstration stay unless the height changes.
        if (n == session_.minHeight())
            return;
        // The exercise's questions were those of the minimum height it started with.
        exerciseRun_->dismiss();
        session_.setMinHeight(n);
    });
    for (auto [spin, label] :
         {std::pair{countSpin_, countLabel_}, {minHeightSpin_, minHeightLabel_}})
        connect(spin, &RangeSpinBox::broughtIntoRange, this,
                [this, spin, label](qlonglong typed, int value) {
                    controlBar_->setCaption(statustext::broughtIntoRange(
                        label->text(), typed, value, spin->minimum(), spin->maximum()));
                });
    connect(walkTimer_, &QTimer::timeout, this, [this] { session_.tick(); });
    connect(pictureView_, &PictureView::clicked, this, &MainWindow::onPictureClicked);
    connect(pictureView_, &PictureView::dragged, this, &MainWindow::onPictureDragged);
    connect(pictureView_, &PictureView::released, this, &MainWindow::onPictureReleased);
    connect(pictureView_, &PictureView::doubleClicked, this, &MainWindow::onPictureDoubleClicked);
    connect(pictureView_, &PictureView::resized, pictureView_, &PictureView::updateMarker);
    connect(pictureView_, &PictureView::painted, announcer_, &Announcer::follow);
    connect(pictureView_, &PictureView::selectionChosen, this, &MainWindow::onSelectionChosen);
    connect(exerciseRun_, &ExerciseRun::changed, this, &MainWindow::showExercise);
    // The exercise ends on the sweep's answer for its set, whatever the picture showed
    // before it (an interrupted demonstration's best, or no result at all).
    connect(exerciseRun_, &ExerciseRun::ended, this, [this] {
        if (session_.mode() != Mode::Result || !session_.bestIsAnswer() ||
            session_.lastSearch().demonstration)
            session_.search(false);
    });
}

void MainWindow::placeControls()
{
    const int w = width();
    const int h = height();
    const int barWidth = w - 2 * Margin;
    // A narrow window gives the status line a row of its own under the controls.
    const bool wide = barWidth >= WideBarWidth;
    const int barHeight = wide ? BarHeight : BarHeight + StatusRowHeight;
    controlBar_->setGeometry(Margin, h - Margin - barHeight, barWidth, barHeight);
    // The margins of the two neighbours overlap: one 4-pixel gap between them.
    const QRect pictureArea(Margin, Margin, barWidth, h - 3 * Margin - barHeight);
    if (teachingSplitter_ != nullptr)
        teachingSplitter_->setGeometry(pictureArea);
    else
        pictureView_->setGeometry(pictureArea);
    newButton_->setGeometry(NewLeft, ButtonTop, ButtonWidth, ButtonHeight);
    searchButton_->setGeometry(SearchLeft, ButtonTop, ButtonWidth, ButtonHeight);
    countSpin_->setGeometry(CountLeft, SpinTop, SpinWidth, SpinHeight);
    // Labels grow to their caption, as auto-sized labels do.
    const QSize countLabel = countLabel_->sizeHint().expandedTo({CountLabelWidth, LabelHeight});
    const QSize minHeightLabel =
        minHeightLabel_->sizeHint().expandedTo({MinHeightLabelWidth, LabelHeight});
    countLabel_->setGeometry(CountLabelLeft, LabelTop, countLabel.width(), countLabel.height());
    minHeightSpin_->setGeometry(barWidth - MinHeightRight - SpinWidth, SpinTop, SpinWidth,
                                SpinHeight);
    minHeightLabel_->setGeometry(barWidth - MinHeightLabelRight - minHeightLabel.width(), LabelTop,
                                 minHeightLabel.width(), minHeightLabel.height());
    openButton_->setGeometry(barWidth - OpenRight - ButtonWidth, ButtonTop, ButtonWidth,
                             ButtonHeight);
    saveButton_->setGeometry(barWidth - SaveRight - ButtonWidth, ButtonTop, ButtonWidth,
                             ButtonHeight);
    if (wide) {
        // A long status line wraps between the two numeric fields, centred as a short one.
        const int fieldsGap = CountLeft + SpinWidth + CaptionGap;
        controlBar_->setCaptionSpace(fieldsGap, barWidth - fieldsGap);
    } else {
        controlBar_->setCaptionSpace(NewLeft, barWidth - SaveRight, BarHeight - 2, StatusRowHeight);
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeControls();
    applyPanelShare();
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    const bool mustAsk = isWindowModified();
    // The question never opens inside a demonstration's pause: the request comes back
    // once the pause has ended. With nothing to ask, the window closes at once.
    if (mustAsk && services_->pausing()) {
        event->ignore();
        services_->runOutsidePause([this] { close(); });
        return;
    }
    // "Annuler" changes nothing: the walk and a running demonstration go on.
    if (mustAsk && !askToSave(tr("Les enregistrer avant de fermer ?"))) {
        event->ignore();
        return;
    }
    // A running demonstration stops at its next step; the program ends once it has.
    session_.close();
    event->accept();
}

bool MainWindow::askToSaveBeforeReplacing()
{
    return !isWindowModified() || askToSave(tr("Les enregistrer avant de les remplacer ?"));
}

bool MainWindow::askToSave(const QString &question)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Lacunex"),
                    tr("Les positions modifiées n'ont pas été enregistrées."),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("unsavedQuestion"));
    box.setInformativeText(question);
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
    case QMessageBox::Save:
        return positionsFiles_->saveAnswer();
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

bool MainWindow::replaceSet(const QString &text, const std::function<bool()> &command)
{
    // A drag under way ends where it is, as an edit of the set being replaced.
    endDrag();
    EditState before = session_.editState();
    if (!command())
        return false;
    // A new set ends the exercise, as it ends a demonstration; a command that replaced
    // nothing (a file without positions) leaves it running.
    exerciseRun_->dismiss();
    editHistory_->push(std::move(before), session_.editState(), text);
    editHistory_->markSaved();
    return true;
}

void MainWindow::createActions()
{
    // A window-wide key: the action's name, its keys and what it does.
    const auto addKey = [this](const QString &name, const QList<QKeySequence> &keys,
                               const auto &effect) {
        auto *action = new QAction(name, this);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, effect);
        addAction(action);
    };
    addKey(tr("Aide"), {QKeySequence::HelpContents}, &MainWindow::showHelp);
    addKey(tr("Complexité"), {QKeySequence(Qt::Key_F3)}, &MainWindow::toggleComplexityWindow);
    addKey(tr("Explications"), {QKeySequence(Qt::Key_F2)}, &MainWindow::toggleExplanationWindow);
    addKey(tr("Copier l'image"), {QKeySequence::Copy}, [this] { pictureExports_->copy(); });
    addKey(tr("Exporter l'image…"), {QKeySequence(Qt::CTRL | Qt::Key_E)},
           [this] { services_->runOutsidePause([this] { pictureExports_->exportPicture(); }); });
    addKey(tr("Exporter l'animation…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E)},
           [this] { services_->runOutsidePause([this] { pictureExports_->exportAnimation(); }); });
    addKey(tr("Exporter le polycopié…"), {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)},
           [this] { services_->runOutsidePause([this] { pictureExports_->exportHandout(); }); });
    addKey(tr("Plein écran"), {QKeySequence(Qt::Key_F11)}, &MainWindow::toggleFullScreen);
    // A presentation remote's "start" (F5) and "restart" (Shift+F5) buttons; Ctrl+Alt+C
    // reaches the demonstration without the mouse.
    addKey(tr("Démonstration"),
           {QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C)},
           [this] { search(true); });
    addKey(tr("Recommencer la démonstration"), {QKeySequence(Qt::SHIFT | Qt::Key_F5)},
           &MainWindow::restartDemonstration);

    // Window-wide keys; a numeric field with the focus keeps them for its own text.
    addKey(tr("Exercice"), {QKeySequence(Qt::Key_F4)}, &MainWindow::toggleExercise);

    // Undo and redo wait while a demonstration runs; the exercise says they wait.
    addKey(tr("Annuler"), {QKeySequence::Undo}, [this] { undoOrRedo(true); });
    addKey(tr("Rétablir"), redoKeys(), [this] { undoOrRedo(false); });
}

QList<QKeySequence> MainWindow::redoKeys()
{
    return {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)};
}

void MainWindow::undoOrRedo(bool undo)
{
    if (session_.demonstrationRunning())
        return;
    if (exerciseRun_->running()) {
        sayEditWaitsForExercise();
        return;
    }
    // A drag under way ends first, as an edit of its own that this undo then takes back.
    endDrag();
    exerciseRun_->dismiss();
    keepKeySelection([this, undo] { undo ? editHistory_->undo() : editHistory_->redo(); });
}

void MainWindow::sayEditWaitsForExercise()
{
    // Below the question, which stays; the next change of the exercise shows it alone.
    if (const Exercise *exercise = exerciseRun_->exercise(); exercise != nullptr)
        controlBar_->setCaption(exerciseRun_->statusText() + QLatin1Char('\n') +
                                statustext::editWaitsForExercise());
}

void MainWindow::endDrag()
{
    if (drag_.moving && session_.editState() != drag_.before)
        recordEdit(std::move(drag_.before), tr("Déplacer le point"));
    drag_ = Drag{};
}

void MainWindow::showHelp()
{
    if (helpWindow_ == nullptr) {
        helpWindow_ = new HelpWindow(this);
        helpWindow_->setObjectName(QStringLiteral("helpWindow"));
    }
    helpWindow_->show();
    helpWindow_->raise();
    helpWindow_->activateWindow();
}

void MainWindow::search(bool demonstration)
{
    // A drag under way ends where it is; an ended exercise's summary gives way to the
    // search; its result is announced.
    endDrag();
    exerciseRun_->dismiss();
    session_.search(demonstration);
    announcer_->announceResult();
}

void MainWindow::restartDemonstration()
{
    if (!session_.demonstrationRunning()) {
        search(true);
        return;
    }
    // Started once the stopped one has unwound, not nested inside it; a close waiting
    // for the end goes first.
    if (!services_->afterDemonstrationPending())
        services_->afterDemonstration([this] { search(true); });
    session_.stopDemonstration();
}

void MainWindow::toggleComplexityWindow()
{
    if (complexityWindow_ == nullptr) {
        complexityWindow_ = new ComplexityWindow(
            [this](const FileDialogSettings &settings) { return fileChooser_.choose(settings); },
            this);
        connect(complexityWindow_, &ComplexityWindow::pointSetChosen, this,
                &MainWindow::loadExperimentSet);
        // Its exports open their dialogs once a demonstration's pause has handed over.
        complexityWindow_->setDialogCommandRunner([this](std::function<void()> command) {
            services_->runOutsidePause(std::move(command));
        });
    }
    if (complexityWindow_->isVisible()) {
        complexityWindow_->close();
        return;
    }
    keepBeside(complexityWindow_);
    complexityWindow_->show();
    complexityWindow_->raise();
    complexityWindow_->activateWindow();
    if (complexityWindow_->measurements().empty() && !complexityWindow_->measuring())
        complexityWindow_->startMeasuring();
}

ExplanationWindow *MainWindow::explanationPanel()
{
    if (explanationWindow_ == nullptr) {
        explanationWindow_ = new ExplanationWindow(session_, this);
        explanationWindow_->setObjectName(QStringLiteral("explanationWindow"));
        explanationWindow_->setExerciseHtml(exerciseRun_->panelHtml());
        connect(explanationWindow_, &ExplanationWindow::visibilityChanged, pictureView_,
                &PictureView::setBoundingMarks);
        // The panel says what each paint of the picture shows.
        connect(pictureView_, &PictureView::painted, explanationWindow_, [this] {
            if (explanationWindow_->isVisible())
                explanationWindow_->follow();
        });
        if (isFullScreen())
            embedExplanationPanel();
    }
    return explanationWindow_;
}

void MainWindow::toggleExplanationWindow()
{
    ExplanationWindow *panel = explanationPanel();
    if (panel->isVisible()) {
        panel->close();
        return;
    }
    if (teachingSplitter_ == nullptr)
        keepBeside(panel);
    panel->show();
    if (teachingSplitter_ != nullptr) {
        applyPanelShare();
        return;
    }
    panel->raise();
}

void MainWindow::loadExperimentSet(const std::vector<Position> &positions)
{
    services_->runOutsidePause([this, positions] {
        if (!askToSaveBeforeReplacing())
            return;
        replaceSet(tr("Jeu de l'expérience"), [&] { return session_.load(positions); });
    });
}

void MainWindow::onPictureClicked(Qt::MouseButton button, QPoint viewPoint)
{
    // Other buttons do nothing; modifier keys do not matter.
    if (button != Qt::LeftButton)
        return;
    const Point picturePoint = pictureView_->viewToPicture(viewPoint.x(), viewPoint.y());
    if (exerciseRun_->running()) {
        // An answer; a click where nothing lies asks again and counts nothing.
        if (picturePoint.x >= 0)
            exerciseRun_->answerAt(picturePoint);
        return;
    }
    exerciseRun_->dismiss();
    const bool editable = !session_.demonstrationRunning();
    session_.pick(picturePoint);
    // A click on the focused picture takes its keyboard selection along: the keys then
    // edit the position the mouse picked.
    if (pictureView_->hasFocus() && pictureView_->keySelection() >= 0)
        pictureView_->setKeySelection(session_.selectedIndex());
    drag_ = Drag{};
    if (editable && session_.selectedIndex() >= 0) {
        drag_.armed = true;
        drag_.start = viewPoint;
        drag_.before = session_.editState();
    }
}

void MainWindow::onPictureDragged(QPoint viewPoint)
{
    if (!drag_.armed || session_.demonstrationRunning() || exerciseRun_->running())
        return;
    if (!drag_.moving &&
        (viewPoint - drag_.start).manhattanLength() < QApplication::startDragDistance())
        return;
    drag_.moving = true;
    session_.moveSelected(pictureView_->viewToPictureClamped(viewPoint.x(), viewPoint.y()));
}

void MainWindow::onPictureReleased()
{
    endDrag();
}

void MainWindow::onPictureDoubleClicked(QPoint viewPoint)
{
    // During an exercise the second press answers nothing more.
    if (exerciseRun_->running())
        return;
    // During a demonstration the second press is a plain click.
    if (session_.demonstrationRunning()) {
        onPictureClicked(Qt::LeftButton, viewPoint);
        return;
    }
    EditState before = session_.editState();
    if (session_.addPosition(pictureView_->viewToPicture(viewPoint.x(), viewPoint.y())))
        recordEdit(std::move(before), tr("Ajouter un point"));
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Reaches the window only when the focused control does not use the key.
    if ((event->key() == Qt::Key_Delete || event->key() == Qt::Key_Backspace) &&
        event->modifiers() == Qt::NoModifier) {
        if (exerciseRun_->running())
            sayEditWaitsForExercise();
        else
            removeByKey();
        return;
    }
    // During a demonstration Escape stops it and never gets here.
    if (event->key() == Qt::Key_Escape && isFullScreen()) {
        toggleFullScreen();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const bool key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    if (!key || !watched->isWidgetType())
        return QWidget::eventFilter(watched, event);
    // The demonstration's keys act from this window and from its panel, help and lab,
    // never from a dialog.
    const auto *widget = static_cast<QWidget *>(watched);
    // The panel standing inside the window in full screen keeps its own keys.
    const bool inPanel = explanationWindow_ != nullptr &&
                         (widget == explanationWindow_ || explanationWindow_->isAncestorOf(widget));
    const QWidget *window = inPanel ? explanationWindow_ : widget->window();
    const bool ours = window == this || window == explanationWindow_ || window == helpWindow_ ||
                      window == complexityWindow_;
    const bool running = session_.demonstrationRunning();
    // The exercise's keys act from this window and from its panel.
    const bool exercise =
        exerciseRun_->running() && !running && (window == this || window == explanationWindow_);
    const auto &keyEvent = static_cast<const QKeyEvent &>(*event);
    // A numeric field keeps its arrows and signs.
    bool inNumericField = false;
    for (QObject *o = watched; o != nullptr && o != this; o = o->parent())
        inNumericField = inNumericField || qobject_cast<QAbstractSpinBox *>(o) != nullptr;
    // Undo and redo typed in a field undo the set, as from anywhere else in the window,
    // not the field's own text.
    if (inNumericField && window == this && takesUndoKey(keyEvent))
        return true;
    if (exercise) {
        // In the panel Escape closes the panel.
        if (keyEvent.key() == Qt::Key_Escape && window != this)
            return QWidget::eventFilter(watched, event);
        return takesExerciseKey(keyEvent, inNumericField) || QWidget::eventFilter(watched, event);
    }
    // Outside a demonstration the keyboard edits the set from any control of this window
    // but the fields; the buttons would take the arrows to move the focus.
    if (window == this && !running && !inNumericField && editByKey(keyEvent))
        return true;
    if (!ours || (!running && !session_.endedDemonstrationShown()))
        return QWidget::eventFilter(watched, event);
    switch (keyEvent.key()) {
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        if (inNumericField)
            return QWidget::eventFilter(watched, event);
        break;
    case Qt::Key_Plus:
    case Qt::Key_Minus:
        if (inNumericField || !running)
            return QWidget::eventFilter(watched, event);
        break;
    case Qt::Key_Space:
        if (!running)
            return QWidget::eventFilter(watched, event);
        break;
    case Qt::Key_Period:
        if (inNumericField || !running)
            return QWidget::eventFilter(watched, event);
        break;
    case Qt::Key_Escape:
        // In the panel, the help or the lab, Escape closes that window.
        if (!running || window != this)
            return QWidget::eventFilter(watched, event);
        break;
    default:
        return QWidget::eventFilter(watched, event);
    }
    // The release of a taken key must not reach a button either; after the end the
    // arrows walk through the recorded steps instead of moving the focus.
    if (event->type() == QEvent::KeyPress) {
        if (running)
            handleDemonstrationKey(keyEvent);
        else
            reviewEndedDemonstration(keyEvent);
    }
    return true;
}

bool MainWindow::takesUndoKey(const QKeyEvent &key)
{
    const bool undo = key.matches(QKeySequence::Undo);
    const QKeySequence typed(key.keyCombination());
    const QList<QKeySequence> redo = redoKeys();
    if (!undo && !redo.contains(typed))
        return false;
    if (key.type() == QEvent::KeyPress)
        undoOrRedo(undo);
    return true;
}

bool MainWindow::editByKey(const QKeyEvent &key)
{
    constexpr int FineStep = 1;
    constexpr int CoarseStep = 10;
    const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
    int dx = 0;
    int dy = 0;
    switch (key.key()) {
    case Qt::Key_Left:
        dx = -1;
        break;
    case Qt::Key_Right:
        dx = 1;
        break;
    case Qt::Key_Up:
        dy = -1;
        break;
    case Qt::Key_Down:
        dy = 1;
        break;
    case Qt::Key_Insert:
        if (mods != Qt::NoModifier)
            return false;
        if (key.type() == QEvent::KeyPress)
            addPositionByKey();
        return true;
    default:
        return false;
    }
    // Shift+arrow moves the position by a pixel, Ctrl+Shift+arrow by ten.
    int step = 0;
    if (mods == Qt::ShiftModifier)
        step = FineStep;
    else if (mods == (Qt::ShiftModifier | Qt::ControlModifier))
        step = CoarseStep;
    if (step == 0)
        return false;
    if (key.type() == QEvent::KeyPress)
        moveByKey(dx * step, dy * step);
    return true;
}

std::int32_t MainWindow::keyTarget() const
{
    const std::int32_t selected = pictureView_->keySelection();
    return pictureView_->hasFocus() && selected >= 0 ? selected : session_.selectedIndex();
}

bool MainWindow::pickKeyTarget()
{
    const std::int32_t target = keyTarget();
    if (target < 0 || session_.demonstrationRunning())
        return false;
    exerciseRun_->dismiss();
    if (target != session_.selectedIndex()) {
        const Position &p = session_.points()[target];
        session_.pick({p.x, p.y});
    }
    return session_.selectedIndex() >= 0;
}

void MainWindow::keepKeySelection(const std::function<void()> &edit)
{
    const std::int32_t selected = pictureView_->keySelection();
    edit();
    if (selected < 0)
        return;
    const std::int32_t picked = session_.selectedIndex();
    pictureView_->setKeySelection(picked >= 0 ? picked
                                              : std::min(selected, session_.points().count() - 1));
}

void MainWindow::moveByKey(int dx, int dy)
{
    keepKeySelection([&] {
        if (!pickKeyTarget())
            return;
        const Position p = session_.points()[session_.selectedIndex()];
        EditState before = session_.editState();
        if (session_.moveSelected({p.x + dx, p.y + dy}) && session_.editState() != before)
            recordEdit(std::move(before), tr("Déplacer le point"));
    });
}

void MainWindow::addPositionByKey()
{
    keepKeySelection([&] {
        // Beside the position the keys edit, off it towards the picture's middle; with
        // none, at the picture's centre.
        constexpr int Offset = 10;
        Point at{PictureWidth / 2, PictureHeight / 2};
        if (pickKeyTarget()) {
            const Position p = session_.points()[session_.selectedIndex()];
            at = {p.x < PictureWidth / 2 ? p.x + Offset : p.x - Offset,
                  p.y < PictureHeight / 2 ? p.y + Offset : p.y - Offset};
        }
        EditState before = session_.editState();
        if (session_.addPosition(at))
            recordEdit(std::move(before), tr("Ajouter un point"));
    });
}

void MainWindow::removeByKey()
{
    keepKeySelection([&] {
        if (!pickKeyTarget())
            return;
        EditState before = session_.editState();
        if (session_.removeSelected())
            recordEdit(std::move(before), tr("Supprimer le point"));
    });
}

void MainWindow::reviewEndedDemonstration(const QKeyEvent &key)
{
    const bool back = key.key() == Qt::Key_Left || key.key() == Qt::Key_PageUp;
    session_.reviewEndedDemonstration(back ? -1 : 1);
}

void MainWindow::handleDemonstrationKey(const QKeyEvent &key)
{
    switch (key.key()) {
    // A remote's "." (its blank-screen button) pauses as Space does.
    case Qt::Key_Space:
    case Qt::Key_Period:
        if (!key.isAutoRepeat())
            session_.player().togglePause();
        break;
    // A presentation remote's Page Down and Page Up step as the arrows do.
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        session_.player().stepForward();
        break;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        session_.player().stepBack();
        break;
    case Qt::Key_Plus:
        session_.player().faster();
        break;
    case Qt::Key_Minus:
        session_.player().slower();
        break;
    case Qt::Key_Escape:
        session_.stopDemonstration();
        break;
    default:
        break;
    }
}

void MainWindow::toggleExercise()
{
    if (exerciseRun_->running()) {
        exerciseRun_->stop();
        return;
    }
    // A drag under way ends where it is: the exercise asks about the set as drawn, and
    // editing waits for its end.
    endDrag();
    const auto start = [this] {
        focusBeforeExercise_ = QApplication::focusWidget();
        exerciseRun_->start();
        // The keyboard's answers go through the picture's selection.
        pictureView_->setFocus(Qt::OtherFocusReason);
    };
    if (session_.demonstrationRunning()) {
        services_->afterDemonstration(start);
        session_.stopDemonstration();
        return;
    }
    start();
}

bool MainWindow::takesExerciseKey(const QKeyEvent &key, bool inNumericField)
{
    if (key.modifiers() & ~Qt::KeypadModifier)
        return false;
    const bool press = key.type() == QEvent::KeyPress;
    const bool answered = exerciseRun_->exercise()->state() == ExerciseState::Answered;
    switch (key.key()) {
    case Qt::Key_Escape:
        if (press)
            exerciseRun_->stop();
        return true;
    case Qt::Key_Space:
        // Taken while asking too, so that it never presses the focused button.
        if (press && !key.isAutoRepeat())
            exerciseRun_->next();
        return true;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        // While asking, the arrow moves the picture's selection; a remote's "next" (Page
        // Down) goes on as → does.
        if (!answered || inNumericField)
            return false;
        if (press)
            exerciseRun_->next();
        return true;
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Insert:
        if (inNumericField)
            return false;
        if (press)
            sayEditWaitsForExercise();
        return true;
    case Qt::Key_End:
        if (inNumericField)
            return false;
        if (press)
            exerciseRun_->answer(exerciseRun_->exercise()->rightBorder());
        return true;
    case Qt::Key_H:
        if (inNumericField)
            return false;
        if (press)
            exerciseRun_->hint();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (inNumericField || pictureView_->keySelection() < 0)
            return false;
        if (press)
            exerciseRun_->answer(pictureView_->keySelection());
        return true;
    default:
        return false;
    }
}

void MainWindow::showExercise()
{
    if (exerciseRun_->exercise() != nullptr)
        controlBar_->setCaption(exerciseRun_->statusText());
    // A screen reader hears the question, the feedback and the summary as they come.
    announcer_->followExercise(exerciseRun_->exercise());
    if (!exerciseRun_->running() && focusBeforeExercise_ != nullptr) {
        if (pictureView_->hasFocus())
            focusBeforeExercise_->setFocus(Qt::OtherFocusReason);
        focusBeforeExercise_ = nullptr;
    }
    if (explanationWindow_ != nullptr)
        explanationWindow_->setExerciseHtml(exerciseRun_->panelHtml());
}

void MainWindow::onSelectionChosen(std::int32_t index)
{
    if (exerciseRun_->running()) {
        exerciseRun_->answer(index);
        return;
    }
    // As a click on the position does, at its own picture point.
    exerciseRun_->dismiss();
    const Position &p = session_.points()[index];
    session_.pick({p.x, p.y});
}

void MainWindow::recordEdit(EditState before, const QString &text)
{
    editHistory_->push(std::move(before), session_.editState(), text);
}

void MainWindow::openFile(const QString &fileName)
{
    positionsFiles_->open(fileName);
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (positionsFiles_->acceptsDrop(event->mimeData()))
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString file = positionsFiles_->droppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    // The drop's question and progress dialog open once a demonstration's pause has ended.
    services_->runOutsidePause([this, file] { positionsFiles_->open(file); });
}

} // namespace lacunex
