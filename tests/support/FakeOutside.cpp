/*
 * Stands in for the program's Outside interface in tests: each override appends a tag to `calls`,
 * records the arguments a test may check, and answers from fields the test filled in beforehand.
 * Queued answers (open-file, integer, text, game-start) are taken from the front, so a test lists
 * them in the order the code under test asks. Construction passes this object to setOutside and
 * destruction passes null.
 */
#include "FakeOutside.h"

#include <QPrinter>

FakeOutside::FakeOutside()
{
    setOutside(this);
}

FakeOutside::~FakeOutside()
{
    setOutside(nullptr);
}

QString FakeOutside::getOpenFileName(QWidget *, const QString &, const QString &filter)
{
    calls << QStringLiteral("open-file");
    openFileFilters << filter;
    // Once the queue runs dry, an empty string comes back, which counts as a cancel; answers {"a"}
    // give "a" on the first call, then "".
    return openFileAnswers.isEmpty() ? QString() : openFileAnswers.takeFirst();
}

QString FakeOutside::getSaveFileName(QWidget *, const QString &, const QString &, const QString &)
{
    calls << QStringLiteral("save-file");
    return saveFileAnswer;
}

bool FakeOutside::getInteger(QWidget *, const QString &, const QString &, int, int, int, int *result)
{
    calls << QStringLiteral("integer");
    // Queued answers come first and always confirm; after them integerConfirmed decides. For
    // example, integerAnswers {3} with integerConfirmed false gives 3 and true, then false. On a
    // refusal *result is left as it was.
    if (!integerAnswers.isEmpty()) {
        *result = integerAnswers.takeFirst();
        return true;
    }
    if (integerConfirmed)
        *result = integerAnswer;
    return integerConfirmed;
}

bool FakeOutside::getText(QWidget *, const QString &, const QString &, const QString &proposed, QString *result)
{
    calls << QStringLiteral("text");
    // Recorded before the answer check, so a cancelled question is recorded too.
    textProposals << proposed;
    if (textAnswers.isEmpty())
        return false;
    *result = textAnswers.takeFirst();
    return true;
}

bool FakeOutside::askGameStart(QWidget *, const QString &, SheetRange *sheets)
{
    calls << QStringLiteral("game-start");
    // The proposal is copied before *sheets is overwritten; on a cancel *sheets keeps the
    // proposal.
    gameStartProposals << *sheets;
    if (gameStartAnswers.isEmpty())
        return false;
    *sheets = gameStartAnswers.takeFirst();
    return true;
}

bool FakeOutside::printDialog(QPrinter &printer)
{
    calls << QStringLiteral("print-dialog");
    ++printDialogs;
    // A set onPrintDialog takes precedence, and printToPdf is then ignored.
    if (onPrintDialog)
        return onPrintDialog(printer);
    if (printToPdf.isEmpty())
        return false;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printToPdf);
    return true;
}

bool FakeOutside::pageSetupDialog(QPrinter &printer)
{
    calls << QStringLiteral("page-setup");
    ++pageSetupDialogs;
    // With no onPageSetup, page setup counts as cancelled.
    return onPageSetup ? onPageSetup(printer) : false;
}

void FakeOutside::message(QWidget *, const QString &text)
{
    calls << QStringLiteral("message");
    messages << text;
    // The callback runs after recording, so `messages` already ends with this text.
    if (onMessage)
        onMessage(text);
}

bool FakeOutside::confirm(QWidget *, const QString &question)
{
    calls << QStringLiteral("confirm");
    questions << question;
    return confirmAnswer;
}

Outside::UpgradeAnswer FakeOutside::askUpgrade(QWidget *, const QString &title, const QString &message,
                                               const QString &explanation)
{
    calls << QStringLiteral("ask-upgrade");
    upgradeQuestions.append({title, message, explanation});
    return upgradeAnswer;
}

void FakeOutside::openUrl(const QUrl &url)
{
    calls << QStringLiteral("open-url");
    openedUrls << url;
}

void FakeOutside::beep()
{
    calls << QStringLiteral("beep");
}

QDateTime FakeOutside::now()
{
    return clock;
}

void FakeOutside::wait(int ms)
{
    waits << ms; // answered at once: tests need not sit through the settle time
}

QUrl FakeOutside::updateFeedUrl()
{
    return feedUrl;
}

QList<ScreenArea> FakeOutside::screens()
{
    // An empty screenAreas falls back to the system's screens.
    return screenAreas.isEmpty() ? systemScreens() : screenAreas;
}
