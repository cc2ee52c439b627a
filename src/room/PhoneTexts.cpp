/*
 * Builds the JavaScript module that gives the page its texts. Each table entry pairs a key with
 * its English source; the source is translated under the context "PhonePage" when a translator is
 * given, and kept as is otherwise. Dotted keys become nested objects in one JSON object, written
 * out as `export const texts = …;` and followed by the say.js resource. QT_TRANSLATE_NOOP only
 * marks each source for translation tools and leaves the string as it is; the //: lines are
 * comments for translators.
 */
#include "room/PhoneTexts.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTranslator>

namespace {

// key is the entry's place in the output object; text is both the lookup source and the fallback.
struct PhoneText {
    const char *key;
    const char *text;
};

// A translation is found by context and source text, so entries with equal English share one
// translation: "dealHeading" and "deal", "printedHeading" and "addCard", "refused.take.many" and
// "refused.deal.many". Placeholders such as {card} must stay as written in every language, for
// say() to fill. The 24 in "nameHint" is written out and is not taken from PhoneRequest::maxName.
// No key may also be the prefix of a dotted key, or one of them overwrites the other.
constexpr PhoneText phoneTexts[] = {
    //: The program's name, the page's title before the game's own comes
    {"pageTitle", QT_TRANSLATE_NOOP("PhonePage", "Quillbrook")},
    {"scan", QT_TRANSLATE_NOOP("PhonePage", "Scan the code on the screen to join.")},
    {"gameCode", QT_TRANSLATE_NOOP("PhonePage", "Game {code}")},
    {"connecting", QT_TRANSLATE_NOOP("PhonePage", "Connecting…")},
    {"connected", QT_TRANSLATE_NOOP("PhonePage", "Connected")},
    {"reconnecting", QT_TRANSLATE_NOOP("PhonePage", "Connection lost: trying again…")},
    {"offline", QT_TRANSLATE_NOOP("PhonePage", "No network: waiting for it to come back…")},
    {"wrongKey",
     QT_TRANSLATE_NOOP("PhonePage",
                       "This code is not for the game being played now. Scan the code on the screen again.")},
    {"tryAgain", QT_TRANSLATE_NOOP("PhonePage", "Try again")},
    {"replaced", QT_TRANSLATE_NOOP("PhonePage", "Your cards are open in another tab or phone.")},
    {"takeBack", QT_TRANSLATE_NOOP("PhonePage", "Use my cards here")},

    {"latestLabel", QT_TRANSLATE_NOOP("PhonePage", "Latest call")},
    {"noCalls", QT_TRANSLATE_NOOP("PhonePage", "Waiting for the first call")},
    {"count", QT_TRANSLATE_NOOP("PhonePage", "Call {count} of {of}")},
    //: The latest call and "Call 12 of 75", in a bar that stays at the top
    {"stickyCall", QT_TRANSLATE_NOOP("PhonePage", "{call} · {count}")},
    {"earlierLabel", QT_TRANSLATE_NOOP("PhonePage", "Before that")},
    {"playingFor", QT_TRANSLATE_NOOP("PhonePage", "Playing for")},
    {"announceCall", QT_TRANSLATE_NOOP("PhonePage", "Called: {text}")},
    {"announceUndo", QT_TRANSLATE_NOOP("PhonePage", "{text} was taken back")},

    {"yourCards", QT_TRANSLATE_NOOP("PhonePage", "Your cards")},
    {"noCards",
     QT_TRANSLATE_NOOP("PhonePage", "You have no cards yet. Add your printed card or ask to be dealt cards below.")},
    {"card", QT_TRANSLATE_NOOP("PhonePage", "Card {number}")},
    {"dealtNote", QT_TRANSLATE_NOOP("PhonePage", "Write these numbers down, they are your cards: {numbers}")},
    {"waiting", QT_TRANSLATE_NOOP("PhonePage", "Waiting for the caller's approval: {numbers}")},
    //: The free space in a card's middle, written on it
    {"free", QT_TRANSLATE_NOOP("PhonePage", "FREE")},
    {"bingo", QT_TRANSLATE_NOOP("PhonePage", "Bingo!")},
    //: A button under a card: take the card off this phone
    {"letGo", QT_TRANSLATE_NOOP("PhonePage", "Remove")},
    {"letGoSure", QT_TRANSLATE_NOOP("PhonePage", "Remove card {number} from this phone?")},
    //: Read aloud for a card's cell whose number was called but is not marked
    {"hintLabel", QT_TRANSLATE_NOOP("PhonePage", "{text}: called, not daubed yet")},

    {"verdictChecking", QT_TRANSLATE_NOOP("PhonePage", "Checking card {card}…")},
    {"verdictWins", QT_TRANSLATE_NOOP("PhonePage", "Card {card} wins! The caller is checking it.")},
    {"verdictNotYet", QT_TRANSLATE_NOOP("PhonePage", "Not yet on card {card}: keep playing!")},
    {"verdictNotYetLead", QT_TRANSLATE_NOOP("PhonePage", "Not yet: keep playing!")},
    {"verdictNotMade", QT_TRANSLATE_NOOP("PhonePage", "Card {card} cannot win in this game.")},
    {"verdictConfirmed", QT_TRANSLATE_NOOP("PhonePage", "Card {card} wins! Well done!")},
    {"verdictConfirmedLead", QT_TRANSLATE_NOOP("PhonePage", "Well done!")},
    {"verdictRejected", QT_TRANSLATE_NOOP("PhonePage", "The caller did not accept card {card} this time.")},
    {"winner", QT_TRANSLATE_NOOP("PhonePage", "Card {card} wins {pattern}")},
    {"winnerNamed", QT_TRANSLATE_NOOP("PhonePage", "Card {card} wins {pattern}: {name}")},

    {"yourName", QT_TRANSLATE_NOOP("PhonePage", "Your name")},
    {"nameHint", QT_TRANSLATE_NOOP("PhonePage", "Shown to the caller with your cards (up to 24 letters).")},
    {"saveName", QT_TRANSLATE_NOOP("PhonePage", "Save name")},
    {"printedHeading", QT_TRANSLATE_NOOP("PhonePage", "Add my printed card")},
    {"printedHint",
     QT_TRANSLATE_NOOP("PhonePage", "Type the card number and the three-letter check code printed beside it.")},
    {"cardNumber", QT_TRANSLATE_NOOP("PhonePage", "Card number")},
    //: The three letters printed beside a card's number
    {"checkCode", QT_TRANSLATE_NOOP("PhonePage", "Check code")},
    {"addCard", QT_TRANSLATE_NOOP("PhonePage", "Add my printed card")},
    {"dealHeading", QT_TRANSLATE_NOOP("PhonePage", "Deal me cards")},
    {"dealHint", QT_TRANSLATE_NOOP("PhonePage", "No printed card? The game deals you cards to play on this phone.")},
    {"dealCount", QT_TRANSLATE_NOOP("PhonePage", "How many")},
    {"deal", QT_TRANSLATE_NOOP("PhonePage", "Deal me cards")},

    {"settingsHeading", QT_TRANSLATE_NOOP("PhonePage", "Settings")},
    //: Daub: mark a number on a card as called
    {"autoDaub", QT_TRANSLATE_NOOP("PhonePage", "Daub called numbers for me")},
    {"sound", QT_TRANSLATE_NOOP("PhonePage", "Sound on each call")},
    {"vibrate", QT_TRANSLATE_NOOP("PhonePage", "Vibrate on each call")},

    {"refused.take.code",
     QT_TRANSLATE_NOOP(
         "PhonePage",
         "That check code does not match card {card}. Please look at the code printed beside the card's number.")},
    {"refused.take.held",
     QT_TRANSLATE_NOOP("PhonePage", "Card {card} is already on another phone. The caller can free it for you.")},
    {"refused.take.card",
     QT_TRANSLATE_NOOP("PhonePage", "There is no card {card} in this game. Please check the number.")},
    {"refused.take.many", QT_TRANSLATE_NOOP("PhonePage", "You have as many cards as one phone may hold.")},
    {"refused.take.busy",
     QT_TRANSLATE_NOOP("PhonePage", "Too many tries just now. Please wait a minute and try again.")},
    {"refused.take.approval",
     QT_TRANSLATE_NOOP("PhonePage",
                       "The caller did not let this phone take that card. Please ask the caller about it.")},
    {"refused.deal.many", QT_TRANSLATE_NOOP("PhonePage", "You have as many cards as one phone may hold.")},
    {"refused.deal.none", QT_TRANSLATE_NOOP("PhonePage", "There are no more cards to deal in this game.")},
    {"refused.bingo.card", QT_TRANSLATE_NOOP("PhonePage", "That card is not on this phone any more.")},
    {"notConnected", QT_TRANSLATE_NOOP("PhonePage", "Not connected just now: please try again in a moment.")},
    {"refusedOther", QT_TRANSLATE_NOOP("PhonePage", "That did not work. Please try again.")},
};

// Puts `text` at the dotted `key` inside `object`.
void insertAt(QJsonObject &object, QStringView key, const QString &text)
{
    // Recurses once per dot: "refused.take.code" goes into "refused", then "take", then sets
    // "code".
    const qsizetype dot = key.indexOf(u'.');
    if (dot < 0) {
        object.insert(key, text);
        return;
    }
    const QString outer = key.first(dot).toString();
    // An outer key not yet present reads as an empty object; an outer key holding a string also
    // reads as empty, and that string is then replaced.
    QJsonObject inner = object.value(outer).toObject();
    insertAt(inner, key.sliced(dot + 1), text);
    // QJsonObject is a value, and inner is a copy, so it must be written back or the insert is
    // lost.
    object.insert(outer, inner);
}

} // namespace

QByteArray phoneTextsModule(const QTranslator *translator)
{
    QJsonObject texts;
    for (const PhoneText &entry : phoneTexts) {
        // translate returns an empty string when it has no translation, which gives the English
        // fallback; a null translator means English.
        QString text = translator ? translator->translate("PhonePage", entry.text) : QString();
        if (text.isEmpty())
            text = QString::fromUtf8(entry.text);
        insertAt(texts, QString::fromLatin1(entry.key), text);
    }
    // JSON's strings are the script's: the texts come escaped. The page's own say(), which puts the values in,
    // comes in the same file: a page costs a phone no more connections than it did.
    QFile say(QStringLiteral(":/page/say.js"));
    say.open(QIODevice::ReadOnly);
    // QJsonObject keeps its keys sorted, so the output follows key order, not table order. trimmed
    // removes toJson's final newline so the ';' follows the closing brace.
    return "export const texts = " + QJsonDocument(texts).toJson(QJsonDocument::Indented).trimmed() + ";\n\n"
        + say.readAll();
}
