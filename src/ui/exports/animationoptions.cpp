/*
 * Keeps the animation export's three options in the program's settings and asks for them in a
 * modal dialog. storedAnimationOptions reads the keys that storeAnimationOptions writes and falls
 * back to the struct's defaults for any key never written. askAnimationOptions fills its widgets
 * from a proposed set and returns the edited set only when OK is pressed.
 */
#include "animationoptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QSettings>
#include <QSpinBox>

#include <algorithm>

namespace lacunex {

namespace {

// The reader and the writer below share these keys, so renaming one loses whatever was stored
// under the old name.
const QString FrameKey = QStringLiteral("animation/frameMs");
const QString LightKey = QStringLiteral("animation/light");
const QString DecisionsKey = QStringLiteral("animation/decisions");
// The spin box's arrows and wheel move the frame time by this many milliseconds.
constexpr int FrameStepMs = 50;

} // namespace

AnimationOptions storedAnimationOptions()
{
    const QSettings stored;
    AnimationOptions options;
    // A stored value outside the dialog's range is pulled back into 0..MaxFrameMs: a hand-edited
    // 20000 reads as 10000 and -5 reads as 0, the demonstration's pause. A value that is not a
    // number converts to 0.
    options.frameMs = std::clamp(stored.value(FrameKey, 0).toInt(), 0, MaxFrameMs);
    options.light = stored.value(LightKey, false).toBool();
    options.decisions = stored.value(DecisionsKey, false).toBool();
    return options;
}

void storeAnimationOptions(const AnimationOptions &options)
{
    QSettings stored;
    stored.setValue(FrameKey, options.frameMs);
    stored.setValue(LightKey, options.light);
    stored.setValue(DecisionsKey, options.decisions);
}

std::optional<AnimationOptions> askAnimationOptions(const AnimationOptions &proposed,
                                                    int demoPauseMs, QWidget *parent)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("animationOptions"));
    dialog.setWindowTitle(QCoreApplication::translate("AnimationOptions", "Exporter l'animation"));
    auto *frame = new QSpinBox(&dialog);
    frame->setObjectName(QStringLiteral("frameTime"));
    // The range matches the clamp in storedAnimationOptions, so any value the dialog returns reads
    // back unchanged.
    frame->setRange(0, MaxFrameMs);
    frame->setSingleStep(FrameStepMs);
    frame->setSuffix(QCoreApplication::translate("AnimationOptions", " ms"));
    // The lowest value stands for the pause the demonstration takes at its speed.
    frame->setSpecialValueText(
        QCoreApplication::translate("AnimationOptions", "comme la démonstration (%1 ms)")
            .arg(demoPauseMs));
    // The value is set after the range, so a proposed 3000 is kept rather than clamped to the spin
    // box's default maximum of 99.
    frame->setValue(proposed.frameMs);
    auto *light = new QCheckBox(
        QCoreApplication::translate(
            "AnimationOptions",
            "Version claire (fond blanc, traits de 2 pixels) pour diapositives et impression"),
        &dialog);
    light->setObjectName(QStringLiteral("lightVersion"));
    light->setChecked(proposed.light);
    auto *decisions = new QCheckBox(
        QCoreApplication::translate("AnimationOptions",
                                    "Une image par décision du balayage (comme Ctrl+→), pas "
                                    "seulement par rectangle examiné"),
        &dialog);
    decisions->setObjectName(QStringLiteral("decisionSteps"));
    decisions->setChecked(proposed.decisions);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    auto *form = new QFormLayout(&dialog);
    form->addRow(QCoreApplication::translate("AnimationOptions", "Durée de chaque image :"), frame);
    form->addRow(light);
    form->addRow(decisions);
    form->addRow(buttons);
    // Cancel, Escape and closing the window all return nothing. The widgets belong to the dialog
    // on the stack, and their values are read before it is destroyed.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return AnimationOptions{frame->value(), light->isChecked(), decisions->isChecked()};
}

} // namespace lacunex
