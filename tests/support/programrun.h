// Runs the program under test (the LACUNEX_PROGRAM the test is given) as a separate
// process without a display, for the tests of its command line.
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace lacunex::test {

// What a run of the program gave: its exit code (-1 when it crashed or did not end within
// 30 s), its standard output and its standard error.
struct ProgramRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// What a run starts from besides its arguments.
struct ProgramInput {
    QStringList settings = {}; // VARIABLE=value, set in its environment
    QStringList cleared = {};  // variables removed from its environment first
    QByteArray bytes = {};     // written to its standard input
    QString file = {};         // or this file as its standard input
};

inline ProgramRun runProgram(const QStringList &arguments, const ProgramInput &input = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name :
         input.cleared + QStringList{QStringLiteral("DISPLAY"), QStringLiteral("WAYLAND_DISPLAY"),
                                     QStringLiteral("QT_QPA_PLATFORM")})
        env.remove(name);
    for (const QString &setting : input.settings)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    QProcess process;
    process.setProcessEnvironment(env);
    if (!input.file.isEmpty())
        process.setStandardInputFile(input.file);
    process.start(qEnvironmentVariable("LACUNEX_PROGRAM"), arguments);
    if (input.file.isEmpty()) {
        process.write(input.bytes);
        process.closeWriteChannel();
    }
    if (!process.waitForFinished(30000))
        return {};
    ProgramRun run;
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

} // namespace lacunex::test
