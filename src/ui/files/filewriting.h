#pragma once

#include <QString>

#include <functional>
#include <string>
#include <string_view>

class QWidget;

namespace lacunex {

// A wait for a named pipe or device that takes no more bytes, as the window does it: the
// window's events are handled meanwhile (its input waits), and once the file has made the
// write wait half a second a modal dialog naming it offers "Annuler", which stops
// the write. The dialog goes when the returned function object goes. Given to
// fileio::writeFileSafely as its wait for room.
std::function<bool()> waitShowingProgress(const QString &fileName, QWidget *parent);

// Replaces (or creates) the named file with the content as fileio::writeFileSafely does,
// never freezing the window while a named pipe or device makes it wait (see
// waitShowingProgress). `path` is the file's name in the system's bytes.
bool writeFileFromWindow(const std::string &path, const QString &fileName, std::string_view content,
                         QWidget *parent, std::string &error);

} // namespace lacunex
