// Saving a search's positions and result, and loading point sets, from the window.
#include "positionsfiles.h"

#include "filechooser.h"
#include "filemessages.h"
#include "filereading.h"
#include "filewriting.h"
#include "lessonerrortext.h"
#include "positionsfile.h"
#include "positionsfilereader.h"
#include "readingnotes.h"
#include "session.h"
#include "systemfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QUrl>

#include <ctime>
#include <utility>

namespace lacunex {

namespace {

// Why an opened file changes nothing.
constexpr const char *NoPositionText =
    QT_TRANSLATE_NOOP("FileError", "Aucune position lue dans ce fichier.");
// The title of the messages about files.
const QString MessageTitle = QStringLiteral("Lacunex");
// The context of this file's texts in the translations.
constexpr const char *Context = "PositionsFiles";
// Why an opened saved file's numbers are not kept.
constexpr const char *RenumberedText = QT_TRANSLATE_NOOP(
    "PositionsFiles",
    "Des numéros de positions se répètent ou dépassent 255 : les positions sont numérotées "
    "de nouveau dans l'ordre du fichier.");

// The open dialog's settings, made when asked so that its title is in the language installed.
FileDialogSettings openDialog()
{
    return {FileDialogSettings::Kind::Open,
            QCoreApplication::translate("PositionsFiles", "Ouvrir un fichier de positions"),
            QStringLiteral(".csv"), QString(), QString()};
}

// The single local file a drop carries, or an empty text.
QString singleLocalFile(const QMimeData *data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

// The proposed save name, from the local date and time: "2024-03-05-14h07.csv".
QString proposedSaveName()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    return QString::fromStdString(posfile::proposedFileName(local));
}

} // namespace

PositionsFiles::PositionsFiles(Session &session, FileChooser &chooser, SetReplacer replaceSet,
                               std::function<bool()> mayReplace, std::function<void()> saved,
                               QWidget *window)
    : session_(session), chooser_(chooser), replaceSet_(std::move(replaceSet)),
      mayReplace_(std::move(mayReplace)), saved_(std::move(saved)), window_(window)
{
}

void PositionsFiles::showError(const QString &fileName, const std::string &error) const
{
    showFileError(window_, MessageTitle, fileName, error);
}

bool PositionsFiles::save()
{
    // During a demonstration "Sauvegarder" saves nothing.
    if (session_.demonstrationRunning())
        return false;
    return saveAnswer();
}

bool PositionsFiles::saveAnswer()
{
    const FileDialogSettings settings{
        FileDialogSettings::Kind::Save,
        QCoreApplication::translate("PositionsFiles", "Enregistrer position et résultat"),
        QString(), proposedSaveName(), QString()};
    const std::optional<QString> chosen = chooser_.choose(settings);
    // A cancelled dialog changes nothing: a running demonstration goes on.
    if (!chosen)
        return false;
    // What is saved is always the answer for the set on screen: without one (after an
    // edit, a new set, an interrupted demonstration), the fast search runs first, as
    // "Chercher" does.
    if (session_.mode() != Mode::Result || !session_.bestIsAnswer())
        session_.search(false);
    const std::string content = posfile::formatPositions(session_.points(), session_.best());
    const std::optional<std::string> systemName =
        systemNameOrReport(window_, MessageTitle, *chosen);
    if (!systemName)
        return false;
    std::string error;
    if (!writeFileFromWindow(*systemName, *chosen, content, window_, error)) {
        showError(*chosen, error);
        return false;
    }
    saved_();
    return true;
}

void PositionsFiles::openChosen()
{
    if (chooser_.busy() || !mayReplace_())
        return;
    const FileDialogSettings dialog = openDialog();
    const std::optional<QString> chosen = chooser_.choose(dialog);
    if (!chosen)
        return;
    load(withDefaultSuffix(*chosen, dialog.defaultSuffix));
}

void PositionsFiles::open(const QString &fileName)
{
    if (!chooser_.busy() && mayReplace_())
        load(fileName);
}

void PositionsFiles::load(const QString &fileName)
{
    // One file at a time: while one is read, its progress dialog is up.
    if (chooser_.busy())
        return;
    const std::optional<std::string> systemName =
        systemNameOrReport(window_, MessageTitle, fileName);
    if (!systemName)
        return;
    posfile::PositionsFileReader reader;
    std::string error;
    if (!reader.open(*systemName, error)) {
        showError(fileName, error);
        return;
    }
    chooser_.setBusy(true);
    const ReadingOutcome outcome = readWithProgress(reader, fileName, window_, error);
    chooser_.setBusy(false);
    // A failed or cancelled reading, or a file without positions, changes nothing.
    if (outcome == ReadingOutcome::Cancelled)
        return;
    if (outcome == ReadingOutcome::Failed) {
        showError(fileName, error);
        return;
    }
    // A refused lesson names the line at fault and changes nothing.
    if (reader.isLesson() && !reader.lesson()) {
        QMessageBox::critical(window_, MessageTitle,
                              QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n") +
                                  posfile::lessonErrorText(reader.lessonError()));
        return;
    }
    const auto positions = reader.result().accepted();
    // What the reading left out, one sentence a line, capitalised as the messages' own.
    QString notes;
    for (QString note : posfile::readingNotes(reader.result())) {
        note[0] = note[0].toUpper();
        notes += QStringLiteral("\n") + note + QLatin1Char('.');
    }
    if (!replaceSet_(QCoreApplication::translate("PositionsFiles", "Ouvrir un fichier"),
                     [&] { return session_.load(positions); })) {
        showError(fileName,
                  (QCoreApplication::translate(fileio::ErrorContext, NoPositionText) + notes)
                      .toStdString());
        return;
    }
    if (lessonOpened_)
        lessonOpened_(reader.lesson());
    if (reader.result().renumbered || !notes.isEmpty()) {
        QString text = reader.result().renumbered
                           ? QCoreApplication::translate(Context, RenumberedText) + notes
                           : notes.mid(1);
        QMessageBox::information(window_, MessageTitle,
                                 QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n") +
                                     text);
    }
}

bool PositionsFiles::acceptsDrop(const QMimeData *data) const
{
    return !droppedFile(data).isEmpty();
}

QString PositionsFiles::droppedFile(const QMimeData *data) const
{
    if (chooser_.busy())
        return {};
    return singleLocalFile(data);
}

} // namespace lacunex
