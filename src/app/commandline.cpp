#include "commandline.h"

#include "lessonerrortext.h"
#include "pointset.h"
#include "positionsfile.h"
#include "positionsfilereader.h"
#include "search.h"
#include "settings.h"
#include "systemfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <limits>
#include <optional>

namespace lacunex {

namespace {

const QString FindName = QStringLiteral("find");
const QString MinHeightName = QStringLiteral("min-height");
const QString OutputName = QStringLiteral("output");
// The name that stands for standard input after --find.
const QString StandardInputName = QStringLiteral("-");

// The command line's texts, in the user's language.
QString text(const char *sourceText)
{
    return QCoreApplication::translate(CommandLineContext, sourceText);
}

// The options and arguments, with their descriptions.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(text(QT_TRANSLATE_NOOP(
        "CommandLine", "Trouve le plus grand rectangle vide entre des points, d'un coup "
                       "ou pas à pas.\nSans option, ouvre la fenêtre (et FICHIER s'il "
                       "est donné).")));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      text(QT_TRANSLATE_NOOP("CommandLine", "Affiche cette aide et quitte."))});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      text(QT_TRANSLATE_NOOP("CommandLine", "Affiche la version et quitte."))});
    parser.addOption(
        {FindName,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "Cherche sans fenêtre le plus grand rectangle vide des positions "
                                "de FICHIER (« - » : l'entrée standard) et écrit ce que "
                                "« Sauvegarder » écrirait.")),
         text(QT_TRANSLATE_NOOP("CommandLine", "FICHIER"))});
    parser.addOption(
        {MinHeightName,
         text(QT_TRANSLATE_NOOP("CommandLine", "Hauteur minimale du rectangle, de 4 à 255 (20 par "
                                               "défaut), avec --find.")),
         QStringLiteral("N")});
    parser.addOption(
        {OutputName,
         text(QT_TRANSLATE_NOOP("CommandLine", "Écrit le résultat de --find dans SORTIE au lieu de "
                                               "la sortie standard.")),
         text(QT_TRANSLATE_NOOP("CommandLine", "SORTIE"))});
    parser.addPositionalArgument(
        text(QT_TRANSLATE_NOOP("CommandLine", "FICHIER")),
        text(QT_TRANSLATE_NOOP("CommandLine", "Fichier de positions à ouvrir dans la fenêtre.")),
        text(QT_TRANSLATE_NOOP("CommandLine", "[FICHIER]")));
}

// The text of a positions file's reading or writing error, in the user's language; the
// system's own texts come translated already.
QString fileErrorText(const std::string &error)
{
    return QCoreApplication::translate(fileio::ErrorContext, error.c_str());
}

CommandLine usageError(const QString &error, const QString &helpText)
{
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = error;
    c.helpText = helpText;
    return c;
}

} // namespace

bool opensWindow(const QStringList &arguments)
{
    return parseCommandLine(arguments).action == CommandLine::Action::Window;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // The help text names the program as the application object has it.
    const QString help = QCoreApplication::instance() != nullptr ? parser.helpText() : QString();
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), help);

    CommandLine c;
    c.helpText = help;
    const QStringList files = parser.positionalArguments();
    if (parser.isSet(QStringLiteral("help"))) {
        c.action = CommandLine::Action::Help;
        return c;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        c.action = CommandLine::Action::Version;
        return c;
    }
    if (parser.isSet(FindName)) {
        if (!files.isEmpty())
            return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "Argument en trop : %1"))
                                  .arg(files.constFirst()),
                              help);
        c.action = CommandLine::Action::Find;
        c.file = parser.value(FindName);
        if (parser.isSet(MinHeightName)) {
            bool ok = false;
            c.minHeight = parser.value(MinHeightName).toInt(&ok);
            if (!ok || c.minHeight < LowestMinHeight || c.minHeight > HighestMinHeight)
                return usageError(
                    text(QT_TRANSLATE_NOOP("CommandLine", "--min-height attend un nombre de 4 à "
                                                          "255, pas « %1 »"))
                        .arg(parser.value(MinHeightName)),
                    help);
        }
        c.output = parser.value(OutputName);
        return c;
    }
    if (parser.isSet(MinHeightName) || parser.isSet(OutputName))
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "--min-height et --output vont avec --find")),
            help);
    if (files.size() > 1)
        return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "Un seul fichier à la fois")),
                          help);
    if (!files.isEmpty())
        c.file = files.constFirst();
    return c;
}

int runFind(const QString &file, int minHeight, const QString &output, QTextStream &errors)
{
    const QString shownName = QDir::toNativeSeparators(file);
    posfile::PositionsFileReader reader;
    std::string error;
    if (file == StandardInputName) {
        reader.openStandardInput();
    } else {
        const std::optional<std::string> name = fileio::systemFileName(file);
        if (!name) {
            errors << "lacunex: " << shownName << ": " << text(UnrepresentableName) << '\n';
            return ExitUsage;
        }
        if (!reader.open(*name, error)) {
            errors << "lacunex: " << shownName << ": " << fileErrorText(error) << '\n';
            return ExitUnreadable;
        }
    }
    while (!reader.done()) {
        if (!reader.readSome(std::numeric_limits<std::size_t>::max(), error)) {
            errors << "lacunex: " << shownName << ": " << fileErrorText(error) << '\n';
            return ExitUnreadable;
        }
    }
    // A lesson is searched with its own minimum height; one refused names its line.
    if (reader.isLesson()) {
        if (!reader.lesson()) {
            errors << "lacunex: " << shownName << ": "
                   << posfile::lessonErrorText(reader.lessonError()) << '\n';
            return ExitUnreadable;
        }
        minHeight = reader.lesson()->minHeight;
    }
    const posfile::ReadResult &read = reader.result();
    if (read.count == 0) {
        errors << "lacunex: " << shownName << ": "
               << text(QT_TRANSLATE_NOOP("CommandLine", "aucune position lue")) << '\n';
        return ExitUnreadable;
    }

    if (read.renumbered)
        errors << "lacunex: " << shownName
               << ": des numéros de positions se répètent ou dépassent 255 : positions "
                  "numérotées de nouveau dans l'ordre du fichier\n";
    // The set as the window holds it after opening the file, searched as "Chercher"
    // searches it: sorted once, in the order "Sauvegarder" writes it.
    const PointSet set = preparedPointSet(read.accepted());
    const BestRect best = sweepFast(set, minHeight);
    const std::string content = posfile::formatPositions(set, best);

    if (output.isEmpty()) {
        const std::size_t written = std::fwrite(content.data(), 1, content.size(), stdout);
        if (written != content.size() || std::fflush(stdout) != 0) {
            errors << "lacunex: "
                   << text(QT_TRANSLATE_NOOP("CommandLine",
                                             "écriture impossible sur la sortie standard"))
                   << '\n';
            return ExitUnreadable;
        }
        return ExitFound;
    }
    const std::optional<std::string> outputName = fileio::systemFileName(output);
    if (!outputName) {
        errors << "lacunex: " << QDir::toNativeSeparators(output) << ": "
               << text(UnrepresentableName) << '\n';
        return ExitUsage;
    }
    if (!fileio::writeFileSafely(*outputName, content, error)) {
        errors << "lacunex: " << QDir::toNativeSeparators(output) << ": " << fileErrorText(error)
               << '\n';
        return ExitUnreadable;
    }
    return ExitFound;
}

} // namespace lacunex
