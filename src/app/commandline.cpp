/*
 * Turns the program's arguments into a CommandLine that picks one action: the window, help,
 * version, --find, --points or --class. It also runs the two searches that need no window.
 * parseCommandLine describes every option to a QCommandLineParser, then refuses repeated options,
 * mixed searches, extra files and options that belong to another search, and finally checks each
 * search's own values; every refusal becomes an Error action carrying its message and the help
 * text. runFind reads a positions file and writes what saving writes; runPoints reads real-valued
 * points and writes one line. Diagnostics go to `errors` as "lacunex: " and the shown file name,
 * and each path returns an exit code.
 */
#include "commandline.h"

#include "emptyrectinbox.h"
#include "lessonerrortext.h"
#include "pointset.h"
#include "pointstext.h"
#include "positionsfile.h"
#include "positionsfilereader.h"
#include "readingnotes.h"
#include "search.h"
#include "settings.h"
#include "systemfile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <new>
#include <optional>
#include <string>

namespace lacunex {

namespace {

// Long option names without their dashes, the form isSet and value take; the messages add the
// dashes themselves.
const QString FindName = QStringLiteral("find");
const QString MinHeightName = QStringLiteral("min-height");
const QString OutputName = QStringLiteral("output");
const QString PointsName = QStringLiteral("points");
const QString BoxName = QStringLiteral("box");
const QString ClipName = QStringLiteral("clip");
const QString ClassName = QStringLiteral("class");
const QString SummaryName = QStringLiteral("summary");
// The name that stands for standard input after --find and --points, and for standard
// output after --output.
const QString StandardInputName = QStringLiteral("-");

// The command line's texts, in the user's language.
QString text(const char *sourceText)
{
    // QT_TRANSLATE_NOOP only marks a source text for extraction; the lookup in the user's language
    // happens here, at run time.
    return QCoreApplication::translate(CommandLineContext, sourceText);
}

// The options and arguments, with their descriptions.
void describe(QCommandLineParser &parser)
{
    parser.setApplicationDescription(text(QT_TRANSLATE_NOOP(
        "CommandLine", "Trouve le plus grand rectangle vide entre des points, d'un coup "
                       "ou pas à pas.\nSans option, ouvre la fenêtre (et FICHIER s'il "
                       "est donné).")));
    // Help and version are declared as plain options rather than through the parser's built-in
    // ones, so parseCommandLine decides what they do and repeatedOption has to fold their
    // one-letter names.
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
    // One option with two meanings: an integer from LowestMinHeight to HighestMinHeight for
    // --find, checked with toInt below, and any real number from 0 up for --points, checked with
    // parseNumber.
    parser.addOption(
        {MinHeightName,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "Hauteur minimale du rectangle : avec --find de 4 à 255 (20 par "
                                "défaut), avec --points un nombre positif ou nul (0 par défaut).")),
         QStringLiteral("N")});
    parser.addOption(
        {OutputName,
         text(QT_TRANSLATE_NOOP("CommandLine", "Écrit le résultat de --find dans SORTIE au lieu de "
                                               "la sortie standard (« - » : la sortie standard).")),
         text(QT_TRANSLATE_NOOP("CommandLine", "SORTIE"))});
    parser.addOption(
        {PointsName,
         text(QT_TRANSLATE_NOOP("CommandLine",
                                "Cherche le plus grand rectangle vide entre les points de FICHIER, "
                                "deux nombres par ligne (« - » pour l'entrée standard), et écrit "
                                "sur une ligne xmin,ymin,xmax,ymax,aire.")),
         text(QT_TRANSLATE_NOOP("CommandLine", "FICHIER"))});
    parser.addOption(
        {BoxName,
         text(QT_TRANSLATE_NOOP("CommandLine", "Boîte où chercher, avec --points (par défaut, la "
                                               "boîte englobante des points).")),
         QStringLiteral("XMIN,YMIN,XMAX,YMAX")});
    parser.addOption(
        {ClipName, text(QT_TRANSLATE_NOOP("CommandLine",
                                          "Avec --points, ignore les points hors de la boîte au "
                                          "lieu de les refuser, et les compte."))});
    parser.addOption(
        {ClassName,
         text(QT_TRANSLATE_NOOP(
             "CommandLine", "Lit les fichiers de résultats des élèves donnés en arguments et écrit "
                            "le tableau de la classe : question,kind,missed,students."))});
    parser.addOption(
        {SummaryName, text(QT_TRANSLATE_NOOP("CommandLine", "Avec --class, ajoute une ligne "
                                                            "par élève avec son score."))});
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

// The first option given more than once, as the user wrote it ("--find"), or empty.
QString repeatedOption(const QCommandLineParser &parser)
{
    // optionNames lists each name as it was typed, once per use. So "-h --help" gives "h" then
    // "help", which fold to one name and return "--help", and "--find a --find b" returns
    // "--find". One-letter names get a single dash back.
    QStringList seen;
    for (const QString &given : parser.optionNames()) {
        // Short and long names of one option count as one.
        QString name = given;
        if (name == QStringLiteral("h"))
            name = QStringLiteral("help");
        else if (name == QStringLiteral("v"))
            name = QStringLiteral("version");
        if (seen.contains(name))
            return (given.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + given;
        seen << name;
    }
    return {};
}

// A finite number written as the C locale writes it (decimal point, optional exponent),
// with nothing around it.
std::optional<double> parseNumber(QStringView written)
{
    // std::from_chars accepts a leading minus but not a plus, so one plus is stepped over before
    // reading.
    const std::string bytes = written.toUtf8().toStdString();
    const char *start = bytes.data();
    const char *end = start + bytes.size();
    if (start < end && *start == '+')
        ++start;
    double value = 0;
    const std::from_chars_result read = std::from_chars(start, end, value);
    // Refuses text left after the number ("3px", or "1,5" in a comma locale), a value out of range
    // such as "1e400", and the "inf" or "nan" that from_chars would otherwise read.
    if (read.ec != std::errc{} || read.ptr != end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// "XMIN,YMIN,XMAX,YMAX" with XMIN < XMAX and YMIN < YMAX.
std::optional<realsearch::RealBox> parseBox(const QString &written)
{
    // Splits on every comma, so "1,2,3" has three parts and is refused, and "1,,2,3" has an empty
    // part that parseNumber refuses; each part is trimmed, so "1, 2, 3, 4" is read.
    const QStringList parts = written.split(QLatin1Char(','));
    if (parts.size() != 4)
        return std::nullopt;
    std::array<double, 4> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        const std::optional<double> value =
            parseNumber(QStringView(parts[static_cast<qsizetype>(i)]).trimmed());
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    const realsearch::RealBox box{values[0], values[1], values[2], values[3]};
    // A flat box such as 0,0,0,5 or an inverted one such as 5,0,1,5 is refused here, before any
    // search.
    if (!(box.xmin < box.xmax && box.ymin < box.ymax))
        return std::nullopt;
    return box;
}

// The shortest text that reads back as the same double, whatever the user's locale.
std::string shortestText(double value)
{
    // Without a format, to_chars writes the shortest form that reads back exactly. Its longest
    // output, such as -1.7976931348623157e+308, fits in 32 characters.
    std::array<char, 32> buffer{};
    const std::to_chars_result written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return {buffer.data(), written.ptr};
}

CommandLine usageError(const QString &error, const QString &helpText)
{
    CommandLine c;
    c.action = CommandLine::Action::Error;
    c.error = error;
    c.helpText = helpText;
    return c;
}

// Writes the answer on standard output: ExitFound, or ExitUnreadable with the reason on
// `errors` when the write fails (a closed pipe, a full disk).
int writeToStandardOutput(const std::string &content, QTextStream &errors)
{
    // The flush is checked as well, because a failure of a buffered write may only appear when it
    // is flushed.
    if (std::fwrite(content.data(), 1, content.size(), stdout) == content.size() &&
        std::fflush(stdout) == 0)
        return ExitFound;
    errors << "lacunex: "
           << text(QT_TRANSLATE_NOOP("CommandLine", "écriture impossible sur la sortie standard"))
           << '\n';
    return ExitUnreadable;
}

} // namespace

bool opensWindow(const QStringList &arguments)
{
    // This parses the whole command line only to read the action, so arguments that end in an
    // Error action do not open the window either.
    return parseCommandLine(arguments).action == CommandLine::Action::Window;
}

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    describe(parser);
    // The help text names the program as the application object has it.
    const QString help = QCoreApplication::instance() != nullptr ? parser.helpText() : QString();
    // parse, unlike process, never exits the program: an unknown option or a missing value comes
    // back as errorText.
    if (!parser.parse(arguments))
        return usageError(parser.errorText(), help);
    // Checked before help and version, so "--help --help" is a usage error, not help.
    if (const QString repeated = repeatedOption(parser); !repeated.isEmpty())
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "option répétée : %1")).arg(repeated), help);

    CommandLine c;
    c.helpText = help;
    const QStringList files = parser.positionalArguments();
    // Help, then version, win over every check that follows: "--help --find a b" shows help even
    // though b is an argument too many.
    if (parser.isSet(QStringLiteral("help"))) {
        c.action = CommandLine::Action::Help;
        return c;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        c.action = CommandLine::Action::Version;
        return c;
    }
    const bool find = parser.isSet(FindName);
    const bool points = parser.isSet(PointsName);
    const bool classTable = parser.isSet(ClassName);
    // At most one of the three searches; with none, the command line opens the window or refuses
    // below.
    if (int(find) + int(points) + int(classTable) > 1)
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "--find, --points et --class ne vont pas "
                                                  "ensemble")),
            help);
    // --find and --points read only the file named after them, while --class takes its result
    // files as positional arguments, so extra positional arguments are refused only for the first
    // two.
    if ((find || points) && !files.isEmpty())
        return usageError(
            text(QT_TRANSLATE_NOOP("CommandLine", "Argument en trop : %1")).arg(files.constFirst()),
            help);
    // Each option with the search it belongs to.
    struct Belonging {
        QString option;
        bool allowed;
        QString searches;
    };
    // Each entry says whether an option may appear with the search chosen above. For example,
    // "--find f --box 0,0,1,1" is refused with "--box va avec --points", and --min-height with no
    // search at all is refused too.
    const std::array<Belonging, 5> belongings = {{
        {SummaryName, classTable, QStringLiteral("--class")},
        {OutputName, find, QStringLiteral("--find")},
        {BoxName, points, QStringLiteral("--points")},
        {ClipName, points, QStringLiteral("--points")},
        {MinHeightName, find || points, QStringLiteral("--find, --points")},
    }};
    for (const Belonging &b : belongings) {
        if (parser.isSet(b.option) && !b.allowed)
            return usageError(
                text(QT_TRANSLATE_NOOP("CommandLine", "--%1 va avec %2")).arg(b.option, b.searches),
                help);
    }
    if (find) {
        c.action = CommandLine::Action::Find;
        c.file = parser.value(FindName);
        if (parser.isSet(MinHeightName)) {
            bool ok = false;
            // toInt refuses "20.5" as well as words. When the option is absent, c.minHeight keeps
            // the value CommandLine starts with.
            c.minHeight = parser.value(MinHeightName).toInt(&ok);
            if (!ok || c.minHeight < LowestMinHeight || c.minHeight > HighestMinHeight)
                return usageError(
                    text(QT_TRANSLATE_NOOP("CommandLine", "--min-height attend un nombre de 4 à "
                                                          "255, pas « %1 »"))
                        .arg(parser.value(MinHeightName)),
                    help);
        }
        // value() is empty both when --output is absent and when it is given empty, and runFind
        // treats empty as standard output. An explicit empty name is therefore refused here, so it
        // is not taken silently as standard output.
        c.output = parser.value(OutputName);
        if (parser.isSet(OutputName) && c.output.isEmpty())
            return usageError(
                text(QT_TRANSLATE_NOOP("CommandLine", "--output attend un nom de fichier, ou « - » "
                                                      "pour la sortie standard")),
                help);
        return c;
    }
    if (points) {
        c.action = CommandLine::Action::Points;
        c.file = parser.value(PointsName);
        c.clip = parser.isSet(ClipName);
        // An absent --box leaves c.box empty, and runPoints then searches the points' bounding
        // box.
        if (parser.isSet(BoxName)) {
            c.box = parseBox(parser.value(BoxName));
            if (!c.box)
                return usageError(
                    text(QT_TRANSLATE_NOOP("CommandLine",
                                           "--box attend XMIN,YMIN,XMAX,YMAX, quatre nombres avec "
                                           "XMIN < XMAX et YMIN < YMAX, pas « %1 »"))
                        .arg(parser.value(BoxName)),
                    help);
        }
        if (parser.isSet(MinHeightName)) {
            // Read as a real number, so "0.5" and "1e1" are accepted for --points, and only
            // negatives are refused.
            const std::optional<double> minHeight = parseNumber(parser.value(MinHeightName));
            if (!minHeight || *minHeight < 0)
                return usageError(
                    text(QT_TRANSLATE_NOOP("CommandLine", "--min-height attend un nombre positif "
                                                          "ou nul, pas « %1 »"))
                        .arg(parser.value(MinHeightName)),
                    help);
            c.pointsMinHeight = *minHeight;
        }
        return c;
    }
    if (classTable) {
        // Unlike the window, --class needs at least one file, and it accepts any number of them.
        if (files.isEmpty())
            return usageError(
                text(QT_TRANSLATE_NOOP("CommandLine", "--class attend des fichiers de résultats")),
                help);
        c.action = CommandLine::Action::Class;
        c.results = files;
        c.summary = parser.isSet(SummaryName);
        return c;
    }
    // With no search chosen, the window takes at most one file; with none, c.file stays empty.
    if (files.size() > 1)
        return usageError(text(QT_TRANSLATE_NOOP("CommandLine", "Un seul fichier à la fois")),
                          help);
    if (!files.isEmpty())
        c.file = files.constFirst();
    return c;
}

// Reads the whole positions file, or standard input for "-", takes a lesson's own minimum height
// over `minHeight`, searches the set, then writes the saved form to `output` or to standard
// output.
int runFind(const QString &file, int minHeight, const QString &output, QTextStream &errors)
{
    const QString shownName = QDir::toNativeSeparators(file);
    posfile::PositionsFileReader reader;
    std::string error;
    // "-" always means standard input here, so a file by that name must be given as "./-".
    if (file == StandardInputName) {
        reader.openStandardInput();
    } else {
        const std::optional<std::string> name = fileio::systemFileName(file);
        if (!name) {
            errors << "lacunex: " << shownName << ": " << text(UnrepresentableName) << '\n';
            // A name the system cannot represent counts as a usage error (ExitUsage), not as an
            // unreadable file.
            return ExitUsage;
        }
        if (!reader.open(*name, error)) {
            errors << "lacunex: " << shownName << ": " << fileErrorText(error) << '\n';
            return ExitUnreadable;
        }
    }
    while (!reader.done()) {
        // Reads as much as the reader takes per call until it reports done; any reading error
        // stops with ExitUnreadable.
        if (!reader.readSome(std::numeric_limits<std::size_t>::max(), error)) {
            errors << "lacunex: " << shownName << ": " << fileErrorText(error) << '\n';
            return ExitUnreadable;
        }
    }
    // A lesson is searched with its own minimum height; one refused names its line.
    if (reader.isLesson()) {
        // A file read as a lesson but without a lesson object was refused; an accepted lesson
        // replaces any --min-height given.
        if (!reader.lesson()) {
            errors << "lacunex: " << shownName << ": "
                   << posfile::lessonErrorText(reader.lessonError()) << '\n';
            return ExitUnreadable;
        }
        minHeight = reader.lesson()->minHeight;
    }
    const posfile::ReadResult &read = reader.result();
    // What the reading left out, said before the outcome.
    for (const QString &note : posfile::readingNotes(read))
        errors << "lacunex: " << shownName << ": " << note << '\n';
    // Checked after the notes are written, so they explain why nothing was read.
    if (read.count == 0) {
        errors << "lacunex: " << shownName << ": "
               << text(QT_TRANSLATE_NOOP("CommandLine", "aucune position lue")) << '\n';
        return ExitUnreadable;
    }

    // Only a warning: the search still runs on the renumbered positions.
    if (read.renumbered)
        errors << "lacunex: " << shownName << ": "
               << text(QT_TRANSLATE_NOOP("CommandLine",
                                         "des numéros de positions se répètent ou dépassent "
                                         "255 : positions numérotées de nouveau dans l'ordre "
                                         "du fichier"))
               << '\n';
    // The set as the window holds it after opening the file, searched as "Chercher"
    // searches it: sorted once, in the order "Sauvegarder" writes it.
    const PointSet set = preparedPointSet(read.accepted());
    // The window's prepared set and the chosen minimum height give the rectangle, and
    // formatPositions writes it with the positions, as saving does.
    const BestRect best = sweepFast(set, minHeight);
    const std::string content = posfile::formatPositions(set, best);

    // An absent --output and "-" both mean standard output.
    if (output.isEmpty() || output == StandardInputName)
        return writeToStandardOutput(content, errors);
    const std::optional<std::string> outputName = fileio::systemFileName(output);
    if (!outputName) {
        errors << "lacunex: " << QDir::toNativeSeparators(output) << ": "
               << text(UnrepresentableName) << '\n';
        return ExitUsage;
    }
    // A failed write reports its error through the same translation as reading errors.
    if (!fileio::writeFileSafely(*outputName, content, error)) {
        errors << "lacunex: " << QDir::toNativeSeparators(output) << ": " << fileErrorText(error)
               << '\n';
        return ExitUnreadable;
    }
    return ExitFound;
}

namespace {

// Why a line of points was refused, in the user's language.
QString pointsErrorText(realsearch::PointsTextError error)
{
    using realsearch::PointsTextError;
    // None has no text; runPoints asks for one only after checking that error is not None.
    switch (error) {
    case PointsTextError::NotTwoNumbers:
        return text(QT_TRANSLATE_NOOP("CommandLine", "pas deux nombres"));
    case PointsTextError::NotFinite:
        return text(QT_TRANSLATE_NOOP("CommandLine", "nombre infini ou NaN"));
    case PointsTextError::OutOfRange:
        return text(QT_TRANSLATE_NOOP("CommandLine", "nombre trop grand ou trop petit"));
    case PointsTextError::OutsideBox:
        return text(
            QT_TRANSLATE_NOOP("CommandLine", "point hors de la boîte (--clip l'ignorerait)"));
    case PointsTextError::OutOfMemory:
        return text(QT_TRANSLATE_NOOP("CommandLine", "mémoire insuffisante pour tant de points"));
    case PointsTextError::None:
        break;
    }
    return {};
}

} // namespace

int runPoints(const CommandLine &line, QTextStream &errors)
{
    const QString shownName = QDir::toNativeSeparators(line.file);
    // Every failure after the name is accepted exits with ExitUnreadable; only an unrepresentable
    // name returns ExitUsage.
    auto fail = [&](const QString &why) {
        errors << "lacunex: " << shownName << ": " << why << '\n';
        return ExitUnreadable;
    };
    fileio::WholeFile file;
    std::string error;
    if (line.file == StandardInputName) {
        // Unlike runFind, the whole input is held in memory before the text is read.
        if (!file.readStandardInput(error))
            return fail(fileErrorText(error));
    } else {
        const std::optional<std::string> name = fileio::systemFileName(line.file);
        if (!name) {
            errors << "lacunex: " << shownName << ": " << text(UnrepresentableName) << '\n';
            return ExitUsage;
        }
        if (!file.open(*name, error))
            return fail(fileErrorText(error));
    }
    // With `clip`, points outside the given box are dropped and counted in leftOutside. Without
    // it, such a point is an OutsideBox error on its line.
    realsearch::PointsTextReading read =
        realsearch::readPointsText(file.bytes(), line.box, line.clip);
    if (read.error != realsearch::PointsTextError::None)
        return fail(text(QT_TRANSLATE_NOOP("CommandLine", "ligne %1 : %2"))
                        .arg(read.errorLine)
                        .arg(pointsErrorText(read.error)));
    if (read.leftOutside > 0)
        errors << "lacunex: " << shownName << ": "
               << text(QT_TRANSLATE_NOOP("CommandLine", "points hors de la boîte ignorés : %1"))
                      .arg(read.leftOutside)
               << '\n';
    const realsearch::RealBox box = line.box ? *line.box : realsearch::boundingBox(read.points);
    // Tested before flatness, so no points at all gives its own message rather than the flat-box
    // one.
    if (!line.box && read.points.empty())
        return fail(text(QT_TRANSLATE_NOOP("CommandLine", "aucun point, et pas de --box")));
    if (!line.box && !(box.xmin < box.xmax && box.ymin < box.ymax))
        return fail(text(QT_TRANSLATE_NOOP(
            "CommandLine", "les points sont alignés : leur boîte englobante est plate ; "
                           "donnez --box")));
    realsearch::RealSearchResult found;
    // readPointsText reports a shortage of memory as OutOfMemory itself; the search reports it by
    // throwing, caught here under the same message.
    try {
        found = realsearch::findLargestEmptyRectInBox(std::move(read.points), box,
                                                      line.pointsMinHeight);
    } catch (const std::bad_alloc &) {
        return fail(text(QT_TRANSLATE_NOOP("CommandLine", "mémoire insuffisante pour tant de "
                                                          "points")));
    }
    // The minimum height is shown in the shortest round-trip form, so 0.5 reads "0.5" whatever the
    // user's locale.
    if (!found.found)
        return fail(text(QT_TRANSLATE_NOOP("CommandLine",
                                           "aucun rectangle vide plus haut que %1 dans la boîte"))
                        .arg(QString::fromStdString(shortestText(line.pointsMinHeight))));
    // Five fields in the order xmin,ymin,xmax,ymax,area, each in its shortest exact form: 2.5
    // gives "2.5" and 1e21 gives "1e+21".
    const std::string answer = shortestText(found.rect.xmin) + ',' + shortestText(found.rect.ymin) +
                               ',' + shortestText(found.rect.xmax) + ',' +
                               shortestText(found.rect.ymax) + ',' + shortestText(found.area) +
                               '\n';
    return writeToStandardOutput(answer, errors);
}

} // namespace lacunex
