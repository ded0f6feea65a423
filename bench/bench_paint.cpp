// Cost of painting one whole frame of the picture area, picture and overlay, at the
// window's opening size (a 1100 x 800 client): what every timer tick pays.
#include "mainform.h"
#include "picturearea.h"

#include <QApplication>
#include <QImage>

#include <benchmark/benchmark.h>

namespace {

TMainForm *Form = nullptr;

void PaintFrames(benchmark::State &state, std::int32_t mode)
{
    Form->NewPositions(PosNb);
    if (mode == mdResult)
        Form->SearchFast();
    Form->SetMode(mode);
    QImage frame(Form->Img->size(), QImage::Format_RGB32);
    for (auto _ : state) {
        Form->Img->render(&frame);
        ++Form->TickIndex;
        if (Form->TickIndex >= PosNb)
            Form->TickIndex = 0;
        benchmark::DoNotOptimize(frame.constBits());
    }
    state.counters["client_w"] = Form->Img->width();
    state.counters["client_h"] = Form->Img->height();
}

void BM_PaintFrame_Positions(benchmark::State &state)
{
    PaintFrames(state, mdPositions);
}

void BM_PaintFrame_Result(benchmark::State &state)
{
    PaintFrames(state, mdResult);
}

BENCHMARK(BM_PaintFrame_Positions)->Name("BM_PaintFrame/positions")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintFrame_Result)->Name("BM_PaintFrame/result")->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TMainForm form;
    Form = &form;
    form.show();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
