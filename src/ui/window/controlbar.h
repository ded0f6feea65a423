#pragma once

#include <QFrame>
#include <QString>

namespace lacunex {

// The raised bar along the bottom of the window; its caption, centred, is the status line.
class ControlBar : public QFrame {
    Q_OBJECT

public:
    explicit ControlBar(QWidget *parent = nullptr);

    QString caption() const { return caption_; }
    // Shows a new caption at once in place of the old one.
    void setCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};

} // namespace lacunex
