#pragma once

#include "session.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

namespace lacunex {

class PointSet;

// The handout of a recorded demonstration, as a PDF's bytes, in the picture's light style,
// readable in black and white: the set and `best` on the first page (the answer, or, when
// `unfinished` says why it is not, the best rectangle shown, framed as such), then every
// recorded step as a small picture with the demonstration's number for it, its verdict
// and the explanation panel's words, four to a page, and on the last page the end (why the
// sweep stopped from `totals`, or where it stood when it still ran: `totals` empty, its
// iterations, the naive count) and the sweep's pseudocode. False with the reason in
// `error`, also for no steps. With the demonstration's `decisions`, each step's words
// credit a rise of dYmin at a pass's start to its own pass, as the panel does. With
// `decisionSteps` as well, each step is given with the decisions that led to it instead
// (their sentences as the panel says them, with their pseudocode lines, and their marks on
// its picture), a step to a block that a page break does not cut unless it is taller than
// a page, then the decisions after the last step.
bool handoutPdf(const PointSet &points, std::int32_t minHeight, const std::vector<DemoFrame> &steps,
                const BestRect &best, const QString &unfinished,
                const std::optional<DemoTotals> &totals, QByteArray &pdf, std::string &error,
                const DecisionTrace *decisions = nullptr, bool decisionSteps = false);

} // namespace lacunex
