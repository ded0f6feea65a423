#pragma once

#include <QFont>
#include <QFrame>
#include <QRect>
#include <QString>

class QLabel;

namespace lacunex {

class ImageButton;
class RangeSpinBox;

// The raised bar along the bottom of the window: the four buttons, the two numeric fields
// with their labels, and its caption, centred, the status line. It places its controls
// itself, at the designed distances from its left and right edges; a narrow bar gives
// the status line a row of its own under the controls.
class ControlBar : public QFrame {
    Q_OBJECT

public:
    explicit ControlBar(QWidget *parent = nullptr);

    // The bar's height in a window of that inner width, and its width there.
    static int heightFor(int windowWidth);
    static int widthFor(int windowWidth);
    // The room around the bar and the picture area in the window, in pixels.
    static constexpr int Margin = 4;

    // Puts every control at its place for the bar's width, and the caption between them.
    void placeControls();

    QString caption() const { return caption_; }
    // Shows a new caption at once in place of the old one.
    void setCaption(const QString &caption);
    // The caption's text height in pixels (larger text); 0: the bar's own font.
    void setCaptionPixels(int pixels);
    // The caption's font, before a long caption shrinks to fit.
    QFont captionFont() const;
    // Where the caption stands, and the font it is drawn in there: a long caption (the
    // exercise's feedback) wraps and shrinks until it fits, also with larger text, so that
    // none of it is cut off.
    QRect captionSpace() const;
    QFont fittedCaptionFont() const;

    ImageButton *newButton() const { return newButton_; }
    ImageButton *searchButton() const { return searchButton_; }
    ImageButton *openButton() const { return openButton_; }
    ImageButton *saveButton() const { return saveButton_; }
    RangeSpinBox *countSpin() const { return countSpin_; }
    RangeSpinBox *minHeightSpin() const { return minHeightSpin_; }
    QLabel *countLabel() const { return countLabel_; }
    QLabel *minHeightLabel() const { return minHeightLabel_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void createControls();
    // The free space between the controls, in the bar's coordinates: a caption too wide
    // for one line there, or of several lines, is wrapped into it, in a smaller font when
    // it needs one. With a height, the space is that row of the bar from `top`, where
    // every caption stands; without, the bar's whole height, a short caption centred in
    // the bar.
    void setCaptionSpace(int left, int right, int top = 0, int height = 0);

    ImageButton *newButton_ = nullptr;
    ImageButton *searchButton_ = nullptr;
    ImageButton *openButton_ = nullptr;
    ImageButton *saveButton_ = nullptr;
    RangeSpinBox *countSpin_ = nullptr;
    RangeSpinBox *minHeightSpin_ = nullptr;
    QLabel *countLabel_ = nullptr;
    QLabel *minHeightLabel_ = nullptr;

    QString caption_;
    int spaceLeft_ = 0;
    int spaceRight_ = 0;
    int spaceTop_ = 0;
    int spaceHeight_ = 0;   // 0: the bar's whole height
    int captionPixels_ = 0; // 0: the bar's font
};

} // namespace lacunex
