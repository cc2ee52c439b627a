#pragma once
// Cards of any square size on printed pages: one large card a page (large print), two side by side on a
// landscape page (cut in half, two cards of half its size), or four. Own words and pictures take all three;
// 75-ball numbers the first two, four being the classic sheet. Each card has the sheet's titles above and below
// it (above each row of two when four share a page), B-I-N-G-O over a 5x5 card and its number "12-3" under it;
// the page has the game's label. The units are the page's content units, each at least a point on A4 and
// Letter paper alike, so a size in them is at least that size in points.

#include "export/GamePages.h"

#include <QImage>
#include <QList>
#include <QRectF>

#include <memory>

class CallSheet;
class CellText;

// Where one card stands.
struct CardPlace {
    QRectF header;       // the row of column letters above the cells; empty without letters
    QList<QRectF> cells; // in cell order (Grid::cellAt)
    QRectF number;       // its number, under its left corner
};

// Where everything stands on a page of cards.
struct CardPagePlan {
    QSizeF size;
    QList<QRectF> backdrops; // the sheet's background stretched over each
    QList<QRectF> titles1;
    QList<QRectF> titles2;
    QList<CardPlace> cards; // in the order of their numbers
    QList<QRectF> footers;  // the publisher's address at the left, the game's label at the right
};

CardPagePlan cardPagePlan(const Grid &grid, bool letters, int perPage);

class CardPages final : public PageLayout
{
public:
    CardPages(const GameSetup &setup, const SheetLook &look);
    ~CardPages() override;

    QSizeF contentSize() const override { return plan.size; }
    QPageLayout::Orientation orientation() const override;
    void paintPage(QPainter &painter, const QString &code, const QByteArray &secret, const QList<QList<Card>> &sheets,
                   int firstNumber) const override;
    QString problem() const override;
    int callSheetPages() const override;
    void paintCallSheetPage(QPainter &painter, const QString &code, int page) const override;

private:
    void paintCard(QPainter &painter, const Card &card, const CardPlace &place) const;
    QString unfitMessage(const QStringList &unfit) const;

    GameSetup setup;
    SheetLook look;
    CardPagePlan plan;
    bool pictureCells;
    QList<QImage> pictures; // own pictures, in call order
    QString picturesProblem;
    std::unique_ptr<CellText> cellTexts;   // what the cells say: entries, numbers or pictures' names
    std::unique_ptr<CellText> letterTexts; // B-I-N-G-O over the columns
    std::unique_ptr<CallSheet> callSheet;  // for own lists only
};
