#pragma once

#include "resultfile.h"

#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <vector>

class QLabel;
class QTableWidget;

namespace lacunex {

// The "Classe" window: the class table over students' result files opened together, sorted
// by the questions most missed, as `lacunex --class` prints it. A damaged file is named and
// skipped; a result of another lesson than the first one read is refused and named.
// Choosing a numbered question asks for it to be shown on the picture.
class ClassWindow : public QWidget {
    Q_OBJECT

public:
    // `chooseFiles` asks for result files to add (the real dialog in the program).
    explicit ClassWindow(std::function<QStringList()> chooseFiles, QWidget *parent = nullptr);

    // Reads the files into the table, after those read already.
    void addResults(const QStringList &fileNames);
    // The results counted, in the order read.
    const std::vector<posfile::StudentResult> &results() const { return results_; }

signals:
    // A question's row was chosen: question n° k of the results' set.
    void questionChosen(std::int32_t question);

private:
    // The table and the counts as the results stand.
    void showTable();

    std::function<QStringList()> chooseFiles_;
    std::vector<posfile::StudentResult> results_;
    QStringList skipped_; // one sentence per file skipped or refused
    QLabel *counts_ = nullptr;
    QLabel *problems_ = nullptr;
    QTableWidget *table_ = nullptr;
};

} // namespace lacunex
