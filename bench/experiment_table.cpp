// Runs the complexity experiment of the "Complexité" window once and prints how long the
// whole table took, each kind's fitted exponent per measure, and the table as CSV.
// Usage: lacunex_experiment_table [seed]

#include "experiment.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char **argv)
{
    using namespace lacunex;
    const auto seed = static_cast<std::uint32_t>(argc > 1 ? std::strtoul(argv[1], nullptr, 10)
                                                          : DefaultExperimentSeed);
    const auto start = std::chrono::steady_clock::now();
    std::vector<Measurement> table;
    for (const SetKind kind : AllSetKinds)
        for (const std::int32_t size : experimentSizes())
            table.push_back(measureSet(kind, size, seed));
    const auto end = std::chrono::steady_clock::now();
    std::printf("seed %u: %zu sets measured in %.1f ms\n", seed, table.size(),
                std::chrono::duration<double, std::milli>(end - start).count());
    std::printf("%-11s %10s %10s %10s %10s\n", "exponent", "rectangles", "iterations", "maximal",
                "search_us");
    for (const SetKind kind : AllSetKinds) {
        std::printf("%-11s", std::string(setKindName(kind)).c_str());
        for (const Measure measure : AllMeasures)
            std::printf(" %10.2f", fittedExponent(table, kind, measure));
        std::printf("\n");
    }
    std::printf("\n%s", measurementsCsv(table, seed).c_str());
    return 0;
}
