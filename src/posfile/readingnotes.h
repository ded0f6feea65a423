#pragma once

#include "positionsreader.h"

#include <QStringList>

namespace lacunex::posfile {

// What a reading of positions left out and why, one sentence each in the user's language:
// positions beyond the limit of 256, the line that ended the reading while more text
// followed, lines that gave no position inside the picture, and where a text that began
// as a saved file left that layout. Empty when nothing was left out.
QStringList readingNotes(const ReadResult &read);

} // namespace lacunex::posfile
