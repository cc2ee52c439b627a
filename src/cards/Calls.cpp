/*
 * Writes calls as a column letter plus the number, reads a typed list of calls with a message for
 * the first bad word, and draws a random number not yet called. letterOf holds the column rule
 * they all share.
 */
#include "cards/Calls.h"

#include <QRegularExpression>

namespace {

QChar letterOf(int number)
{
    // Fifteen numbers a column: 1 to 15 are B, 16 to 30 I, and so on; 40 gives (40 - 1) / 15 = 2,
    // the N. The rule holds only for 1 to 75.
    return QLatin1Char("BINGO"[(number - 1) / 15]);
}

} // namespace

QString callWord(int number)
{
    return letterOf(number) + QString::number(number);
}

QString callWords(const QList<int> &calls)
{
    QStringList words;
    for (const int number : calls)
        words << callWord(number);
    return words.join(u' ');
}

QString callSpoken(int number)
{
    return letterOf(number) + u' ' + QString::number(number);
}

bool readCalls(const QString &text, QList<int> *calls, QString *error)
{
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    // The letter is optional and in either case. At most nine digits keeps toInt within int, since
    // 999999999 is below INT_MAX.
    static const QRegularExpression form(QStringLiteral("^([BINGObingo]?)([0-9]{1,9})$"));
    QList<int> read;
    for (const QString &word : text.split(separators, Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch match = form.match(word);
        const int number = match.hasMatch() ? match.captured(2).toInt() : 0;
        const QString letter = match.captured(1).toUpper();
        if (!match.hasMatch())
            *error = QStringLiteral("\"%1\" is not a bingo number: write a number from 1 to 75, with or "
                                    "without its letter, as in B12 or 12.")
                         .arg(word);
        else if (number < 1 || number > NumbersInGame)
            *error = QStringLiteral("\"%1\" is not a bingo number: numbers run from 1 to 75.").arg(word);
        else if (!letter.isEmpty() && letter[0] != letterOf(number))
            *error = QStringLiteral("\"%1\" has the wrong letter: %2 is %3.")
                         .arg(word, QString::number(number), callWord(number));
        else if (read.contains(number))
            *error = QStringLiteral("%1 is called twice.").arg(callWord(number));
        else {
            // Only a number that passes every test is kept; the loop then goes on to the next
            // word.
            read << number;
            continue;
        }
        // Every failing test ends here: `calls` stays as it was and `error` holds the first bad
        // word's message.
        return false;
    }
    *calls = read;
    return true;
}

int drawCall(const QList<int> &calls, QRandomGenerator &random)
{
    QList<int> left;
    for (int number = 1; number <= NumbersInGame; ++number)
        if (!calls.contains(number))
            left << number;
    // bounded gives each index below the count equally; with 74 numbers called, the one left is
    // always drawn.
    return left.isEmpty() ? 0 : left[int(random.bounded(quint32(left.size())))];
}
