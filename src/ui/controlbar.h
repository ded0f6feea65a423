#pragma once

#include <QFrame>
#include <QString>

// The raised bottom bar; its caption, centred, is the status line.
class TCaptionPanel : public QFrame {
    Q_OBJECT

public:
    explicit TCaptionPanel(QWidget *parent = nullptr);

    QString Caption() const { return caption_; }
    // Shows a new caption at once in place of the old one.
    void SetCaption(const QString &caption);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString caption_;
};
