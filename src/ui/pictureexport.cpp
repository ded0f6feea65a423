// Sharing the picture with what is drawn on it: the clipboard, PNG and SVG files, and
// the demonstration's recorded steps as an animated GIF.
#include "mainwindow.h"

#include "demoanimation.h"
#include "filewriting.h"
#include "gifanimation.h"
#include "pictureview.h"
#include "positionsfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QStringList>
#include <QSvgGenerator>

#include <cstddef>
#include <string>
#include <string_view>

namespace lacunex {

namespace {

// SVG lengths in millimetres that a browser shows at the picture's logical size.
constexpr int SvgDotsPerInch = 96;
// The progress of an animation's export shows once writing it takes longer than this.
constexpr int ProgressDelayMs = 500;

const QString PngSuffix = QStringLiteral("png");
const QString SvgSuffix = QStringLiteral("svg");
const QString GifSuffix = QStringLiteral("gif");

// The proposed export name, from the local date and time: "lacunex-2024-03-05-14h07.png".
QString proposedExportName(const QString &suffix)
{
    return QStringLiteral("lacunex-") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH'h'mm.")) + suffix;
}

// The chosen name, with "." and the first suffix added unless it already ends in one of
// the suffixes (in any case).
QString exportFileName(const QString &chosen, const QStringList &suffixes)
{
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffixes.contains(suffix))
        return chosen;
    return chosen + QLatin1Char('.') + suffixes.constFirst();
}

// The settings of an export's file dialog, which asks before replacing a file.
FileDialogSettings exportDialog(const QString &title, const QString &suffix)
{
    FileDialogSettings settings{FileDialogSettings::Kind::Save, title, QLatin1Char('.') + suffix,
                                proposedExportName(suffix), QString()};
    settings.confirmOverwrite = true;
    return settings;
}

// The picture as a PNG file's bytes; false with the reason in `error`.
bool pngBytes(const QImage &image, QByteArray &bytes, std::string &error)
{
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "PNG");
    if (writer.write(image))
        return true;
    error = writer.errorString().toStdString();
    return false;
}

// The picture in shapes and texts as an SVG file's bytes, at the picture's size.
QByteArray svgBytes(PictureView &view, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(QSize(PictureWidth, PictureHeight));
    svg.setViewBox(QRect(0, 0, PictureWidth, PictureHeight));
    svg.setResolution(SvgDotsPerInch);
    svg.setTitle(title);
    {
        QPainter painter(&svg);
        view.paintPictureShapes(painter);
    }
    return bytes;
}

} // namespace

void MainWindow::copyPicture()
{
    QGuiApplication::clipboard()->setImage(
        pictureView_->pictureImage(pictureView_->devicePixelRatio()));
}

void MainWindow::exportPicture()
{
    const std::optional<QString> chosen =
        chooseFile(exportDialog(QStringLiteral("Exporter l'image"), PngSuffix));
    if (!chosen)
        return;
    const QString fileName = exportFileName(*chosen, {PngSuffix, SvgSuffix});
    if (!confirmReplacing(*chosen, fileName))
        return;
    // The whole file is made first: a failure to write it leaves an existing file as it was.
    QByteArray bytes;
    std::string error;
    bool made = true;
    if (QFileInfo(fileName).suffix().toLower() == SvgSuffix)
        bytes = svgBytes(*pictureView_, QStringLiteral("Lacunex"));
    else
        made = pngBytes(pictureView_->pictureImage(pictureView_->devicePixelRatio()), bytes, error);
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!made || !writeFileFromWindow(fileName.toStdString(), fileName, content, this, error))
        showFileError(fileName, error);
}

bool MainWindow::confirmReplacing(const QString &chosen, const QString &fileName)
{
    // The dialog asked about the name it gave; one with a suffix added was not asked about.
    if (fileName == chosen || !QFileInfo::exists(fileName))
        return true;
    return QMessageBox::question(this, QStringLiteral("Lacunex"),
                                 QDir::toNativeSeparators(fileName) +
                                     QStringLiteral(" existe déjà.\nVoulez-vous le remplacer ?")) ==
           QMessageBox::Yes;
}

// The frames of the demonstration as its player recorded them: while it runs or is
// paused, and after it ended until the set changes or another one starts.
AnimationFrames MainWindow::recordedDemonstration() const
{
    // A demonstration that did not end on its answer says so in its last frame.
    const auto &history = session_.player().history();
    const bool answered = !session_.demonstrationRunning() && session_.mode() == Mode::Result &&
                          session_.lastSearch().demonstration && session_.bestIsAnswer();
    QString unfinished;
    if (!history.empty() && !answered) {
        const bool restarted =
            !session_.demonstrationRunning() && session_.lastSearch().demonstration &&
            session_.lastSearch().restarted && !session_.lastSearch().interrupted;
        unfinished =
            (restarted ? QStringLiteral("rectangle n° %1 — pas forcément la réponse : ensemble "
                                        "préparé à nouveau")
                       : QStringLiteral("rectangle n° %1 — démonstration interrompue"))
                .arg(history.back().examinedCount);
    }
    // Each frame shows for the pause at the speed in force.
    return demonstrationFrames(pictureView_->picture(), session_.points(), history,
                               session_.player().pauseMilliseconds(false), unfinished);
}

void MainWindow::exportAnimation()
{
    const AnimationFrames frames = recordedDemonstration();
    if (frames.delaysMs.empty()) {
        QMessageBox::information(
            this, QStringLiteral("Lacunex"),
            QStringLiteral("Aucune étape de démonstration à exporter : lancez d'abord une "
                           "démonstration (Ctrl + Chercher)."));
        return;
    }
    const std::optional<QString> chosen =
        chooseFile(exportDialog(QStringLiteral("Exporter l'animation"), GifSuffix));
    if (!chosen)
        return;
    const QString fileName = exportFileName(*chosen, {GifSuffix});
    if (!confirmReplacing(*chosen, fileName))
        return;
    const int count = static_cast<int>(frames.delaysMs.size());
    QProgressDialog progress(QStringLiteral("Écriture de l'animation…"), QStringLiteral("Annuler"),
                             0, count, this);
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(ProgressDelayMs);
    progress.setValue(0);
    std::string error;
    const AnimationOutcome outcome = writeGifAnimation(
        fileName, frames,
        [&progress](int done, int /*total*/) {
            progress.setValue(done);
            return !progress.wasCanceled();
        },
        error, waitShowingProgress(fileName, this));
    progress.reset();
    if (outcome == AnimationOutcome::Failed) {
        showFileError(fileName, error);
    } else if (outcome == AnimationOutcome::Cancelled) {
        QMessageBox::information(this, QStringLiteral("Lacunex"),
                                 QDir::toNativeSeparators(fileName) +
                                     QStringLiteral("\n\nExportation annulée : ce fichier n'a "
                                                    "pas été écrit ni modifié."));
    }
}

} // namespace lacunex
