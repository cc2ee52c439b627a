#pragma once
// The head of an HTTP request (its request line and header fields) read from the bytes received so far, with
// no socket: the front door serves GET alone and reads nothing past the head. Everything in it is bounded, so
// a visitor cannot make it hold more than a few kilobytes or loop long.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

struct RequestHead {
    // The head is at most this long, blank line included, and holds at most this many fields (else 431).
    static constexpr qsizetype maxLength = 8 * 1024;
    static constexpr int maxFields = 100;

    enum class State { Incomplete, Complete, Refused };
    State state = State::Incomplete;
    int status = 0;       // when Refused: 400 (malformed), 405 (not GET) or 431 (too large)
    qsizetype length = 0; // when Complete: the bytes of the head, its blank line included
    QByteArray path;      // percent-decoded; may hold any byte, so it is only ever compared
    QByteArray query;     // as sent, without its '?'
    // The fields in the order sent, names in lower case, values with the spaces around them removed.
    QList<std::pair<QByteArray, QByteArray>> fields;

    // How many fields are named `name` (lower case).
    int count(QByteArrayView name) const;
    // The value of the first field named `name` (lower case); empty when there is none.
    QByteArray field(QByteArrayView name) const;
    // Whether the field `name` lists `token` among its comma-separated values, in any case.
    bool lists(QByteArrayView name, QByteArrayView token) const;
};

// The head at the start of `bytes`, the whole of what has arrived so far. Incomplete while its blank line has
// not come and it is still short enough; Refused as soon as what came cannot be a GET the front door answers.
RequestHead readRequestHead(QByteArrayView bytes);

// The path of a request target percent-decoded; false when an escape is not two hexadecimal digits.
bool percentDecoded(QByteArrayView encoded, QByteArray &decoded);
