// The complexity window: F3 opens and closes it, it measures every kind and size without
// blocking and can cancel, exports its table as CSV, and a click on a plotted point opens
// that point set in the main window.

#include "uitest.h"

#include "lab/complexitywindow.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLegend>
#include <QPen>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QXYSeries>

#include <algorithm>
#include <set>
#include <tuple>

using namespace lacunex;
using namespace lacunex::test;

namespace {

// Every measurement the window makes: each kind at each size.
// One measurement per kind and number of positions: a grid asked for 24 holds the 16 of
// the one asked for 16, and is not measured twice.
std::size_t fullTableSize()
{
    std::set<std::pair<SetKind, std::size_t>> distinct;
    for (const SetKind kind : AllSetKinds)
        for (const std::int32_t size : experimentSizes())
            distinct.emplace(kind, experimentPositions(kind, size, DefaultExperimentSeed).size());
    return distinct.size();
}

// Opens the complexity window with F3 and waits until its measuring ended.
ComplexityWindow *openMeasured(TestWindow &w)
{
    if (!showWindow(*w.window))
        return nullptr;
    QTest::keyClick(w.window.get(), Qt::Key_F3);
    auto *lab = w.window->findChild<ComplexityWindow *>();
    if (lab == nullptr || !QTest::qWaitFor([lab] { return !lab->measuring(); }, 30000))
        return nullptr;
    return lab;
}

// The lab's chart view, found by its object name.
QChartView *chartViewOf(const ComplexityWindow *lab)
{
    return lab->findChild<QChartView *>(QStringLiteral("chartView"));
}

// The plotted curve of a kind, as the window tags it; nullptr when there is none.
QXYSeries *seriesOf(const ComplexityWindow *lab, SetKind kind)
{
    for (QAbstractSeries *series : chartViewOf(lab)->chart()->series())
        if (series->property("kind").isValid() &&
            series->property("kind").toInt() == static_cast<int>(kind))
            return static_cast<QXYSeries *>(series);
    return nullptr;
}

// Positions in one order, for comparing sets whatever order a load left them in.
std::vector<Position> ordered(std::vector<Position> positions)
{
    std::sort(positions.begin(), positions.end(), [](const Position &a, const Position &b) {
        return std::tie(a.x, a.y, a.number) < std::tie(b.x, b.y, b.number);
    });
    return positions;
}

} // namespace

class ComplexityTest : public QObject {
    Q_OBJECT

private slots:
    void f3OpensAMeasuredNonModalWindowAndClosesIt();
    void cancellingKeepsWhatWasMeasured();
    void exportsTheTableAsCsvAndThePlotAsPngOrSvg();
    void clickingAPlottedPointOpensItsSet();
    void referenceLinesAndPalette();
    void axesShowTheirNumbers();
    void tableShowsThePlottedNumbersAndTheExponents();
};

void ComplexityTest::f3OpensAMeasuredNonModalWindowAndClosesIt()
{
    TestWindow w = makeWindow();
    ComplexityWindow *lab = openMeasured(w);
    QVERIFY(lab != nullptr);
    QVERIFY(lab->isVisible());
    QVERIFY(lab->isWindow());
    QVERIFY(!lab->isModal());
    QCOMPARE(lab->windowTitle(), QStringLiteral("Complexité"));
    QCOMPARE(lab->measurements().size(), fullTableSize());
    QCOMPARE(lab->seed(), DefaultExperimentSeed);
    // Every curve is plotted, its exponent in its legend.
    for (const SetKind kind : AllSetKinds) {
        QXYSeries *series = seriesOf(lab, kind);
        QVERIFY(series != nullptr);
        // One point per n.
        std::set<std::size_t> counts;
        for (const std::int32_t size : experimentSizes())
            counts.insert(experimentPositions(kind, size, DefaultExperimentSeed).size());
        QCOMPARE(series->count(), static_cast<int>(counts.size()));
        QVERIFY2(series->name().contains(QStringLiteral("n^")), qPrintable(series->name()));
    }
    // The exponents as the program's locale writes them, plotted again for each.
    auto *chooser = lab->findChild<QComboBox *>(QStringLiteral("measureChooser"));
    const struct {
        QLocale locale;
        const char *exponent;
    } forms[] = {{QLocale(QLocale::French), R"(n\^\d,\d\d)"},
                 {QLocale(QLocale::English), R"(n\^\d\.\d\d)"}};
    for (const auto &form : forms) {
        QLocale::setDefault(form.locale);
        chooser->setCurrentIndex(1);
        chooser->setCurrentIndex(0);
        QLocale::setDefault(QLocale::c());
        const QString name = seriesOf(lab, AllSetKinds.front())->name();
        QVERIFY2(QRegularExpression(QString::fromLatin1(form.exponent)).match(name).hasMatch(),
                 qPrintable(name));
    }
    // F3 in the window closes it; F3 in the main window opens it again.
    QTest::keyClick(lab, Qt::Key_F3);
    QVERIFY(!lab->isVisible());
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    QTest::keyClick(w.window.get(), Qt::Key_F3);
    QVERIFY(lab->isVisible());
    QCOMPARE(w.window->findChildren<ComplexityWindow *>().size(), 1);
}

void ComplexityTest::cancellingKeepsWhatWasMeasured()
{
    TestWindow w = makeWindow();
    ComplexityWindow *lab = openMeasured(w);
    QVERIFY(lab != nullptr);
    // A new seed measures anew; the window handles events meanwhile, and cancel stops it.
    lab->findChild<QSpinBox *>(QStringLiteral("seedSpin"))->setValue(42);
    QVERIFY(lab->measuring());
    QVERIFY(lab->measurements().empty());
    QVERIFY(QTest::qWaitFor([lab] { return lab->measurements().size() >= 3; }));
    QPushButton *cancel = nullptr;
    for (QPushButton *button : lab->findChildren<QPushButton *>())
        if (button->text() == QStringLiteral("A&nnuler"))
            cancel = button;
    QVERIFY(cancel != nullptr && cancel->isEnabled());
    QTest::mouseClick(cancel, Qt::LeftButton);
    QVERIFY(!lab->measuring());
    const std::size_t measured = lab->measurements().size();
    QVERIFY(measured >= 3 && measured < fullTableSize());
    QTest::qWait(50);
    QCOMPARE(lab->measurements().size(), measured);
}

void ComplexityTest::exportsTheTableAsCsvAndThePlotAsPngOrSvg()
{
    TestWindow w = makeWindow();
    ComplexityWindow *lab = openMeasured(w);
    QVERIFY(lab != nullptr);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("mesures"));
    w.services->chooser = answer(path);
    QTest::keyClick(lab, Qt::Key_S, Qt::ControlModifier);

    QCOMPARE(w.services->dialogs.size(), 1);
    QVERIFY(w.services->dialogs.front().title.contains(QStringLiteral("mesures")));
    QFile file(path + QStringLiteral(".csv"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = file.readAll().split('\n');
    QCOMPARE(lines.size(), static_cast<int>(fullTableSize()) + 2); // header, rows, empty end
    QVERIFY(lines.front().startsWith("kind,size,positions,seed,"));
    QSet<QByteArray> rows;
    for (int i = 1; i + 1 < lines.size(); ++i) {
        const QList<QByteArray> fields = lines[i].trimmed().split(',');
        QCOMPARE(fields.size(), 8);
        rows.insert(fields[0] + ',' + fields[1]);
    }
    QCOMPARE(rows.size(), static_cast<int>(fullTableSize()));

    // A file that cannot be written is reported and the window goes on.
    w.services->chooser = answer(dir.filePath(QStringLiteral("missing/mesures.csv")));
    MessageAnswer message;
    message.expectBox(lab);
    lab->exportMeasurements();
    QVERIFY(message.shown);
    QVERIFY(message.text.contains(QStringLiteral("missing")));

    // The plot as PNG, or as SVG when the name says so.
    w.services->chooser = answer(dir.filePath(QStringLiteral("graphique")));
    lab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lab));
    QTest::keyClick(lab, Qt::Key_E, Qt::ControlModifier);
    // Large enough for a slide, whatever the window's size; the window's chart keeps its
    // size and title.
    QChart *chart = chartViewOf(lab)->chart();
    const QString title = chart->title();
    const QRectF geometry = chart->geometry();
    const QImage png(dir.filePath(QStringLiteral("graphique.png")));
    QCOMPARE(png.size(), QSize(1600, 1000));
    QCOMPARE(chart->title(), title);
    QCOMPARE(chart->geometry(), geometry);
    // Drawn over its whole extent: the chart's white background reaches the corners and
    // the plot's dark lines show in its middle.
    QCOMPARE(png.pixelColor(1599, 999), QColor(Qt::white));
    int dark = 0;
    for (int y = 200; y < 800; y += 4)
        for (int x = 300; x < 1300; x += 4)
            dark += qGray(png.pixel(x, y)) < 128 ? 1 : 0;
    QVERIFY2(dark > 50, qPrintable(QString::number(dark)));
    w.services->chooser = answer(dir.filePath(QStringLiteral("graphique.svg")));
    lab->exportPlot();
    QFile svg(dir.filePath(QStringLiteral("graphique.svg")));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QString svgText = QString::fromUtf8(svg.readAll());
    QVERIFY(svgText.contains(QStringLiteral("<svg")));
    QVERIFY(svgText.contains(QStringLiteral("viewBox=\"0 0 1000 625\"")));
    // The title names the seed and the minimum height the sets were measured with.
    const QString named = QStringLiteral("graine %1 · hauteur mini %2").arg(lab->seed()).arg(20);
    QVERIFY2(svgText.contains(named), qPrintable(named));
    QCOMPARE(chart->title(), title);
}

void ComplexityTest::referenceLinesAndPalette()
{
    TestWindow w = makeWindow();
    ComplexityWindow *lab = openMeasured(w);
    QVERIFY(lab != nullptr);
    QChart *chart = chartViewOf(lab)->chart();
    // The legend shows each line as drawn, not a square of its colour.
    QCOMPARE(chart->legend()->markerShape(), QLegend::MarkerShapeFromSeries);
    QList<QList<qreal>> dashes;
    QSet<QRgb> colours;
    for (QAbstractSeries *series : chart->series()) {
        const QPen pen = static_cast<QXYSeries *>(series)->pen();
        if (series->property("kind").isValid()) {
            QCOMPARE(pen.style(), Qt::SolidLine);
            colours.insert(pen.color().rgb());
        } else {
            QCOMPARE(pen.style(), Qt::CustomDashLine);
            QVERIFY(!dashes.contains(pen.dashPattern()));
            dashes << pen.dashPattern();
        }
    }
    QCOMPARE(dashes.size(), 3);
    QCOMPARE(colours.size(), static_cast<int>(AllSetKinds.size()));
}

// Both axes print their numbers, in the language's form: a band left of the plot and
// one under it hold dark text (the axes' titles stand further out).
void ComplexityTest::axesShowTheirNumbers()
{
    // In French, whose numbers Qt Charts writes with its own locale-aware formatting.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    TestWindow w = makeWindow();
    ComplexityWindow *lab = openMeasured(w);
    QLocale::setDefault(before);
    QVERIFY(lab != nullptr);
    QChartView *view = chartViewOf(lab);
    const auto inked = [](const QImage &image, const QRect &band) {
        int dark = 0;
        for (int y = band.top(); y <= band.bottom(); ++y)
            for (int x = band.left(); x <= band.right(); ++x)
                dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
        return dark;
    };
    int left = 0;
    int under = 0;
    // The chart lays its axes out when the event loop next runs.
    const bool shown = QTest::qWaitFor(
        [&] {
            const QImage image = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect plot =
                view->mapFromScene(view->chart()->mapToScene(view->chart()->plotArea()))
                    .boundingRect();
            left = inked(image, QRect(plot.left() - 40, plot.top(), 36, plot.height()));
            under = inked(image, QRect(plot.left(), plot.bottom() + 3, plot.width(), 16));
            return left > 50 && under > 50;
        },
        5000);
    Q_UNUSED(shown); // the two checks below say which band stayed empty
    QVERIFY2(left > 50, qPrintable(QStringLiteral("%1 dark pixels left of the plot").arg(left)));
    QVERIFY2(under > 50, qPrintable(QStringLiteral("%1 dark pixels under the plot").arg(under)));
}

void ComplexityTest::clickingAPlottedPointOpensItsSet()
{
    TestWindow w = makeWindow();
    ComplexityWindow *lab = openMeasured(w);
    QVERIFY(lab != nullptr);
    QVERIFY(QTest::qWaitForWindowExposed(lab));
    auto *chooser = lab->findChild<QComboBox *>(QStringLiteral("measureChooser"));
    chooser->setCurrentIndex(chooser->findData(static_cast<int>(Measure::Rectangles)));
    QXYSeries *series = seriesOf(lab, SetKind::WorstFound);
    QVERIFY(series != nullptr);
    const Measurement *target = nullptr;
    for (const Measurement &m : lab->measurements())
        if (m.kind == SetKind::WorstFound && m.size == 32)
            target = &m;
    QVERIFY(target != nullptr);

    const QPointF value(target->count, target->value(Measure::Rectangles));
    const QPointF scene = chartViewOf(lab)->chart()->mapToScene(
        chartViewOf(lab)->chart()->mapToPosition(value, series));
    const QPoint viewPoint = chartViewOf(lab)->mapFromScene(scene);
    QTest::mouseClick(chartViewOf(lab)->viewport(), Qt::LeftButton, {}, viewPoint);

    const std::vector<Position> expected =
        experimentPositions(SetKind::WorstFound, 32, DefaultExperimentSeed);
    QVERIFY2(ordered(positionsOf(w.session())) == ordered(expected),
             qPrintable(describe(positionsOf(w.session()))));
    QCOMPARE(w.session().countSetting(), 32);
    QCOMPARE(w.session().mode(), Mode::Positions);
}

// "Tableau" (Alt+T) shows the plot's numbers as a table, a row per n and a column per
// kind, under the fitted exponents in words; again, the plot. Another measure, another
// table.
void ComplexityTest::tableShowsThePlottedNumbersAndTheExponents()
{
    TestWindow w = makeWindow();
    ComplexityWindow *lab = openMeasured(w);
    QVERIFY(lab != nullptr);
    auto *table = lab->findChild<QTableWidget *>(QStringLiteral("measurementsTable"));
    auto *summary = lab->findChild<QLabel *>(QStringLiteral("exponentSummary"));
    QVERIFY(table != nullptr && summary != nullptr);
    QVERIFY(!table->isVisible());
    lab->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(lab));
    // A button's letter clicks it a moment later.
    QTest::keyClick(lab, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(table->isVisible());
    QVERIFY(!chartViewOf(lab)->isVisible());
    QCOMPARE(QApplication::focusWidget(), table);
    auto *chooser = lab->findChild<QComboBox *>(QStringLiteral("measureChooser"));
    for (const int index : {0, 2}) {
        chooser->setCurrentIndex(index);
        QCOMPARE(table->columnCount(), static_cast<int>(AllSetKinds.size()));
        // Every plotted point is a cell in its kind's column, on its n's row.
        for (int column = 0; column < table->columnCount(); ++column) {
            const SetKind kind = AllSetKinds[static_cast<std::size_t>(column)];
            QXYSeries *series = seriesOf(lab, kind);
            QCOMPARE(table->horizontalHeaderItem(column)->text(),
                     series->name().section(QStringLiteral(" : "), 0, 0));
            int cells = 0;
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem *item = table->item(row, column);
                if (item == nullptr)
                    continue;
                ++cells;
                const int n =
                    table->verticalHeaderItem(row)->text().section(QLatin1Char(' '), 2).toInt();
                const QList<QPointF> points = series->points();
                const auto point =
                    std::find_if(points.begin(), points.end(),
                                 [n](const QPointF &p) { return static_cast<int>(p.x()) == n; });
                QVERIFY(point != points.end());
                QCOMPARE(QLocale().toDouble(item->text()), point->y());
            }
            QCOMPARE(cells, series->count());
            // Its exponent, as the legend gives it, in the sentence above the table.
            const QString exponent = series->name().section(QStringLiteral(" : "), 1);
            QVERIFY2(summary->text().contains(exponent), qPrintable(summary->text()));
        }
        QVERIFY(summary->text().startsWith(chooser->currentText()));
        QCOMPARE(table->accessibleDescription(), summary->text());
    }
    QTest::keyClick(lab, Qt::Key_T, Qt::AltModifier);
    QTRY_VERIFY(chartViewOf(lab)->isVisible());
    QVERIFY(!table->isVisible());
}

QTEST_MAIN(ComplexityTest)
#include "test_complexity.moc"
