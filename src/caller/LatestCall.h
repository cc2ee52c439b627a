#pragma once
// The latest call, large: its text at the largest size that fits (wrapped at word boundaries for a long entry,
// nothing cut off), or for a picture game the picture with its name under it. The text stays the label's
// text, for whoever reads the window's texts.

#include "caller/CallLook.h"

#include <QImage>
#include <QLabel>

class LatestCall : public QLabel
{
    Q_OBJECT
public:
    explicit LatestCall(QWidget *parent = nullptr);
    ~LatestCall() override;
    // `picture` null: the text alone.
    void showCall(const QString &text, const QImage &picture = {});
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage picture;
    ScreenText texts;
};
