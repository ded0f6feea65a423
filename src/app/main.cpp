// Lacunex: reads the command line, then either searches a file without a window or
// starts the application with its one window and runs the event loop.
#include "classcommand.h"
#include "commandline.h"
#include "fontconfiguration.h"
#include "language.h"
#include "systemfile.h"
#include "window/mainwindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QTextStream>
#include <QTimer>

#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace {

// The application icon at the sizes the desktop asks for. The pictures are read as PNG and
// nothing else: Qt Gui reads PNG itself, whereas a file name alone, or a format that may
// be guessed from the contents, makes Qt load every image-format plugin and icon engine
// to ask each whether it reads the file.
QIcon applicationIcon()
{
    QIcon icon;
    for (const char *size : {"32", "48", "64"}) {
        QImageReader reader(QStringLiteral(":/resources/lacunex-%1.png").arg(QLatin1String(size)),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// Installs the translations in the new application object. The application has set the C
// library's locale from the environment; its numbers go back to the C locale's, so that
// the files the program writes with it (the lab's CSV) keep a decimal point whatever the
// language. Numbers shown to the user follow the language through QLocale.
void startInLanguage(lacunex::Translations &translations)
{
    std::setlocale(LC_NUMERIC, "C");
    translations.install();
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
    return helpText.section(QLatin1Char('\n'), 0, 0) + QLatin1Char('\n') +
           QCoreApplication::translate(
               lacunex::CommandLineContext,
               QT_TRANSLATE_NOOP("CommandLine", "Voir « lacunex --help » pour l'aide.")) +
           QLatin1Char('\n');
}

// Whether the program was started with its standard input closed. Its place is then
// taken by an empty input, so that none of the program's own files lands there.
bool reserveClosedStandardInput()
{
    if (::fcntl(STDIN_FILENO, F_GETFD) >= 0 || errno != EBADF)
        return false;
    const int placeholder = ::open("/dev/null", O_RDONLY);
    if (placeholder > STDIN_FILENO)
        ::close(placeholder);
    return true;
}

// The options that need no window: help, version, a search from the command line, and
// the usage message for bad arguments.
int runWithoutWindow(int argc, char *argv[], lacunex::Translations &translations,
                     bool standardInputClosed)
{
    QCoreApplication app(argc, argv);
    setApplicationNames();
    startInLanguage(translations);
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
    case lacunex::CommandLine::Action::Points:
        if (standardInputClosed && line.file == QStringLiteral("-")) {
            errors << "lacunex: -: "
                   << QCoreApplication::translate(
                          lacunex::CommandLineContext,
                          QT_TRANSLATE_NOOP("CommandLine", "l'entrée standard est fermée"))
                   << '\n';
            return lacunex::ExitUnreadable;
        }
        if (line.action == lacunex::CommandLine::Action::Points)
            return lacunex::runPoints(line, errors);
        return lacunex::runFind(line.file, line.minHeight, line.output, errors);
    case lacunex::CommandLine::Action::Class:
        return lacunex::runClass(line.results, line.summary, errors);
    case lacunex::CommandLine::Action::Error:
        errors << "lacunex: " << line.error << '\n' << usageLine(line.helpText);
        return lacunex::ExitUsage;
    case lacunex::CommandLine::Action::Window:
        errors << "lacunex: "
               << QCoreApplication::translate(lacunex::CommandLineContext,
                                              QT_TRANSLATE_NOOP("CommandLine", "option inattendue"))
               << '\n'
               << usageLine(line.helpText);
        return lacunex::ExitUsage;
    }
    return lacunex::ExitUsage;
}

// Whether the window certainly cannot appear: Qt's usual platforms on Linux and other
// Unix systems need a display server, and none is named. A platform chosen in
// QT_QPA_PLATFORM (offscreen, vnc ...) is left to Qt.
bool noDisplay()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

// While the application object starts: the platform's own reports that precede a failed
// start are held back, and the failure itself, which would abort, becomes one line and
// exit code 1.
void reportFailedStart(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg) {
        const QString text =
            lacunex::Translations(lacunex::systemLanguage())
                .translate(lacunex::CommandLineContext,
                           QT_TRANSLATE_NOOP("CommandLine",
                                             "impossible d'ouvrir la fenêtre, aucun affichage "
                                             "n'a répondu (DISPLAY=%1)"))
                .arg(QString::fromLocal8Bit(qgetenv("DISPLAY")));
        std::fprintf(stderr, "lacunex: %s\n", text.toUtf8().constData());
        std::_Exit(1);
    }
    if (context.category != nullptr && std::strncmp(context.category, "qt.qpa", 6) == 0)
        return;
    qInstallMessageHandler(nullptr);
    qt_message_output(type, context, message);
    qInstallMessageHandler(reportFailedStart);
}

// Refuses an argument that the program could not hand back to the system unchanged: as a
// file name it would name another file. True when all are usable.
bool argumentsRepresentable(int argc, char *argv[], const lacunex::Translations &translations)
{
    for (int i = 1; i < argc; ++i) {
        if (!lacunex::fileio::isRepresentableName(argv[i])) {
            std::fprintf(
                stderr, "lacunex: %s: %s\n",
                lacunex::fileio::shownFileName(argv[i]).toUtf8().constData(),
                translations.translate(lacunex::CommandLineContext, lacunex::UnrepresentableName)
                    .toUtf8()
                    .constData());
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool standardInputClosed = reserveClosedStandardInput();
    // Beyond a file-size limit a write fails with its reason instead of ending the program;
    // the safe writer then leaves the old file as it was.
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    // Chosen and loaded before any application object, for the lines written without one.
    lacunex::Translations translations(lacunex::systemLanguage());
    if (!argumentsRepresentable(argc, argv, translations))
        return lacunex::ExitUsage;
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QFile::decodeName(argv[i]);
    if (!lacunex::opensWindow(arguments))
        return runWithoutWindow(argc, argv, translations, standardInputClosed);
    if (noDisplay()) {
        const QString text = translations.translate(
            lacunex::CommandLineContext,
            QT_TRANSLATE_NOOP("CommandLine",
                              "pas d'affichage (ni DISPLAY ni WAYLAND_DISPLAY) pour la fenêtre ; "
                              "« lacunex --find FICHIER » cherche sans fenêtre"));
        std::fprintf(stderr, "lacunex: %s\n", text.toUtf8().constData());
        return 1;
    }
    // A pipe written by "Sauvegarder" whose reader went away must fail the save, not end
    // the program.
#ifdef SIGPIPE
    std::signal(SIGPIPE, SIG_IGN);
#endif

    lacunex::FontConfigurationReader fontConfiguration;
    // Qt 6 scales the layout, made at 96 pixels per inch, to the screen's density.
    qInstallMessageHandler(reportFailedStart);
    QApplication app(argc, argv);
    qInstallMessageHandler(nullptr);
    setApplicationNames();
    // No display name: Qt would add it to every window title, and the main window's
    // "Lacunex*" would read "Lacunex* — Lacunex".
    QApplication::setWindowIcon(applicationIcon());
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.lacunex.lacunex"));
    startInLanguage(translations);

    const lacunex::CommandLine line = lacunex::parseCommandLine(QCoreApplication::arguments());
    fontConfiguration.wait();
    lacunex::MainWindow window;
    window.show();
    // A file given on the command line opens once the window is up, as "Ouvrir" would.
    if (!line.file.isEmpty())
        QTimer::singleShot(0, &window, [&window, file = line.file] { window.openFile(file); });
    return QApplication::exec();
}
