#pragma once

#include "session.h"

#include <QByteArray>
#include <QString>

#include <string>
#include <vector>

namespace lacunex {

class PointSet;

// The handout of a recorded demonstration, as a PDF's bytes, in the picture's light style:
// the set and `best` on the first page (with `unfinished` saying why it is not the answer,
// when it is not empty), then every recorded step as a small picture with its number, its
// verdict and the explanation panel's words for it, four to a page, and the sweep's
// pseudocode on the last page. False with the reason in `error`.
bool handoutPdf(const PointSet &points, std::int32_t minHeight, const std::vector<DemoFrame> &steps,
                const BestRect &best, const QString &unfinished, QByteArray &pdf,
                std::string &error);

} // namespace lacunex
