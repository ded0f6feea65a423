/*
 * Records the sweep's decisions and keeps the stack of waiting parts as nodes in one vector, each
 * linking to the part below it. record pushes a node on UpperFirst and moves the top down on
 * LowerNext without erasing nodes, so every event's saved top still reads its own list.
 * closeExamined cuts the events into one range per examined rectangle.
 */
#include "decisiontrace.h"

#include <utility>

namespace lacunex {

std::vector<YInterval> DecisionTrace::waiting(const DecisionEvent &event) const
{
    std::vector<YInterval> out;
    for (std::int32_t i = event.waitingTop; i >= 0;
         i = waitingParts_[static_cast<std::size_t>(i)].below)
        out.push_back(waitingParts_[static_cast<std::size_t>(i)].part);
    return out;
}

void DecisionTrace::record(DecisionEvent event)
{
    switch (event.kind) {
    case DecisionKind::UpperFirst:
        // Pushes the lower part rightY..bottom above the current top.
        waitingParts_.push_back({{event.rightY, event.interval.bottom}, waitingTop_});
        waitingTop_ = static_cast<std::int32_t>(waitingParts_.size()) - 1;
        break;
    case DecisionKind::LowerNext:
        // Empty only when the events before it were dropped while the sweep went on.
        if (waitingTop_ >= 0)
            waitingTop_ = waitingParts_[static_cast<std::size_t>(waitingTop_)].below;
        break;
    default:
        break;
    }
    event.waitingTop = waitingTop_;
    events_.push_back(event);
}

DecisionRange DecisionTrace::closeExamined()
{
    // E.g. start 3 and 7 events give {3, 7}; the next range starts at 7.
    const DecisionRange range{examinedStart_, static_cast<std::int32_t>(events_.size())};
    examinedStart_ = range.end;
    return range;
}

void DecisionTrace::clear()
{
    events_.clear();
    waitingParts_.clear();
    waitingTop_ = -1;
    examinedStart_ = 0;
}

void DecisionTrace::dropEvents()
{
    // The waiting parts are copied in the same order, so the chain keeps its shape.
    std::vector<YInterval> parts;
    for (std::int32_t i = waitingTop_; i >= 0; i = waitingParts_[static_cast<std::size_t>(i)].below)
        parts.push_back(waitingParts_[static_cast<std::size_t>(i)].part);
    clear();
    // Pushed in reverse, so the next part ends on top again.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        waitingParts_.push_back({*part, waitingTop_});
        waitingTop_ = static_cast<std::int32_t>(waitingParts_.size()) - 1;
    }
}

} // namespace lacunex
