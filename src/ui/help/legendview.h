#pragma once

#include <QSize>
#include <QWidget>

namespace lacunex {

// The legend of the picture: samples of what the picture and its overlay show, drawn
// with the picture's own shapes and colours on black tiles, each with a short caption
// below it, in two columns.
class LegendView : public QWidget {
    Q_OBJECT

public:
    explicit LegendView(QWidget *parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Height of the tallest caption below its tile, at the widget's font.
    int captionHeight() const;
};

} // namespace lacunex
