#pragma once

// Exports: the clipboard, PNG, SVG, GIF and the lab's CSV and plot, through one exporter.

#include "files/filedialog.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <string>

class QImage;
class QPainter;
class QWidget;

namespace lacunex {

// One kind of export: its file dialog's title, the suffixes its files may have (the first
// one is proposed and added to a name that has none of them), and the proposed name.
struct ExportKind {
    QString title;
    QStringList suffixes;
    QString proposedName;
};

// How making an export's content ended.
enum class ExportOutcome { Made, Cancelled, Failed };

// Makes the content of an export for the file it goes to (whose suffix may choose the
// format): the bytes, or the reason of a failure in `error`.
using ExportContent =
    std::function<ExportOutcome(const QString &fileName, QByteArray &bytes, std::string &error)>;

// Writes every export of a window the same way: the same file dialog, the question before
// replacing an existing file the dialog did not ask about, the chosen name converted to
// the system's encoding (refused when it cannot be), the whole content made before the
// file is safely replaced with it, and the same messages; a pipe or device whose reader is slow is
// waited for with the window alive.
class Exporter {
public:
    // Shows a file dialog; nothing when cancelled.
    using Chooser = std::function<std::optional<QString>(const FileDialogSettings &)>;

    // Messages show over `window` with `title`.
    Exporter(Chooser choose, QWidget *window, QString title);

    // Asks for a file and writes the export there; true once written.
    bool exportFile(const ExportKind &kind, const ExportContent &content) const;

    // A name from the local date and time: "lacunex-2024-03-05-14h07.png".
    static QString datedName(const QString &suffix);
    // The file dialog an export shows.
    static FileDialogSettings dialogSettings(const ExportKind &kind);
    // The chosen name, with "." and the first suffix added unless it already ends in one of
    // the suffixes (in any case).
    static QString fileNameFor(const QString &chosen, const QStringList &suffixes);

private:
    // Asks before replacing `fileName` when the dialog's choice was another name; true to
    // go on.
    bool confirmReplacing(const QString &chosen, const QString &fileName) const;

    Chooser choose_;
    QWidget *window_;
    QString title_;
};

// An image as a PNG file's bytes; false with the reason in `error`.
bool pngBytes(const QImage &image, QByteArray &bytes, std::string &error);

// Shapes and texts as an SVG file's bytes: `paint` draws them over `size`, which a browser
// shows at that size in pixels.
QByteArray svgBytes(QSize size, const QString &title, const std::function<void(QPainter &)> &paint);

} // namespace lacunex
