// Sharing the picture area as shown: the clipboard, PNG and SVG files.
#include "mainwindow.h"

#include "pictureview.h"
#include "positionsfile.h"

#include <QBuffer>
#include <QByteArray>
#include <QClipboard>
#include <QDateTime>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QSvgGenerator>

#include <cstddef>
#include <string>
#include <string_view>

namespace lacunex {

namespace {

// SVG lengths in millimetres that a browser shows at the picture area's logical size.
constexpr int SvgDotsPerInch = 96;

const QString PngSuffix = QStringLiteral("png");
const QString SvgSuffix = QStringLiteral("svg");

// The proposed export name, from the local date and time: "lacunex-2024-03-05-14h07.png".
QString proposedExportName()
{
    return QStringLiteral("lacunex-") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH'h'mm.")) + PngSuffix;
}

// The chosen name, with ".png" added unless it already ends in ".png" or ".svg".
QString exportFileName(const QString &chosen)
{
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffix == PngSuffix || suffix == SvgSuffix)
        return chosen;
    return chosen + QLatin1Char('.') + PngSuffix;
}

// The picture area as a PNG file's bytes; false with the reason in `error`.
bool pngBytes(const QImage &image, QByteArray &bytes, std::string &error)
{
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "PNG");
    if (writer.write(image))
        return true;
    error = writer.errorString().toStdString();
    return false;
}

// The picture area in shapes and texts as an SVG file's bytes.
QByteArray svgBytes(PictureView &view, const QString &title)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(view.size());
    svg.setViewBox(view.rect());
    svg.setResolution(SvgDotsPerInch);
    svg.setTitle(title);
    {
        QPainter painter(&svg);
        view.paintShownShapes(painter);
    }
    return bytes;
}

} // namespace

void MainWindow::copyPicture()
{
    QGuiApplication::clipboard()->setImage(
        pictureView_->shownImage(pictureView_->devicePixelRatio()));
}

void MainWindow::exportPicture()
{
    const FileDialogSettings settings{FileDialogSettings::Kind::Save,
                                      QStringLiteral("Exporter l'image"), QString(),
                                      proposedExportName(), QString()};
    const std::optional<QString> chosen = chooseFile(settings);
    if (!chosen)
        return;
    const QString fileName = exportFileName(*chosen);
    // The whole file is made first: a failure to write it leaves an existing file as it was.
    QByteArray bytes;
    std::string error;
    bool made = true;
    if (QFileInfo(fileName).suffix().toLower() == SvgSuffix)
        bytes = svgBytes(*pictureView_, windowTitle());
    else
        made = pngBytes(pictureView_->shownImage(pictureView_->devicePixelRatio()), bytes, error);
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    if (!made || !posfile::writeFileSafely(fileName.toStdString(), content, error))
        showFileError(fileName, error);
}

} // namespace lacunex
