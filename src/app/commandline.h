#pragma once

#include "settings.h"

#include <QString>
#include <QStringList>

class QTextStream;

namespace lacunex {

// What the command line asks for.
struct CommandLine {
    enum class Action {
        Window,  // the window, opening `file` when one is given
        Help,    // the usage text on standard output
        Version, // the version on standard output
        Find,    // a search without a window
        Error,   // bad arguments: `error` says why
    };

    Action action = Action::Window;
    QString file;                   // positions file to open or search
    int minHeight = StartMinHeight; // for Find
    QString output;                 // for Find: the file to write; standard output when empty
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
inline constexpr int ExitUnreadable = 1; // the file cannot be read or yields no position
inline constexpr int ExitUsage = 2;      // bad arguments

// Reads the positions file ("-": standard input), finds the largest empty rectangle taller than
// minHeight and writes what "Sauvegarder" would write for that set and result, to `output`
// (replaced safely) or to standard output. Messages go to `errors`. Returns the exit code.
// A lesson file is searched with the minimum height it holds.
int runFind(const QString &file, int minHeight, const QString &output, QTextStream &errors);

} // namespace lacunex
