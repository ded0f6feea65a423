// Saving a search's positions and result, and loading point sets, from the window.
#include "mainform.h"

#include "positionsfile.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QSpinBox>
#include <QUrl>

#include <ctime>

namespace {

// The single local file a drop carries, or an empty text.
QString DroppedFile(const QMimeData *data)
{
    if (data == nullptr || !data->hasUrls())
        return {};
    const QList<QUrl> urls = data->urls();
    if (urls.size() != 1 || !urls.constFirst().isLocalFile())
        return {};
    return urls.constFirst().toLocalFile();
}

} // namespace

void TMainForm::btnSaveClick()
{
    if (Mode != mdResult)
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
#ifdef _WIN32
    localtime_s(&local, &now);
#else
    localtime_r(&now, &local);
#endif
    dlgSave.FileName = QString::fromStdString(posfile::ProposedFileName(local));
    if (!dlgSave.Execute(this))
        return;
    const std::string content =
        posfile::FormatPositions(Positions, PosNb, BestX, BestY, BestW, BestH);
    std::string error;
    if (!posfile::WriteFileSafely(dlgSave.FileName.toStdString(), content, error))
        ShowError(dlgSave.FileName, error);
}

void TMainForm::btnLoadClick()
{
    if (!dlgOpen.Execute(this))
        return;
    LoadPositionsFrom(dlgOpen.FileName);
}

void TMainForm::LoadPositionsFrom(const QString &fileName)
{
    posfile::TReadResult read;
    std::string error;
    if (!posfile::ReadPositionsFile(fileName.toStdString(), read, error)) {
        ShowError(fileName, error);
        return;
    }
    if (read.Count == 0)
        return;
    PosNb = read.Count;
    // Showing the count can raise the field's change handler, which makes a random set
    // of that size and stops a running demonstration; the loaded set replaces it below.
    sePosNb->setEnabled(false);
    if (sePosNb->value() != read.Count)
        sePosNb->setValue(read.Count);
    sePosNb->setEnabled(true);
    PosNb = read.Count;
    for (std::int32_t i = 0; i < read.Count; ++i)
        Positions[i] = read.Buffer[static_cast<std::size_t>(i)];
    NewPositions(0);
}

void TMainForm::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TMainForm::dropEvent(QDropEvent *event)
{
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty())
        return;
    event->acceptProposedAction();
    LoadPositionsFrom(file);
}
