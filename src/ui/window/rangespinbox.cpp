#include "rangespinbox.h"

#include <algorithm>
#include <utility>

namespace lacunex {

namespace {

// Digits a typed value may have beyond the range: enough for any mistyped count or
// height, few enough that the number always fits.
constexpr int MaxTypedDigits = 6;

// The typed text's number when it is digits only, without the field's spaces.
std::optional<qlonglong> typedNumber(const QString &input)
{
    const QString digits = input.trimmed();
    if (digits.isEmpty() || digits.size() > MaxTypedDigits)
        return std::nullopt;
    for (const QChar c : digits)
        if (!c.isDigit())
            return std::nullopt;
    bool ok = false;
    const qlonglong number = digits.toLongLong(&ok);
    return ok ? std::optional<qlonglong>(number) : std::nullopt;
}

} // namespace

RangeSpinBox::RangeSpinBox(int minimum, int maximum, int initial, QWidget *parent)
    : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(initial);
    setSingleStep(1);
    setAlignment(Qt::AlignCenter);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // A typed value counts once it is complete: "150" is not first 1, then 15.
    setKeyboardTracking(false);
    connect(this, &QAbstractSpinBox::editingFinished, this, [this] {
        if (const std::optional<qlonglong> typed = std::exchange(typedOutside_, std::nullopt))
            emit broughtIntoRange(*typed, value());
    });
}

QValidator::State RangeSpinBox::validate(QString &input, int &pos) const
{
    const QValidator::State state = QSpinBox::validate(input, pos);
    // A number beyond the largest value stays in the field until it is brought into range.
    if (state == QValidator::Invalid && typedNumber(input))
        return QValidator::Intermediate;
    return state;
}

void RangeSpinBox::fixup(QString &input) const
{
    const std::optional<qlonglong> typed = typedNumber(input);
    if (!typed || (*typed >= minimum() && *typed <= maximum())) {
        QSpinBox::fixup(input);
        return;
    }
    typedOutside_ = *typed;
    input = textFromValue(static_cast<int>(std::clamp<qlonglong>(*typed, minimum(), maximum())));
}

} // namespace lacunex
