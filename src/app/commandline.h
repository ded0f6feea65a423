#pragma once

#include "emptyrectinbox.h"
#include "settings.h"

#include <QString>
#include <QStringList>

#include <optional>

class QTextStream;

namespace lacunex {

// What the command line asks for.
struct CommandLine {
    enum class Action {
        Window,  // the window, opening `file` when one is given
        Help,    // the usage text on standard output
        Version, // the version on standard output
        Find,    // a search without a window
        Points,  // the largest empty rectangle among real-number points
        Class,   // the class table of students' result files
        Error,   // bad arguments: `error` says why
    };

    Action action = Action::Window;
    QString file;                   // positions file to open or search
    int minHeight = StartMinHeight; // for Find
    QString output; // for Find: the file to write; standard output when empty or "-"
    // For Points: the box (the points' bounding box when none), the minimum height in the
    // data's units, and whether points outside the box are left out instead of refused.
    std::optional<realsearch::RealBox> box;
    double pointsMinHeight = 0;
    bool clip = false;
    // For Class: the result files, and whether one line per student follows the table.
    QStringList results;
    bool summary = false;
    QString error;
    QString helpText;
};

// Whether the arguments ask for the window; anything else (an option, bad arguments) runs
// without a display. argv[0] is the program. Needs no application object.
bool opensWindow(const QStringList &arguments);

// Reads the arguments (argv[0] included). "--" ends the options. The help text is made
// only when an application object exists.
CommandLine parseCommandLine(const QStringList &arguments);

// The translation context of the command line's texts.
inline constexpr const char *CommandLineContext = "CommandLine";

// Message for a file name that the system's encoding cannot represent (to translate in
// CommandLineContext).
inline constexpr const char *UnrepresentableName = QT_TRANSLATE_NOOP(
    "CommandLine", "nom de fichier impossible à écrire dans le codage du système, refusé");

// Exit codes of a search from the command line.
inline constexpr int ExitFound = 0;
inline constexpr int ExitUnreadable = 1; // the file cannot be read or yields no position (or
                                         // no point, or no rectangle for --points)
inline constexpr int ExitUsage = 2;      // bad arguments

// Reads the positions file ("-": standard input), finds the largest empty rectangle taller than
// minHeight and writes what "Sauvegarder" would write for that set and result, to `output`
// (replaced safely) or to standard output. Messages go to `errors`. Returns the exit code.
// A lesson file is searched with the minimum height it holds.
int runFind(const QString &file, int minHeight, const QString &output, QTextStream &errors);

// Reads points with real coordinates from `file` ("-": standard input), finds the largest
// empty rectangle inside the box (the points' bounding box when none) taller than
// minHeight, and writes "xmin,ymin,xmax,ymax,area" on standard output. Messages go to
// `errors`; nothing goes to standard output on an error. Returns the exit code.
int runPoints(const CommandLine &line, QTextStream &errors);

} // namespace lacunex
