// What a screen reader is given: the controls' names, the roles Orca acts on (the window,
// the bar as a grouping in it with the status line as a status bar, the announcer as a
// notification), the picture as a canvas whose children are the positions and the shown
// rectangles, and the announcements of each examined rectangle, of a result, of a
// demonstration's pause, speed, end or interruption and of a file read, in French and in
// English; the keyboard alone on the picture: its selection, picking, edits and their undo.
// Offscreen no accessibility event is sent: tests/xvfb/accessibility.sh checks that they
// reach the bus, tests/xvfb/orca_speech.sh that Orca speaks them.

#include "uitest.h"

#include "language.h"
#include "window/announcer.h"
#include "window/controlbar.h"
#include "window/demopacing.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QGroupBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

using namespace lacunex;
using namespace lacunex::test;

namespace {

QAccessibleInterface *accessibleOf(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

QStringList childNames(QAccessibleInterface *iface)
{
    QStringList names;
    for (int i = 0; i < iface->childCount(); ++i)
        names << iface->child(i)->text(QAccessible::Name);
    return names;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void controlsHaveNamesAndDescriptions();
    void rolesScreenReadersActOn();
    void spokenSentences_data();
    void spokenSentences();
    void childWindowsAndTheirControlsAreNamed();
    void pictureShowsThePositionsWhereTheyAre();
    void resultIsAChildAndIsAnnounced();
    void everyExaminedRectangleIsAChildAndAnnounced();
    void fileReadIsAnnounced();
    void announcerShowsNothing();
    void keyboardEditsThePickedPosition_data();
    void keyboardEditsThePickedPosition();
    void keyboardEditsWaitForTheDemonstration();
    void keyboardAloneSelectsPicksAndEditsOnThePicture();
    void pacedStepsWaitForAKeyAndTheChoiceIsRemembered();
    void spokenPaceWaitsForTheStepsSentence();
    void speakingTimeGrowsWithTheSentence_data();
    void speakingTimeGrowsWithTheSentence();

private:
    // The panel's button of a pace, the panel opened with F2.
    QRadioButton *paceButton(DemoPace pace) const
    {
        QTest::keyClick(w.window.get(), Qt::Key_F2);
        const ExplanationWindow *panel = panelOf(*w.window);
        const auto *group =
            panel != nullptr ? panel->findChild<QGroupBox *>(QStringLiteral("demoPace")) : nullptr;
        if (group == nullptr)
            return nullptr;
        const QList<QRadioButton *> buttons = group->findChildren<QRadioButton *>();
        return buttons.value(static_cast<int>(pace));
    }

    QString announced() const
    {
        return w.window->findChild<Announcer *>(QStringLiteral("announcer"))->sentence();
    }

    TestWindow w;
};

void AccessibilityTest::init()
{
    w = makeWindow();
    QVERIFY(w.ui.found());
    QVERIFY(w.window->findChild<Announcer *>(QStringLiteral("announcer")) != nullptr);
    QVERIFY(showWindowAt(*w.window, LargestWindow));
    QVERIFY(openPositions(w, ThreePositions));
    w.ui.pictureView->repaint();
}

void AccessibilityTest::cleanup()
{
    w = {};
    // The pace a test chose is not the next test's.
    QSettings().remove(QStringLiteral("demonstration/pace"));
}

void AccessibilityTest::controlsHaveNamesAndDescriptions()
{
    const QList<std::pair<QWidget *, QString>> named = {
        {w.ui.newButton, QStringLiteral("Nouveau")},
        {w.ui.searchButton, QStringLiteral("Chercher")},
        {w.ui.openButton, QStringLiteral("Ouvrir")},
        {w.ui.saveButton, QStringLiteral("Sauvegarder")},
        {w.ui.countSpin, QStringLiteral("Nb de points")},
        {w.ui.minHeightSpin, QStringLiteral("Hauteur mini")},
        {w.ui.pictureView, QStringLiteral("Image des positions")},
    };
    for (const auto &[widget, name] : named) {
        QAccessibleInterface *iface = accessibleOf(widget);
        QVERIFY(iface != nullptr);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY2(!iface->text(QAccessible::Description).isEmpty(), qPrintable(name));
    }
    QCOMPARE(accessibleOf(w.ui.pictureView)->role(), QAccessible::Canvas);
}

void AccessibilityTest::rolesScreenReadersActOn()
{
    // The window is the frame Orca looks for the status bar in; the bar a grouping inside
    // it, not a frame Orca would take for another, inactive window.
    QCOMPARE(accessibleOf(w.window.get())->role(), QAccessible::Window);
    QAccessibleInterface *bar = accessibleOf(w.ui.controlBar);
    QCOMPARE(bar->role(), QAccessible::Grouping);
    QCOMPARE(bar->parent(), accessibleOf(w.window.get()));
    // Its controls, then the status line, a status bar read on one line.
    QAccessibleInterface *statusLine = bar->child(bar->childCount() - 1);
    QCOMPARE(statusLine->role(), QAccessible::StatusBar);
    QCOMPARE(statusLine->parent(), bar);
    QCOMPARE(bar->indexOfChild(statusLine), bar->childCount() - 1);
    QVERIFY(bar->indexOfChild(accessibleOf(w.ui.searchButton)) < bar->childCount() - 1);
    QCOMPARE(statusLine->text(QAccessible::Name), w.status());
    w.ui.controlBar->setCaption(QStringLiteral("Question 1 / 8\nScore : 0 / 0"));
    QCOMPARE(statusLine->text(QAccessible::Name), QStringLiteral("Question 1 / 8 Score : 0 / 0"));
    QVERIFY(bar->text(QAccessible::Name).isEmpty());
    // The announcer: a notification named by its latest sentence and nothing more, since
    // Orca reads a notification's description after it.
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    QAccessibleInterface *announcer =
        accessibleOf(w.window->findChild<Announcer *>(QStringLiteral("announcer")));
    QCOMPARE(announcer->role(), QAccessible::Notification);
    QCOMPARE(announcer->text(QAccessible::Name), announced());
    QVERIFY(!announced().isEmpty());
    QVERIFY(announcer->text(QAccessible::Description).isEmpty());
}

// What the announcer says, in French and in English, of a search, a demonstration paused,
// made faster while paused, resumed and ended, and an interrupted one: every sentence but
// the examined rectangles', once each.
void AccessibilityTest::spokenSentences_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("sentences");
    QTest::newRow("search, fr") << QStringLiteral("search") << false
                                << QStringList{QStringLiteral(
                                       "aire 359600 : gauche 300, haut 200, droite 1199, bas 600")};
    QTest::newRow("search, en") << QStringLiteral("search") << true
                                << QStringList{QStringLiteral(
                                       "area 359600: left 300, top 200, right 1199, bottom 600")};
    QTest::newRow("demonstration, fr")
        << QStringLiteral("demonstration") << false
        << QStringList{QStringLiteral("pause"),
                       QStringLiteral("vitesse ×2 : un rectangle toutes les 125 ms"),
                       QStringLiteral("reprise"),
                       QStringLiteral("fin : 8 rectangles, 13 itérations ; réponse : aire "
                                      "359600 : gauche 300, haut 200, droite 1199, bas 600")};
    QTest::newRow("demonstration, en")
        << QStringLiteral("demonstration") << true
        << QStringList{QStringLiteral("paused"),
                       QStringLiteral("speed ×2: one rectangle every 125 ms"),
                       QStringLiteral("resumed"),
                       QStringLiteral("end: 8 rectangles, 13 iterations; answer: area 359600: "
                                      "left 300, top 200, right 1199, bottom 600")};
    // No area said after Escape: what was found so far is not the answer.
    QTest::newRow("interrupted, fr")
        << QStringLiteral("interrupted") << false
        << QStringList{QStringLiteral("interrompue : pas forcément la réponse")};
    QTest::newRow("interrupted, en")
        << QStringLiteral("interrupted") << true
        << QStringList{QStringLiteral("interrupted: not necessarily the answer")};
    // Stepping back from the end and forth again past the last step: the end is said again.
    QTest::newRow("review, fr")
        << QStringLiteral("review") << false
        << QStringList(2, QStringLiteral("fin : 8 rectangles, 13 itérations ; réponse : aire "
                                         "359600 : gauche 300, haut 200, droite 1199, bas 600"));
    QTest::newRow("review, en")
        << QStringLiteral("review") << true
        << QStringList(2, QStringLiteral("end: 8 rectangles, 13 iterations; answer: area 359600: "
                                         "left 300, top 200, right 1199, bottom 600"));
    // The focused position moved by the keyboard, said by the announcer: Orca cannot speak
    // the name change Qt sends for it. Selecting another one is said by the focus.
    QTest::newRow("moved, fr") << QStringLiteral("moved") << false
                               << QStringList{QStringLiteral("position 0 : x 301, y 400")};
    QTest::newRow("moved, en") << QStringLiteral("moved") << true
                               << QStringList{QStringLiteral("position 0: x 301, y 400")};
    // A position added with A beside the picked one, and one removed with Delete.
    QTest::newRow("added, fr") << QStringLiteral("added") << false
                               << QStringList{QStringLiteral("position 3 ajoutée : x 890, y 590")};
    QTest::newRow("added, en") << QStringLiteral("added") << true
                               << QStringList{QStringLiteral("position 3 added: x 890, y 590")};
    QTest::newRow("removed, fr") << QStringLiteral("removed") << false
                                 << QStringList{QStringLiteral("position 0 supprimée")};
    QTest::newRow("removed, en") << QStringLiteral("removed") << true
                                 << QStringList{QStringLiteral("position 0 removed")};
}

void AccessibilityTest::spokenSentences()
{
    QFETCH(QString, scenario);
    QFETCH(bool, english);
    QFETCH(QStringList, sentences);
    std::unique_ptr<Translations> translations;
    if (english) {
        translations = std::make_unique<Translations>(Language::English);
        translations->install();
    }
    QStringList said;
    connect(w.window->findChild<Announcer *>(QStringLiteral("announcer")), &Announcer::said, this,
            [&](const QString &sentence) {
                if (!sentence.startsWith(QLatin1String("rectangle n")))
                    said << sentence;
            });
    QWidget *focus = w.ui.searchButton;
    if (scenario == QLatin1String("demonstration")) {
        // Paused at the 2nd rectangle, made faster while paused, resumed.
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() == 2)
                QTest::keyClick(focus, Qt::Key_Space);
        };
        w.services->onWaits = {
            [&] { QTest::keyClick(focus, Qt::Key_Plus); },
            [&] { QTest::keyClick(focus, Qt::Key_Space); },
        };
    } else if (scenario == QLatin1String("interrupted")) {
        w.services->onPause = [&](int) {
            if (w.services->pauses.size() == 2)
                QTest::keyClick(focus, Qt::Key_Escape);
        };
    }
    if (scenario == QLatin1String("added") || scenario == QLatin1String("removed")) {
        const bool add = scenario == QLatin1String("added");
        QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                          add ? pictureToViewPoint(w, 900, 600) : pictureToViewPoint(w, 300, 400));
        QTest::keyClick(focus, add ? Qt::Key_A : Qt::Key_Delete);
    } else if (scenario == QLatin1String("moved")) {
        w.ui.pictureView->setFocus();
        QTest::keyClick(w.ui.pictureView, Qt::Key_Right);
        w.ui.pictureView->repaint();
        QTest::keyClick(w.ui.pictureView, Qt::Key_Right, Qt::ShiftModifier);
        w.ui.pictureView->repaint();
    } else {
        w.services->ctrlForEvent = scenario != QLatin1String("search");
        QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
        // Painted once more: the end is not said again.
        w.ui.pictureView->repaint();
    }
    if (scenario == QLatin1String("review")) {
        for (const Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
            QTest::keyClick(focus, key);
            w.ui.pictureView->repaint();
        }
    }
    translations.reset();
    QLocale::setDefault(QLocale(QLocale::French));
    QCOMPARE(said, sentences);
}

void AccessibilityTest::childWindowsAndTheirControlsAreNamed()
{
    for (const Qt::Key key : {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3}) {
        QTest::keyClick(w.window.get(), key);
        QCoreApplication::processEvents();
    }
    int windows = 0;
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top == w.window.get() || !top->isVisible() || top->parentWidget() != w.window.get())
            continue;
        ++windows;
        QVERIFY(!accessibleOf(top)->text(QAccessible::Name).isEmpty());
        // Every control a screen reader lands on says what it is.
        for (QWidget *control : top->findChildren<QWidget *>()) {
            if (!qobject_cast<QAbstractButton *>(control) &&
                !qobject_cast<QAbstractSpinBox *>(control) && !qobject_cast<QComboBox *>(control) &&
                !qobject_cast<QProgressBar *>(control) && !control->inherits("QChartView") &&
                !control->inherits("QTextBrowser") && !control->inherits("QScrollArea") &&
                !control->inherits("QTableView"))
                continue;
            if (control->parentWidget() != nullptr &&
                control->parentWidget()->inherits("QAbstractSpinBox"))
                continue;
            QVERIFY2(!accessibleOf(control)->text(QAccessible::Name).isEmpty(),
                     qPrintable(top->windowTitle() + QStringLiteral(": ") +
                                QString::fromLatin1(control->metaObject()->className())));
        }
    }
    QCOMPARE(windows, 3);
}

void AccessibilityTest::pictureShowsThePositionsWhereTheyAre()
{
    QAccessibleInterface *picture = accessibleOf(w.ui.pictureView);
    // Left to right, each with its number and both coordinates.
    QCOMPARE(childNames(picture), (QStringList{QStringLiteral("position 0 : x 300, y 400"),
                                               QStringLiteral("position 1 : x 600, y 200"),
                                               QStringLiteral("position 2 : x 900, y 600")}));
    for (int i = 0; i < picture->childCount(); ++i) {
        QAccessibleInterface *child = picture->child(i);
        QCOMPARE(child->parent(), picture);
        QCOMPARE(picture->indexOfChild(child), i);
        const Position &p = w.session().points()[i];
        const QPoint centre = w.ui.pictureView->mapToGlobal(pictureToViewPoint(w, p.x, p.y));
        QCOMPARE(child->rect().center(), centre);
        QCOMPARE(picture->childAt(centre.x(), centre.y()), child);
    }
    // The picked position is the selected child.
    QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                      pictureToViewPoint(w, 600, 200));
    QVERIFY(picture->child(1)->state().selected);
    QVERIFY(!picture->child(0)->state().selected);
    // An edit shows at once: one position fewer.
    QTest::keyClick(w.ui.pictureView, Qt::Key_Delete);
    QCOMPARE(picture->childCount(), 2);
    QCOMPARE(childNames(picture).join(QLatin1Char('|')),
             QStringLiteral("position 0 : x 300, y 400|position 1 : x 900, y 600"));
}

void AccessibilityTest::resultIsAChildAndIsAnnounced()
{
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    QAccessibleInterface *picture = accessibleOf(w.ui.pictureView);
    QCOMPARE(picture->childCount(), 4);
    QCOMPARE(picture->child(3)->text(QAccessible::Name),
             QStringLiteral("meilleur rectangle : gauche 300, haut 200, droite 1199, bas 600, "
                            "aire 359600"));
    const QPoint topLeft = w.ui.pictureView->mapToGlobal(pictureToViewPoint(w, 300, 200));
    QCOMPARE(picture->child(3)->rect().topLeft(), topLeft);
    QCOMPARE(announced(),
             QStringLiteral("aire 359600 : gauche 300, haut 200, droite 1199, bas 600"));
}

void AccessibilityTest::everyExaminedRectangleIsAChildAndAnnounced()
{
    QStringList sentences;
    QStringList examined;
    w.services->onPause = [&](int) {
        sentences << announced();
        const QStringList names = childNames(accessibleOf(w.ui.pictureView));
        examined << names.filter(QStringLiteral("examiné")).join(QLatin1Char('|'));
    };
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    QCOMPARE(sentences.size(), 8);
    QCOMPARE(sentences.first(),
             QStringLiteral("rectangle n° 1 : 300 × 799, aire 239700, nouveau meilleur"));
    QCOMPARE(examined.first(), QStringLiteral("rectangle examiné n° 1 : gauche 0, haut 0, "
                                              "droite 300, bas 799, aire 239700"));
    QCOMPARE(sentences.at(1),
             QStringLiteral("rectangle n° 2 : 600 × 400, aire 240000, nouveau meilleur"));
    for (int i = 0; i < sentences.size(); ++i)
        QVERIFY2(sentences.at(i).startsWith(QStringLiteral("rectangle n° %1 : ").arg(i + 1)),
                 qPrintable(sentences.at(i)));
    QCOMPARE(announced(), QStringLiteral("fin : 8 rectangles, 13 itérations ; réponse : aire "
                                         "359600 : gauche 300, haut 200, droite 1199, bas 600"));
}

void AccessibilityTest::fileReadIsAnnounced()
{
    const QString folder = QDir::tempPath();
    const QString file =
        writeFile(folder, QStringLiteral("lacunex-a11y.txt"), QByteArray("10;20\n30;40\n50;60\n"));
    w.window->openFile(file);
    QFile::remove(file);
    QCOMPARE(announced(), QStringLiteral("fichier lu : 3 positions"));
}

void AccessibilityTest::announcerShowsNothing()
{
    const auto *announcer = w.window->findChild<Announcer *>(QStringLiteral("announcer"));
    QVERIFY(announcer->children().isEmpty());
    QVERIFY(!announcer->autoFillBackground());
    // Inside the window's margin, under the picture area's neighbours.
    QVERIFY(!announcer->geometry().intersects(w.ui.pictureView->geometry()));
    QVERIFY(!announcer->geometry().intersects(w.ui.controlBar->geometry()));
}

using KeyPresses = QList<std::pair<int, Qt::KeyboardModifiers>>;

void AccessibilityTest::keyboardEditsThePickedPosition_data()
{
    QTest::addColumn<QPoint>("pick"); // a picture point clicked first; x < 0: none
    QTest::addColumn<KeyPresses>("keys");
    QTest::addColumn<QString>("after");
    const Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    const Qt::KeyboardModifiers ctrlShift = Qt::ShiftModifier | Qt::ControlModifier;
    QTest::newRow("Shift+arrows, 1 pixel")
        << QPoint(600, 200) << KeyPresses{{Qt::Key_Right, shift}, {Qt::Key_Up, shift}}
        << QStringLiteral("0:300,400 1:601,199 2:900,600");
    QTest::newRow("Ctrl+Shift+arrows, 10 pixels")
        << QPoint(600, 200) << KeyPresses{{Qt::Key_Left, ctrlShift}, {Qt::Key_Down, ctrlShift}}
        << QStringLiteral("0:300,400 1:590,210 2:900,600");
    QTest::newRow("kept inside the picture")
        << QPoint(900, 600) << KeyPresses(20, {Qt::Key_Down, ctrlShift})
        << QStringLiteral("0:300,400 1:600,200 2:900,799");
    QTest::newRow("Insert beside the picked one")
        << QPoint(900, 600) << KeyPresses{{Qt::Key_Insert, Qt::NoModifier}}
        << QStringLiteral("0:300,400 1:600,200 3:890,590 2:900,600");
    QTest::newRow("A, as Insert") << QPoint(900, 600) << KeyPresses{{Qt::Key_A, Qt::NoModifier}}
                                  << QStringLiteral("0:300,400 1:600,200 3:890,590 2:900,600");
    QTest::newRow("Insert at the centre with nothing picked")
        << QPoint(-1, -1) << KeyPresses{{Qt::Key_Insert, Qt::NoModifier}}
        << QStringLiteral("0:300,400 1:600,200 3:600,400 2:900,600");
    QTest::newRow("Delete") << QPoint(300, 400) << KeyPresses{{Qt::Key_Delete, Qt::NoModifier}}
                            << QStringLiteral("0:600,200 1:900,600");
    QTest::newRow("plain arrows move nothing")
        << QPoint(600, 200) << KeyPresses{{Qt::Key_Up, Qt::NoModifier}}
        << QStringLiteral("0:300,400 1:600,200 2:900,600");
}

void AccessibilityTest::keyboardEditsThePickedPosition()
{
    QFETCH(QPoint, pick);
    QFETCH(KeyPresses, keys);
    QFETCH(QString, after);
    if (pick.x() >= 0)
        QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                          pictureToViewPoint(w, pick.x(), pick.y()));
    // From a button, which would take the arrows to move the focus.
    w.ui.searchButton->setFocus();
    const auto described = [this] {
        QStringList parts;
        for (const Position &p : positionsOf(w.session()))
            parts << QStringLiteral("%1:%2,%3").arg(p.number).arg(p.x).arg(p.y);
        return parts.join(QLatin1Char(' '));
    };
    const QString before = described();
    for (const auto &[key, modifiers] : keys)
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    QCOMPARE(described(), after);
    // An edit's key stays with the edit; a plain arrow still moves the focus.
    if (keys.first().second != Qt::NoModifier)
        QCOMPARE(QApplication::focusWidget(), w.ui.searchButton);
    // Every edit undone, one at a time, as the mouse's are; a plain arrow made none, and
    // the file opened before is not undone.
    for (const auto &[key, modifiers] : keys)
        if (modifiers != Qt::NoModifier || key == Qt::Key_Insert || key == Qt::Key_A ||
            key == Qt::Key_Delete)
            QTest::keyClick(w.window.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(described(), before);
}

void AccessibilityTest::keyboardEditsWaitForTheDemonstration()
{
    QTest::mouseClick(w.ui.pictureView, Qt::LeftButton, Qt::NoModifier,
                      pictureToViewPoint(w, 600, 200));
    const std::vector<Position> before = positionsOf(w.session());
    int stepsBack = 0;
    w.services->onPause = [&](int) {
        if (w.services->pauses.size() != 3)
            return;
        // Shift+Left is still a step back; Insert and Shift+Up change nothing.
        const std::int32_t count = w.session().player().latestExaminedCount();
        QTest::keyClick(w.ui.searchButton, Qt::Key_Left, Qt::ShiftModifier);
        stepsBack = w.session().player().reviewing() ? 1 : 0;
        QTest::keyClick(w.ui.searchButton, Qt::Key_Insert);
        QTest::keyClick(w.ui.searchButton, Qt::Key_Up, Qt::ShiftModifier);
        QCOMPARE(w.session().player().latestExaminedCount(), count);
    };
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    QCOMPARE(stepsBack, 1);
    QCOMPARE(positionsOf(w.session()), before);
}

void AccessibilityTest::keyboardAloneSelectsPicksAndEditsOnThePicture()
{
    PictureView *view = w.ui.pictureView;
    QAccessibleInterface *picture = accessibleOf(view);
    const QImage unfocused = view->grab().toImage();
    const auto press = [](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    };
    // The selection's place in the set, the position there and the one picked.
    const auto selected = [&] {
        const std::int32_t i = view->keySelection();
        if (i < 0)
            return QStringLiteral("none");
        const Position &p = w.session().points()[i];
        const std::int32_t picked = w.session().selectedIndex();
        return QStringLiteral("%1:%2,%3 picked %4")
            .arg(p.number)
            .arg(p.x)
            .arg(p.y)
            .arg(picked >= 0 ? w.session().points()[picked].number : -1);
    };

    // Tab reaches the picture, which shows its focus frame.
    w.ui.minHeightSpin->setFocus();
    press(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), view);
    QVERIFY2(view->grab().toImage() != unfocused, "the focus frame shows");
    // Right from nothing selects the first position, then the next one by x; nothing picked.
    press(Qt::Key_Right);
    press(Qt::Key_Right);
    QCOMPARE(selected(), QStringLiteral("1:600,200 picked -1"));
    QVERIFY(picture->child(1)->state().focused);
    QCOMPARE(picture->focusChild(), picture->child(1));
    // Enter picks it as a click does: the marker and its coordinates on it.
    press(Qt::Key_Return);
    QCOMPARE(selected(), QStringLiteral("1:600,200 picked 1"));
    QCOMPARE(view->marker(), view->pictureToView(600, 200));
    QVERIFY(picture->child(1)->state().selected);

    // A click on the focused picture takes the selection along.
    QTest::mouseClick(view, Qt::LeftButton, Qt::NoModifier, pictureToViewPoint(w, 900, 600));
    QCOMPARE(selected(), QStringLiteral("2:900,600 picked 2"));
    press(Qt::Key_Left);
    QCOMPARE(selected(), QStringLiteral("0:300,400 picked 2"));

    // Shift+arrows move the selected position, not the picked one, and pick it.
    press(Qt::Key_Right, Qt::ShiftModifier);
    press(Qt::Key_Down, Qt::ShiftModifier);
    QCOMPARE(selected(), QStringLiteral("0:301,401 picked 0"));
    // Ctrl+Shift+arrows by ten: past the position on its right, the selection goes with it.
    int edits = 2;
    for (; w.session().points()[0].number == 0; ++edits)
        press(Qt::Key_Right, Qt::ShiftModifier | Qt::ControlModifier);
    QCOMPARE(selected(), QStringLiteral("0:601,401 picked 0"));
    QCOMPARE(view->keySelection(), 1);
    QCOMPARE(picture->child(1)->text(QAccessible::Name),
             QStringLiteral("position 0 : x 601, y 401"));
    QVERIFY(picture->child(1)->state().focused);
    QVERIFY(!picture->child(0)->state().focused);

    // Insert adds a position off the selected one, towards the middle, and selects it.
    press(Qt::Key_Insert);
    ++edits;
    QCOMPARE(selected(), QStringLiteral("3:591,391 picked 3"));
    QCOMPARE(picture->childCount(), 4);
    // Delete removes it; the selection goes to the position now at its place in the set,
    // the next one by x.
    press(Qt::Key_Delete);
    ++edits;
    QCOMPARE(positionsOf(w.session()).size(), std::size_t{3});
    QCOMPARE(selected(), QStringLiteral("1:600,200 picked -1"));

    // Undone one by one, as the mouse's edits are; the selection stays on the edited one.
    press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(selected(), QStringLiteral("3:591,391 picked 3"));
    for (int i = 1; i < edits; ++i)
        press(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(positionsOf(w.session()), ThreePositions);
    QCOMPARE(selected(), QStringLiteral("0:300,400 picked 0"));
    QCOMPARE(QApplication::focusWidget(), view);

    // Escape leaves the picture.
    press(Qt::Key_Escape);
    QVERIFY(QApplication::focusWidget() != view);
    QVERIFY(!picture->child(0)->state().focused);
}

// Each step waits, paused, for → (the next step, still waiting) or Space (the next step,
// which waits again); only the steps are said, not the pauses that make them wait. The
// choice is the panel's and a new window starts with it.
void AccessibilityTest::pacedStepsWaitForAKeyAndTheChoiceIsRemembered()
{
    QRadioButton *onKey = paceButton(DemoPace::OnKey);
    QVERIFY(onKey != nullptr);
    // In a group named for a screen reader; Orca says a radio button's choice.
    QCOMPARE(static_cast<QGroupBox *>(onKey->parentWidget())->title(),
             QStringLiteral("Rythme de la démonstration"));
    QVERIFY(accessibleOf(onKey)->text(QAccessible::Name).contains(QStringLiteral("→ ou Espace")));
    onKey->click();
    QCOMPARE(announced(), QStringLiteral("rythme de la démonstration : attendre : chaque "
                                         "rectangle attend → ou Espace"));
    QStringList said;
    connect(w.window->findChild<Announcer *>(QStringLiteral("announcer")), &Announcer::said, this,
            [&](const QString &sentence) { said << sentence; });
    QWidget *focus = w.ui.searchButton;
    QList<std::int32_t> shown; // the examined count at each wait
    const auto waitThen = [&](Qt::Key key) {
        return [&, key] {
            QVERIFY(w.session().player().paused());
            shown << w.session().player().latestExaminedCount();
            QTest::keyClick(focus, key);
        };
    };
    w.services->realPauses = true;
    w.services->onWaits = {waitThen(Qt::Key_Right), waitThen(Qt::Key_Space),
                           waitThen(Qt::Key_Right), waitThen(Qt::Key_Escape)};
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    QCOMPARE(shown, (QList<std::int32_t>{1, 2, 3, 4}));
    // The steps, one each, then the interruption; no "pause" and no "reprise".
    QCOMPARE(said.size(), 5);
    for (int i = 0; i < 4; ++i)
        QVERIFY2(said[i].startsWith(QStringLiteral("rectangle n° %1 :").arg(i + 1)),
                 qPrintable(said[i]));
    QCOMPARE(said.last(), QStringLiteral("interrompue : pas forcément la réponse"));

    w = makeWindow();
    QVERIFY(showWindowAt(*w.window, LargestWindow));
    QVERIFY(paceButton(DemoPace::OnKey)->isChecked());
    QCOMPARE(w.services->pacing()->pace(), DemoPace::OnKey);
}

// At the spoken pace a step's pause lasts as long as its sentence takes to say; timed, it
// stays the speed's.
void AccessibilityTest::spokenPaceWaitsForTheStepsSentence()
{
    DemoPacing &pacing = *w.services->pacing();
    QList<int> spoken;
    QList<int> timed;
    w.services->onPause = [&](int milliseconds) {
        const QString sentence = announced();
        QVERIFY(sentence.startsWith(QStringLiteral("rectangle n°")));
        pacing.setPace(DemoPace::Spoken);
        spoken << pacing.stepMilliseconds(milliseconds);
        QCOMPARE(spoken.last(), DemoPacing::speakingMilliseconds(sentence));
        pacing.setPace(DemoPace::Timed);
        timed << pacing.stepMilliseconds(milliseconds);
    };
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    QVERIFY(!spoken.isEmpty());
    for (int i = 0; i < spoken.size(); ++i) {
        QCOMPARE(timed[i], DemoPauseMs);
        QVERIFY(spoken[i] > 10 * DemoPauseMs);
    }
}

void AccessibilityTest::speakingTimeGrowsWithTheSentence_data()
{
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<int>("milliseconds");
    QTest::newRow("nothing") << QString() << 0;
    QTest::newRow("a word") << QStringLiteral("pause") << 500 + 5 * 65;
    // 44 letters, spaces and signs, 13 digits.
    QTest::newRow("a step") << QStringLiteral(
                                   "rectangle n° 4 : 300 × 799, aire 239700, nouveau meilleur")
                            << 500 + 44 * 65 + 13 * 250;
}

void AccessibilityTest::speakingTimeGrowsWithTheSentence()
{
    QFETCH(QString, sentence);
    QFETCH(int, milliseconds);
    QCOMPARE(DemoPacing::speakingMilliseconds(sentence), milliseconds);
}

QTEST_MAIN(AccessibilityTest)
#include "test_accessibility.moc"
