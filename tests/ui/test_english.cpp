// The English interface: with the English translation installed as at start-up, every
// window the program opens — the main window and its status line, a file message, the
// help, the panel during a demonstration and at its end, the lab after measuring, the
// close question — shows no French word.

#include "explanations/explanationwindow.h"
#include "help/helpwindow.h"
#include "lab/complexitywindow.h"
#include "language.h"
#include "picture/picturepainter.h"
#include "uitest.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QValueAxis>

#include <sys/stat.h>

#include <memory>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// French letters, elisions ("l'image", "n'est"), and French words that English texts never
// hold; whole words, any case.
const QRegularExpression French(
    QStringLiteral(R"([àâçéèêëîïôûùüœ«»]|\b[cdjlns]'\w|)"
                   R"(\b(le|la|les|des|du|de|et|ou|une|pas|sur|dans|avec|pour|est|sont|)"
                   R"(aucun|aucune|fichier|nouveau|chercher|ouvrir|sauvegarder|aide|annuler|)"
                   R"(mesurer|graine|enregistrer|mini|nb)\b)"),
    QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);

// Rich text's tags and entities are no words of the language.
QString withoutMarkup(QString text)
{
    static const QRegularExpression Tag(QStringLiteral("<[^>]*>|&[a-z]+;"));
    return text.replace(Tag, QStringLiteral(" "));
}

// Every text a window shows: its title and tooltip, and those of its widgets, their
// names and descriptions for screen readers, labels, buttons, text views, lists,
// actions, and a chart's title, axes and legend.
QStringList shownTexts(const QWidget *root)
{
    QStringList texts{root->windowTitle(), root->toolTip()};
    for (const QWidget *w : root->findChildren<QWidget *>()) {
        // What a screen reader says of it too, the help's legend described included.
        texts << w->toolTip() << w->windowTitle() << w->accessibleName()
              << w->accessibleDescription();
        if (const auto *label = qobject_cast<const QLabel *>(w))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            texts << button->text();
        else if (const auto *edit = qobject_cast<const QTextEdit *>(w))
            texts << edit->toPlainText();
        else if (const auto *table = qobject_cast<const QTableWidget *>(w))
            for (int i = 0; i < table->columnCount(); ++i)
                texts << table->horizontalHeaderItem(i)->text();
        else if (const auto *list = qobject_cast<const QComboBox *>(w))
            for (int i = 0; i < list->count(); ++i)
                texts << list->itemText(i);
        else if (const auto *view = qobject_cast<const QChartView *>(w)) {
            texts << view->chart()->title();
            for (const QAbstractAxis *axis : view->chart()->axes())
                texts << axis->titleText();
            for (const QAbstractSeries *series : view->chart()->series())
                texts << series->name();
        }
    }
    for (const QAction *action : root->findChildren<QAction *>())
        texts << action->text() << action->toolTip();
    return texts;
}

// The texts that read French, or call the picture's border an "edge" (the glossary's one
// word is "border"), for the failure message; empty when none does.
QString frenchAmong(const QStringList &texts)
{
    static const QRegularExpression Edge(QStringLiteral("\\bedges?\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    QStringList french;
    for (const QString &text : texts)
        if (withoutMarkup(text).contains(French) || text.contains(Edge))
            french << text;
    return french.join(QStringLiteral("\n---\n"));
}

// What a message box says: title, texts and buttons.
QStringList boxTexts(const QMessageBox &box)
{
    QStringList texts = shownTexts(&box);
    texts << box.text() << box.informativeText();
    return texts;
}

} // namespace

class EnglishTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup() { w = TestWindow{}; }

    void mainWindowAndHelpReadEnglish();
    void demonstrationPanelAndStatusLineReadEnglish();
    void fileMessageReadsEnglish();
    void labAfterMeasuringReadsEnglish();
    void closeQuestionAfterAnEditReadsEnglish();

private:
    std::unique_ptr<Translations> english;
    TestWindow w;
};

void EnglishTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    english = std::make_unique<Translations>(Language::English);
    english->install();
    // The translation is really there, not the French source passed through.
    QCOMPARE(QCoreApplication::translate("lacunex::ControlBar", "&Nouveau"),
             QStringLiteral("&New"));
}

void EnglishTest::init()
{
    w = makeWindow();
    QVERIFY(showWindowAt(*w.window, LargestWindow));
    QVERIFY(openPositions(w, ThreePositions));
    w.ui.searchButton->setFocus();
}

void EnglishTest::mainWindowAndHelpReadEnglish()
{
    QCOMPARE(w.ui.newButton->text(), QStringLiteral("&New"));
    QCOMPARE(w.ui.searchButton->text(), QStringLiteral("Sea&rch"));
    QCOMPARE(w.ui.openButton->text(), QStringLiteral("&Open"));
    QCOMPARE(w.ui.saveButton->text(), QStringLiteral("&Save"));
    QStringList texts = shownTexts(w.window.get());
    QVERIFY(texts.contains(QStringLiteral("Points")));
    QVERIFY(texts.contains(QStringLiteral("Min height")));

    // The fast search's result in the status line and the panel.
    w.ui.searchButton->click();
    QTest::keyClick(w.window.get(), Qt::Key_F2);
    QVERIFY(panelOf(*w.window) != nullptr);
    texts << w.status() << panelOf(*w.window)->text();
    QVERIFY2(frenchAmong(texts).isEmpty(), qPrintable(frenchAmong(texts)));

    QTest::keyClick(w.window.get(), Qt::Key_F1);
    const auto *help = w.window->findChild<HelpWindow *>();
    QVERIFY(help != nullptr && help->isVisible());
    QCOMPARE(help->windowTitle(), QStringLiteral("Lacunex help"));
    const QStringList helpTexts = shownTexts(help);
    QVERIFY2(frenchAmong(helpTexts).isEmpty(), qPrintable(frenchAmong(helpTexts)));
}

void EnglishTest::demonstrationPanelAndStatusLineReadEnglish()
{
    QTest::keyClick(w.window.get(), Qt::Key_F2);
    const ExplanationWindow *panel = panelOf(*w.window);
    QVERIFY(panel != nullptr);
    QStringList texts;
    w.services->onPause = [&](int) {
        texts << panel->text() << w.status() << demonstrationCaption(w.session());
    };
    w.services->ctrlForEvent = true;
    QTest::mouseClick(w.ui.searchButton, Qt::LeftButton);
    QVERIFY(texts.size() >= 3);

    // The end, once the picture is painted again.
    w.ui.pictureView->repaint();
    QCOMPARE(w.status(), QStringLiteral("13 iterations"));
    QVERIFY(panel->text().contains(QStringLiteral("End of the demonstration")));
    texts << panel->text() << shownTexts(panel) << demonstrationCaption(w.session());
    QVERIFY2(frenchAmong(texts).isEmpty(), qPrintable(frenchAmong(texts)));
}

void EnglishTest::fileMessageReadsEnglish()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString pipe = folder.filePath(QStringLiteral("pipe"));
    QVERIFY(mkfifo(QFile::encodeName(pipe).constData(), 0600) == 0);
    QStringList texts;
    MessageAnswer answer;
    answer.onShown = [&](const QMessageBox &box) { texts = boxTexts(box); };
    answer.expectBox(this);
    w.window->openFile(pipe);
    QVERIFY(!texts.isEmpty());
    QVERIFY2(frenchAmong(texts).isEmpty(), qPrintable(frenchAmong(texts)));
}

void EnglishTest::labAfterMeasuringReadsEnglish()
{
    QTest::keyClick(w.window.get(), Qt::Key_F3);
    auto *lab = w.window->findChild<ComplexityWindow *>();
    QVERIFY(lab != nullptr);
    QVERIFY(QTest::qWaitFor([lab] { return !lab->measuring(); }, 30000));
    QCOMPARE(lab->windowTitle(), QStringLiteral("Complexity"));
    const QStringList texts = shownTexts(lab);
    QVERIFY2(frenchAmong(texts).isEmpty(), qPrintable(frenchAmong(texts)));
}

void EnglishTest::closeQuestionAfterAnEditReadsEnglish()
{
    QTest::mouseDClick(w.ui.pictureView, Qt::LeftButton, {}, pictureToViewPoint(w, 100, 100));
    QVERIFY(w.window->isWindowModified());
    QStringList texts;
    MessageAnswer answer;
    answer.button = QMessageBox::Cancel;
    answer.onShown = [&](const QMessageBox &box) { texts = boxTexts(box); };
    answer.expectBox(this);
    QVERIFY(!w.window->close());
    QVERIFY(texts.contains(QStringLiteral("Save them before closing?")));
    QVERIFY2(frenchAmong(texts).isEmpty(), qPrintable(frenchAmong(texts)));
}

QTEST_MAIN(EnglishTest)
#include "test_english.moc"
