/*
 * Measures the growth of the searches' work and shows it as a log-log plot or as a table. The
 * constructor builds `plan_`, an ordered list of (kind, size) pairs. `startMeasuring` clears
 * `table_` and starts a zero-interval timer. Each tick runs `measureNext`, which measures one
 * pair, appends it to `table_` unless an equal point of that kind is already there, and replots
 * once a kind's run ends. `plot` rebuilds every series and axis from `table_` and then refills the
 * table view, so both views show the same values. Hover, click and export all read `table_` and
 * `measuredSeed_`; exports may be deferred through `runDialogCommand_`.
 */
#include "complexitywindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLegend>
#include <QLegendMarker>
#include <QLineSeries>
#include <QLocale>
#include <QLogValueAxis>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

namespace lacunex {

namespace {

// The window's first size in pixels, applied by the constructor once the controls exist.
constexpr int StartWidth = 900;
constexpr int StartHeight = 640;
constexpr qreal ReferencePenWidth = 2.5;
constexpr qreal CurvePenWidth = 2.5;
// The plot written to a file: laid out at this size, drawn at 1.6 times it in PNG
// (1600 x 1000 pixels), so that its texts stay large on a projected slide.
constexpr QSize ExportedPlotSize(1000, 625);
constexpr qreal ExportedPlotPixelRatio = 1.6;
// How far the n axis reaches beyond the smallest and the largest set, as a factor.
constexpr double AxisMargin = 1.25;

// The kind's name in the legend and the tooltips.
QString kindLabel(SetKind kind)
{
    // Every enumerator returns from the switch; the empty string after it is reached only for a
    // value cast outside them.
    switch (kind) {
    case SetKind::Random:
        return ComplexityWindow::tr("aléatoire");
    case SetKind::Grid:
        return ComplexityWindow::tr("grille");
    case SetKind::Diagonal:
        return ComplexityWindow::tr("diagonale");
    case SetKind::Columns:
        return ComplexityWindow::tr("colonnes");
    case SetKind::WorstFound:
        return ComplexityWindow::tr("pire ensemble trouvé");
    }
    return {};
}

// The kind's curve colour, from the Okabe-Ito palette, which colour-blind readers tell
// apart too (its yellow, too pale on white, left out).
QColor kindColor(SetKind kind)
{
    switch (kind) {
    case SetKind::Random:
        return QColor(0x00, 0x72, 0xb2); // blue
    case SetKind::Grid:
        return QColor(0xe6, 0x9f, 0x00); // orange
    case SetKind::Diagonal:
        return QColor(0x00, 0x9e, 0x73); // bluish green
    case SetKind::Columns:
        return QColor(0xcc, 0x79, 0xa7); // reddish purple
    case SetKind::WorstFound:
        return QColor(0xd5, 0x5e, 0x00); // vermilion
    }
    return Qt::black;
}

// One name per measure, used for the chooser's items, the chart title, the y axis title and the
// table's summary sentence.
QString measureLabel(Measure measure)
{
    switch (measure) {
    case Measure::Rectangles:
        return ComplexityWindow::tr("Rectangles examinés (démonstration)");
    case Measure::Iterations:
        return ComplexityWindow::tr("Itérations (démonstration)");
    case Measure::MaximalRectangles:
        return ComplexityWindow::tr("Rectangles vides maximaux");
    case Measure::SearchMicroseconds:
        return ComplexityWindow::tr("Temps de la recherche rapide (µs)");
    }
    return {};
}

// A number as the program's language writes it: "1,18" in French, "1.18" in English
// (QLocale's default, set at start-up after the language), thousands grouped.
QString decimal(double value, int digits)
{
    return QLocale().toString(value, 'f', digits);
}

// An integer with the default locale's digit grouping; the cast selects QLocale's qlonglong
// overload.
QString count(std::int64_t value)
{
    return QLocale().toString(static_cast<qlonglong>(value));
}

// The exponent for a legend: "n^1,18", or "n^?" when it cannot be fitted.
QString exponentText(double exponent)
{
    return std::isnan(exponent) ? QStringLiteral("n^?")
                                : QStringLiteral("n^") + decimal(exponent, 2);
}

} // namespace

// `plan_` is filled before `createControls` because the progress bar takes its range from
// `plan_.size()`.
ComplexityWindow::ComplexityWindow(Exporter::Chooser chooseFile, QWidget *parent)
    : QWidget(parent, Qt::Window), exporter_(std::move(chooseFile), this, tr("Complexité"))
{
    setWindowTitle(tr("Complexité"));
    setObjectName(QStringLiteral("complexityWindow"));
    // Kind is the outer loop, so each kind's sizes are consecutive steps; `measureNext` relies on
    // this to draw a curve when the next step's kind differs.
    for (const SetKind kind : AllSetKinds)
        for (const std::int32_t size : experimentSizes())
            plan_.emplace_back(kind, size);
    createControls();
    resize(StartWidth, StartHeight);
}

ComplexityWindow::~ComplexityWindow() = default;

void ComplexityWindow::createControls()
{
    measureChooser_ = new QComboBox(this);
    measureChooser_->setObjectName(QStringLiteral("measureChooser"));
    for (const Measure measure : AllMeasures)
        measureChooser_->addItem(measureLabel(measure), static_cast<int>(measure));
    // Connected after the items are added, so filling the chooser never calls `plot` before the
    // chart exists. Changing the measure only redraws `table_` and does not measure again.
    connect(measureChooser_, &QComboBox::currentIndexChanged, this, &ComplexityWindow::plot);

    seedSpin_ = new QSpinBox(this);
    seedSpin_->setObjectName(QStringLiteral("seedSpin"));
    seedSpin_->setRange(0, std::numeric_limits<int>::max());
    // A typed value outside 0 .. int max is corrected to the nearest bound. The range keeps the
    // value non-negative, so `seed` can cast it to unsigned without changing it.
    seedSpin_->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Without keyboard tracking, `valueChanged` fires on Enter or on leaving the box, so typing a
    // seed of several digits starts one measurement, not one per digit.
    seedSpin_->setKeyboardTracking(false);
    // Set before the `valueChanged` connection below, so this initial value does not call
    // `startMeasuring` while `stepTimer_` is still null.
    seedSpin_->setValue(static_cast<int>(DefaultExperimentSeed));
    seedSpin_->setToolTip(tr("La même graine redonne les mêmes ensembles."));
    // A new seed measures new sets.
    connect(seedSpin_, &QSpinBox::valueChanged, this, &ComplexityWindow::startMeasuring);

    measureButton_ = new QPushButton(tr("&Mesurer"), this);
    // Pressing it while measuring restarts from the first step, since `startMeasuring` resets
    // `table_` and `nextStep_` and restarts the timer.
    connect(measureButton_, &QPushButton::clicked, this, &ComplexityWindow::startMeasuring);
    cancelButton_ = new QPushButton(tr("A&nnuler"), this);
    cancelButton_->setEnabled(false);
    connect(cancelButton_, &QPushButton::clicked, this, &ComplexityWindow::cancelMeasuring);
    progress_ = new QProgressBar(this);
    // One step per planned pair; `measureNext` sets the value to `nextStep_`, so the bar is full
    // when the plan ends.
    progress_->setRange(0, static_cast<int>(plan_.size()));
    progress_->setValue(0);

    // Created without a parent; the chart view constructed next takes ownership of it.
    auto *chart = new QChart;
    chart->legend()->setAlignment(Qt::AlignRight);
    // Each entry of the legend shows a piece of its line, dash pattern included.
    chart->legend()->setMarkerShape(QLegend::MarkerShapeFromSeries);
    chartView_ = new QChartView(chart, this);
    chartView_->setObjectName(QStringLiteral("chartView"));
    chartView_->setRenderHint(QPainter::Antialiasing);

    // The same numbers as a table, for the keyboard and screen readers.
    tablePage_ = new QWidget(this);
    exponentSummary_ = new QLabel(tablePage_);
    exponentSummary_->setObjectName(QStringLiteral("exponentSummary"));
    exponentSummary_->setWordWrap(true);
    exponentSummary_->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                              Qt::TextSelectableByKeyboard);
    measurementsTable_ = new QTableWidget(tablePage_);
    measurementsTable_->setObjectName(QStringLiteral("measurementsTable"));
    measurementsTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    measurementsTable_->setAccessibleName(tr("Tableau des mesures"));
    // The corner button selects the whole table.
    for (QAbstractButton *corner : measurementsTable_->findChildren<QAbstractButton *>())
        corner->setAccessibleName(tr("Tout sélectionner"));
    auto *tableColumn = new QVBoxLayout(tablePage_);
    tableColumn->setContentsMargins(0, 0, 0, 0);
    tableColumn->addWidget(exponentSummary_);
    tableColumn->addWidget(measurementsTable_, 1);
    views_ = new QStackedWidget(this);
    views_->addWidget(chartView_);
    views_->addWidget(tablePage_);
    tableButton_ = new QPushButton(tr("&Tableau"), this);
    tableButton_->setObjectName(QStringLiteral("tableButton"));
    tableButton_->setCheckable(true);
    tableButton_->setToolTip(tr("Les mesures en tableau à la place du graphique"));
    connect(tableButton_, &QPushButton::toggled, this, [this](bool on) {
        views_->setCurrentWidget(on ? tablePage_ : static_cast<QWidget *>(chartView_));
        if (on)
            measurementsTable_->setFocus();
    });

    statusLabel_ = new QLabel(this);
    statusLabel_->setWordWrap(true);
    // Names for screen readers where no caption names the control.
    measureChooser_->setAccessibleName(tr("Mesure"));
    seedSpin_->setAccessibleName(tr("Graine"));
    progress_->setAccessibleName(tr("Progression de la mesure"));
    chartView_->setAccessibleName(tr("Graphique des mesures"));
    chartView_->setAccessibleDescription(
        tr("Le travail de la recherche selon le nombre de positions, sur des axes logarithmiques"));
    statusLabel_->setAccessibleDescription(tr("État de la mesure"));
    auto *exportMeasures = new QPushButton(tr("Exporter les mesures…"), this);
    connect(exportMeasures, &QPushButton::clicked, this,
            [this] { startExport(&ComplexityWindow::exportMeasurements); });
    auto *exportPicture = new QPushButton(tr("Exporter le graphique…"), this);
    connect(exportPicture, &QPushButton::clicked, this,
            [this] { startExport(&ComplexityWindow::exportPlot); });

    // These actions are added to the window itself, so their shortcuts work while the window is
    // active whatever widget has focus.
    auto *saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this,
            [this] { startExport(&ComplexityWindow::exportMeasurements); });
    addAction(saveAction);
    auto *exportAction = new QAction(this);
    exportAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    connect(exportAction, &QAction::triggered, this,
            [this] { startExport(&ComplexityWindow::exportPlot); });
    addAction(exportAction);
    // F3 closes the window it opened, as Escape does.
    auto *closeAction = new QAction(this);
    closeAction->setShortcuts({QKeySequence(Qt::Key_F3), QKeySequence(Qt::Key_Escape)});
    // `close` goes through `closeEvent`, which stops any measuring in progress.
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    addAction(closeAction);

    auto *top = new QHBoxLayout;
    top->addWidget(new QLabel(tr("Mesure :"), this));
    top->addWidget(measureChooser_);
    top->addSpacing(12);
    top->addWidget(new QLabel(tr("Graine :"), this));
    top->addWidget(seedSpin_);
    top->addWidget(measureButton_);
    top->addWidget(progress_, 1);
    top->addWidget(cancelButton_);
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(statusLabel_, 1);
    bottom->addWidget(tableButton_);
    bottom->addWidget(exportMeasures);
    bottom->addWidget(exportPicture);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(views_, 1);
    layout->addLayout(bottom);

    // With a zero interval, the timeout fires each time the event loop has processed pending
    // events. One set is measured per turn, and `measuring` reports whether the timer still runs.
    stepTimer_ = new QTimer(this);
    stepTimer_->setInterval(0);
    connect(stepTimer_, &QTimer::timeout, this, &ComplexityWindow::measureNext);
}

std::uint32_t ComplexityWindow::seed() const
{
    return static_cast<std::uint32_t>(seedSpin_->value());
}

Measure ComplexityWindow::shownMeasure() const
{
    // Each item's data is the `int` value of its `Measure`, stored by `createControls`; this casts
    // it back.
    return static_cast<Measure>(measureChooser_->currentData().toInt());
}

QChart *ComplexityWindow::chart() const
{
    return chartView_->chart();
}

bool ComplexityWindow::measuring() const
{
    return stepTimer_->isActive();
}

void ComplexityWindow::startMeasuring()
{
    // The table is emptied and the chart redrawn at once, so earlier results vanish before the
    // first new set is measured.
    table_.clear();
    // Captured here so that tooltips, clicks and exports name the seed the table was made with,
    // not one typed since.
    measuredSeed_ = seed();
    nextStep_ = 0;
    progress_->setValue(0);
    cancelButton_->setEnabled(true);
    statusLabel_->setText(tr("Mesure en cours…"));
    plot();
    stepTimer_->start();
}

void ComplexityWindow::cancelMeasuring()
{
    // Closing a window that is not measuring must not overwrite the finished status with a
    // cancellation message.
    if (!measuring())
        return;
    stepTimer_->stop();
    cancelButton_->setEnabled(false);
    statusLabel_->setText(
        tr("Mesure annulée : %1 ensembles sur %2.").arg(table_.size()).arg(plan_.size()));
}

void ComplexityWindow::measureNext()
{
    if (nextStep_ >= plan_.size()) {
        stepTimer_->stop();
        return;
    }
    // `nextStep_` is advanced before measuring, so the progress bar and the kind check below see
    // the next step to run.
    const auto [kind, size] = plan_[nextStep_++];
    // One point per n and kind: a grid asked for 24 holds the 16 positions of the one
    // asked for 16.
    Measurement measured = measureSet(kind, size, measuredSeed_);
    if (!measuredAlready(table_, kind, measured.count))
        table_.push_back(measured);
    progress_->setValue(static_cast<int>(nextStep_));
    // Each curve is drawn once it is complete, the last one at the end.
    const bool done = nextStep_ == plan_.size();
    // For example, with Random's sizes followed by Grid's, the chart is redrawn right after
    // Random's last size, not after every step.
    if (done || plan_[nextStep_].first != kind)
        plot();
    if (done) {
        stepTimer_->stop();
        cancelButton_->setEnabled(false);
        // The fitted exponents and the worst set hold for this picture and these sizes only.
        statusLabel_->setText(tr("Graine %1, hauteur mini %2. Exposants ajustés sur n = %3 … %4 "
                                 "dans l'image 1200 × 800 : ils valent pour ces tailles, pas "
                                 "au-delà. Temps : chaque recherche répétée jusqu'à durer au "
                                 "moins %5 µs en tout, médiane de %6 séries. « Pire ensemble "
                                 "trouvé » : le plus coûteux qu'une recherche locale a trouvé pour "
                                 "cette image et « Hauteur mini » %2, pas le pire cas de "
                                 "l'algorithme. Survol : valeurs ; clic : ouvre l'ensemble dans la "
                                 "fenêtre principale.")
                                  .arg(measuredSeed_)
                                  .arg(StartMinHeight)
                                  .arg(experimentSizes().front())
                                  .arg(experimentSizes().back())
                                  .arg(ShortestBatchMicroseconds)
                                  .arg(TimedBatches));
    }
}

void ComplexityWindow::plot()
{
    QChart *c = chart();
    // Clears the old series, which also drops the hover and click connections made for them.
    c->removeAllSeries();
    // Removing an axis gives it back to the caller.
    for (QAbstractAxis *axis : c->axes()) {
        c->removeAxis(axis);
        delete axis;
    }
    const Measure measure = shownMeasure();
    c->setTitle(measureLabel(measure) + tr(" en fonction de n"));
    // The axes' numbers in the program's language, as the legend's exponents.
    c->setLocalizeNumbers(true);
    c->setLocale(QLocale());

    auto *xAxis = new QLogValueAxis;
    // Base 2 puts the n axis's major ticks at powers of two.
    xAxis->setBase(2);
    xAxis->setLabelFormat(QStringLiteral("%.6g"));
    xAxis->setTitleText(tr("n (positions)"));
    auto *yAxis = new QLogValueAxis;
    yAxis->setBase(10);
    yAxis->setLabelFormat(QStringLiteral("%.6g"));
    yAxis->setTitleText(measureLabel(measure));
    // A minor tick count of -1 lets the log axis work out its own number of minor grid lines
    // between decades.
    yAxis->setMinorTickCount(-1);
    c->addAxis(xAxis, Qt::AlignBottom);
    c->addAxis(yAxis, Qt::AlignLeft);

    // A grid may hold fewer positions than asked, so the x axis starts from the smallest count
    // measured if it is below the smallest planned size.
    double fewest = experimentSizes().front(); // the smallest set's positions
    for (const Measurement &m : table_)
        if (m.count > 0)
            fewest = std::min<double>(fewest, m.count);
    // If nothing is drawn, `high` stays 0 and the y axis keeps its default range below.
    double low = std::numeric_limits<double>::infinity();
    double high = 0;
    double logSumAtSmallest = 0; // for placing the reference lines among the curves
    int curvesAtSmallest = 0;
    const double smallest = experimentSizes().front();
    const double largest = experimentSizes().back();
    for (const SetKind kind : AllSetKinds) {
        auto *series = new QLineSeries;
        series->setProperty("kind", static_cast<int>(kind));
        series->setPointsVisible(true);
        series->setPen(QPen(kindColor(kind), CurvePenWidth));
        series->setBrush(kindColor(kind));
        bool first = true;
        for (const Measurement &m : table_) {
            const double value = m.value(measure);
            // Values of zero or less are skipped because a log axis cannot place them; such a cell
            // also stays empty in the table.
            if (m.kind != kind || value <= 0 || m.count <= 0)
                continue;
            series->append(m.count, value);
            low = std::min(low, value);
            high = std::max(high, value);
            if (first) {
                // Each curve's first point is moved to the smallest size by proportion to n. For
                // example, with count 20, value 400 and smallest 16, it becomes 400 × 16 / 20 =
                // 320. Its log is then summed for a geometric mean.
                logSumAtSmallest += std::log(value * smallest / m.count);
                ++curvesAtSmallest;
                first = false;
            }
        }
        series->setName(kindLabel(kind) + tr(" : ") +
                        exponentText(fittedExponent(table_, kind, measure)));
        c->addSeries(series);
        series->attachAxis(xAxis);
        series->attachAxis(yAxis);
        // `kind` is captured by value, so each curve's hover and click are resolved against its
        // own kind's measurements.
        connect(series, &QXYSeries::hovered, this, [this, kind](const QPointF &point, bool state) {
            showTooltip(kind, point, state);
        });
        connect(series, &QXYSeries::clicked, this,
                [this, kind](const QPointF &point) { openSetAt(kind, point); });
    }

    // n, n log n and n², through the curves' geometric mean at the smallest n.
    const double start = curvesAtSmallest > 0 ? std::exp(logSumAtSmallest / curvesAtSmallest) : 1;
    // Each its own dash pattern, in pen widths, short enough to show whole in the legend.
    struct Reference {
        QString name;
        QList<qreal> dashes;
        double (*growth)(double);
    };
    // Captureless lambdas convert to the plain function pointer `growth`.
    const Reference references[] = {
        {tr("n (pointillés)"), {1, 1.5}, [](double n) { return n; }},
        {tr("n log n (tirets)"), {3, 2}, [](double n) { return n * std::log2(n); }},
        {tr("n² (tirets-points)"), {4, 1.5, 1, 1.5}, [](double n) { return n * n; }},
    };
    for (const Reference &reference : references) {
        auto *line = new QLineSeries;
        line->setName(reference.name);
        QPen pen(QColor(0x40, 0x40, 0x40), ReferencePenWidth);
        pen.setDashPattern(reference.dashes);
        pen.setCapStyle(Qt::FlatCap);
        line->setPen(pen);
        // Each line is scaled so that it equals `start` at the smallest size. For example, with
        // smallest 16, n log n at n = 32 gives 160 / 64, that is 2.5 × `start`.
        for (double n = smallest; n <= largest; n *= 2) {
            const double value = start * reference.growth(n) / reference.growth(smallest);
            line->append(n, value);
            // Lines drawn with no curves (`start` = 1) must not set the y range on their own.
            if (curvesAtSmallest > 0) {
                low = std::min(low, value);
                high = std::max(high, value);
            }
        }
        c->addSeries(line);
        line->attachAxis(xAxis);
        line->attachAxis(yAxis);
    }
    // Pads the x axis by a factor of 1.25 each side: a fewest count of 16 starts the axis at 12.8.
    xAxis->setRange(fewest / AxisMargin, largest * AxisMargin);
    // Half the lowest value to twice the highest gives a factor of 2 of space above and below on
    // the log scale.
    if (high > 0)
        yAxis->setRange(low / 2, high * 2);
    fillMeasurementsTable();
}

// Rows are the distinct positive counts in ascending order, as `std::set` keeps them; columns
// follow `AllSetKinds`. The set is built with the same `count > 0` test the fill loop uses, so
// every filled cell finds its row.
void ComplexityWindow::fillMeasurementsTable()
{
    const Measure measure = shownMeasure();
    std::set<std::int32_t> sizes;
    for (const Measurement &m : table_)
        if (m.count > 0)
            sizes.insert(m.count);
    // Removes all items and headers before the table is resized for the new data.
    measurementsTable_->clear();
    measurementsTable_->setRowCount(static_cast<int>(sizes.size()));
    measurementsTable_->setColumnCount(static_cast<int>(AllSetKinds.size()));
    QStringList kinds;
    QStringList exponents;
    for (const SetKind kind : AllSetKinds) {
        kinds << kindLabel(kind);
        exponents << kindLabel(kind) + tr(" : ") +
                         exponentText(fittedExponent(table_, kind, measure));
    }
    measurementsTable_->setHorizontalHeaderLabels(kinds);
    QStringList rows;
    for (const std::int32_t n : sizes)
        rows << tr("n = %1").arg(n);
    measurementsTable_->setVerticalHeaderLabels(rows);
    // The row is the count's position in the sorted set; every count that reaches this lambda was
    // inserted above.
    const auto rowOf = [&sizes](std::int32_t n) {
        return static_cast<int>(std::distance(sizes.begin(), sizes.find(n)));
    };
    // The values the plot draws: a value it leaves out (none, or too short to time)
    // leaves its cell empty.
    for (const Measurement &m : table_) {
        const double value = m.value(measure);
        if (m.count <= 0 || value <= 0)
            continue;
        // Times keep three decimals; the other measures are counts, rounded to whole numbers
        // before grouping.
        const QString text = measure == Measure::SearchMicroseconds
                                 ? decimal(value, 3)
                                 : count(static_cast<std::int64_t>(std::llround(value)));
        auto *item = new QTableWidgetItem(text);
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        const auto column = std::find(AllSetKinds.begin(), AllSetKinds.end(), m.kind);
        measurementsTable_->setItem(rowOf(m.count), static_cast<int>(column - AllSetKinds.begin()),
                                    item);
    }
    measurementsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // When nothing is measured, a fixed sentence replaces the exponents, which could not be fitted
    // anyway.
    const QString summary = table_.empty()
                                ? tr("Rien n'est encore mesuré.")
                                : tr("%1 : exposants ajustés, %2.")
                                      .arg(measureLabel(measure), exponents.join(tr(" ; ")));
    exponentSummary_->setText(summary);
    measurementsTable_->setAccessibleDescription(summary);
}

// Returns a pointer into `table_`, or null when the kind has no positive count or `point.x()` is
// not positive.
const Measurement *ComplexityWindow::nearestMeasurement(SetKind kind, const QPointF &point) const
{
    // Nearest on the log scale the plot shows.
    const Measurement *nearest = nullptr;
    double distance = std::numeric_limits<double>::infinity();
    for (const Measurement &m : table_) {
        if (m.kind != kind || m.count <= 0 || point.x() <= 0)
            continue;
        // Comparing |log(count / x)| measures the distance as a ratio. For x = 24 between counts
        // 16 and 32, log 1.5 ≈ 0.405 and log(32/24) ≈ 0.288, so 32 is chosen. A tie keeps the
        // earlier measurement, because the comparison is strict.
        const double d = std::abs(std::log(m.count / point.x()));
        if (d < distance) {
            distance = d;
            nearest = &m;
        }
    }
    return nearest;
}

void ComplexityWindow::showTooltip(SetKind kind, const QPointF &point, bool entered)
{
    // When the pointer leaves a curve (`entered` false), or no measurement matches, the tooltip is
    // hidden.
    const Measurement *m = entered ? nearestMeasurement(kind, point) : nullptr;
    if (m == nullptr) {
        QToolTip::hideText();
        return;
    }
    // A grid may hold fewer positions than asked for: then both are shown.
    const QString asked = m->count == m->size ? QString() : tr(" (%1 demandées)").arg(m->size);
    const QString text =
        tr("%1, n = %2%3\n"
           "Rectangles examinés : %4\nItérations : %5\n"
           "Rectangles vides maximaux : %6\nRecherche rapide : %7\n"
           "Clic : ouvrir cet ensemble")
            .arg(kindLabel(kind))
            .arg(m->count)
            .arg(asked)
            .arg(count(m->demonstration.rectangles))
            .arg(count(m->demonstration.iterations))
            .arg(count(m->maximalRectangles))
            .arg(m->searchTimeMeasurable ? decimal(m->searchMicroseconds, 3) + tr(" µs")
                                         : tr("trop court pour être mesuré"));
    // Placed at the cursor and attached to the chart view.
    QToolTip::showText(QCursor::pos(), text, chartView_);
}

void ComplexityWindow::openSetAt(SetKind kind, const QPointF &point)
{
    // The set is generated again from its kind, the size asked for (not the count held) and the
    // table's seed, which gives the same positions that were measured.
    const Measurement *m = nearestMeasurement(kind, point);
    if (m != nullptr)
        emit pointSetChosen(experimentPositions(m->kind, m->size, measuredSeed_));
}

void ComplexityWindow::closeEvent(QCloseEvent *event)
{
    // Stops the timer, so no step runs for a window that is no longer shown.
    cancelMeasuring();
    event->accept();
}

void ComplexityWindow::startExport(void (ComplexityWindow::*exportFile)())
{
    // The guard becomes null if the window is destroyed before a deferred command runs; the
    // command then does nothing.
    const QPointer<ComplexityWindow> window(this);
    const auto command = [window, exportFile] {
        if (window)
            (window.data()->*exportFile)();
    };
    // Without a runner, the export and its file dialog start at once.
    if (runDialogCommand_)
        runDialogCommand_(command);
    else
        command();
}

void ComplexityWindow::exportMeasurements()
{
    // The dialog title, the CSV extension and a suggested file name carrying the seed: seed 7
    // gives "lacunex-mesures-graine-7.csv".
    const ExportKind kind{tr("Exporter les mesures"),
                          {QStringLiteral("csv")},
                          QStringLiteral("lacunex-mesures-graine-%1.csv").arg(measuredSeed_)};
    // The callback ignores the chosen name and the error text, and always reports success, once it
    // has built the CSV from `table_` and the seed.
    exporter_.exportFile(
        kind, [this](const QString & /*fileName*/, QByteArray &bytes, std::string & /*error*/) {
            bytes = QByteArray::fromStdString(measurementsCsv(table_, measuredSeed_));
            return ExportOutcome::Made;
        });
}

void ComplexityWindow::paintPlotForFile(QPainter &painter)
{
    // The window's chart, laid out at the file's size with the seed and the minimum height
    // in its title, then given back its size and title.
    QChart *c = chart();
    // The title and geometry are saved, so the on-screen chart is restored after the render.
    const QString title = c->title();
    const QRectF geometry = c->geometry();
    c->setTitle(plotFileTitle());
    c->setGeometry(QRectF(geometry.topLeft(), QSizeF(ExportedPlotSize)));
    // Renders the scene area now covered by the enlarged chart into a target of 1000 × 625 logical
    // units.
    chartView_->scene()->render(&painter, QRectF(QPointF(0, 0), QSizeF(ExportedPlotSize)),
                                c->geometry());
    c->setTitle(title);
    c->setGeometry(geometry);
}

QString ComplexityWindow::plotFileTitle() const
{
    return chart()->title() +
           tr(" · graine %1 · hauteur mini %2").arg(measuredSeed_).arg(StartMinHeight);
}

void ComplexityWindow::exportPlot()
{
    const ExportKind kind{tr("Exporter le graphique"),
                          {QStringLiteral("png"), QStringLiteral("svg")},
                          QStringLiteral("lacunex-complexite-graine-%1.png").arg(measuredSeed_)};
    exporter_.exportFile(
        kind, [this](const QString &fileName, QByteArray &bytes, std::string &error) {
            // A name ending in ".svg", in any case, gives SVG; any other name gives PNG.
            if (fileName.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive)) {
                bytes = svgBytes(ExportedPlotSize, plotFileTitle(),
                                 [this](QPainter &painter) { paintPlotForFile(painter); });
                return ExportOutcome::Made;
            }
            // 1000 × 625 × 1.6 gives 1600 × 1000 pixels. The pixel ratio lets the painter keep
            // working in the 1000 × 625 units that `paintPlotForFile` lays out. The white fill
            // gives the image an opaque background.
            QImage image(ExportedPlotSize * ExportedPlotPixelRatio, QImage::Format_ARGB32);
            image.setDevicePixelRatio(ExportedPlotPixelRatio);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                paintPlotForFile(painter);
            }
            // A failed encoding is reported as `Failed`.
            return pngBytes(image, bytes, error) ? ExportOutcome::Made : ExportOutcome::Failed;
        });
}

} // namespace lacunex
