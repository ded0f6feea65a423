#pragma once

// Help: the help window (F1) and the picture's legend.

#include <QWidget>

class QKeyEvent;

namespace lacunex {

// The help: what the program does, every mouse action and key, and a legend of the
// picture drawn with its own shapes and colours beside its captions, in one read-only
// text that screen readers read. A non-modal tool window over its parent; F1 or Escape
// in it closes it (it is hidden, not deleted, so the caller may show it again).
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget *parent = nullptr);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

} // namespace lacunex
