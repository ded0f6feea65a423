// A bare Qt window to compare the program against: the same client size, repainting a
// 1200 x 800 picture scaled to fit every 250 ms, with nothing else.
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int ClientWidth = 1108;
constexpr int ClientHeight = 870;
constexpr int PictureWidth = 1200;
constexpr int PictureHeight = 800;
constexpr int TickMs = 250;

class BareWindow : public QWidget {
public:
    BareWindow()
    {
        picture_.fill(Qt::black);
        setWindowTitle(QStringLiteral("BareWindow"));
        resize(ClientWidth, ClientHeight);
        connect(&timer_, &QTimer::timeout, this, [this] { repaint(); });
        timer_.start(TickMs);
    }

protected:
    void paintEvent(QPaintEvent * /*event*/) override
    {
        QPainter painter(this);
        const QSize fit = picture_.size().scaled(size(), Qt::KeepAspectRatio);
        painter.drawImage(QRect(QPoint(0, 0), fit), picture_);
    }

private:
    QImage picture_{PictureWidth, PictureHeight, QImage::Format_RGB32};
    QTimer timer_;
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    BareWindow window;
    window.show();
    return QApplication::exec();
}
