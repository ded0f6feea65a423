#include "filereading.h"

#include "positionsfilereader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>

#include <memory>

namespace lacunex {

namespace {

// Reading that takes longer than this shows the progress dialog.
constexpr qint64 ShowProgressAfterMs = 500;
// Pending events are handled at least this often while reading.
constexpr qint64 EventRoundMs = 20;
// Bytes read between two looks at the clock: a few milliseconds of reading.
constexpr std::size_t PieceBytes = std::size_t{1} << 20;
// Steps of the progress bar.
constexpr int ProgressSteps = 1000;

std::unique_ptr<QProgressDialog> makeProgressDialog(const QString &fileName, QWidget *parent)
{
    auto dialog = std::make_unique<QProgressDialog>(
        QCoreApplication::translate("FileReading", "Lecture de %1…")
            .arg(QDir::toNativeSeparators(fileName)),
        QCoreApplication::translate("FileReading", "Annuler"), 0, ProgressSteps, parent);
    dialog->setWindowTitle(QCoreApplication::translate("FileReading", "Ouvrir"));
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->show();
    return dialog;
}

// How far the reading got, in progress steps; 0 when the size is unknown.
int progressOf(const posfile::PositionsFileReader &reader)
{
    if (reader.size() <= 0)
        return 0;
    const qint64 done = std::min<qint64>(reader.bytesRead(), reader.size());
    return static_cast<int>(done * ProgressSteps / reader.size());
}

} // namespace

ReadingOutcome readWithProgress(posfile::PositionsFileReader &reader, const QString &fileName,
                                QWidget *parent, std::string &error)
{
    QElapsedTimer clock;
    clock.start();
    qint64 lastRound = 0;
    std::unique_ptr<QProgressDialog> dialog;
    while (!reader.done()) {
        if (!reader.readSome(PieceBytes, error))
            return ReadingOutcome::Failed;
        if (clock.elapsed() - lastRound < EventRoundMs)
            continue;
        lastRound = clock.elapsed();
        if (!dialog && lastRound >= ShowProgressAfterMs)
            dialog = makeProgressDialog(fileName, parent);
        if (!dialog) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            continue;
        }
        // The dialog, window-modal, keeps the user's input away from the window.
        dialog->setValue(progressOf(reader));
        QCoreApplication::processEvents();
        if (dialog->wasCanceled())
            return ReadingOutcome::Cancelled;
    }
    return ReadingOutcome::Read;
}

} // namespace lacunex
