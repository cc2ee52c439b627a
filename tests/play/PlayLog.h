#pragma once
// What the views of a game in play are told, as lines in the order told ("claimed 1 1-1 from Anna", "verdict 1
// Wins", "winner 1-1 line at 5"), with the sequence number of each change, and a game saved for it to play.

#include "play/GamePlay.h"

#include <QList>
#include <QStringList>

class PlayLog : public QObject
{
    Q_OBJECT
public:
    explicit PlayLog(GamePlay *play);

    QStringList lines;
    QList<qint64> sequences; // of every line, and of changed()
    QList<qint64> changes;   // of changed() alone
    QStringList told;
};

inline const QString PlayCode = QStringLiteral("ABC234");

// A 75-ball game of sheets 1-10 whose calls complete card 1-1's top row, saved as the game printed last.
Game savedFirstLineGame();
