#pragma once

#include <QSpinBox>

#include <optional>

namespace lacunex {

// An integer field whose typed value may lie outside its range while it is typed: on
// Return or when the field loses the keyboard, the value is brought into the range, and
// the field says which value was typed and which it became. Its value changes only then,
// or at once with the arrows and the wheel, never at every keystroke.
class RangeSpinBox : public QSpinBox {
    Q_OBJECT

public:
    RangeSpinBox(int minimum, int maximum, int initial, QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;
    void fixup(QString &input) const override;

signals:
    // A typed value outside the range became `value`, the nearest one inside it.
    void broughtIntoRange(qlonglong typed, int value);

private:
    // The value typed outside the range, until the editing it belongs to has finished.
    mutable std::optional<qlonglong> typedOutside_;
};

} // namespace lacunex
