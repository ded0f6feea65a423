// The key table is the one source of the window's keys: every row that binds keys is
// listed in the help (F1) under its own wording, every action row is a window action with
// exactly its keys, and no two rows take the same key in the same state from the same place.

#include "keys/keytable.h"
#include "uitest.h"

#include <QAction>
#include <QTextBrowser>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// The help window's text as it reads, made by F1.
QString helpText(const MainWindow &window)
{
    const QWidget *help = window.findChild<QWidget *>(QStringLiteral("helpWindow"));
    const auto *text = help->findChild<QTextBrowser *>(QStringLiteral("helpText"));
    return text != nullptr ? text->toPlainText() : QString();
}

QString translated(const char *text)
{
    return QCoreApplication::translate("lacunex::HelpWindow", text);
}

} // namespace

class KeyTableTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void everyBoundRowIsListedInTheHelp()
    {
        TestWindow w = makeWindow();
        QVERIFY(showWindow(*w.window));
        QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
        QTest::keyClick(w.window.get(), Qt::Key_F1);
        QVERIFY(w.window->findChild<QWidget *>(QStringLiteral("helpWindow")) != nullptr);
        const QString help = helpText(*w.window).simplified();
        const keys::KeyRow *listed = nullptr;
        int bound = 0;
        for (const keys::KeyRow &row : keys::table()) {
            if (!row.continuation())
                listed = &row;
            if (row.command == keys::Command::None)
                continue;
            ++bound;
            // Under a line of its own or of the row it continues, never under a heading.
            QVERIFY(listed != nullptr && !listed->heading());
            QVERIFY2(help.contains(translated(listed->keys).simplified()), listed->keys);
            QVERIFY2(help.contains(translated(listed->effect).simplified()), listed->keys);
            QVERIFY2(row.route != keys::Route::Described, listed->keys);
            QVERIFY2(!row.sequences().isEmpty(), listed->keys);
            if (row.route != keys::Route::Action)
                QVERIFY2(row.when != 0 && row.where != 0, listed->keys);
        }
        QVERIFY(bound > 0);
    }

    void everyActionRowIsAWindowActionWithItsKeys()
    {
        TestWindow w = makeWindow();
        for (const keys::KeyRow &row : keys::table()) {
            if (row.route != keys::Route::Action)
                continue;
            const QString name = QCoreApplication::translate("lacunex::MainWindow", row.action);
            const QList<QAction *> actions = w.window->actions();
            const auto it = std::find_if(actions.begin(), actions.end(),
                                         [&](const QAction *a) { return a->text() == name; });
            QVERIFY2(it != actions.end(), row.action);
            QCOMPARE((*it)->shortcuts(), row.sequences());
        }
    }

    void noTwoRowsTakeTheSameKeyAtOnce()
    {
        const auto rows = keys::table();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (std::size_t j = i + 1; j < rows.size(); ++j) {
                const keys::KeyRow &a = rows[i];
                const keys::KeyRow &b = rows[j];
                if (a.route != b.route || a.route == keys::Route::Described ||
                    a.modifiers != b.modifiers)
                    continue;
                const bool sameTime = a.route == keys::Route::Action || (a.when & b.when) != 0;
                if (!sameTime || (a.where & b.where) == 0)
                    continue;
                for (const QKeySequence &key : a.sequences())
                    QVERIFY2(!b.sequences().contains(key),
                             qPrintable(key.toString() + QStringLiteral(" is taken twice")));
            }
        }
    }
};

QTEST_MAIN(KeyTableTest)
#include "test_keytable.moc"
