#include "windowparts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QStringList>

#include <utility>

namespace lacunex {

namespace {

// The function the parts library exports, and its name there.
using PartsEntry = const WindowParts *(*)();
constexpr char PartsEntryName[] = "lacunexWindowParts";

// The parts in use: given by useWindowParts() or loaded; null before either.
const WindowParts *&partsInUse()
{
    static const WindowParts *parts = nullptr;
    return parts;
}

// Where the parts library may be: beside the program (as built), then in the library
// folder of the installation the program belongs to.
QStringList libraryPlaces()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    return {programFolder.filePath(QStringLiteral(LACUNEX_PARTS_LIBRARY)),
            QDir::cleanPath(programFolder.filePath(
                QStringLiteral(LACUNEX_PARTS_INSTALL_DIR "/" LACUNEX_PARTS_LIBRARY)))};
}

// Loads the parts library, which stays loaded until the program ends; null and the
// reason in `error` when it cannot be.
const WindowParts *loadParts(QString &error)
{
    const QStringList places = libraryPlaces();
    for (const QString &place : places) {
        if (!QFileInfo::exists(place))
            continue;
        QLibrary library(place);
        // A symbol missing from the program fails the load here, not a later call.
        library.setLoadHints(QLibrary::ResolveAllSymbolsHint);
        const auto entry = reinterpret_cast<PartsEntry>(library.resolve(PartsEntryName));
        if (entry != nullptr)
            return entry();
        error = library.errorString();
        return nullptr;
    }
    error = QCoreApplication::translate("WindowParts", "Fichier introuvable : %1")
                .arg(places.join(QStringLiteral(", ")));
    return nullptr;
}

// Exports made at their first use.
class DeferredPictureExports final : public PictureExportCommands {
public:
    DeferredPictureExports(const Session &session, PictureView &view, PictureExportLinks links,
                           QWidget *window)
        : session_(session), view_(view), links_(std::move(links)), window_(window)
    {
    }

    void copy() override
    {
        if (PictureExportCommands *exports = made())
            exports->copy();
    }
    void exportPicture() override
    {
        if (PictureExportCommands *exports = made())
            exports->exportPicture();
    }
    void exportAnimation() override
    {
        if (PictureExportCommands *exports = made())
            exports->exportAnimation();
    }
    void exportHandout(keys::Command which) override
    {
        if (PictureExportCommands *exports = made())
            exports->exportHandout(which);
    }

private:
    PictureExportCommands *made()
    {
        if (exports_ == nullptr) {
            if (const WindowParts *parts = windowParts(window_))
                exports_ = parts->createPictureExports(session_, view_, links_, window_);
        }
        return exports_.get();
    }

    const Session &session_;
    PictureView &view_;
    PictureExportLinks links_;
    QWidget *window_;
    std::unique_ptr<PictureExportCommands> exports_;
};

} // namespace

std::unique_ptr<PictureExportCommands> deferredPictureExports(const Session &session,
                                                              PictureView &view,
                                                              PictureExportLinks links,
                                                              QWidget *window)
{
    return std::make_unique<DeferredPictureExports>(session, view, std::move(links), window);
}

void useWindowParts(const WindowParts &parts)
{
    partsInUse() = &parts;
}

const WindowParts *windowParts(QWidget *parent)
{
    const WindowParts *&parts = partsInUse();
    if (parts == nullptr) {
        QString error;
        parts = loadParts(error);
        if (parts == nullptr) {
            QMessageBox box(QMessageBox::Critical, QStringLiteral("Lacunex"),
                            QCoreApplication::translate(
                                "WindowParts", "Cette partie de Lacunex n'a pas pu être chargée."),
                            QMessageBox::Ok, parent);
            box.setInformativeText(error);
            box.exec();
        }
    }
    return parts;
}

} // namespace lacunex
