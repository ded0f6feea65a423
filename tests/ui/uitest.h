// Helpers shared by the window's test programs: a fresh window over a fresh program
// state, small known point sets, and readable output for the window's own types.
#pragma once

#include "mainform.h"
#include "mainlogic.h"
#include "picturearea.h"
#include "pointset.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QSize>
#include <QTest>

#include <initializer_list>
#include <memory>
#include <optional>

// How QCOMPARE prints the program's points and rectangles.
inline char *toString(const TPoint &p)
{
    return QTest::toString(QByteArray("TPoint(") + QByteArray::number(p.X) + ", " +
                           QByteArray::number(p.Y) + ")");
}

inline char *toString(const TRect &r)
{
    return QTest::toString(QByteArray("TRect(") + QByteArray::number(r.Left) + ", " +
                           QByteArray::number(r.Top) + ", " + QByteArray::number(r.Right) + ", " +
                           QByteArray::number(r.Bottom) + ")");
}

namespace uitest {

// The best rectangle of a search, compared as a whole.
struct Best {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t W = 0;
    std::int32_t H = 0;
    std::int32_t Area = 0;
    friend bool operator==(const Best &, const Best &) = default;
};

inline Best BestOf(const TMainLogic &logic)
{
    return {logic.BestX, logic.BestY, logic.BestW, logic.BestH, logic.BestArea};
}

inline char *toString(const Best &b)
{
    return QTest::toString(QByteArray("Best(") + QByteArray::number(b.X) + ", " +
                           QByteArray::number(b.Y) + ", " + QByteArray::number(b.W) + ", " +
                           QByteArray::number(b.H) + ", area " + QByteArray::number(b.Area) + ")");
}

// The window at its largest inner size shows the picture unscaled.
inline constexpr QSize LargestWindow{1220, 878};
// Where the picture stands in Img at that size: centred in 1212 x 808.
inline constexpr int ShownLeft = 6;
inline constexpr int ShownTop = 4;

// Three positions whose largest empty rectangle above 20 pixels is known:
// (300, 200) to (1199, 600), found by both searches; the demonstration takes 13 steps
// and pauses after 8 of them, the first two being (0, 0, 300, 799) and (0, 0, 600, 400).
inline const std::initializer_list<TPosition> ThreePositions = {
    {300, 400, 0}, {600, 200, 1}, {900, 600, 2}};
inline constexpr Best ThreePositionsBest{300, 200, 899, 400, 899 * 400};

// A fresh program state and a fresh window whose pause returns at once and which sees
// no Ctrl key. The window's constructor runs its start-up handler.
inline std::unique_ptr<TMainForm> MakeForm()
{
    ResetProgramState();
    auto form = std::make_unique<TMainForm>();
    form->PauseFor = [](int) {};
    form->CtrlDownForEvent = [] { return false; };
    form->CtrlDownNow = [] { return false; };
    return form;
}

// Makes the given positions the point set, as a loaded file does.
inline void LoadPositions(TMainForm &form, std::initializer_list<TPosition> positions)
{
    PosNb = static_cast<std::int32_t>(positions.size());
    std::int32_t i = 0;
    for (const TPosition &p : positions)
        Positions[i++] = p;
    form.NewPositions(0);
}

// Shows the window and waits until it is on screen; false when it never got there.
inline bool ShowForm(TMainForm &form)
{
    form.show();
    return QTest::qWaitForWindowExposed(&form);
}

// Shows the window at the given inner size and waits until its children follow.
inline bool ShowFormAt(TMainForm &form, QSize size)
{
    if (!ShowForm(form))
        return false;
    form.resize(size);
    const int barWidth = size.width() - 8;
    return QTest::qWaitFor([&] { return form.Img->width() == barWidth; });
}

// Writes a file into the folder and returns its path; empty when it could not.
inline QString WriteFile(const QString &folder, const QString &name, const QByteArray &bytes)
{
    const QString path = QDir(folder).filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// A file dialog that answers with the given path without showing anything.
inline auto Answer(const QString &path)
{
    return [path](const TFileDialog &, QWidget *) -> std::optional<QString> { return path; };
}

} // namespace uitest
