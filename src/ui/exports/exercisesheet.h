#pragma once

#include "pointset.h"

#include <QByteArray>

#include <cstdint>
#include <string>

namespace lacunex {

// The exercise on paper, as a PDF's bytes in the picture's light style: the exercise's
// questions over the set at that minimum height, six to a page, each a small picture
// showing G and the interval (dashed) with the question's number and its words. The
// sheet (withAnswers false) leaves a line to write the answer on; the answer key
// (withAnswers true) draws the examined rectangle, rings the position that stops it and
// names it. False with the reason in `error`, also when the exercise has no question.
bool exerciseSheetPdf(const PointSet &points, std::int32_t minHeight, bool withAnswers,
                      QByteArray &pdf, std::string &error);

} // namespace lacunex
