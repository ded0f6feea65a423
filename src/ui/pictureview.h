#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>

#include <functional>

class QPainter;

// The picture area: draws the picture centred and shrunk to fit (never enlarged), then
// lets its owner draw the overlay. The shrunk picture is kept until the picture or the
// area's size changes, so repainting four times a second costs little.
class TPictureArea : public QWidget {
    Q_OBJECT

public:
    explicit TPictureArea(const QImage &picture, QWidget *parent = nullptr);

    // Tells the area that the picture was drawn anew; repaints once.
    void PictureChanged();
    // Takes the current size as the one the owner knows: only a change from it is
    // reported through OnResize (the size set before the window first shows is not).
    void AcceptCurrentSize() { knownSize_ = size(); }

    std::function<void(QPainter &)> OnPaint;
    std::function<void(Qt::MouseButton, Qt::KeyboardModifiers, int, int)> OnMouseDown;
    std::function<void()> OnResize;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    const QImage &picture_;
    QImage shown_;    // the picture shrunk to its displayed size; null once it changed
    QSize knownSize_; // the size the owner last heard of
};
