#pragma once

#include <QString>

#include <optional>
#include <string>

class QWidget;

namespace lacunex {

// Reports a failed file operation in a message box titled `title`: the file, then the
// system's text for the failure.
void showFileError(QWidget *parent, const QString &title, const QString &fileName,
                   const std::string &error);

// The bytes that name the file on the system; nothing, after saying so, when the name
// cannot be written in the system's encoding.
std::optional<std::string> systemNameOrReport(QWidget *parent, const QString &title,
                                              const QString &fileName);

} // namespace lacunex
