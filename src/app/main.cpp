// Lacunex: starts the application and its one window, then runs the event loop.
#include "mainform.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// The application icon at the sizes the desktop asks for.
QIcon ApplicationIcon()
{
    QIcon icon;
    for (const char *size : {"32", "48", "64"})
        icon.addFile(QStringLiteral(":/resources/lacunex-%1.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace

int main(int argc, char *argv[])
{
    // Qt 6 scales the layout, made at 96 pixels per inch, to the screen's density.
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lacunex"));
    QApplication::setWindowIcon(ApplicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lacunex.lacunex"));

    // The program speaks French: so do the standard dialogs, where Qt's translations are
    // installed.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtTexts);

    TMainForm form;
    MainForm = &form;
    form.show();
    const int result = QApplication::exec();
    MainForm = nullptr;
    return result;
}
