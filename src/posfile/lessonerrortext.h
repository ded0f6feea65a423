#pragma once

#include "lessonfile.h"

#include <QString>

namespace lacunex::posfile {

// Why a lesson is refused, in the user's language, naming the line: "ligne 4 : champ
// inconnu « couleur »."
QString lessonErrorText(const LessonError &error);

} // namespace lacunex::posfile
