#pragma once
// The room server's messages to phones, each a JSON object in one text frame (docs/phones-protocol.md). A message
// that goes to every phone (a call, an undo, a winner) is made once and the same text is sent to all.

#include "cards/Card.h"

#include <QJsonObject>
#include <QList>
#include <QString>

struct Game;
struct Verdict;

namespace RoomMessages {

// A card as a phone draws it: its number, its check code, whether it was dealt to the phone, and its cells.
QJsonObject card(const Game &game, CardNumber number, const Card &card);
// What a phone holds: the player's name, its cards (made by card()) and those waiting for the caller's approval.
QJsonObject you(const QString &name, const QList<QJsonObject> &cards, const QList<CardNumber> &waiting);

QString welcome(const QString &token, qint64 sequence);
// The whole game in play as of `sequence`, with what the phone holds.
QString state(const Game &game, qint64 sequence, const QJsonObject &you);
QString youMessage(const QJsonObject &you);
// The last call, or `call` taken back, told at `sequence`; `after` is the sequence of the change told to every
// phone before it, so a phone whose last is another knows it missed one.
QString call(const Game &game, qint64 sequence, qint64 after);
QString undo(const Game &game, qint64 sequence, qint64 after, int call);
// The verdict on a phone's claim, with kind words for the player.
QString verdict(const Game &game, const Verdict &verdict);
QString winner(const Game &game, CardNumber card, const QString &name, const QString &pattern);
// `what` (the message's type) refused for `reason`, one of the protocol's words, with words for the player.
QString refused(const QString &what, const QString &reason);
QString replaced();

} // namespace RoomMessages
