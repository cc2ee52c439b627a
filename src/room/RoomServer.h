#pragma once
// The room server: the game in play on the players' phones. It opens the front door, joins phones with the
// game's join key, lets them take printed cards (with their check codes) or be dealt cards, sends every call,
// undo and change of play to every phone, and hands a phone's Bingo! to the game in play as a claim, telling
// the verdict back to that phone alone. Nothing from a phone reaches the game except through the game in play.
// The messages are in docs/phones-protocol.md.

#include "cards/Card.h"
#include "room/FrontDoor.h"

#include <QHostAddress>
#include <QObject>

#include <functional>
#include <memory>

class GamePlay;

class RoomServer : public QObject
{
    Q_OBJECT
public:
    // A phone as the Caller lists it.
    struct Phone {
        QString name; // plain text, at most 24 characters, no control characters
        QList<CardNumber> cards;
        bool connected = false;
    };
    // A printed card of a game without check codes that a phone asks to take: the caller approves or refuses it.
    struct Approval {
        int id = 0;
        QString name; // the phone's
        CardNumber card;
    };

    explicit RoomServer(std::shared_ptr<GamePlay> play, QObject *parent = nullptr);
    ~RoomServer() override;

    // Listens on every address of the machine, on `port`, or from the default port on to the next free one when
    // `port` is 0. Raises the open-files limit. False with errorString() when it cannot.
    bool start(quint16 port = 0);
    // Listens on `address` alone (tests: 127.0.0.1), on `port`, or on any free port when it is 0.
    bool startOn(const QHostAddress &address, quint16 port = 0);
    void stop();
    bool running() const;
    quint16 port() const;
    QString errorString() const;
    void setLimits(const DoorLimits &limits);
    // The languages the players' page is shown in (each phone gets the one it asks for); English alone until set.
    void setLanguages(const PageLanguageSetup &setup);

    // The game's join key, in every join address.
    QString joinKey() const;
    // "http://192.168.1.20:8775/?key=ABCD2345" for each of the machine's own addresses a phone can reach
    // (loopback last), the likeliest first; empty when the server is off.
    QStringList joinAddresses() const;

    QList<Phone> phones() const;
    QList<Approval> approvalsWaiting() const;
    void approve(int id);
    void refuse(int id);
    // The phone holding `card` lets it go; false when none holds it.
    bool release(CardNumber card);
    // The name of the player whose phone sent the claim `id` of the game in play; empty for the Caller's own.
    QString claimantOf(int claimId) const;

    // An own-pictures game's picture for call `call`, encoded as JPEG at most 256 px: set by the windows' side,
    // which decodes pictures; without it phones show the picture's name.
    void setPictureSource(std::function<QByteArray(int call)> source);

signals:
    void runningChanged();
    // A phone joined, left, took, dropped or was dealt cards, or changed its name.
    void phonesChanged();
    void approvalsChanged();

private:
    struct Room; // RoomState.h
    std::unique_ptr<Room> room;
};
