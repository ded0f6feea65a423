// The language the program speaks, chosen from the user's environment at start-up, and the
// command line's texts in both languages, with the program run as a separate process.
#include "language.h"
#include "programrun.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>
#include <QProcess>
#include <QTest>

#include <algorithm>

using namespace lacunex;

namespace {

// The variables that choose a language; each run sets only the ones it names.
const QStringList LanguageVariables = {QStringLiteral("LANGUAGE"), QStringLiteral("LC_ALL"),
                                       QStringLiteral("LC_MESSAGES"), QStringLiteral("LANG")};

// Result of one run of the program: its exit code and its standard output and error, decoded as
// text. exitCode starts at -1, but runIn always copies the child's code over it.
struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs the program without a display, with the given VARIABLE=value settings (and no other
// language variable) and bytes on its standard input.
Run runIn(const QStringList &settings, const QStringList &arguments,
          const QByteArray &standardInput = QByteArray())
{
    // The four language variables are passed as the ones to clear, so a LANGUAGE or LC_ALL in the
    // test's own environment cannot leak into the child. Only the entries in settings then choose
    // the language.
    const test::ProgramRun run = test::runProgram(
        arguments, {.settings = settings, .cleared = LanguageVariables, .bytes = standardInput});
    // Both streams are decoded as UTF-8, so French accents and « » compare as single characters,
    // and plainAscii sees letters rather than bytes.
    return {run.exitCode, QString::fromUtf8(run.out), QString::fromUtf8(run.err)};
}

// Whether a text has no letter outside ASCII: French texts have accents and « », English
// ones none.
bool plainAscii(const QString &text)
{
    // Code points below 0x80 are the ASCII range. An empty text passes, since all_of over an empty
    // range is true.
    return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data fills the table that the slot
// of the same name without the suffix then reads row by row.
class LanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // This runs before any test. If it fails, every test is skipped, which is why the check
        // comes first. frenchHelpIsUnchanged also uses this path as the program name in its
        // expected text.
        QVERIFY2(QFileInfo(qEnvironmentVariable("LACUNEX_PROGRAM")).isExecutable(),
                 "LACUNEX_PROGRAM names the program");
    }

    // The help's first line tells the language: Qt's "Usage:" in English, its French
    // translation otherwise.
    void languageFollowsTheEnvironment_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("language");
        const QString fr = QStringLiteral("fr");
        const QString en = QStringLiteral("en");
        // With every language variable cleared the program speaks French, so French is the
        // default.
        QTest::newRow("nothing set") << QStringList{} << fr;
        // C, C.UTF-8 and POSIX count as no choice, so they give French too, not English.
        QTest::newRow("C") << QStringList{"LANG=C"} << fr;
        QTest::newRow("C.UTF-8") << QStringList{"LANG=C.UTF-8"} << fr;
        QTest::newRow("POSIX") << QStringList{"LANG=POSIX"} << fr;
        QTest::newRow("French") << QStringList{"LANG=fr_FR.UTF-8"} << fr;
        QTest::newRow("Canadian French") << QStringList{"LANG=fr_CA.UTF-8"} << fr;
        QTest::newRow("English") << QStringList{"LANG=en_US.UTF-8"} << en;
        // Any language other than French or English falls back to English, as the German and
        // Portuguese rows show.
        QTest::newRow("German") << QStringList{"LANG=de_DE.UTF-8"} << en;
        QTest::newRow("Brazilian Portuguese") << QStringList{"LANG=pt_BR.UTF-8"} << en;
        QTest::newRow("LC_MESSAGES over LANG, English")
            << QStringList{"LANG=fr_FR.UTF-8", "LC_MESSAGES=en_GB.UTF-8"} << en;
        QTest::newRow("LC_MESSAGES over LANG, French")
            << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << fr;
        QTest::newRow("LC_ALL over LC_MESSAGES")
            << QStringList{"LC_ALL=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << en;
        // LC_ALL=C outranks LANG and counts as no choice, so the result is French even though LANG
        // alone would give English.
        QTest::newRow("LC_ALL=C over LANG") << QStringList{"LC_ALL=C", "LANG=de_DE.UTF-8"} << fr;
        // LANGUAGE outranks both LC_ALL and LC_MESSAGES.
        QTest::newRow("LANGUAGE=en over French")
            << QStringList{"LANGUAGE=en", "LANG=fr_FR.UTF-8", "LC_MESSAGES=fr_FR.UTF-8"} << en;
        // LANGUAGE still decides under LC_ALL=C.
        QTest::newRow("LANGUAGE=en over C") << QStringList{"LANGUAGE=en", "LC_ALL=C"} << en;
        QTest::newRow("LANGUAGE=fr over German")
            << QStringList{"LANGUAGE=fr", "LANG=de_DE.UTF-8"} << fr;
        QTest::newRow("LANGUAGE=fr over LC_ALL English")
            << QStringList{"LANGUAGE=fr", "LC_ALL=en_US.UTF-8"} << fr;
        // The entries of the list are tried in order. "de" is not spoken, so "fr" is the first
        // match and "en" is never reached.
        QTest::newRow("LANGUAGE list: first one spoken")
            << QStringList{"LANGUAGE=de:fr:en", "LANG=de_DE.UTF-8"} << fr;
        QTest::newRow("LANGUAGE list: English first")
            << QStringList{"LANGUAGE=nb:en:fr", "LANG=nb_NO.UTF-8"} << en;
        // A list naming no spoken language gives English, not the French of LANG.
        QTest::newRow("LANGUAGE list: none spoken")
            << QStringList{"LANGUAGE=de:it", "LANG=fr_FR.UTF-8"} << en;
        // An empty LANGUAGE is skipped, so LANG decides.
        QTest::newRow("empty LANGUAGE is no choice")
            << QStringList{"LANGUAGE=", "LANG=en_US.UTF-8"} << en;
    }

    void languageFollowsTheEnvironment()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, language);
        const Run run = runIn(settings, {QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        // section(…, 0, 0) is the text before the first newline. If the output is empty, first is
        // empty and the check below fails.
        const QString first = run.out.section(QLatin1Char('\n'), 0, 0);
        // The French prefix stops before its colon because the help writes "Utilisation : " with a
        // space before the colon.
        const QString expected = language == QLatin1String("en") ? QStringLiteral("Usage: ")
                                                                 : QStringLiteral("Utilisation");
        QVERIFY2(first.startsWith(expected), qPrintable(first));
    }

    // Under the C locale the help reads exactly as the French program has always written it.
    void frenchHelpIsUnchanged()
    {
        // LC_ALL=C.UTF-8 gives French, per the C rows above.
        const Run run = runIn({QStringLiteral("LC_ALL=C.UTF-8")}, {QStringLiteral("--help")});
        QCOMPARE(run.exitCode, 0);
        // %1 is filled with the LACUNEX_PROGRAM path, so the usage line is expected to name the
        // program exactly as it was launched.
        const QString expected =
            QStringLiteral(
                "Utilisation : %1 [options] [FICHIER]\n"
                "Trouve le plus grand rectangle vide entre des points, d'un coup ou pas à pas.\n"
                "Sans option, ouvre la fenêtre (et FICHIER s'il est donné).\n"
                "\n"
                "Options :\n"
                "  -h, --help                   Affiche cette aide et quitte.\n"
                "  -v, --version                Affiche la version et quitte.\n"
                "  --find <FICHIER>             Cherche sans fenêtre le plus grand rectangle\n"
                "                               vide des positions de FICHIER (« - » : l'entrée\n"
                "                               standard) et écrit ce que « Sauvegarder »\n"
                "                               écrirait.\n"
                "  --min-height <N>             Hauteur minimale du rectangle : avec --find de 4\n"
                "                               à 255 (20 par défaut), avec --points un nombre\n"
                "                               positif ou nul (0 par défaut).\n"
                "  --output <SORTIE>            Écrit le résultat de --find dans SORTIE au lieu\n"
                "                               de la sortie standard (« - » : la sortie\n"
                "                               standard).\n"
                "  --points <FICHIER>           Cherche le plus grand rectangle vide entre les\n"
                "                               points de FICHIER, deux nombres par ligne (« - »\n"
                "                               pour l'entrée standard), et écrit sur une ligne\n"
                "                               xmin,ymin,xmax,ymax,aire.\n"
                "  --box <XMIN,YMIN,XMAX,YMAX>  Boîte où chercher, avec --points (par défaut, la\n"
                "                               boîte englobante des points).\n"
                "  --clip                       Avec --points, ignore les points hors de la\n"
                "                               boîte au lieu de les refuser, et les compte.\n"
                "  --class                      Lit les fichiers de résultats des élèves donnés\n"
                "                               en arguments et écrit le tableau de la classe :\n"
                "                               question,kind,missed,students.\n"
                "  --summary                    Avec --class, ajoute une ligne par élève avec\n"
                "                               son score.\n"
                "\n"
                "Arguments :\n"
                "  FICHIER                      Fichier de positions à ouvrir dans la fenêtre.\n")
                .arg(qEnvironmentVariable("LACUNEX_PROGRAM"));
        // The comparison is exact: any change of wording, wrapping or spacing in the French help
        // fails here.
        QCOMPARE(run.out, expected);
    }

    // In English every line the command line writes is English, with the same exit codes.
    void englishCommandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        // Output and errors are searched together, because help goes to standard output and errors
        // may go to standard error.
        QTest::addColumn<QString>("part"); // a part of the output and errors

        QTest::newRow("help") << QStringList{"--help"} << 0
                              << QStringLiteral(
                                     "  --find <FILE>                Finds the largest empty");
        // Usage mistakes exit with 2. Failures at run time, such as a folder or no display, exit
        // with 1.
        QTest::newRow("unknown option")
            << QStringList{"--bogus"} << 2 << QStringLiteral("See \"lacunex --help\" for help.");
        // 3 is one below the --find range of 4 to 255.
        QTest::newRow("min height") << QStringList{"--find", "x.csv", "--min-height", "3"} << 2
                                    << QStringLiteral("expects a number from 4 to 255, not \"3\"");
        QTest::newRow("min height without find")
            << QStringList{"--min-height", "20"} << 2
            << QStringLiteral("--min-height goes with --find, --points");
        // --box is the faulty argument here, so its message is expected. /dev/null only gives
        // --points a file to name.
        QTest::newRow("points: a bad line") << QStringList{"--points", "/dev/null", "--box", "x"}
                                            << 2 << QStringLiteral("--box expects XMIN,YMIN");
        QTest::newRow("two files")
            << QStringList{"a.csv", "b.csv"} << 2 << QStringLiteral("One file at a time");
        QTest::newRow("find and a file") << QStringList{"--find", "a.csv", "b.csv"} << 2
                                         << QStringLiteral("Unexpected argument: b.csv");
        QTest::newRow("a folder") << QStringList{"--find", "."} << 1
                                  << QStringLiteral(".: This is a folder, not a file");
        // Without --find the program tries to open its window. runIn starts it without a display,
        // so this fails with exit code 1.
        QTest::newRow("no display")
            << QStringList{"a.csv"} << 1 << QStringLiteral("no display for the window");
    }

    void englishCommandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, part);
        // LANGUAGE=en over LC_ALL=C.UTF-8 gives English, as the "LANGUAGE=en over C" row shows.
        const Run run =
            runIn({QStringLiteral("LANGUAGE=en"), QStringLiteral("LC_ALL=C.UTF-8")}, arguments);
        QCOMPARE(run.exitCode, exitCode);
        const QString all = run.out + run.err;
        QVERIFY2(all.contains(part), qPrintable(all));
        // Every English text is plain ASCII, so any leftover French text with an accent or « »
        // fails this check.
        QVERIFY2(plainAscii(all), qPrintable(all));
    }

    // The system's reasons for a failed read or write come in the program's language, as
    // every other word of it, whatever language the system itself would use.
    void systemErrorsInTheProgramsLanguage_data()
    {
        QTest::addColumn<QStringList>("settings");
        QTest::addColumn<QString>("missing");
        const QString frMissing = QStringLiteral("Fichier ou dossier introuvable");
        // The English text says "folder", not the C library's usual "directory", so the reason is
        // the program's own wording rather than the system's.
        const QString enMissing = QStringLiteral("No such file or folder");
        QTest::newRow("French program, C system") << QStringList{"LC_ALL=C"} << frMissing;
        QTest::newRow("French program, French system")
            << QStringList{"LANG=fr_FR.UTF-8"} << frMissing;
        QTest::newRow("English program, English system")
            << QStringList{"LANG=en_US.UTF-8"} << enMissing;
        // The system locale is French, but LANGUAGE=en makes the program English, and the system
        // reason follows the program.
        QTest::newRow("English program, French system")
            << QStringList{"LANGUAGE=en", "LC_ALL=fr_FR.UTF-8"} << enMissing;
    }
    void systemErrorsInTheProgramsLanguage()
    {
        QFETCH(QStringList, settings);
        QFETCH(QString, missing);
        // A path under /nonexistent is taken to be missing, so reading it fails with a "no such
        // file" reason.
        const QString input = QStringLiteral("/nonexistent/lacunex-input.csv");
        // Both --find and --points read input files, and each must report a missing one with exit
        // code 1.
        Run run = runIn(settings, {QStringLiteral("--find"), input});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(missing), qPrintable(run.err));
        run = runIn(settings, {QStringLiteral("--points"), input});
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(missing), qPrintable(run.err));
        // Writing into a folder that does not exist fails in the safe writer (Qt's file).
        run = runIn(settings,
                    {QStringLiteral("--find"), QStringLiteral("-"), QStringLiteral("--output"),
                     QStringLiteral("/nonexistent/lacunex-out.csv")},
                    QByteArray("300;400\r\n"));
        // The standard input holds one position followed by CRLF, so reading succeeds and the
        // failure comes only from creating the output file.
        QCOMPARE(run.exitCode, 1);
        QVERIFY2(run.err.contains(missing), qPrintable(run.err));
    }

    // Numbers shown to the user follow the language: decimal comma in French, point in
    // English.
    void numbersFollowTheLanguage()
    {
        {
            // Each Translations object lives in its own block. After the second install, QLocale()
            // must follow English, so that install replaces the first one's default locale.
            Translations french(Language::French);
            french.install();
            QCOMPARE(QLocale().toString(2.5), QStringLiteral("2,5"));
        }
        {
            Translations english(Language::English);
            english.install();
            QCOMPARE(QLocale().toString(2.5), QStringLiteral("2.5"));
        }
    }

    // The translations answer directly too, as the lines written before the application
    // object exists need.
    void directTranslation()
    {
        // The French source text is the lookup key. "CommandLine" is the context the command-line
        // messages are translated under.
        const char *source = "Un seul fichier à la fois";
        QCOMPARE(Translations(Language::English).translate("CommandLine", source),
                 QStringLiteral("One file at a time"));
        // French returns the source unchanged, so an untranslated French key is already its own
        // French text.
        QCOMPARE(Translations(Language::French).translate("CommandLine", source),
                 QString::fromUtf8(source));
    }
};

// Creates a QCoreApplication without a GUI and runs every slot of LanguageTest.
QTEST_GUILESS_MAIN(LanguageTest)
#include "test_language.moc"
