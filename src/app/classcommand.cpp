/*
 * Builds the class table for --class. Each file is named for the system, read whole and parsed as
 * a result, and a file that fails one of these steps is reported on `errors` and skipped. The kept
 * results must share the first one's lesson; then the rows, and with `summary` the per-student
 * lines, go to standard output in one write.
 */
#include "classcommand.h"

#include "classtable.h"
#include "commandline.h"
#include "resulterrortext.h"
#include "systemfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QTextStream>

#include <cstdio>
#include <string>
#include <vector>

namespace lacunex {

namespace {

QString text(const char *sourceText)
{
    return QCoreApplication::translate(CommandLineContext, sourceText);
}

} // namespace

int runClass(const QStringList &files, bool summary, QTextStream &errors)
{
    // `names` grows only alongside `results`, so an index into one is an index into the other,
    // even after skipped files.
    std::vector<posfile::StudentResult> results;
    QStringList names;
    for (const QString &file : files) {
        const QString shownName = QDir::toNativeSeparators(file);
        const std::optional<std::string> name = fileio::systemFileName(file);
        if (!name) {
            errors << "lacunex: " << shownName << ": " << text(UnrepresentableName) << '\n';
            continue;
        }
        fileio::WholeFile whole;
        std::string error;
        if (!whole.open(*name, error)) {
            errors << "lacunex: " << shownName << ": "
                   << QCoreApplication::translate(fileio::ErrorContext, error.c_str()) << " — "
                   << text(QT_TRANSLATE_NOOP("CommandLine", "fichier ignoré")) << '\n';
            continue;
        }
        posfile::ResultError resultError;
        auto result = posfile::parseResult(whole.bytes(), resultError);
        if (!result) {
            errors << "lacunex: " << shownName << ": " << posfile::resultErrorText(resultError)
                   << " — " << text(QT_TRANSLATE_NOOP("CommandLine", "fichier ignoré")) << '\n';
            continue;
        }
        results.push_back(std::move(*result));
        names << shownName;
    }
    if (results.empty()) {
        errors << "lacunex: " << text(QT_TRANSLATE_NOOP("CommandLine", "aucun résultat lu"))
               << '\n';
        return ExitUnreadable;
    }
    // With files a, b (unreadable) and c (another lesson), results holds two entries, the index is
    // 1 and names[1] is c, whereas files[1] would be b.
    if (const auto foreign = posfile::firstForeignResult(results)) {
        const auto index = static_cast<qsizetype>(*foreign);
        errors << "lacunex: "
               << text(QT_TRANSLATE_NOOP("CommandLine",
                                         "%1 est le résultat d'une autre leçon que %2 (« %3 » et "
                                         "« %4 ») : une classe se compte sur une seule leçon"))
                      .arg(names[index], names.constFirst(),
                           QString::fromStdString(results[*foreign].lesson),
                           QString::fromStdString(results.front().lesson))
               << '\n';
        return ExitUnreadable;
    }
    // The count goes to `errors`, e.g. "3 sur 4" when one file was skipped, so standard output
    // carries only the table.
    errors << "lacunex: "
           << text(QT_TRANSLATE_NOOP("CommandLine", "résultats comptés : %1 sur %2"))
                  .arg(results.size())
                  .arg(files.size())
           << '\n';
    std::string table = posfile::formatClassRows(posfile::classRows(results));
    if (summary)
        table += '\n' + posfile::formatClassSummary(results);
    // The flush is checked too, since a failure of a buffered write may only show there.
    if (std::fwrite(table.data(), 1, table.size(), stdout) == table.size() &&
        std::fflush(stdout) == 0)
        return ExitFound;
    errors << "lacunex: "
           << text(QT_TRANSLATE_NOOP("CommandLine", "écriture impossible sur la sortie standard"))
           << '\n';
    return ExitUnreadable;
}

} // namespace lacunex
