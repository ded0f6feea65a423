// Helpers shared by the window's test programs: a real window over its own session and
// test services, its controls found by name, small known point sets, and readable output
// for the program's own types.
#pragma once

#include "explanations/exerciserun.h"
#include "explanations/explanationwindow.h"
#include "fakeservices.h"
#include "files/filedialog.h"
#include "picture/pictureview.h"
#include "pointset.h"
#include "search.h"
#include "session.h"
#include "window/controlbar.h"
#include "window/imagebutton.h"
#include "window/mainwindow.h"
#include "window/qtservices.h"

#include <QAbstractButton>
#include <QApplication>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QMetaType>
#include <QPainter>
#include <QSize>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace lacunex {

// How QCOMPARE prints the program's values.
inline char *toString(const Point &p)
{
    return QTest::toString(QByteArray("Point(") + QByteArray::number(p.x) + ", " +
                           QByteArray::number(p.y) + ")");
}

inline char *toString(const Rect &r)
{
    return QTest::toString(QByteArray("Rect(") + QByteArray::number(r.left) + ", " +
                           QByteArray::number(r.top) + ", " + QByteArray::number(r.right) + ", " +
                           QByteArray::number(r.bottom) + ")");
}

inline char *toString(const BestRect &b)
{
    return QTest::toString(QByteArray("BestRect(") + QByteArray::number(b.x) + ", " +
                           QByteArray::number(b.y) + ", " + QByteArray::number(b.width) + ", " +
                           QByteArray::number(b.height) + ", area " + QByteArray::number(b.area) +
                           ")");
}

inline char *toString(Mode mode)
{
    switch (mode) {
    case Mode::Idle:
        return QTest::toString("Idle");
    case Mode::Positions:
        return QTest::toString("Positions");
    case Mode::Search:
        return QTest::toString("Search");
    case Mode::Result:
        return QTest::toString("Result");
    case Mode::Demo:
        return QTest::toString("Demo");
    }
    return QTest::toString(QByteArray("Mode(") + QByteArray::number(static_cast<int>(mode)) + ")");
}

} // namespace lacunex

Q_DECLARE_METATYPE(lacunex::Mode)
Q_DECLARE_METATYPE(lacunex::Rect)
Q_DECLARE_METATYPE(lacunex::BestRect)

namespace lacunex::test {

// The window's services with what a test needs in place of the user and the clock: the
// Ctrl key is what the test says, the demonstration's pauses return at once, and file
// dialogs are answered by the test without showing anything.
class TestServices : public QtServices {
public:
    // Ctrl with the event being handled; nothing: the modifiers that really came with it.
    std::optional<bool> ctrlForEvent = false;
    // Ctrl at the start of a demonstration pause.
    bool ctrlNow = false;
    // The demonstration's pauses really wait, keeping the window alive, as the program's
    // do; onPause runs just before.
    bool realPauses = false;
    // Runs at each demonstration pause, with its length, after it was recorded.
    std::function<void(int milliseconds)> onPause;
    // Runs, one a call, while a paused demonstration waits for events; a wait with none
    // left closes the window, so that a test never hangs.
    QList<std::function<void()>> onWaits;
    // Answers the file dialogs; without one every dialog is cancelled.
    std::function<std::optional<QString>(const FileDialogSettings &)> chooser;
    // The animation's options dialog answers these; the defaults unless a test sets them.
    std::optional<AnimationOptions> animationOptions = AnimationOptions{};
    // The handout's options dialog answers these; the defaults unless a test sets them.
    std::optional<HandoutOptions> handoutOptions = HandoutOptions{};
    // The options each handout's dialog was proposed.
    QList<HandoutOptions> proposedHandoutOptions;
    // Instead of repainting the picture area, render it into lastRepaint (needs pictureView).
    bool grabRepaints = false;
    PictureView *pictureView = nullptr;

    QList<int> pauses;                 // every pause asked for, in milliseconds
    QList<int> pausesLeft;             // what each pause had left when it ended
    QList<FileDialogSettings> dialogs; // every file dialog asked for
    QImage lastRepaint;

    bool isCtrlDownForEvent() override
    {
        return ctrlForEvent ? *ctrlForEvent : QtServices::isCtrlDownForEvent();
    }
    bool isCtrlDown() override { return ctrlNow; }
    int pause(int milliseconds) override
    {
        pauses.append(milliseconds);
        if (onPause)
            onPause(milliseconds);
        const int left = realPauses ? QtServices::pause(milliseconds) : 0;
        pausesLeft.append(left);
        return left;
    }
    void waitForEvents() override
    {
        QCoreApplication::processEvents();
        if (!onWaits.isEmpty())
            onWaits.takeFirst()();
        else if (window != nullptr)
            window->close();
    }
    MainWindow *window = nullptr; // closed by a wait with nothing scripted
    void repaintNow() override
    {
        if (grabRepaints && pictureView != nullptr)
            lastRepaint = pictureView->grab().toImage().convertToFormat(QImage::Format_RGB32);
        else
            QtServices::repaintNow();
    }
    std::optional<QString> chooseFile(const FileDialogSettings &settings,
                                      QWidget * /*parent*/) override
    {
        dialogs.append(settings);
        return chooser ? chooser(settings) : std::nullopt;
    }
    std::optional<AnimationOptions> chooseAnimationOptions(const AnimationOptions & /*proposed*/,
                                                           int /*demoPauseMs*/,
                                                           QWidget * /*parent*/) override
    {
        return animationOptions;
    }
    std::optional<HandoutOptions> chooseHandoutOptions(const HandoutOptions &proposed,
                                                       QWidget * /*parent*/) override
    {
        proposedHandoutOptions.append(proposed);
        return handoutOptions;
    }
};

// A file dialog that answers with the given path.
inline auto answer(const QString &path)
{
    return [path](const FileDialogSettings &) -> std::optional<QString> { return path; };
}

// The window's parts, found by their object names; the labels by their text.
struct Controls {
    Controls() = default;
    explicit Controls(const MainWindow &window)
        : pictureView(window.findChild<PictureView *>(QStringLiteral("pictureView"))),
          controlBar(window.findChild<ControlBar *>(QStringLiteral("controlBar"))),
          newButton(window.findChild<ImageButton *>(QStringLiteral("newButton"))),
          searchButton(window.findChild<ImageButton *>(QStringLiteral("searchButton"))),
          openButton(window.findChild<ImageButton *>(QStringLiteral("openButton"))),
          saveButton(window.findChild<ImageButton *>(QStringLiteral("saveButton"))),
          countSpin(window.findChild<QSpinBox *>(QStringLiteral("countSpin"))),
          minHeightSpin(window.findChild<QSpinBox *>(QStringLiteral("minHeightSpin"))),
          walkTimer(window.findChild<QTimer *>(QStringLiteral("walkTimer")))
    {
        for (QLabel *label : window.findChildren<QLabel *>()) {
            if (label->text() == QStringLiteral("Nb de points"))
                countLabel = label;
            else if (label->text() == QStringLiteral("Hauteur mini"))
                minHeightLabel = label;
        }
    }

    bool found() const
    {
        return pictureView && controlBar && newButton && searchButton && openButton && saveButton &&
               countSpin && minHeightSpin && countLabel && minHeightLabel && walkTimer;
    }

    PictureView *pictureView = nullptr;
    ControlBar *controlBar = nullptr;
    ImageButton *newButton = nullptr;
    ImageButton *searchButton = nullptr;
    ImageButton *openButton = nullptr;
    ImageButton *saveButton = nullptr;
    QSpinBox *countSpin = nullptr;
    QSpinBox *minHeightSpin = nullptr;
    QLabel *countLabel = nullptr;
    QLabel *minHeightLabel = nullptr;
    QTimer *walkTimer = nullptr;
};

// The session a window shows, as its picture area reads it.
inline const Session &sessionOf(const MainWindow &window)
{
    return window.findChild<PictureView *>(QStringLiteral("pictureView"))->session();
}

// The window's status line.
inline QString statusLine(const MainWindow &window)
{
    return window.findChild<ControlBar *>(QStringLiteral("controlBar"))->caption();
}

// The "Explications" panel (F2); nullptr until first opened.
inline ExplanationWindow *panelOf(const MainWindow &window)
{
    return window.findChild<ExplanationWindow *>(QStringLiteral("explanationWindow"));
}

// The window's exercise (F4), running or ended.
inline const ExerciseRun &exerciseOf(const MainWindow &window)
{
    return *window.findChild<ExerciseRun *>(QStringLiteral("exerciseRun"));
}

// A real window over its own session, with the test services it owns and its controls.
struct TestWindow {
    std::unique_ptr<MainWindow> window;
    TestServices *services = nullptr; // owned by the window
    Controls ui;

    const Session &session() const { return sessionOf(*window); }
    const PictureView &view() const { return *ui.pictureView; }
    QString status() const { return statusLine(*window); }
};

// A fresh window; its constructor starts the session. Nothing is shared between windows.
inline TestWindow makeWindow()
{
    // Settings the window keeps (the dialogs' folder) stay apart from the user's.
    QStandardPaths::setTestModeEnabled(true);
    auto services = std::make_unique<TestServices>();
    TestServices *servicesPtr = services.get();
    auto window = std::make_unique<MainWindow>(std::move(services));
    Controls ui(*window);
    servicesPtr->pictureView = ui.pictureView;
    servicesPtr->window = window.get();
    return {std::move(window), servicesPtr, ui};
}

// The view point where the picture point is shown.
inline QPoint pictureToViewPoint(const TestWindow &w, std::int32_t x, std::int32_t y)
{
    const Point p = w.view().pictureToView(x, y);
    return {p.x, p.y};
}

// Advances the walk by the given number of its timer's ticks, each as the timer gives it.
inline void walk(const TestWindow &w, int steps)
{
    for (int i = 0; i < steps; ++i)
        QMetaObject::invokeMethod(w.ui.walkTimer, "timeout", Qt::DirectConnection);
}

// The real positions of the session's point set, in their order.
inline std::vector<Position> positionsOf(const Session &session)
{
    const PointSet &points = session.points();
    std::vector<Position> v;
    for (std::int32_t i = 0; i < points.count(); ++i)
        v.push_back(points[i]);
    return v;
}

// The positions as "(x, y, number)" for failure messages.
inline QString describe(const std::vector<Position> &positions)
{
    QStringList parts;
    for (const Position &p : positions)
        parts << QStringLiteral("(%1, %2, %3)").arg(p.x).arg(p.y).arg(p.number);
    return parts.join(QLatin1Char(' '));
}

// The window at its largest inner size shows the picture unscaled.
inline constexpr QSize LargestWindow{1220, 878};
// Where the picture stands in the picture area at that size: centred in 1212 x 808.
inline constexpr int ShownLeft = 6;
inline constexpr int ShownTop = 4;

// A picture area of its own over a session of its own, outside any window: for what the
// picture area and its painter show in each mode.
struct ViewRig {
    FakeServices services;
    Session session{services};
    PictureView view{session};

    // The view at the window's largest size, so the picture shows unscaled at
    // (ShownLeft, ShownTop), over the given positions.
    explicit ViewRig(const std::vector<Position> &positions);
    // The picture with the overlay the given mode draws over the session's state.
    QImage pictureIn(Mode mode)
    {
        QImage image = view.picture().convertToFormat(QImage::Format_RGB32);
        QPainter painter(&image);
        PicturePainter::drawModeOverlay(painter, mode, session, {0, 0, 1200, 800}, {600, 400},
                                        1200);
        return image;
    }
    // The view as it paints now.
    QImage shown() { return view.grab().toImage().convertToFormat(QImage::Format_RGB32); }
};

inline ViewRig::ViewRig(const std::vector<Position> &positions)
{
    // The window's services hand the same calls to its picture area.
    services.logCalls = false;
    services.onRedraw = [this] { view.redrawPicture(); };
    services.onSelectionChanged = [this] { view.updateMarker(); };
    view.preparePicture();
    view.resize(ShownLeft * 2 + 1200, ShownTop * 2 + 800);
    view.resetMarker();
    session.load(positions);
}

// Three positions whose largest empty rectangle above 20 pixels is known:
// (300, 200) to (1199, 600), found by both searches; the demonstration takes 13 steps
// and pauses after 8 of them, the first two being (0, 0, 300, 799) and (0, 0, 600, 400).
inline const std::vector<Position> ThreePositions = {{300, 400, 0}, {600, 200, 1}, {900, 600, 2}};
inline const BestRect ThreePositionsBest{300, 200, 899, 400, 899 * 400};

// Shows the window and waits until it is on screen; false when it never got there.
inline bool showWindow(MainWindow &window)
{
    window.show();
    return QTest::qWaitForWindowExposed(&window);
}

// Shows the window at the given inner size and waits until its children follow.
inline bool showWindowAt(MainWindow &window, QSize size)
{
    if (!showWindow(window))
        return false;
    window.resize(size);
    const int barWidth = size.width() - 8;
    const auto *view = window.findChild<PictureView *>(QStringLiteral("pictureView"));
    return QTest::qWaitFor([&] { return view->width() == barWidth; });
}

// Accepts the next message box as soon as it shows, noting that it did, its text and the
// box itself while it shows (`onShown`).
struct MessageAnswer {
    bool shown = false;
    QString text;
    // Runs on the box before it is answered, to read more of it.
    std::function<void(const QMessageBox &)> onShown;
    // The standard button to press; none: the box is accepted.
    QMessageBox::StandardButton button = QMessageBox::NoButton;

    // Arms the answer for the next box; context owns the single-shot timer.
    void expectBox(QObject *context)
    {
        shown = false;
        text.clear();
        QTimer::singleShot(0, context, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (box == nullptr)
                return;
            shown = true;
            text = box->text();
            if (onShown)
                onShown(*box);
            if (button != QMessageBox::NoButton && box->button(button) != nullptr)
                box->button(button)->click();
            else
                box->accept();
        });
    }
};

// Writes a file into the folder and returns its path; empty when it could not.
inline QString writeFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// Opens a positions file holding the given positions with their numbers, as "Ouvrir"
// does once the file is chosen; false when the window does not show them afterwards.
inline bool openPositions(const TestWindow &w, const std::vector<Position> &positions)
{
    QTemporaryDir folder;
    QByteArray text;
    for (const Position &p : positions)
        text += QByteArray::number(p.number) + ';' + QByteArray::number(p.x) + ';' +
                QByteArray::number(p.y) + "\r\n";
    text += "R0;0;0\r\nR1;0;0\r\n";
    const QString path = writeFile(folder.path(), QStringLiteral("positions.csv"), text);
    if (path.isEmpty())
        return false;
    w.window->openFile(path);
    // The set is kept sorted: the same positions, in another order maybe.
    const auto byNumber = [](std::vector<Position> v) {
        std::sort(v.begin(), v.end(),
                  [](const Position &a, const Position &b) { return a.number < b.number; });
        return v;
    };
    return byNumber(positionsOf(w.session())) == byNumber(positions);
}

// Makes w a fresh window shown at its largest size over the worked example's three
// positions, the keyboard on "Chercher": where the demonstration's window tests start.
// False when any part of that failed.
inline bool openOverThreePositions(TestWindow &w)
{
    w = makeWindow();
    if (!w.ui.found() || !showWindowAt(*w.window, LargestWindow) ||
        !openPositions(w, ThreePositions))
        return false;
    w.ui.searchButton->setFocus();
    return true;
}

} // namespace lacunex::test
