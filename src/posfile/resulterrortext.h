#pragma once

#include "resultfile.h"

#include <QString>

namespace lacunex::posfile {

// Why a result file was refused, in the user's language, with the line at fault.
QString resultErrorText(const ResultError &error);

} // namespace lacunex::posfile
