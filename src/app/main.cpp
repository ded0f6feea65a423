// Lacunex: reads the command line, then either searches a file without a window or
// starts the application with its one window and runs the event loop.
#include "commandline.h"
#include "mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

// The application icon at the sizes the desktop asks for.
QIcon applicationIcon()
{
    QIcon icon;
    for (const char *size : {"32", "48", "64"})
        icon.addFile(QStringLiteral(":/resources/lacunex-%1.png").arg(QLatin1String(size)));
    return icon;
}

// The program speaks French: so do Qt's own texts (dialogs, the command line's usage),
// where Qt's translations are installed.
void installFrenchQtTexts(QTranslator &translator)
{
    if (translator.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator);
}

void setApplicationNames()
{
    QCoreApplication::setApplicationName(QStringLiteral("lacunex"));
    QCoreApplication::setApplicationVersion(QStringLiteral(LACUNEX_VERSION));
    QCoreApplication::setOrganizationName(QStringLiteral("Lacunex"));
}

// The usage line of the help text and where to find the rest.
QString usageLine(const QString &helpText)
{
    return helpText.section(QLatin1Char('\n'), 0, 0) +
           QStringLiteral("\nVoir « lacunex --help » pour l'aide.\n");
}

// The options that need no window: help, version, a search from the command line, and
// the usage message for bad arguments.
int runWithoutWindow(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    setApplicationNames();
    QTranslator qtTexts;
    installFrenchQtTexts(qtTexts);
    const lacunex::CommandLine line = lacunex::parseCommandLine(QCoreApplication::arguments());
    QTextStream out(stdout);
    QTextStream errors(stderr);
    switch (line.action) {
    case lacunex::CommandLine::Action::Help:
        out << line.helpText;
        return 0;
    case lacunex::CommandLine::Action::Version:
        out << "lacunex " << QCoreApplication::applicationVersion() << '\n';
        return 0;
    case lacunex::CommandLine::Action::Find:
        return lacunex::runFind(line.file, line.minHeight, line.output, errors);
    case lacunex::CommandLine::Action::Error:
        errors << "lacunex: " << line.error << '\n' << usageLine(line.helpText);
        return lacunex::ExitUsage;
    case lacunex::CommandLine::Action::Window:
        errors << "lacunex: " << QStringLiteral("option inattendue") << '\n'
               << usageLine(line.helpText);
        return lacunex::ExitUsage;
    }
    return lacunex::ExitUsage;
}

} // namespace

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (lacunex::wantsConsole(arguments))
        return runWithoutWindow(argc, argv);

    // Qt 6 scales the layout, made at 96 pixels per inch, to the screen's density.
    QApplication app(argc, argv);
    setApplicationNames();
    QApplication::setApplicationDisplayName(QStringLiteral("Lacunex"));
    QApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lacunex.lacunex"));
    QTranslator qtTexts;
    installFrenchQtTexts(qtTexts);

    const lacunex::CommandLine line = lacunex::parseCommandLine(QCoreApplication::arguments());
    lacunex::MainWindow window;
    window.show();
    // A file given on the command line opens once the window is up, as "Ouvrir" would.
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &window, [&window, file = line.file] { window.openFile(file); });
    return QApplication::exec();
}
