#pragma once

// The demonstration's recorder: makes a frame of every rectangle the sweep examines. The
// shown demonstration and the exercise's silent recording both record through it, so
// that their frames are the same.

#include "demoplayer.h"
#include "search.h"
#include "sweep.h"

#include <cstdint>

namespace lacunex {

// Steps for sweep::sweepPasses that hand a frame of every examined rectangle to `sink`:
//   bool sink.running() const                        the sweep goes on while true
//   void sink.minHeightRaised(const sweep::Context&) the working minimum height rose
//   void sink.recorded(const DemoFrame&)             a rectangle was examined
// `best` and `leftIndex` are the sweep's best rectangle and its pass's left entry, the
// ones given to sweepPasses.
template <class Sink> struct DemoRecorder {
    Sink &sink;
    const BestRect &best;
    const std::int32_t &leftIndex;

    bool running() const { return sink.running(); }
    void minHeightRaised(const sweep::Context &c) { sink.minHeightRaised(c); }
    void examined(const sweep::Context &c, std::int32_t rightIndex, const Rect &rect, bool better,
                  std::int32_t bestAreaBefore, std::int32_t testedMinHeight)
    {
        sink.recorded(DemoFrame{{rect, leftIndex, better},
                                best,
                                c.workingMinHeight,
                                c.stepCount,
                                rightIndex,
                                c.examinedCount,
                                testedMinHeight,
                                bestAreaBefore});
    }
};

} // namespace lacunex
