#pragma once

// The demonstration's recorder: makes a frame of every rectangle the sweep examines and
// keeps every decision of the sweep in a trace. The shown demonstration and the
// exercise's silent recording both record through it, so that their frames and
// decisions are the same.

#include "decisiontrace.h"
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
// ones given to sweepPasses; `decisions` receives every decision, and each frame the
// range of those that led to it.
template <class Sink> struct DemoRecorder {
    Sink &sink;
    const BestRect &best;
    const std::int32_t &leftIndex;
    DecisionTrace &decisions;

    bool running() const { return sink.running(); }
    void minHeightRaised(const sweep::Context &c) { sink.minHeightRaised(c); }
    void decided(DecisionEvent event)
    {
        event.leftIndex = leftIndex;
        decisions.record(event);
    }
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
                                bestAreaBefore,
                                decisions.closeExamined()});
    }
};

} // namespace lacunex
