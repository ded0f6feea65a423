#include "mainwindow.h"

#include "announcer.h"
#include "controlbar.h"
#include "exercisecontroller.h"
#include "explanations/exerciserun.h"
#include "explanations/explanationwindow.h"
#include "explanations/largetext.h"
#include "files/positionsfiles.h"
#include "imagebutton.h"
#include "keyrouter.h"
#include "lessoncommands.h"
#include "picture/canvas.h"
#include "picture/pictureview.h"
#include "pointseteditor.h"
#include "qtservices.h"
#include "rangespinbox.h"
#include "teachinglayout.h"
#include "windowparts.h"
#include "windowplacement.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace lacunex {

namespace {

// The window's designed size and place at 96 pixels per inch; Qt scales it to the
// screen's density.
constexpr int WindowWidth = 1108;
constexpr int WindowHeight = 870;
constexpr int WindowLeft = 371;
constexpr int WindowTop = 250;
// The smallest window leaves room on a 1280 x 800 screen for the explanation panel beside it.
constexpr int WindowMinWidth = 800;
constexpr int WindowMinHeight = 600;
constexpr Color WindowColor = 0x808080;
constexpr int TimerInterval = 250;
// Room the largest window leaves around the picture.
constexpr int MaxSizeSlack = 20;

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
    QPalette pal = palette();
    pal.setColor(QPalette::Window, toQColor(WindowColor));
    setPalette(pal);
    setAutoFillBackground(true);
    setAcceptDrops(true);
    setMinimumSize(WindowMinWidth, WindowMinHeight);
    createParts();
    services_->attach({walkTimer_, controlBar_, pictureView_, controlBar_->countSpin(), announcer_,
                       &session_.player()});
    // On a screen too small for the designed window (a 1024 x 768 projector) it is moved
    // and shrunk to fit, the picture shrinking with it, so that every control shows.
    placeOnItsScreen(*this, QRect(WindowLeft, WindowTop, WindowWidth, WindowHeight));
    layout_->placeControls();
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
    connectPicture();
    createActions();
    // Keys go to the focused control; the table's demonstration, exercise and editing
    // keys are taken window-wide first.
    keyRouter_ = new KeyRouter({*this, session_, *exercise_, *editor_, *layout_,
                                [this](const QWidget *w) { return childWindowOf(w); },
                                [this](keys::Command command) { runCommand(command); }},
                               this);
    QApplication::instance()->installEventFilter(keyRouter_);
}

MainWindow::~MainWindow() = default;

void MainWindow::createParts()
{
    pictureView_ = new PictureView(session_, this);
    controlBar_ = new ControlBar(this);
    controlBar_->setCaptionPixels(largeTextStored() ? LargeTextPixels : 0);
    pictureView_->setToolTip(tr("Clic : choisir une position · glisser : la déplacer\n"
                                "double-clic : ajouter une position · Suppr : la supprimer\n"
                                "F1 : aide"));
    // Names by which tests and accessibility tools find the parts.
    pictureView_->setObjectName(QStringLiteral("pictureView"));
    controlBar_->setObjectName(QStringLiteral("controlBar"));
    // After the bar's fields comes the picture, where the arrows move a selection over the
    // positions.
    setTabOrder(controlBar_->minHeightSpin(), pictureView_);
    announcer_ = new Announcer(session_, pictureView_, this);
    exercise_ = new ExerciseController(session_, *services_, *pictureView_, *controlBar_,
                                       *announcer_, this);
    editor_ = new PointSetEditor(session_, *pictureView_, exercise_->run(), *announcer_, this);
    connect(editor_, &PointSetEditor::unsavedChanged, this, &QWidget::setWindowModified);
    layout_ = new TeachingLayout(
        *this, *controlBar_, *pictureView_,
        [this] { return static_cast<QWidget *>(explanationWindow_); },
        [this] { return static_cast<QWidget *>(complexityWindow_); });
    positionsFiles_ = std::make_unique<PositionsFiles>(
        session_, fileChooser_,
        [this](const QString &text, const std::function<bool()> &command) {
            // Every set these commands replace was read from a file.
            const bool replaced = editor_->replaceSet(text, command);
            if (replaced)
                announcer_->announceFileRead(session_.count());
            return replaced;
        },
        [this] { return askToSaveBeforeReplacing(); }, [this] { editor_->markSaved(); }, this);
    // The field's change sets an opened lesson's minimum height, as typing it would.
    lessons_ = new LessonCommands({session_, *services_, fileChooser_, *exercise_, *editor_,
                                   *controlBar_->minHeightSpin(), [this] { search(true); }, this},
                                  this);
    positionsFiles_->setLessonOpened(
        [this](const std::optional<posfile::Lesson> &lesson) { lessons_->opened(lesson); });
    pictureExports_ = deferredPictureExports(
        session_, *pictureView_,
        {[this](const FileDialogSettings &settings) { return fileChooser_.choose(settings); },
         services_->exportOptionsAskers(this),
         [this] { return exercise_->run().exercise() != nullptr; }},
        this);
    walkTimer_ = new QTimer(this);
    walkTimer_->setObjectName(QStringLiteral("walkTimer"));
    walkTimer_->setInterval(TimerInterval);
    walkTimer_->start();
}

void MainWindow::connectControls()
{
    // Commands that may ask something wait for the end of a demonstration's pause. A new
    // set, another count or a loaded file can be undone like an edit.
    const ControlBar &bar = *controlBar_;
    connect(bar.newButton(), &QPushButton::clicked, this, [this] {
        const bool ctrl = services_->isCtrlDownForEvent();
        replaceWhenAllowed(tr("Nouveau jeu"), [this, ctrl] {
            session_.newSet(ctrl);
            return true;
        });
    });
    connect(bar.searchButton(), &QPushButton::clicked, this,
            [this] { search(services_->isCtrlDownForEvent()); });
    connect(bar.openButton(), &QPushButton::clicked, this,
            [this] { services_->runOutsidePause([this] { positionsFiles_->openChosen(); }); });
    connect(bar.saveButton(), &QPushButton::clicked, this,
            [this] { services_->runOutsidePause([this] { positionsFiles_->save(); }); });
    connect(bar.countSpin(), &QSpinBox::valueChanged, this, [this](int n) {
        // Return in the field gives its value again: only another count makes a set.
        if (n == session_.countSetting())
            return;
        replaceWhenAllowed(
            tr("Nombre de points"),
            [this, n] {
                session_.setCount(n);
                return true;
            },
            // Kept, the edited set shows its own count again.
            [this] { services_->showCount(session_.countSetting()); });
    });
    connect(bar.minHeightSpin(), &QSpinBox::valueChanged, this, [this](int n) {
        // Return in the field gives its value again: the result and the recorded
        // demonstration stay unless the height changes.
        if (n == session_.minHeight())
            return;
        // The exercise's questions were those of the minimum height it started with.
        exercise_->run().dismiss();
        session_.setMinHeight(n);
    });
    connect(walkTimer_, &QTimer::timeout, this, [this] { session_.tick(); });
}

void MainWindow::connectPicture()
{
    // The exercise takes the mouse and the keyboard's choice while it runs; the editor
    // otherwise.
    connect(pictureView_, &PictureView::clicked, this, [this](Qt::MouseButton b, QPoint p) {
        if (!exercise_->takeClick(b, p))
            editor_->click(b, p);
    });
    connect(pictureView_, &PictureView::dragged, editor_, &PointSetEditor::drag);
    connect(pictureView_, &PictureView::released, editor_, &PointSetEditor::release);
    connect(pictureView_, &PictureView::doubleClicked, this, [this](QPoint p) {
        // During an exercise the second press answers nothing more.
        if (!exercise_->running())
            editor_->doubleClick(p);
    });
    connect(pictureView_, &PictureView::selectionChosen, this, [this](std::int32_t index) {
        if (exercise_->running())
            exercise_->answerChosen(index);
        else
            editor_->pickChosen(index);
    });
    connect(pictureView_, &PictureView::resized, pictureView_, &PictureView::updateMarker);
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layout_->placeControls();
    layout_->applyPanelShare();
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

void MainWindow::createActions()
{
    for (const keys::KeyRow &row : keys::table()) {
        if (row.route != keys::Route::Action)
            continue;
        auto *action = new QAction(tr(row.action), this);
        action->setShortcuts(row.sequences());
        connect(action, &QAction::triggered, this,
                [this, command = row.command] { runCommand(command); });
        addAction(action);
    }
}

void MainWindow::runCommand(keys::Command command)
{
    using keys::Command;
    switch (command) {
    case Command::Help:
        showHelp();
        return;
    case Command::Complexity:
        toggleComplexityWindow();
        return;
    case Command::Explanations:
        toggleExplanationWindow();
        return;
    case Command::CopyPicture:
        pictureExports_->copy();
        return;
    case Command::ExportPicture:
        services_->runOutsidePause([this] { pictureExports_->exportPicture(); });
        return;
    case Command::ExportAnimation:
        services_->runOutsidePause([this] { pictureExports_->exportAnimation(); });
        return;
    case Command::ExportHandout:
    case Command::ExportExerciseSheet:
    case Command::ExportAnswerKey:
        services_->runOutsidePause([this, command] { pictureExports_->exportHandout(command); });
        return;
    case Command::FullScreen:
        layout_->toggleFullScreen();
        return;
    // A presentation remote's "start" (F5) and "restart" (Shift+F5) buttons; Ctrl+Alt+C
    // reaches the demonstration without the mouse.
    case Command::Demonstration:
        search(true);
        return;
    case Command::RestartDemonstration:
        restartDemonstration();
        return;
    case Command::Exercise:
        // A drag under way ends where it is: the exercise asks about the set as drawn.
        lessons_->toggleExercise([this] { exercise_->toggle([this] { editor_->endDrag(); }); });
        return;
    // Undo and redo wait while a demonstration runs; the exercise says they wait.
    case Command::Undo:
    case Command::Redo:
        if (exercise_->running())
            exercise_->sayEditWaits();
        else if (command == Command::Undo)
            editor_->undo();
        else
            editor_->redo();
        return;
    default:
        lessons_->run(command);
    }
}

std::optional<keys::Place> MainWindow::childWindowOf(const QWidget *widget) const
{
    // The panel standing inside the window in full screen keeps its own keys.
    if (explanationWindow_ != nullptr &&
        (widget == explanationWindow_ || explanationWindow_->isAncestorOf(widget)))
        return keys::Place::Panel;
    if (widget->window() == helpWindow_ || widget->window() == complexityWindow_)
        return keys::Place::OtherWindow;
    return std::nullopt;
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Reaches the window only when the focused control does not use the key.
    if (!keyRouter_->takeUnused(*event))
        QWidget::keyPressEvent(event);
}

void MainWindow::showHelp()
{
    if (helpWindow_ == nullptr) {
        const WindowParts *parts = windowParts(this);
        if (parts == nullptr)
            return;
        helpWindow_ = parts->createHelpWindow(this);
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
    editor_->endDrag();
    exercise_->run().dismiss();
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
    const WindowParts *parts = windowParts(this);
    if (parts == nullptr)
        return;
    if (complexityWindow_ == nullptr) {
        complexityWindow_ = parts->createComplexityWindow(
            {[this](const FileDialogSettings &settings) { return fileChooser_.choose(settings); },
             // Its exports open their dialogs once a demonstration's pause has handed over.
             [this](std::function<void()> command) {
                 services_->runOutsidePause(std::move(command));
             },
             // A set chosen there is opened as a positions file would be.
             [this](const std::vector<Position> &positions) {
                 replaceWhenAllowed(tr("Jeu de l'expérience"),
                                    [this, positions] { return session_.load(positions); });
             }},
            this);
    }
    if (complexityWindow_->isVisible()) {
        complexityWindow_->close();
        return;
    }
    layout_->showBeside(complexityWindow_);
    complexityWindow_->raise();
    complexityWindow_->activateWindow();
    parts->measureIfNothingMeasured(complexityWindow_);
}

ExplanationWindow *MainWindow::explanationPanel()
{
    if (explanationWindow_ == nullptr) {
        explanationWindow_ = new ExplanationWindow(session_, this);
        explanationWindow_->setObjectName(QStringLiteral("explanationWindow"));
        explanationWindow_->addSetting(services_->createPaceChooser(explanationWindow_));
        exercise_->attachPanel(*explanationWindow_);
        connect(explanationWindow_, &ExplanationWindow::visibilityChanged, pictureView_,
                &PictureView::setBoundingMarks);
        connect(explanationWindow_, &ExplanationWindow::largeTextChanged, controlBar_,
                [this](bool on) { controlBar_->setCaptionPixels(on ? LargeTextPixels : 0); });
        // The panel says what each paint of the picture shows.
        connect(pictureView_, &PictureView::painted, explanationWindow_, [this] {
            if (explanationWindow_->isVisible())
                explanationWindow_->follow();
        });
        lessons_->attachPanel(explanationWindow_->lessonPanel());
        layout_->embedPanel();
    }
    return explanationWindow_;
}

void MainWindow::toggleExplanationWindow()
{
    ExplanationWindow *panel = explanationPanel();
    if (panel->isVisible())
        panel->close();
    else
        layout_->showPanel();
}

void MainWindow::replaceWhenAllowed(const QString &text, std::function<bool()> command,
                                    std::function<void()> kept)
{
    services_->runOutsidePause([this, text, command = std::move(command), kept = std::move(kept)] {
        if (askToSaveBeforeReplacing())
            editor_->replaceSet(text, command);
        else if (kept)
            kept();
    });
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
