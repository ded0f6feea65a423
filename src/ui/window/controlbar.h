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
    // The free space between the controls, in the bar's coordinates: a caption too wide
    // for one line there, or of several lines, is wrapped into it, in a smaller font when
    // it needs one.
    void setCaptionSpace(int left, int right);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    int spaceLeft_ = 0;
    int spaceRight_ = 0;
};

} // namespace lacunex
