#pragma once

#include <QFont>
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
    // it needs one. With a height, the space is that row of the bar from `top`, where
    // every caption stands; without, the bar's whole height, a short caption centred in
    // the bar.
    void setCaptionSpace(int left, int right, int top = 0, int height = 0);
    // The caption's text height in pixels, never shrunk below it (larger text); 0: the
    // bar's own font.
    void setCaptionPixels(int pixels);
    // The caption's font as the bar paints it.
    QFont captionFont() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
    int spaceLeft_ = 0;
    int spaceRight_ = 0;
    int spaceTop_ = 0;
    int spaceHeight_ = 0;   // 0: the bar's whole height
    int captionPixels_ = 0; // 0: the bar's font
};

} // namespace lacunex
