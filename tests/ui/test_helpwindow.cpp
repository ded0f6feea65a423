// The help window: a non-modal tool window that F1 and Escape close, one text a screen
// reader reads (its table of keys, its legend's captions), and its legend's tiles, painted
// in the picture's colours.

#include "help/helpwindow.h"
#include "help/legend.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QTextBrowser>
#include <QUrl>

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QShortcut>
#include <QTest>
#include <QTextDocument>

using namespace lacunex;

class HelpWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensAsANonModalToolWindow();
    void closesOnItsKeysBeforeTheMainWindowsShortcut_data();
    void closesOnItsKeysBeforeTheMainWindowsShortcut();
    void otherKeysLeaveItOpen();
    void namesTheKeys_data();
    void namesTheKeys();
    void legendShowsThePicturesColours_data();
    void legendShowsThePicturesColours();
    void isOneTextAScreenReaderReads();

private:
    // Everything the window's labels say, as plain text.
    static QString shownText(const HelpWindow &window);
};

QString HelpWindowTest::shownText(const HelpWindow &window)
{
    const auto *text = window.findChild<QTextBrowser *>(QStringLiteral("helpText"));
    return text != nullptr ? text->toPlainText() : QString();
}

void HelpWindowTest::opensAsANonModalToolWindow()
{
    QWidget main;
    main.show();
    auto *help = new HelpWindow(&main);
    help->show();
    QVERIFY(QTest::qWaitForWindowExposed(help));

    QVERIFY(help->isWindow());
    QCOMPARE(help->parentWidget(), &main);
    QCOMPARE(help->windowType(), Qt::Tool);
    QCOMPARE(help->windowTitle(), QStringLiteral("Aide de Lacunex"));
    QVERIFY(!help->isModal());
    QCOMPARE(QApplication::activeModalWidget(), nullptr);
    QVERIFY(main.isEnabled());
    // It fits a small screen, scrolling if it must.
    QVERIFY(help->width() <= 720);
    QVERIFY(help->height() <= 720);
}

void HelpWindowTest::closesOnItsKeysBeforeTheMainWindowsShortcut_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("F1") << int(Qt::Key_F1);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

// The main window may hold F1 as an application-wide shortcut that opens the help: in the
// help it must close the help, not open another.
void HelpWindowTest::closesOnItsKeysBeforeTheMainWindowsShortcut()
{
    QFETCH(int, key);
    QWidget main;
    int shortcutsFired = 0;
    auto *f1 = new QShortcut(QKeySequence(Qt::Key_F1), &main);
    f1->setContext(Qt::ApplicationShortcut);
    connect(f1, &QShortcut::activated, &main, [&shortcutsFired] { ++shortcutsFired; });
    main.show();
    HelpWindow help(&main);
    help.show();
    help.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&help));

    QWidget *receiver = QApplication::focusWidget() ? QApplication::focusWidget() : &help;
    QTest::keyClick(receiver, static_cast<Qt::Key>(key));

    QVERIFY(!help.isVisible());
    QCOMPARE(shortcutsFired, 0);
    // Hidden, not gone: it can be shown again.
    help.show();
    QVERIFY(help.isVisible());
}

void HelpWindowTest::otherKeysLeaveItOpen()
{
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Down, Qt::Key_Return, Qt::Key_F2})
        QTest::keyClick(&help, key);
    QVERIFY(help.isVisible());
}

void HelpWindowTest::namesTheKeys_data()
{
    // A key and the start of what the table says it does, in the cell beside it.
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("effect");
    const auto row = [](const char *keys, const char *effect) {
        QTest::newRow(keys) << QString::fromUtf8(keys) << QString::fromUtf8(effect);
    };
    row("Alt+N", "« Nouveau »");
    row("Alt+C", "« Chercher »");
    row("Alt+O", "« Ouvrir »");
    row("Alt+S", "« Sauvegarder »");
    row("Ctrl + « Nouveau »", "Nouvel ensemble, puis recherche immédiate");
    row("Ctrl + « Chercher »", "La démonstration");
    row("F5 ou Ctrl+Alt+C", "La démonstration, comme Ctrl + « Chercher »");
    row("Maj+F5", "Recommence la démonstration au premier rectangle");
    row("« . » (écran noir)", "Pause / reprise de la démonstration");
    row("Ctrl maintenu", "Quatre fois plus lent");
    row("Espace", "Pause / reprise");
    row("Flèche droite", "Un rectangle en avant");
    row("Flèche gauche", "Un rectangle en arrière, met en pause");
    row("+ / −", "Vitesse ×2 / ÷2, de ×¼ à ×4");
    row("Échap", "Arrête la démonstration");
    row("Nouvelle « Hauteur mini »", "La démonstration continue");
    row("Clic gauche", "Choisit la position la plus proche");
    row("Glisser", "Déplace la position choisie");
    row("Double-clic", "Ajoute une position");
    row("Suppr / Retour arrière", "Supprime la position sélectionnée");
    row("Ctrl+Z", "Annuler");
    row("Ctrl+Maj+Z ou Ctrl+Y", "Rétablir");
    row("Fermer", "Après une modification non enregistrée");
    row("Ctrl+C", "Copie l'image affichée");
    row("Ctrl+E", "Exporte l'image en PNG ou SVG");
    row("Ctrl+Maj+E", "Exporte la démonstration en GIF animé");
    row("F11", "Plein écran");
    row("F1", "Cette aide");
    row("F2", "« Explications » : dit pas à pas ce que fait la recherche");
    row("« dYmin = 141 »", "La ligne d'état montre la hauteur minimale de travail");
    row("Glisser-déposer", "Un fichier déposé sur la fenêtre est ouvert");
    row("Ligne de commande", "lacunex <fichier>");
}

void HelpWindowTest::namesTheKeys()
{
    QFETCH(QString, keys);
    QFETCH(QString, effect);
    const HelpWindow help;
    // As plain text, each cell of the table stands on a line of its own.
    const QString line = QLatin1Char('\n') + keys + QLatin1Char('\n') + effect;
    QVERIFY2(shownText(help).contains(line), qPrintable(line));
}

void HelpWindowTest::legendShowsThePicturesColours_data()
{
    QTest::addColumn<QColor>("colour");
    QTest::newRow("position red") << QColor(0xFF, 0, 0);
    QTest::newRow("number yellow") << QColor(0xFF, 0xFF, 0);
    QTest::newRow("highlight aqua") << QColor(0, 0xFF, 0xFF);
    QTest::newRow("result white") << QColor(0xFF, 0xFF, 0xFF);
    QTest::newRow("better dark grey") << QColor(0x40, 0x40, 0x40);
    QTest::newRow("not better dark red") << QColor(0x50, 0x20, 0x20);
    QTest::newRow("best so far grey") << QColor(0x60, 0x60, 0x60);
    QTest::newRow("pass green") << QColor(0, 0xFF, 0);
    QTest::newRow("picture black") << QColor(0, 0, 0);
    QTest::newRow("picture border grey") << QColor(0x80, 0x80, 0x80);
}

void HelpWindowTest::legendShowsThePicturesColours()
{
    QFETCH(QColor, colour);
    const HelpWindow help;
    const auto *text = help.findChild<QTextBrowser *>(QStringLiteral("helpText"));
    QVERIFY(text != nullptr);
    // The tiles the help's text shows.
    int found = 0;
    for (int i = 0; i < legend::sampleCount(); ++i) {
        const QImage image =
            text->document()
                ->resource(QTextDocument::ImageResource, QUrl(QStringLiteral("legend:%1").arg(i)))
                .value<QImage>();
        QVERIFY(!image.isNull());
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found += QColor(image.pixel(x, y)) == colour ? 1 : 0;
    }
    QVERIFY2(found > 0, qPrintable(colour.name()));
}

void HelpWindowTest::isOneTextAScreenReaderReads()
{
    HelpWindow help;
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    auto *text = help.findChild<QTextBrowser *>(QStringLiteral("helpText"));
    QVERIFY(text != nullptr);
    // Read-only, with a text cursor the keys move, as a screen reader reads along.
    QVERIFY(text->isReadOnly());
    QVERIFY(text->textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(text);
    QVERIFY(iface != nullptr);
    QAccessibleTextInterface *readable = iface->textInterface();
    QVERIFY(readable != nullptr);
    const QString all = readable->text(0, readable->characterCount());
    // The introduction, the keys, and each caption of the legend, in its words.
    QVERIFY(all.contains(QStringLiteral("le plus grand rectangle vide")));
    QVERIFY(all.contains(QStringLiteral("Alt+N")));
    for (int i = 0; i < legend::sampleCount(); ++i)
        QVERIFY2(all.contains(legend::caption(i)), qPrintable(legend::caption(i)));
    // Line by line: a line of the key table holds its words, not only its keys.
    int start = 0;
    int end = 0;
    const int at = static_cast<int>(all.indexOf(QStringLiteral("Nouvel ensemble")));
    QVERIFY(at > 0);
    const QString line = readable->textAtOffset(at, QAccessible::LineBoundary, &start, &end);
    QVERIFY2(line.contains(QStringLiteral("Nouvel ensemble")), qPrintable(line));
}

QTEST_MAIN(HelpWindowTest)
#include "test_helpwindow.moc"
