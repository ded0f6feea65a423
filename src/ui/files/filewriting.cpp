#include "filewriting.h"

#include "systemfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressDialog>

#include <memory>

namespace lacunex {

namespace {

// A write kept waiting longer than this shows the dialog.
constexpr qint64 ShowWaitAfterMs = 500;

// What one waiting write keeps between two rounds of waiting.
struct WaitState {
    QString fileName;
    QWidget *parent = nullptr;
    QElapsedTimer clock;
    std::unique_ptr<QProgressDialog> dialog;
};

std::unique_ptr<QProgressDialog> makeWaitDialog(const QString &fileName, QWidget *parent)
{
    auto dialog = std::make_unique<QProgressDialog>(
        QStringLiteral("Écriture dans %1…\nLe programme qui lit ce fichier ne prend pas "
                       "encore la suite.")
            .arg(QDir::toNativeSeparators(fileName)),
        QStringLiteral("Annuler"), 0, 0, parent);
    dialog->setObjectName(QStringLiteral("writeWaitDialog"));
    dialog->setWindowTitle(QStringLiteral("Lacunex"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setMinimumDuration(0);
    dialog->show();
    return dialog;
}

// One round of waiting: events handled, the dialog shown once it is due; false once the
// user cancelled.
bool waitOneRound(WaitState &state)
{
    if (!state.clock.isValid())
        state.clock.start();
    if (!state.dialog && state.clock.elapsed() >= ShowWaitAfterMs)
        state.dialog = makeWaitDialog(state.fileName, state.parent);
    if (!state.dialog) {
        // Until the dialog shows, the user's input waits, so no other command runs.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return true;
    }
    // The dialog, application-modal, keeps the user's input away from every window.
    QCoreApplication::processEvents();
    return !state.dialog->wasCanceled();
}

} // namespace

std::function<bool()> waitShowingProgress(const QString &fileName, QWidget *parent)
{
    auto state = std::make_shared<WaitState>();
    state->fileName = fileName;
    state->parent = parent;
    return [state] { return waitOneRound(*state); };
}

bool writeFileFromWindow(const std::string &path, const QString &fileName, std::string_view content,
                         QWidget *parent, std::string &error)
{
    return fileio::writeFileSafely(path, content, error, waitShowingProgress(fileName, parent));
}

} // namespace lacunex
