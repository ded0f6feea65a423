// Sharing the picture with what is drawn on it: the clipboard, PNG and SVG files, and
// the demonstration's recorded steps as an animated GIF and a PDF handout.
#include "pictureexports.h"

#include "demoanimation.h"
#include "exercise.h"
#include "exercisesheet.h"
#include "handout.h"
#include "picture/pictureview.h"
#include "pointset.h"
#include "session.h"

#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QMessageBox>
#include <QProgressDialog>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lacunex {

namespace {

// The progress of an animation's export shows once writing it takes longer than this.
constexpr int ProgressDelayMs = 500;

const QString PngSuffix = QStringLiteral("png");
const QString SvgSuffix = QStringLiteral("svg");
const QString GifSuffix = QStringLiteral("gif");
const QString PdfSuffix = QStringLiteral("pdf");

// The exports' kinds.
ExportKind pictureKind()
{
    return {QCoreApplication::translate("PictureExports", "Exporter l'image"),
            {PngSuffix, SvgSuffix},
            Exporter::datedName(PngSuffix)};
}

ExportKind animationKind()
{
    return {QCoreApplication::translate("PictureExports", "Exporter l'animation"),
            {GifSuffix},
            Exporter::datedName(GifSuffix)};
}

ExportKind exerciseSheetKind(bool withAnswers)
{
    return {withAnswers
                ? QCoreApplication::translate("PictureExports", "Exporter le corrigé")
                : QCoreApplication::translate("PictureExports", "Exporter la feuille d'exercice"),
            {PdfSuffix},
            Exporter::datedName(PdfSuffix)};
}

ExportKind handoutKind()
{
    return {QCoreApplication::translate("PictureExports", "Exporter le polycopié"),
            {PdfSuffix},
            Exporter::datedName(PdfSuffix)};
}

// The title of an export's dialog, saying so when the demonstration is recorded afresh.
ExportKind withAfreshNote(ExportKind kind, bool afresh)
{
    if (afresh)
        kind.title = QCoreApplication::translate(
                         "PictureExports",
                         "%1 — démonstration enregistrée à nouveau sur l'ensemble à l'écran")
                         .arg(kind.title);
    return kind;
}

} // namespace

PictureExports::Recording PictureExports::recording() const
{
    Recording r;
    r.frames = session_.player().history();
    r.decisions = session_.player().decisions();
    if (!r.frames.empty() || session_.demonstrationRunning() || !recordAfresh_ || !recordAfresh_())
        return r;
    // An exercise dropped an earlier demonstration's steps: the set on screen is
    // demonstrated afresh, without showing it.
    RecordedDemonstration fresh = recordDemonstration(session_.points(), session_.minHeight());
    r.frames = std::move(fresh.frames);
    r.decisions = std::move(fresh.decisions);
    r.totals = fresh.totals;
    r.afresh = true;
    return r;
}

PictureExports::PictureExports(const Session &session, PictureView &view, Exporter::Chooser choose,
                               ExportOptionsAskers askOptions, QWidget *window)
    : session_(session), view_(view), window_(window), askOptions_(std::move(askOptions)),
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

QString PictureExports::unfinishedCaption() const
{
    // A demonstration that did not end on its answer says so; one recorded afresh ends on it.
    const auto &history = session_.player().history();
    const bool answered = !session_.demonstrationRunning() && session_.mode() == Mode::Result &&
                          session_.lastSearch().demonstration && session_.bestIsAnswer();
    if (history.empty() || answered)
        return QString();
    const bool restarted = !session_.demonstrationRunning() &&
                           session_.lastSearch().demonstration && session_.lastSearch().restarted &&
                           !session_.lastSearch().interrupted;
    return (restarted ? QCoreApplication::translate("PictureExports",
                                                    "rectangle n° %1 — pas forcément la réponse : "
                                                    "ensemble préparé à nouveau")
                      : QCoreApplication::translate("PictureExports",
                                                    "rectangle n° %1 — démonstration interrompue"))
        .arg(history.back().examinedCount);
}

// The frames of the demonstration as its player recorded them: while it runs or is
// paused, and after it ended until the set changes or another one starts.
AnimationFrames PictureExports::recordedDemonstration(const Recording &recording,
                                                      const AnimationOptions &options) const
{
    // Each frame shows for the chosen time, or the pause at the speed in force.
    const int delayMs =
        options.frameMs > 0 ? options.frameMs : session_.player().pauseMilliseconds(false);
    return demonstrationFrames(session_.points(), recording.frames, delayMs,
                               options.light ? PictureStyle::Light : PictureStyle::Screen,
                               recording.afresh ? QString() : unfinishedCaption(),
                               options.decisions ? &recording.decisions : nullptr);
}

bool PictureExports::demonstrationRecorded(const Recording &recording) const
{
    if (!recording.frames.empty())
        return true;
    QMessageBox::information(
        window_, QStringLiteral("Lacunex"),
        QCoreApplication::translate("PictureExports",
                                    "Aucune étape de démonstration à exporter : lancez d'abord une "
                                    "démonstration (Ctrl + Chercher)."));
    return false;
}

void PictureExports::exportAnimation()
{
    const Recording recording = this->recording();
    if (!demonstrationRecorded(recording))
        return;
    const std::optional<AnimationOptions> options =
        askOptions_.animation ? askOptions_.animation(storedAnimationOptions(),
                                                      session_.player().pauseMilliseconds(false))
                              : storedAnimationOptions();
    if (!options)
        return;
    storeAnimationOptions(*options);
    const AnimationFrames frames = recordedDemonstration(recording, *options);
    exporter_.exportFile(
        withAfreshNote(animationKind(), recording.afresh),
        [&](const QString & /*fileName*/, QByteArray &bytes, std::string &error) {
            const int count = static_cast<int>(frames.delaysMs.size());
            QProgressDialog progress(
                QCoreApplication::translate("PictureExports", "Écriture de l'animation…"),
                QCoreApplication::translate("PictureExports", "Annuler"), 0, count, window_);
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

void PictureExports::exportHandout()
{
    // Copies: the file dialog's events may run commands that change the session.
    const Recording recording = this->recording();
    if (!demonstrationRecorded(recording))
        return;
    const std::optional<HandoutOptions> options =
        askOptions_.handout ? askOptions_.handout(storedHandoutOptions()) : storedHandoutOptions();
    if (!options)
        return;
    storeHandoutOptions(*options);
    const std::vector<DemoFrame> &history = recording.frames;
    const PointSet points = session_.points();
    const std::int32_t minHeight = session_.minHeight();
    const QString unfinished = recording.afresh ? QString() : unfinishedCaption();
    // The answer, or the best rectangle of the recorded steps when they did not end on it;
    // a demonstration recorded afresh ends on the answer.
    const BestRect best = recording.afresh       ? history.back().best
                          : unfinished.isEmpty() ? session_.best()
                                                 : history.back().best;
    // The totals of a demonstration that ended; none while it still runs.
    const bool ended = !session_.demonstrationRunning() && session_.lastSearch().demonstration;
    const std::optional<DemoTotals> totals = recording.afresh ? recording.totals
                                             : ended
                                                 ? std::optional<DemoTotals>(session_.lastSearch())
                                                 : std::nullopt;
    exporter_.exportFile(withAfreshNote(handoutKind(), recording.afresh),
                         [&](const QString & /*fileName*/, QByteArray &bytes, std::string &error) {
                             return handoutPdf(points, minHeight, history, best, unfinished, totals,
                                               bytes, error, &recording.decisions,
                                               options->decisions)
                                        ? ExportOutcome::Made
                                        : ExportOutcome::Failed;
                         });
}

void PictureExports::exportExerciseSheet(bool withAnswers)
{
    // Copies: the file dialog's events may run commands that change the session.
    const PointSet points = session_.points();
    const std::int32_t minHeight = session_.minHeight();
    exporter_.exportFile(exerciseSheetKind(withAnswers),
                         [&](const QString & /*fileName*/, QByteArray &bytes, std::string &error) {
                             return exerciseSheetPdf(points, minHeight, withAnswers, bytes, error)
                                        ? ExportOutcome::Made
                                        : ExportOutcome::Failed;
                         });
}

} // namespace lacunex
