/*
 * Turns the counters a positions reading left in a ReadResult into sentences in the user's
 * language, one per kind of leftover, always in the same order: where a saved layout was left,
 * positions beyond the limit, the line that stopped the reading, then skipped lines. Each sentence
 * is looked up under Context, so the context string given to every QT_TRANSLATE_NOOP here must
 * match it for a translation to be found.
 */
#include "readingnotes.h"

#include <QCoreApplication>

namespace lacunex::posfile {

namespace {

// The context of this file's texts in the translations.
constexpr const char *Context = "ReadingNotes";

// Looks the French source sentence up in the installed translations under Context; without a
// translation the source text comes back unchanged.
QString text(const char *sourceText)
{
    return QCoreApplication::translate(Context, sourceText);
}

} // namespace

QStringList readingNotes(const ReadResult &read)
{
    QStringList notes;
    // Each note is added only when its counter is above zero, so a reading that left nothing out
    // gives an empty list.
    if (read.savedLayoutLeftAt > 0)
        notes << text(QT_TRANSLATE_NOOP("ReadingNotes",
                                        "la ligne %1 sort du format d'un fichier sauvegardé "
                                        "(Num;X;Y) : le fichier est lu comme des lignes X;Y"))
                     .arg(read.savedLayoutLeftAt);
    // QString::arg replaces every %1, so count fills both places: with count 256 and 3 left out
    // this reads "positions lues : 256 ; au-delà, laissées de côté : 3 (256 au plus)".
    if (read.leftOutBeyondLimit > 0)
        notes << text(QT_TRANSLATE_NOOP("ReadingNotes",
                                        "positions lues : %1 ; au-delà, laissées de côté : %2 "
                                        "(%1 au plus)"))
                     .arg(read.count)
                     .arg(read.leftOutBeyondLimit);
    // The sentence is picked by whether the stopping line was empty; both take the line number as
    // %1 and the count as %2.
    if (read.stopLine > 0)
        notes << (read.stopLineEmpty
                      ? text(QT_TRANSLATE_NOOP("ReadingNotes",
                                               "lecture arrêtée à la ligne %1 (ligne vide) ; "
                                               "positions lues : %2"))
                      : text(QT_TRANSLATE_NOOP("ReadingNotes",
                                               "lecture arrêtée à la ligne %1 (pas de « ; ») ; "
                                               "positions lues : %2")))
                     .arg(read.stopLine)
                     .arg(read.count);
    if (read.skippedLines > 0)
        notes << text(QT_TRANSLATE_NOOP("ReadingNotes",
                                        "lignes sautées (pas une position dans l'image) : %1"))
                     .arg(read.skippedLines);
    return notes;
}

} // namespace lacunex::posfile
