/*
 * Reports file errors in a critical message box, and converts a file name to the system's bytes,
 * reporting the failure when that is impossible. The error text is a translation key, looked up in
 * fileio::ErrorContext when shown.
 */
#include "filemessages.h"

#include "systemfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>

namespace lacunex {

namespace {

// Only marked for translation here; it is translated when showFileError displays it.
constexpr const char *UnrepresentableNameText = QT_TRANSLATE_NOOP(
    "FileError", "Ce nom de fichier ne peut pas s'écrire dans le codage du système.");

} // namespace

void showFileError(QWidget *parent, const QString &title, const QString &fileName,
                   const std::string &error)
{
    QMessageBox::critical(parent, title,
                          QDir::toNativeSeparators(fileName) + QStringLiteral("\n\n") +
                              QCoreApplication::translate(fileio::ErrorContext, error.c_str()));
}

std::optional<std::string> systemNameOrReport(QWidget *parent, const QString &title,
                                              const QString &fileName)
{
    std::optional<std::string> name = fileio::systemFileName(fileName);
    // The message is already shown when nullopt returns, so callers just stop.
    if (!name)
        showFileError(parent, title, fileName, UnrepresentableNameText);
    return name;
}

} // namespace lacunex
