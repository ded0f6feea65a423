#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lacunex {

class PointSet;
class Session;
struct DemoFrame;

// The explanation panel's text, in French, as HTML: the sweep's pseudocode with the line
// of the shown step lit, then what the picture shows explained: the demonstration's
// shown step with its counters, its end, or the fast search's result. `searchMicroseconds`
// is the fast search's time on the session's set, when it was measured.
QString explanationHtml(const Session &session, std::optional<double> searchMicroseconds);

// What the panel says about the recorded step `index` of `history` (its heading, the pass,
// what bounds each side and the verdict), as HTML, without the pseudocode and counters.
QString examinedStepHtml(const PointSet &points, const std::vector<DemoFrame> &history,
                         std::size_t index);

// The sweep's pseudocode as the panel shows it, one line an entry, without numbers.
QStringList pseudocodeLines();

// The positions (indices in the session's set) that bound the rectangle the picture
// shows: the demonstration's shown step, or the result; none in other modes.
std::vector<std::int32_t> shownBoundingPositions(const Session &session);

} // namespace lacunex
