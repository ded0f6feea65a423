// Saving a search's positions and result, and loading point sets, from the window.
#include "mainwindow.h"

#include "filereading.h"
#include "filewriting.h"
#include "positionsfile.h"
#include "positionsfilereader.h"
#include "qtservices.h"
#include "systemfile.h"

#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMessageBox>
#include <QMimeData>
#include <QSettings>
#include <QUrl>

#include <ctime>

namespace lacunex {

namespace {

// Why an opened file changes nothing.
constexpr const char *NoPositionText = "Aucune position lue dans ce fichier.";
constexpr const char *RenumberedText =
    "Des numéros de positions se répètent ou dépassent 255 : les positions sont numérotées "
    "de nouveau dans l'ordre du fichier.";
constexpr const char *UnrepresentableNameText =
    "Ce nom de fichier ne peut pas s'écrire dans le codage du système.";

// Where the settings keep the folder of the last file chosen in a dialog.
const QString LastFolderKey = QStringLiteral("dialogs/lastFolder");

const FileDialogSettings OpenDialog{FileDialogSettings::Kind::Open,
                                    QStringLiteral("Ouvrir un fichier de positions"),
                                    QStringLiteral(".csv"), QString(), QString()};

// The single local file a drop carries, or an empty text.
QString droppedFile(const QMimeData *data)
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

std::optional<QString> MainWindow::chooseFile(const FileDialogSettings &settings)
{
    // A dialog's own event loop still delivers clicks and accelerators to this window:
    // while one is open, the file actions open no second one.
    if (fileDialogOpen_)
        return std::nullopt;
    // Every file dialog starts in the folder the last one chose, also after a restart.
    FileDialogSettings shown = settings;
    QSettings stored;
    shown.folder = stored.value(LastFolderKey).toString();
    fileDialogOpen_ = true;
    const std::optional<QString> chosen = services_->chooseFile(shown, this);
    fileDialogOpen_ = false;
    if (!chosen || chosen->isEmpty())
        return std::nullopt;
    stored.setValue(LastFolderKey, QFileInfo(*chosen).absolutePath());
    return chosen;
}

bool MainWindow::saveResult()
{
    // During a demonstration "Sauvegarder" saves nothing.
    if (session_.demonstrationRunning())
        return false;
    return saveAnswer();
}

bool MainWindow::saveAnswer()
{
    // What is saved is always the answer for the set on screen: without one (after an
    // edit, a new set, an interrupted demonstration), the fast search runs first, as
    // "Chercher" does.
    if (session_.mode() != Mode::Result || !session_.bestIsAnswer())
        session_.search(false);
    const FileDialogSettings settings{FileDialogSettings::Kind::Save,
                                      QStringLiteral("Enregistrer position et résultat"), QString(),
                                      proposedSaveName(), QString()};
    const std::optional<QString> chosen = chooseFile(settings);
    if (!chosen)
        return false;
    const std::string content = posfile::formatPositions(session_.points(), session_.best());
    const std::optional<std::string> systemName = posfile::systemFileName(*chosen);
    if (!systemName) {
        showFileError(*chosen, UnrepresentableNameText);
        return false;
    }
    std::string error;
    if (!writeFileFromWindow(*systemName, *chosen, content, this, error)) {
        showFileError(*chosen, error);
        return false;
    }
    undoStack_.setClean();
    return true;
}

void MainWindow::openChosenFile()
{
    if (fileDialogOpen_ || !askToSaveBeforeReplacing())
        return;
    const std::optional<QString> chosen = chooseFile(OpenDialog);
    if (!chosen)
        return;
    loadFile(withDefaultSuffix(*chosen, OpenDialog.defaultSuffix));
}

void MainWindow::openFile(const QString &fileName)
{
    if (!fileDialogOpen_ && askToSaveBeforeReplacing())
        loadFile(fileName);
}

void MainWindow::loadFile(const QString &fileName)
{
    // One file at a time: while one is read, its progress dialog is up.
    if (fileDialogOpen_)
        return;
    const std::optional<std::string> systemName = posfile::systemFileName(fileName);
    if (!systemName) {
        showFileError(fileName, UnrepresentableNameText);
        return;
    }
    posfile::PositionsFileReader reader;
    std::string error;
    if (!reader.open(*systemName, error)) {
        showFileError(fileName, error);
        return;
    }
    fileDialogOpen_ = true;
    const ReadingOutcome outcome = readWithProgress(reader, fileName, this, error);
    fileDialogOpen_ = false;
    // A failed or cancelled reading, or a file without positions, changes nothing.
    if (outcome == ReadingOutcome::Cancelled)
        return;
    if (outcome == ReadingOutcome::Failed) {
        showFileError(fileName, error);
        return;
    }
    const auto positions = reader.result().accepted();
    if (!replaceSet(QStringLiteral("Ouvrir un fichier"), [&] { return session_.load(positions); }))
        showFileError(fileName, NoPositionText);
    else if (reader.result().renumbered)
        QMessageBox::information(this, QStringLiteral("Lacunex"),
                                 QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n") +
                                     QString::fromUtf8(RenumberedText));
}

void MainWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (!fileDialogOpen_ && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent *event)
{
    const QString file = droppedFile(event->mimeData());
    if (file.isEmpty() || fileDialogOpen_)
        return;
    event->acceptProposedAction();
    services_->runOutsidePause([this, file] { openFile(file); });
}

} // namespace lacunex
