#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace lacunex {

class DecisionTrace;
class PointSet;
class Session;
struct DemoFrame;
struct EndExplanation;

// The explanation panel's text, as HTML, in the language installed: what the picture shows
// explained (the demonstration's shown step, its end with the answer first, or the fast search's
// result), the sweep's pseudocode with the line of the shown step lit, then the counters.
// `searchMicroseconds` is the fast search's time on the session's set, when it was measured.
QString explanationHtml(const Session &session, std::optional<double> searchMicroseconds);

// What the panel says about the recorded step `index` of `history` (its heading, the pass,
// what bounds each side and the verdict), as HTML, without the pseudocode and counters.
// With the demonstration's `decisions`, each rise of dYmin at a pass's start since the
// previous step is credited to its own pass.
QString examinedStepHtml(const PointSet &points, const std::vector<DemoFrame> &history,
                         std::size_t index, const DecisionTrace *decisions = nullptr);

// The decision `index` of the session's demonstration in one sentence with its numbers and
// its pseudocode line, as plain text: "intervalle y = 300 … 310 abandonné : hauteur 10 ≤
// dYmin 179 (ligne 7)".
QString decisionSentence(const Session &session, std::size_t index);
// The same for a recorded demonstration: its steps and its decisions over `points`.
QString decisionSentence(const PointSet &points, const std::vector<DemoFrame> &history,
                         const DecisionTrace &decisions, std::size_t index);

// What the end of a demonstration says after its answer: why the sweep stopped (or that it
// was interrupted), its totals, dYmin at the end or when stopped, and the naive count.
QString demonstrationTotalsHtml(const PointSet &points, const EndExplanation &end,
                                const std::vector<DemoFrame> &history);

// The name of the anchor on the lit line of the pseudocode, for the panel to keep it in view.
inline constexpr const char *LitLineAnchor = "litLine";
// Where the pseudocode begins in the panel's text: what follows it (the pseudocode and the
// counters) stands in a pane of its own below the shown step's words.
inline constexpr const char *PseudocodeMarker = "<!--pseudocode-->";

// The sweep's pseudocode as the panel shows it, one line an entry, without numbers.
QStringList pseudocodeLines();

} // namespace lacunex
