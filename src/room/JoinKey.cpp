#include "room/JoinKey.h"

#include "cards/CheckCode.h"
#include "cards/GameCode.h"

QString joinKey(const QByteArray &secret, const QString &code)
{
    // Its own message, so that no card's check code is a part of it.
    return secretCharacters(secret, "join " + code.toLatin1(), JoinKeyLength);
}

bool isJoinKey(const QString &key, const QString &typed)
{
    QString wrong;
    const QString read = codeCharacters(typed.left(4 * JoinKeyLength), &wrong);
    if (read.size() != key.size())
        return false;
    // Compared in a time that does not tell how many characters were right.
    int differences = 0;
    for (qsizetype i = 0; i < key.size(); ++i)
        differences |= read[i].unicode() ^ key[i].unicode();
    return differences == 0;
}
