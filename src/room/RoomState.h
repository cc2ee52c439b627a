#pragma once
// What the room server holds of the phones, shared by its two halves: RoomServer.cpp follows the game in play and
// answers the windows, RoomRequests.cpp answers the phones.

#include "room/CardBook.h"
#include "room/CodeBudget.h"
#include "room/MessagePace.h"
#include "room/PageFiles.h"
#include "room/PhoneRequest.h"
#include "room/RoomServer.h"

#include <QElapsedTimer>
#include <QHash>
#include <QPointer>
#include <QWebSocket>

#include <vector>

struct RoomServer::Room {
    // A phone holds this many cards at most, waiting ones included.
    static constexpr int maxCards = 12;
    // Printed cards of a game without check codes waiting for the caller, from every phone together.
    static constexpr int maxApprovals = 200;

    // One player: the cards held under one token, through whichever connection holds it now.
    struct Player {
        QString token;
        QString name;
        QList<CardNumber> cards;
        QList<CardNumber> waiting; // asked for, waiting for the caller's approval
        QPointer<QWebSocket> socket;
    };
    struct Waiting {
        Approval approval;
        QString token;
    };

    Room(RoomServer *server, std::shared_ptr<GamePlay> play);

    // RoomRequests.cpp: false when `socket` sends faster than a page does, and is cut.
    bool paced(QWebSocket *socket);
    // A phone's message, from `socket` (joined or not).
    void read(QWebSocket *socket, const QByteArray &message);
    void join(QWebSocket *socket, const PhoneRequest &request);
    void take(Player &player, const QHostAddress &from, const QString &typed, const QString &code);
    void deal(Player &player, int count);
    void drop(Player &player, const QString &typed);
    void bingo(Player &player, const QString &typed);
    void left(QWebSocket *socket);

    // RoomServer.cpp: the front door opened by `opening`, on `address` or every one (Any); false with `error`.
    bool open(const std::function<bool(FrontDoor &)> &opening, const QHostAddress &address);
    // An own-pictures game's picture at /picture/N?key=KEY, or nothing (404).
    std::optional<PageFile> picture(const QByteArray &path, const QByteArray &query) const;
    // The caller's answer to the approval `id`.
    void decide(int id, bool approved);
    // The game in play's changes told to the phones.
    void follow();
    void toEveryPhone(const QString &message);
    void gameChanged(qint64 sequence);
    void sendState(Player &player);
    void sendYou(Player &player);
    static void send(const Player &player, const QString &message);

    QString key() const;
    Player *holder(CardNumber card);
    Player *byToken(const QString &token) const;
    CardNumber cardNumber(const QString &typed) const;
    QJsonObject you(const Player &player);
    std::chrono::milliseconds now() const { return std::chrono::milliseconds(clock.elapsed()); }

    RoomServer *server;
    std::shared_ptr<GamePlay> play;
    std::unique_ptr<FrontDoor> door;
    QString error;
    DoorLimits limits;
    PageLanguageSetup languages;
    QHostAddress listening;                       // the one address listened on, or Any for every one
    QByteArray eveningSecret;                     // the join key of a game made before secrets comes from it
    QString gameCode;                             // of the game the phones' cards are of
    std::vector<std::unique_ptr<Player>> players; // in order of arrival
    QHash<QWebSocket *, Player *> joined;
    QHash<QWebSocket *, MessagePace> paces; // of every live connection, joined or not
    struct Claimant {
        QString token;
        QString name; // the player's when the claim came
    };
    QHash<int, Claimant> claimants; // the phone that sent each claim
    QString claiming;               // the token of the phone whose claim is being made now
    QList<Waiting> approvals;
    int lastApproval = 0;
    qint64 lastTold = 0; // the sequence of the last change every phone was told
    CodeBudget budget;
    QElapsedTimer clock;
    CardBook book;
    std::function<QByteArray(int)> pictures;
};
