/*
 * Writes every export of a window the same way. The chosen file name gets its suffix and a
 * confirmation when needed, the caller's function makes the content in memory, and the bytes are
 * then written in one go, with a message over the window for each way this can fail. pngBytes and
 * svgBytes fill byte arrays, ready for such content functions to use.
 */
#include "exporter.h"

#include "files/filemessages.h"
#include "files/filewriting.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QMessageBox>
#include <QPainter>
#include <QSvgGenerator>

#include <cstddef>
#include <string_view>
#include <utility>

namespace lacunex {

namespace {

// SVG lengths in millimetres that a browser shows at the logical size in pixels.
constexpr int SvgDotsPerInch = 96;

} // namespace

Exporter::Exporter(Chooser choose, QWidget *window, QString title)
    : choose_(std::move(choose)), window_(window), title_(std::move(title))
{
}

QString Exporter::datedName(const QString &suffix)
{
    // The minutes are followed by a dot, so the suffix is passed without one: datedName("png").
    return QStringLiteral("lacunex-") +
           QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HH'h'mm.")) + suffix;
}

FileDialogSettings Exporter::dialogSettings(const ExportKind &kind)
{
    // The first suffix, with its dot, becomes the dialog's default suffix, and the last field is
    // left empty.
    FileDialogSettings settings{FileDialogSettings::Kind::Save, kind.title,
                                QLatin1Char('.') + kind.suffixes.constFirst(), kind.proposedName,
                                QString()};
    // The dialog asks before replacing the file it returns.
    settings.confirmOverwrite = true;
    return settings;
}

QString Exporter::fileNameFor(const QString &chosen, const QStringList &suffixes)
{
    // The suffix is lowercased before the lookup. With suffixes {"png"}, "plot.PNG" is kept as it
    // is, "plot" becomes "plot.png" and "plot.jpg" becomes "plot.jpg.png".
    const QString suffix = QFileInfo(chosen).suffix().toLower();
    if (suffixes.contains(suffix))
        return chosen;
    return chosen + QLatin1Char('.') + suffixes.constFirst();
}

bool Exporter::confirmReplacing(const QString &chosen, const QString &fileName) const
{
    // The dialog asked about the name it gave; one with a suffix added was not asked about.
    if (fileName == chosen || !QFileInfo::exists(fileName))
        return true;
    return QMessageBox::question(
               window_, title_,
               QDir::toNativeSeparators(fileName) +
                   QCoreApplication::translate("Exporter",
                                               " existe déjà.\nVoulez-vous le remplacer ?")) ==
           QMessageBox::Yes;
}

bool Exporter::exportFile(const ExportKind &kind, const ExportContent &content) const
{
    // With no chooser set, the export behaves as if the dialog were cancelled.
    const std::optional<QString> chosen = choose_ ? choose_(dialogSettings(kind)) : std::nullopt;
    if (!chosen)
        return false;
    const QString fileName = fileNameFor(*chosen, kind.suffixes);
    if (!confirmReplacing(*chosen, fileName))
        return false;
    // A name that cannot be converted is reported here, which stops the export before any content
    // is made.
    const std::optional<std::string> systemName = systemNameOrReport(window_, title_, fileName);
    if (!systemName)
        return false;
    // The whole file is made first: a failure to write it leaves an existing file as it was.
    QByteArray bytes;
    std::string error;
    // The content function receives the final name, so its suffix can choose the format.
    const ExportOutcome outcome = content(fileName, bytes, error);
    if (outcome == ExportOutcome::Cancelled) {
        QMessageBox::information(
            window_, title_,
            QDir::toNativeSeparators(fileName) +
                QCoreApplication::translate("Exporter", "\n\nExportation annulée : ce fichier n'a "
                                                        "pas été écrit ni modifié."));
        return false;
    }
    // This view points into `bytes`, which stays alive until the write returns.
    const std::string_view data(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    // A pipe or device whose reader makes the write wait never freezes the window.
    if (outcome == ExportOutcome::Failed ||
        !writeFileFromWindow(*systemName, fileName, data, window_, error)) {
        showFileError(window_, title_, fileName, error);
        return false;
    }
    return true;
}

bool pngBytes(const QImage &image, QByteArray &bytes, std::string &error)
{
    QBuffer buffer(&bytes);
    QImageWriter writer(&buffer, "PNG");
    if (writer.write(image))
        return true;
    error = writer.errorString().toStdString();
    return false;
}

QByteArray svgBytes(QSize size, const QString &title, const std::function<void(QPainter &)> &paint)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setViewBox(QRect(QPoint(0, 0), size));
    // At 96 dots per inch, the millimetre size written matches the pixel size, so a browser shows
    // the picture at `size`.
    svg.setResolution(SvgDotsPerInch);
    svg.setTitle(title);
    {
        QPainter painter(&svg);
        paint(painter);
    }
    return bytes;
}

} // namespace lacunex
