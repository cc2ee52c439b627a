#include "report/GameReport.h"

#include "export/PdfFile.h"
#include "export/SheetExport.h"
#include "game/GameTexts.h"
#include "prefs/SaveFile.h"
#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr qreal MarginPt = 48;
constexpr int Resolution = 288; // four dots a point: fine enough for the fonts' metrics

// Fills pages top to bottom in points, starting a new page when a row no longer fits, each page with the
// game's code and its number at the foot, and a table's column heads again at the top of each page it runs onto.
class ReportPages
{
public:
    ReportPages(QPdfWriter &writer, QPainter &painter, const QString &code)
        : writer(writer), painter(painter), code(code)
    {
        const qreal scale = qreal(Resolution) / 72;
        painter.scale(scale, scale);
        const QSizeF page = writer.pageLayout().fullRect(QPageLayout::Point).size();
        width = page.width() - 2 * MarginPt;
        bottom = page.height() - MarginPt;
        y = MarginPt;
    }

    // A row of `texts` in `font`, each starting at its column's share of the width and wrapped within its
    // column, so that nothing of it is lost; every text is plain. The row stands whole on one page.
    bool line(const QStringList &texts, const QList<qreal> &starts, const QFont &font, qreal gapAfter = 0)
    {
        std::vector<std::unique_ptr<QTextLayout>> cells;
        qreal height = 0;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const qreal start = starts.value(i) * width;
            const qreal end = (i + 1 < starts.size() ? starts[i + 1] : 1.0) * width;
            cells.push_back(wrapped(texts[i], font, end - start - ColumnGap));
            height = std::max(height, cells.back()->boundingRect().height());
        }
        if (!room(height))
            return false;
        for (qsizetype i = 0; i < texts.size(); ++i)
            cells[size_t(i)]->draw(&painter, QPointF(MarginPt + starts.value(i) * width, y));
        y += height + gapAfter;
        return true;
    }

    // The heads of a table's columns, and again at the top of every page the table runs onto.
    bool tableHeads(const QStringList &texts, const QList<qreal> &starts, const QFont &font)
    {
        heads = {texts, starts, font};
        return line(texts, starts, font);
    }

    // Space before a heading, and the heading kept with at least `following` lines after it; a table before
    // it has ended.
    bool heading(const QString &text, const QFont &font, const QFont &body, int following)
    {
        heads.reset();
        y += 10;
        const qreal needed = QFontMetricsF(font).height() + following * QFontMetricsF(body).height();
        if (y + needed > bottom && !newPage())
            return false;
        return line({text}, {0}, font, 4);
    }

    // The last page's foot.
    void finish() { footer(); }

private:
    static constexpr qreal ColumnGap = 6;

    struct Heads {
        QStringList texts;
        QList<qreal> starts;
        QFont font;
    };

    static std::unique_ptr<QTextLayout> wrapped(const QString &text, const QFont &font, qreal width)
    {
        auto layout = std::make_unique<QTextLayout>(text, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        option.setUseDesignMetrics(true);
        layout->setTextOption(option);
        qreal height = 0;
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, height));
            height += line.height();
        }
        layout->endLayout();
        return layout;
    }

    // A row of `height` fits under the last one, or stands at the top of a new page under the table's heads.
    bool room(qreal height)
    {
        if (y + height <= bottom || y == MarginPt) // a row taller than a page stands on a page of its own
            return true;
        if (!newPage())
            return false;
        if (!heads)
            return true;
        const Heads repeated = *heads;
        return line(repeated.texts, repeated.starts, repeated.font);
    }

    bool newPage()
    {
        footer();
        if (!writer.newPage())
            return false;
        y = MarginPt;
        return true;
    }

    void footer()
    {
        QFont small;
        small.setPixelSize(8);
        painter.save();
        painter.setFont(small);
        painter.drawText(QPointF(MarginPt, bottom + 24),
                         QCoreApplication::translate("GameReport", "Quillbrook game report · game %1 · page %L2")
                             .arg(code)
                             .arg(++page));
        painter.restore();
    }

    QPdfWriter &writer;
    QPainter &painter;
    QString code;
    std::optional<Heads> heads; // of the table being filled
    qreal width = 0;
    qreal bottom = 0;
    qreal y = 0;
    int page = 0;
};

// Sized in the painter's units, points, whatever the writer's resolution.
QFont reportFont(int points, bool bold)
{
    QFont font;
    font.setPixelSize(points);
    font.setBold(bold);
    return font;
}

// The pattern's name as the user knows it: "Any line" for "line"; the kept name when it is no longer one.
QString patternName(const Game &game, const QString &cliName)
{
    const QList<Pattern> patterns = game.patterns();
    const Pattern *pattern = patternNamed(patterns, cliName);
    return pattern ? pattern->name : cliName;
}

// Every pattern the game was played for: the winners' ones in the order they were won, then the one chosen
// now; with stage play, its stages.
QString playedText(const Game &game)
{
    QStringList played;
    for (const Winner &winner : game.winners)
        played << patternName(game, winner.pattern);
    if (!game.stagePlay) {
        played << patternName(game, game.pattern);
        played.removeDuplicates();
        return played.join(QStringLiteral(", "));
    }
    QStringList stages;
    for (const QString &stage : game.kind().stages(game.setup))
        stages << patternName(game, stage);
    played.removeIf([&](const QString &name) { return stages.contains(name); });
    played.removeDuplicates();
    //: %1 is the stages' names, as "One line, Two lines, Full house"
    played << QCoreApplication::translate("GameReport", "stages %1").arg(stages.join(QStringLiteral(", ")));
    return played.join(QStringLiteral("; "));
}

bool paintReport(ReportPages &pages, const Game &game)
{
    const QFont title = reportFont(18, true);
    const QFont section = reportFont(13, true);
    const QFont body = reportFont(10, false);
    const QFont bodyBold = reportFont(10, true);
    const GameKind &kind = game.kind();
    const QList<qreal> facts{0, 0.25};

    //: %1 is the game's sheets, capitalised: "Sheets" or "Strips"; the label before the sheets' numbers
    const QString madeLabel = QCoreApplication::translate("GameReport", "%1 made:").arg(capitalised(kind.sheetsNoun()));
    bool painted = pages.line({QCoreApplication::translate("GameReport", "Game %1").arg(game.code)}, {0}, title, 8)
        && pages.line({QCoreApplication::translate("GameReport", "Kind:"), kind.name()}, facts, body)
        && pages.line({madeLabel, sheetsMadeText(game)}, facts, body)
        && pages.line({QCoreApplication::translate("GameReport", "Played for:"), playedText(game)}, facts, body)
        && pages.line({QCoreApplication::translate("GameReport", "Calls made:"), callCountText(game.calls.size())},
                      facts, body);

    const QList<qreal> callColumns{0, 0.12, 0.45};
    const QString timeHead = QCoreApplication::translate("GameReport", "Time");
    painted = painted && pages.heading(QCoreApplication::translate("GameReport", "Calls"), section, body, 2)
        && pages.tableHeads({QCoreApplication::translate("GameReport", "No.", "the number of a call, in order"),
                             QCoreApplication::translate("GameReport", "Call", "a call made, as B12"), timeHead},
                            callColumns, bodyBold);
    for (qsizetype i = 0; painted && i < game.calls.size(); ++i)
        painted = pages.line({QLocale().toString(i + 1), kind.callText(game.setup, game.calls[i]),
                              reportTimeText(game.callTimes.value(i))},
                             callColumns, body);
    if (painted && game.calls.isEmpty())
        painted = pages.line({QCoreApplication::translate("GameReport", "No calls were made.")}, {0}, body);

    const QList<qreal> winnerColumns{0, 0.15, 0.5, 0.62};
    painted = painted && pages.heading(QCoreApplication::translate("GameReport", "Winners"), section, body, 2);
    if (painted && game.winners.isEmpty())
        painted = pages.line({QCoreApplication::translate("GameReport", "No winners were recorded.")}, {0}, body);
    else
        painted = painted
            && pages.tableHeads(
                {capitalised(kind.cardNoun()), QCoreApplication::translate("GameReport", "Pattern or stage"),
                 QCoreApplication::translate("GameReport", "Call", "the number of the call that won"), timeHead},
                winnerColumns, bodyBold);
    for (qsizetype i = 0; painted && i < game.winners.size(); ++i) {
        const Winner &winner = game.winners[i];
        painted = pages.line({cardNumberText(winner.card), patternName(game, winner.pattern),
                              QLocale().toString(winner.atCall), reportTimeText(winner.confirmed)},
                             winnerColumns, body);
    }
    if (painted)
        pages.finish();
    return painted;
}

} // namespace

QString reportTimeText(const QDateTime &time)
{
    return time.isValid() ? QLocale().toString(time.toLocalTime(), QLocale::ShortFormat)
                          : QCoreApplication::translate("GameReport", "not known", "the time of a call or a win");
}

bool writeGameReport(const QString &file, const Game &game, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QCoreApplication::translate("GameReport", "The report could not be written to \"%1\": %2")
                         .arg(quotablePath(file), why);
        return false;
    };
    PdfFile pdf(file, QCoreApplication::translate("GameReport", "Quillbrook game report, game %1").arg(game.code));
    if (const QString problem = pdf.problem(); !problem.isEmpty())
        return fail(problem);
    QPdfWriter &writer = pdf.writer();
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(localePaper(), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(QCoreApplication::translate("GameReport", "the PDF could not be started."));
    ReportPages pages(writer, painter, game.code);
    const bool painted = paintReport(pages, game) && !pdf.failed();
    painter.end();
    if (!painted)
        return fail(incompleteWriteReason());
    QString why;
    if (!pdf.commit(&why))
        return fail(why);
    return true;
}
