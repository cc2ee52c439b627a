#pragma once
// The numbers called in a game, in order, and how they are written: "B12", "I22", "N40".

#include <QList>
#include <QRandomGenerator>
#include <QString>

inline constexpr int NumbersInGame = 75;

// "B12": the number with the letter of its column.
QString callWord(int number);
// "B12 I22 N40".
QString callWords(const QList<int> &calls);
// "B 12", as the caller shows and speaks it.
QString callSpoken(int number);

// Numbers separated by commas or spaces, each with or without its letter in any case ("B12,i22 40"). On a
// list that is not one, false and `error` names the first bad word; a number given twice is an error too.
bool readCalls(const QString &text, QList<int> *calls, QString *error);

// A number not called yet, each equally likely; 0 when all 75 are called.
int drawCall(const QList<int> &calls, QRandomGenerator &random);
