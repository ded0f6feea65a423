// Sharing the picture with what is drawn on it: the clipboard, PNG and SVG files, and
// the demonstration's recorded steps as an animated GIF.
#include "pictureexports.h"

#include "demoanimation.h"
#include "pictureview.h"
#include "session.h"

#include <QByteArray>
#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QProgressDialog>

#include <string>
#include <utility>

namespace lacunex {

namespace {

// The progress of an animation's export shows once writing it takes longer than this.
constexpr int ProgressDelayMs = 500;

const QString PngSuffix = QStringLiteral("png");
const QString SvgSuffix = QStringLiteral("svg");
const QString GifSuffix = QStringLiteral("gif");

// The exports' kinds.
ExportKind pictureKind()
{
    return {
        QStringLiteral("Exporter l'image"), {PngSuffix, SvgSuffix}, Exporter::datedName(PngSuffix)};
}

ExportKind animationKind()
{
    return {QStringLiteral("Exporter l'animation"), {GifSuffix}, Exporter::datedName(GifSuffix)};
}

} // namespace

PictureExports::PictureExports(const Session &session, PictureView &view, Exporter::Chooser choose,
                               QWidget *window)
    : session_(session), view_(view), window_(window),
      exporter_(std::move(choose), window, QStringLiteral("Lacunex"))
{
}

void PictureExports::copy()
{
    QGuiApplication::clipboard()->setImage(view_.pictureImage(view_.devicePixelRatio()));
}

void PictureExports::exportPicture()
{
    exporter_.exportFile(
        pictureKind(), [this](const QString &fileName, QByteArray &bytes, std::string &error) {
            if (QFileInfo(fileName).suffix().toLower() == SvgSuffix) {
                bytes = svgBytes(QSize(PictureWidth, PictureHeight), QStringLiteral("Lacunex"),
                                 [this](QPainter &painter) { view_.paintPictureShapes(painter); });
                return ExportOutcome::Made;
            }
            return pngBytes(view_.pictureImage(view_.devicePixelRatio()), bytes, error)
                       ? ExportOutcome::Made
                       : ExportOutcome::Failed;
        });
}

// The frames of the demonstration as its player recorded them: while it runs or is
// paused, and after it ended until the set changes or another one starts.
AnimationFrames PictureExports::recordedDemonstration() const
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
    return demonstrationFrames(view_.picture(), session_.points(), history,
                               session_.player().pauseMilliseconds(false), unfinished);
}

void PictureExports::exportAnimation()
{
    const AnimationFrames frames = recordedDemonstration();
    if (frames.delaysMs.empty()) {
        QMessageBox::information(
            window_, QStringLiteral("Lacunex"),
            QStringLiteral("Aucune étape de démonstration à exporter : lancez d'abord une "
                           "démonstration (Ctrl + Chercher)."));
        return;
    }
    exporter_.exportFile(animationKind(),
                         [&](const QString & /*fileName*/, QByteArray &bytes, std::string &error) {
                             const int count = static_cast<int>(frames.delaysMs.size());
                             QProgressDialog progress(QStringLiteral("Écriture de l'animation…"),
                                                      QStringLiteral("Annuler"), 0, count, window_);
                             progress.setWindowModality(Qt::WindowModal);
                             progress.setMinimumDuration(ProgressDelayMs);
                             progress.setValue(0);
                             const AnimationOutcome outcome = encodeGifAnimation(
                                 frames,
                                 [&progress](int done, int /*total*/) {
                                     progress.setValue(done);
                                     return !progress.wasCanceled();
                                 },
                                 bytes, error);
                             progress.reset();
                             switch (outcome) {
                             case AnimationOutcome::Written:
                                 return ExportOutcome::Made;
                             case AnimationOutcome::Cancelled:
                                 return ExportOutcome::Cancelled;
                             case AnimationOutcome::Failed:
                                 break;
                             }
                             return ExportOutcome::Failed;
                         });
}

} // namespace lacunex
