#pragma once

// The lab: the "Complexité" window, measuring how the searches' work grows.

#include "experiment.h"
#include "exports/exporter.h"

#include <QWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QChart;
class QChartView;
class QComboBox;
class QPainter;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QTimer;
class QXYSeries;

namespace lacunex {

// "Complexité": measures how the searches' work grows with the number of positions on
// several kinds of point sets made from a seed, and plots the chosen measure against n
// on log-log axes with the n, n log n and n² reference lines and each curve's fitted
// exponent. "Tableau" shows the same numbers instead as a table, one row per n and one
// column per kind, under a sentence that gives the fitted exponents, for the keyboard and
// screen readers. Measuring runs one set per event-loop turn, so the window stays
// responsive and can cancel. A click on a plotted point asks for that very set to be
// opened.
class ComplexityWindow : public QWidget {
    Q_OBJECT

public:
    // Runs a command that may open a dialog where a dialog may open.
    using DialogCommandRunner = std::function<void(std::function<void()>)>;

    // `chooseFile` shows the file dialogs of the window's exports.
    explicit ComplexityWindow(Exporter::Chooser chooseFile, QWidget *parent = nullptr);
    ~ComplexityWindow() override;

    // How the window's exports are started from its buttons and keys: at once unless set;
    // the main window defers them out of a demonstration's pause.
    void setDialogCommandRunner(DialogCommandRunner run) { runDialogCommand_ = std::move(run); }

    // Measures every kind and size anew with the seed shown, replacing the table.
    void startMeasuring();
    // Stops measuring; what was measured stays shown.
    void cancelMeasuring();
    bool measuring() const;

    const std::vector<Measurement> &measurements() const { return table_; }
    std::uint32_t seed() const;

    // Writes the table as CSV to a chosen file ("Exporter les mesures…", Ctrl+S).
    void exportMeasurements();
    // Writes the plot as PNG or SVG to a chosen file ("Exporter le graphique…", Ctrl+E).
    void exportPlot();

signals:
    // The positions of a plotted set, numbered 0 .. n - 1, to be opened as a file's are.
    void pointSetChosen(const std::vector<Position> &positions);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void createControls();
    Measure shownMeasure() const;
    QChart *chart() const;
    void measureNext();
    // Draws the curves, the reference lines and the axes for the shown measure, and fills
    // the table with the same values.
    void plot();
    // The table of the shown measure and the sentence of its fitted exponents.
    void fillMeasurementsTable();
    // The measurement of a kind nearest in n to a point of its curve.
    const Measurement *nearestMeasurement(SetKind kind, const QPointF &point) const;
    void showTooltip(SetKind kind, const QPointF &point, bool entered);
    void openSetAt(SetKind kind, const QPointF &point);
    // Starts an export through the dialog command runner.
    void startExport(void (ComplexityWindow::*exportFile)());
    // The plot as written to a file: laid out at 1000 x 625, its title naming the seed.
    void paintPlotForFile(QPainter &painter);
    // The plot's title, then the seed and the minimum height it was measured with.
    QString plotFileTitle() const;

    Exporter exporter_;
    DialogCommandRunner runDialogCommand_;
    std::vector<Measurement> table_;
    std::uint32_t measuredSeed_ = DefaultExperimentSeed; // the seed the table was made with
    std::size_t nextStep_ = 0;
    std::vector<std::pair<SetKind, std::int32_t>> plan_;

    QChartView *chartView_ = nullptr;
    QStackedWidget *views_ = nullptr; // the plot or the table
    QWidget *tablePage_ = nullptr;
    QTableWidget *measurementsTable_ = nullptr;
    QLabel *exponentSummary_ = nullptr;
    QPushButton *tableButton_ = nullptr;
    QComboBox *measureChooser_ = nullptr;
    QSpinBox *seedSpin_ = nullptr;
    QPushButton *measureButton_ = nullptr;
    QPushButton *cancelButton_ = nullptr;
    QProgressBar *progress_ = nullptr;
    QLabel *statusLabel_ = nullptr;
    QTimer *stepTimer_ = nullptr;
};

} // namespace lacunex
