// Writing a whole demonstration as an animated GIF ("Exporter l'animation…"): the time to
// paint, encode and write every recorded step, and the file's size. The steps are the
// real ones: a session without a window runs the demonstration and keeps each step it
// records; the frames are painted by the same code as the window's export.
// BM_WriteDemonstrationGif/20: the 20 positions the program starts with;
// BM_WriteDemonstrationGif/256: 256 random positions; the second argument 0 for the
// screen's style, 1 for the light version.
#include "exports/demoanimation.h"
#include "exports/gifanimation.h"
#include "pointfamilies.h"
#include "quietservices.h"
#include "session.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace lacunex;

// Services without a window that keep every step the demonstration shows.
class StepRecorder final : public QuietServices {
public:
    const Session *session = nullptr;
    std::vector<DemoFrame> steps;

    void repaintNow() override
    {
        const std::vector<DemoFrame> &history = session->player().history();
        if (!history.empty() && history.size() > steps.size())
            steps.push_back(history.back());
    }
};

void writeDemonstration(benchmark::State &state)
{
    const auto count = static_cast<std::int32_t>(state.range(0));
    StepRecorder recorder;
    Session session(recorder);
    recorder.session = &session;
    // The start-up set has 20 positions; larger sets come from the random family.
    session.start();
    if (count != StartCount) {
        std::vector<Position> positions;
        for (const Point &p : families::uniform(count))
            positions.push_back({p.x, p.y, static_cast<std::uint8_t>(positions.size())});
        session.load(positions);
    }
    session.search(true);
    const auto style = static_cast<PictureStyle>(state.range(1));
    const AnimationFrames frames =
        demonstrationFrames(session.points(), recorder.steps, DemoPauseMs, style);

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("demonstration.gif"));
    for (auto _ : state) {
        std::string error;
        QByteArray gif;
        QFile file(path);
        if (encodeGifAnimation(frames, nullptr, gif, error) != AnimationOutcome::Written)
            state.SkipWithError(error.c_str());
        else if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size())
            state.SkipWithError("the animation could not be written");
    }
    state.counters["frames"] = static_cast<double>(frames.delaysMs.size());
    state.counters["file_MB"] = static_cast<double>(QFileInfo(path).size()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::RegisterBenchmark("BM_WriteDemonstrationGif", writeDemonstration)
        ->ArgsProduct({{StartCount, MaxPositions}, {0, 1}})
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
