#pragma once
// The call sheet at the end of an own-list game's pages: every entry in alphabetical order with a box to tick
// as it is called, for a game called without a computer; for pictures, a small copy of each beside its name.

#include "cards/GameSetup.h"
#include "sheet/CellText.h"

#include <QImage>
#include <QList>
#include <QSizeF>
#include <QStringList>

class QPainter;

class CallSheet
{
public:
    // On pages of content `page` (the units of the cards' pages); `pictures` in call order for own pictures.
    CallSheet(const GameSetup &setup, const QList<QImage> &pictures, const QSizeF &page);

    int pageCount() const;
    // The entries that do not fit their row even at the readable size.
    QStringList unfit() const;
    void paintPage(QPainter &painter, const QString &code, int page) const;

private:
    GameSetup setup;
    QList<QImage> pictures;
    QSizeF page;
    QList<int> calls; // in alphabetical order of their entries
    int columns;
    bool withPictures;
    qreal rowHeight;
    int rowsPerColumn;
    std::unique_ptr<CellText> names;
};
