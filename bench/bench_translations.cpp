// What choosing and loading the language adds to the program's start: reading the
// environment's language, loading the translations (the program's own from its
// resources, Qt's French ones from the system) and installing them.
#include "language.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

void BM_SystemLanguage(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(lacunex::systemLanguage());
}
BENCHMARK(BM_SystemLanguage);

// Loading and installing one language's translations; removed again as the object goes.
template <lacunex::Language language> void BM_LoadTranslations(benchmark::State &state)
{
    for (auto _ : state) {
        lacunex::Translations translations(language);
        translations.install();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadTranslations<lacunex::Language::French>)->Name("BM_LoadTranslations/French");
BENCHMARK(BM_LoadTranslations<lacunex::Language::English>)->Name("BM_LoadTranslations/English");

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
