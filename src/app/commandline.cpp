#include "commandline.h"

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

// The options and arguments, with their French descriptions.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(
        QStringLiteral("Trouve le plus grand rectangle vide entre des points, d'un coup ou pas "
                       "à pas.\nSans option, ouvre la fenêtre (et FICHIER s'il est donné)."));
    parser.addOption({{QStringLiteral("h"), QStringLiteral("help")},
                      QStringLiteral("Affiche cette aide et quitte.")});
    parser.addOption({{QStringLiteral("v"), QStringLiteral("version")},
                      QStringLiteral("Affiche la version et quitte.")});
    parser.addOption({FindName,
                      QStringLiteral("Cherche sans fenêtre le plus grand rectangle vide des "
                                     "positions de FICHIER (« - » : l'entrée standard) et "
                                     "écrit ce que « Sauvegarder » écrirait."),
                      QStringLiteral("FICHIER")});
    parser.addOption({MinHeightName,
                      QStringLiteral("Hauteur minimale du rectangle, de 4 à 255 (20 par "
                                     "défaut), avec --find."),
                      QStringLiteral("N")});
    parser.addOption({OutputName,
                      QStringLiteral("Écrit le résultat de --find dans SORTIE au lieu de la "
                                     "sortie standard."),
                      QStringLiteral("SORTIE")});
    parser.addPositionalArgument(QStringLiteral("FICHIER"),
                                 QStringLiteral("Fichier de positions à ouvrir dans la fenêtre."),
                                 QStringLiteral("[FICHIER]"));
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
            return usageError(QStringLiteral("Argument en trop : %1").arg(files.constFirst()),
                              help);
        c.action = CommandLine::Action::Find;
        c.file = parser.value(FindName);
        if (parser.isSet(MinHeightName)) {
            bool ok = false;
            c.minHeight = parser.value(MinHeightName).toInt(&ok);
            if (!ok || c.minHeight < LowestMinHeight || c.minHeight > HighestMinHeight)
                return usageError(QStringLiteral("--min-height attend un nombre de 4 à 255, "
                                                 "pas « %1 »")
                                      .arg(parser.value(MinHeightName)),
                                  help);
        }
        c.output = parser.value(OutputName);
        return c;
    }
    if (parser.isSet(MinHeightName) || parser.isSet(OutputName))
        return usageError(QStringLiteral("--min-height et --output vont avec --find"), help);
    if (files.size() > 1)
        return usageError(QStringLiteral("Un seul fichier à la fois"), help);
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
        const std::optional<std::string> name = posfile::systemFileName(file);
        if (!name) {
            errors << "lacunex: " << shownName << ": " << QString::fromUtf8(UnrepresentableName)
                   << '\n';
            return ExitUsage;
        }
        if (!reader.open(*name, error)) {
            errors << "lacunex: " << shownName << ": " << QString::fromStdString(error) << '\n';
            return ExitUnreadable;
        }
    }
    while (!reader.done()) {
        if (!reader.readSome(std::numeric_limits<std::size_t>::max(), error)) {
            errors << "lacunex: " << shownName << ": " << QString::fromStdString(error) << '\n';
            return ExitUnreadable;
        }
    }
    const posfile::ReadResult &read = reader.result();
    if (read.count == 0) {
        errors << "lacunex: " << shownName << ": aucune position lue\n";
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
            errors << "lacunex: écriture impossible sur la sortie standard\n";
            return ExitUnreadable;
        }
        return ExitFound;
    }
    const std::optional<std::string> outputName = posfile::systemFileName(output);
    if (!outputName) {
        errors << "lacunex: " << QDir::toNativeSeparators(output) << ": "
               << QString::fromUtf8(UnrepresentableName) << '\n';
        return ExitUsage;
    }
    if (!posfile::writeFileSafely(*outputName, content, error)) {
        errors << "lacunex: " << QDir::toNativeSeparators(output) << ": "
               << QString::fromStdString(error) << '\n';
        return ExitUnreadable;
    }
    return ExitFound;
}

} // namespace lacunex
