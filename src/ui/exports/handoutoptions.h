#pragma once

#include <optional>

class QWidget;

namespace lacunex {

// What the handout holds besides the recorded steps.
struct HandoutOptions {
    // Each examined rectangle with the decisions of the sweep that led to it (as Ctrl+→
    // shows them), their sentences and their marks on its picture.
    bool decisions = false;
    friend bool operator==(const HandoutOptions &, const HandoutOptions &) = default;
};

// The options last chosen, kept in the program's settings; the defaults before any choice.
HandoutOptions storedHandoutOptions();
void storeHandoutOptions(const HandoutOptions &options);

// A small dialog over `parent` offering the decision steps, starting from `proposed`.
// Nothing when cancelled.
std::optional<HandoutOptions> askHandoutOptions(const HandoutOptions &proposed, QWidget *parent);

} // namespace lacunex
