#pragma once

#include "sheet/SheetPainter.h"

#include <QWidget>

// A sheet title. Setting a property to the value it already has does nothing, so the control panel can
// re-apply every property ten times a second without a repaint.
class TitleLabel : public QWidget
{
    Q_OBJECT
public:
    explicit TitleLabel(QWidget *parent = nullptr);

    void setText(const QString &text);
    QString text() const { return current.text; }
    void setBold(bool bold);
    bool bold() const { return current.bold; }
    void setItalic(bool italic);
    bool italic() const { return current.italic; }
    void setTextSize(int pixelSize);
    int textSize() const { return current.pixelSize; }
    void setTextColor(const QColor &color);
    QColor textColor() const { return current.color; }

    const TitleLook &look() const { return current; }
    // Every property at once, each through its setter.
    void setLook(const TitleLook &look);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    template <typename T>
    void change(T TitleLook::*property, const T &value);
    TitleLook current;
};
