#pragma once
// A phone's message read into a plain struct, with no socket and no game: one JSON object of a known type with
// fields of the right kind, each bounded, or Bad. Everything a phone sends passes here first (the fuzzer reads
// through it too); the messages are in docs/phones-protocol.md.

#include <QByteArrayView>
#include <QString>

struct PhoneRequest {
    // The longest message read; the front door cuts a longer one before it comes here.
    static constexpr qsizetype maxLength = 4 * 1024;
    static constexpr int maxName = 24; // characters of a player's name
    static constexpr int maxText = 64; // characters of a key, a token, a card number or a check code
    static constexpr int maxDealt = 6; // cards dealt at once

    enum class Type { Bad, Join, Name, Take, Deal, Drop, Bingo };
    Type type = Type::Bad;
    QString key;      // join
    QString token;    // join; empty for a phone that has none yet
    qint64 seen = -1; // join: the last sequence number the phone has, -1 when it has none
    QString name;     // name: cleaned, at most maxName characters
    QString card;     // take, drop, bingo: "12-3" as sent, for the game's kind to read
    QString code;     // take: the card's check code as typed
    int count = 0;    // deal: 1 to maxDealt
};

// The request in `message`; type Bad when it is none.
PhoneRequest readPhoneRequest(QByteArrayView message);

// `name` without its control characters (line breaks, bidirectional overrides, lone surrogates), its runs of
// spaces made one, and cut to PhoneRequest::maxName characters.
QString playerName(const QString &name);
