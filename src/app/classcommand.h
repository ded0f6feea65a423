#pragma once

#include <QStringList>

class QTextStream;

namespace lacunex {

// --class RESULT...: reads the students' result files and writes the class table on
// standard output ("question,kind,missed,students"), then with `summary` a blank line
// and one line per student with the score. A damaged file is named on `errors` and
// skipped; results of another lesson than the first file's are refused, and nothing is
// written. Returns the exit code: ExitFound once a table is written.
int runClass(const QStringList &files, bool summary, QTextStream &errors);

} // namespace lacunex
