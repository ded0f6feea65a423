#pragma once

#include <QPushButton>

// A push button with a 32 x 32 image left of its caption and a set space between them,
// the pair centred on the button.
namespace lacunex {

class ImageButton : public QPushButton {
    Q_OBJECT

public:
    ImageButton(const QString &caption, const QString &imageResource, int spacing,
                QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int spacing_;
};

} // namespace lacunex
