#include "report/GameReport.h"

#include "export/PdfFile.h"
#include "export/SheetExport.h"
#include "game/GameTexts.h"
#include "prefs/SaveFile.h"
#include "settings/QuotedText.h"

#include <QLocale>
#include <QPainter>
#include <QPdfWriter>

#include <vector>

namespace {

constexpr qreal MarginPt = 48;
constexpr int Resolution = 288; // four dots a point: fine enough for the fonts' metrics

// Fills pages top to bottom in points, starting a new page when a line no longer fits, each page with the
// game's code and its number at the foot.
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

    // A line of `columns`, each starting at its share of the width, in `font`; every text plain and cut to its
    // column.
    bool line(const QStringList &texts, const QList<qreal> &starts, const QFont &font, qreal gapAfter = 0)
    {
        painter.setFont(font);
        const QFontMetricsF metrics(font);
        if (!room(metrics.height()))
            return false;
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const qreal start = starts.value(i) * width;
            const qreal end = (i + 1 < starts.size() ? starts[i + 1] : 1.0) * width;
            const QString shown = metrics.elidedText(texts[i], Qt::ElideRight, end - start - 6);
            painter.drawText(QPointF(MarginPt + start, y + metrics.ascent()), shown);
        }
        y += metrics.height() + gapAfter;
        return true;
    }

    // Space before a heading, and the heading kept with at least `following` lines after it.
    bool heading(const QString &text, const QFont &font, const QFont &body, int following)
    {
        y += 10;
        const qreal needed = QFontMetricsF(font).height() + following * QFontMetricsF(body).height();
        if (y + needed > bottom && !newPage())
            return false;
        return line({text}, {0}, font, 4);
    }

    // The last page's foot.
    void finish() { footer(); }

private:
    bool room(qreal height) { return y + height <= bottom || newPage(); }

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
        QFont small = painter.font();
        small.setPixelSize(8);
        small.setBold(false);
        painter.save();
        painter.setFont(small);
        painter.drawText(QPointF(MarginPt, bottom + 24),
                         QStringLiteral("Quillbrook game report · game %1 · page %2").arg(code).arg(++page));
        painter.restore();
    }

    QPdfWriter &writer;
    QPainter &painter;
    QString code;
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

QString playedText(const Game &game)
{
    if (!game.stagePlay)
        return patternName(game, game.pattern);
    QStringList stages;
    for (const QString &stage : game.kind().stages(game.setup))
        stages << patternName(game, stage);
    return QStringLiteral("stages %1").arg(stages.join(QStringLiteral(", ")));
}

bool paintReport(ReportPages &pages, const Game &game)
{
    const QFont title = reportFont(18, true);
    const QFont section = reportFont(13, true);
    const QFont body = reportFont(10, false);
    const QFont bodyBold = reportFont(10, true);
    const GameKind &kind = game.kind();
    const QList<qreal> facts{0, 0.25};

    bool painted = pages.line({QStringLiteral("Game %1").arg(game.code)}, {0}, title, 8)
        && pages.line({QStringLiteral("Kind:"), kind.name()}, facts, body)
        && pages.line({QStringLiteral("Sheets made:"), sheetsMadeText(game)}, facts, body)
        && pages.line({QStringLiteral("Played for:"), playedText(game)}, facts, body)
        && pages.line({QStringLiteral("Calls made:"), callCountText(game.calls.size())}, facts, body);

    const QList<qreal> callColumns{0, 0.12, 0.45};
    painted = painted && pages.heading(QStringLiteral("Calls"), section, body, 2)
        && pages.line({QStringLiteral("No."), QStringLiteral("Call"), QStringLiteral("Time")}, callColumns, bodyBold);
    for (qsizetype i = 0; painted && i < game.calls.size(); ++i)
        painted = pages.line(
            {QString::number(i + 1), kind.callText(game.setup, game.calls[i]), reportTimeText(game.callTimes.value(i))},
            callColumns, body);
    if (painted && game.calls.isEmpty())
        painted = pages.line({QStringLiteral("No calls were made.")}, {0}, body);

    const QList<qreal> winnerColumns{0, 0.15, 0.5, 0.62};
    painted = painted && pages.heading(QStringLiteral("Winners"), section, body, 2);
    if (painted && game.winners.isEmpty())
        painted = pages.line({QStringLiteral("No winners were recorded.")}, {0}, body);
    else
        painted = painted
            && pages.line({kind.cardNoun().at(0).toUpper() + kind.cardNoun().mid(1), QStringLiteral("Pattern or stage"),
                           QStringLiteral("Call"), QStringLiteral("Time")},
                          winnerColumns, bodyBold);
    for (qsizetype i = 0; painted && i < game.winners.size(); ++i) {
        const Winner &winner = game.winners[i];
        painted = pages.line({cardNumberText(winner.card), patternName(game, winner.pattern),
                              QString::number(winner.atCall), reportTimeText(winner.confirmed)},
                             winnerColumns, body);
    }
    if (painted)
        pages.finish();
    return painted;
}

} // namespace

QString reportTimeText(const QDateTime &time)
{
    return time.isValid() ? QLocale::c().toString(time.toLocalTime(), QStringLiteral("d MMM yyyy HH:mm:ss"))
                          : QStringLiteral("not known");
}

bool writeGameReport(const QString &file, const Game &game, QString *error)
{
    const auto fail = [&](const QString &why) {
        if (error)
            *error = QStringLiteral("The report could not be written to \"%1\": %2").arg(quotablePath(file), why);
        return false;
    };
    PdfFile pdf(file, QStringLiteral("Quillbrook game report, game %1").arg(game.code));
    if (const QString problem = pdf.problem(); !problem.isEmpty())
        return fail(problem);
    QPdfWriter &writer = pdf.writer();
    writer.setResolution(Resolution);
    writer.setPageLayout(QPageLayout(localePaper(), QPageLayout::Portrait, QMarginsF()));
    QPainter painter;
    if (!painter.begin(&writer))
        return fail(QStringLiteral("the PDF could not be started."));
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
