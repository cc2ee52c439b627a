#pragma once
// The latest call, large: its text at the largest size that fits (wrapped at word boundaries for a long entry,
// nothing cut off), or for a picture game the picture with its name under it. The text stays the label's
// text, for whoever reads the window's texts.

#include <QImage>
#include <QLabel>

#include <memory>

class CellText;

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
    CellText &fitted(QSize box, qreal largest);

    QImage picture;
    std::unique_ptr<CellText> texts;
    QSize textsBox;
    qreal textsLargest = 0;
};
