// The room a real browser plays in for the phone page's test: a game with sheets 1 to 10 made (in a temporary
// data home), its game in play and the room server on 127.0.0.1. The game is 75-ball, or the kind named by the
// one argument: 90 or words. A phone wanting German or French gets the page in its language. It tells on stdout the join address and two printed cards with their check codes:
// card 1-1, whose first row is called already so that it can win, and card 2-1. Then it obeys one line at a time
// on stdin and answers each with one line:
//   call      a call through the game in play: "called N"
//   confirm   the caller confirms the claim open longest, waiting for one: "confirmed ID", or "none"
//   reject    the caller rejects it: "rejected ID", or "none"
//   phones    "phones N", then one line a phone: "phone NAME|CARDS|connected or away"
//   stop      the room server stops, every phone's connection with it: "stopped"
//   start     it starts again on the same port: "started", or "failed"
//   quit      ends it (so does the end of stdin)

#include "cards/CheckCode.h"
#include "cards/GameKind.h"
#include "game/GameFile.h"
#include "game/GameLibrary.h"
#include "play/GamePlay.h"
#include "room/RoomServer.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QSocketNotifier>
#include <QTimer>

#include <cstdio>
#include <memory>
#include <unistd.h>

namespace {

const QString code = QStringLiteral("ABC234");
constexpr CardNumber winning{1, 1};
constexpr CardNumber other{2, 1};

void say(const QString &line)
{
    std::fputs(qPrintable(line + QLatin1Char('\n')), stdout);
    std::fflush(stdout);
}

GameSetup setupOf(const QString &kind)
{
    GameSetup setup;
    if (kind == QLatin1String("90")) {
        setup.kind = GameKindId::Numbers90;
        setup.perPage = 1;
    } else if (kind == QLatin1String("words")) {
        // Long words among them, which the page must fit in their cells.
        setup.kind = GameKindId::Words;
        setup.entries = QStringLiteral("Apple Banana Cherry Dragonfruit Elderberry Fig Grape Hippopotamus Iris Jasmine "
                                       "Kiwi Lemon Mango Nectarine Olive Papaya Quince Raspberry Strawberry "
                                       "Tangerine Umbrella Violin Watermelon Xylophone Yam Zucchini Extraordinarily "
                                       "Sunflower Butterfly Marmalade")
                            .split(QLatin1Char(' '));
    }
    return setup;
}

Game preparedGame(const QString &kind)
{
    Game game = newGame(code, setupOf(kind));
    game.secret = newGameSecret();
    game.recordMade(1, 10, QDateTime::currentDateTime());
    const Card card = gameCard(game.code, game.setup, winning);
    for (int column = 0; column < card.grid.columns; ++column) {
        if (card.at(column, 0) != 0)
            game.calls << card.at(column, 0);
    }
    QDir().mkpath(gamesFolder());
    saveGame(savedGamePath(game.code), game);
    return game;
}

QString phoneLine(const RoomServer::Phone &phone)
{
    QStringList cards;
    for (const CardNumber card : phone.cards)
        cards << cardNumberText(card);
    return QStringLiteral("phone %1|%2|%3")
        .arg(phone.name, cards.join(QLatin1Char(',')),
             phone.connected ? QStringLiteral("connected") : QStringLiteral("away"));
}

// A phone's claim may still be on its way when the test asks for the caller's decision: it is waited for.
constexpr int claimPatience = 60000;

// The caller's decision on the claim open longest, once one is open; says which, or "none" after a while.
void decide(GamePlay &play, bool confirm)
{
    // Ends the wait once: what is queued for it meanwhile finds it gone.
    auto *waiting = new QObject(&play);
    auto answered = std::make_shared<bool>(false);
    const auto answer = [waiting, answered](const QString &line) {
        say(line);
        *answered = true;
        waiting->deleteLater();
    };
    const auto tryDeciding = [&play, confirm, answer, answered] {
        const QList<Claim> open = play.claims();
        if (*answered || open.isEmpty())
            return;
        const int id = open.constFirst().id;
        if (!(confirm ? play.confirm(id) : play.reject(id)))
            return answer(QStringLiteral("none"));
        answer(QStringLiteral("%1 %2").arg(confirm ? QStringLiteral("confirmed") : QStringLiteral("rejected")).arg(id));
    };
    QObject::connect(&play, &GamePlay::changed, waiting, tryDeciding, Qt::QueuedConnection);
    QTimer::singleShot(claimPatience, waiting, [answer, answered] {
        if (!*answered)
            answer(QStringLiteral("none"));
    });
    QMetaObject::invokeMethod(waiting, tryDeciding, Qt::QueuedConnection);
}

void obey(const QString &command, GamePlay &play, RoomServer &room, quint16 port)
{
    if (command == QLatin1String("call")) {
        if (play.callNext())
            say(QStringLiteral("called %1").arg(play.game().calls.constLast()));
        else
            say(QStringLiteral("none"));
    } else if (command == QLatin1String("confirm") || command == QLatin1String("reject")) {
        decide(play, command == QLatin1String("confirm"));
    } else if (command == QLatin1String("phones")) {
        const QList<RoomServer::Phone> phones = room.phones();
        say(QStringLiteral("phones %1").arg(phones.size()));
        for (const RoomServer::Phone &phone : phones)
            say(phoneLine(phone));
    } else if (command == QLatin1String("stop")) {
        room.stop();
        say(QStringLiteral("stopped"));
    } else if (command == QLatin1String("start")) {
        say(room.startOn(QHostAddress::LocalHost, port) ? QStringLiteral("started") : QStringLiteral("failed"));
    } else if (command == QLatin1String("quit")) {
        QCoreApplication::quit();
    } else {
        say(QStringLiteral("unknown %1").arg(command));
    }
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    TestEnvironment environment;
    const Game game = preparedGame(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString());
    auto play = std::make_shared<GamePlay>([] { return QDateTime::currentDateTime(); });
    play->play(game);
    RoomServer room(play);
    // The program's translations, so that a phone wanting German gets the page in German; the program's own
    // language is English.
    room.setLanguages({qEnvironmentVariable("QUILLBROOK_TEST_RESOURCES") + QStringLiteral("/translations"),
                       {QStringLiteral("de"), QStringLiteral("fr")}});
    if (!room.startOn(QHostAddress::LocalHost)) {
        say(QStringLiteral("failed %1").arg(room.errorString()));
        return 1;
    }
    const quint16 port = room.port();
    say(QStringLiteral("join http://127.0.0.1:%1/?key=%2").arg(port).arg(room.joinKey()));
    say(QStringLiteral("card %1 %2").arg(cardNumberText(winning), checkCode(game.secret, winning)));
    say(QStringLiteral("other %1 %2").arg(cardNumberText(other), checkCode(game.secret, other)));

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QString pending;
    QObject::connect(&input, &QSocketNotifier::activated, &app, [&] {
        char bytes[256];
        const ssize_t count = ::read(STDIN_FILENO, bytes, sizeof bytes);
        if (count <= 0) {
            input.setEnabled(false);
            QCoreApplication::quit();
            return;
        }
        pending += QString::fromUtf8(bytes, static_cast<int>(count));
        for (qsizetype end = pending.indexOf(QLatin1Char('\n')); end >= 0; end = pending.indexOf(QLatin1Char('\n'))) {
            const QString command = pending.left(end).trimmed();
            pending.remove(0, end + 1);
            if (!command.isEmpty())
                obey(command, *play, room, port);
        }
    });
    say(QStringLiteral("ready"));
    return QCoreApplication::exec();
}
