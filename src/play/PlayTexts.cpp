#include "play/PlayTexts.h"

#include "text/QuotedText.h"

#include <QCoreApplication>
#include <QFileInfo>

QString savedInPlaceMessage(const QString &path, const QString &reason)
{
    //: %2 ends the sentence: "its folder is read-only, so it was rewritten in place."
    return QCoreApplication::translate("PlayTexts", "The game is saved to \"%1\", but %2")
        .arg(quotablePath(path), reason);
}

QString notSavedReason(const QString &path, const QString &reason)
{
    const QFileInfo file(path);
    //: Why a game could not be saved, ending a sentence: "The game could not be saved to "…": its file is read-only."
    return file.exists() && !(file.permissions() & QFileDevice::WriteOwner)
        ? QCoreApplication::translate("PlayTexts", "its file is read-only.")
        : reason;
}

QString notSavedMessage(const QString &path, const QString &reason)
{
    //: %2 is why, a sentence of its own
    return QCoreApplication::translate("PlayTexts", "The game could not be saved to \"%1\": %2")
        .arg(quotablePath(path), reason);
}

QString callsNotKeptMessage(const QString &code, const QString &path, const QString &reason)
{
    //: %3 is why, a sentence of its own
    return QCoreApplication::translate("PlayTexts",
                                       "Game %1 cannot be saved to \"%2\": %3 The calls go on and are shown here, but "
                                       "none of them is kept: they are lost when the Caller closes.")
        .arg(code, quotablePath(path), reason);
}

QString followedMessage(const QString &code)
{
    return QCoreApplication::translate("PlayTexts",
                                       "Game %1 is open in another window: shown here read-only, following its calls.")
        .arg(code);
}

QString takenOverMessage(const QString &code)
{
    return QCoreApplication::translate("PlayTexts",
                                       "The window that played game %1 has closed: this window plays it from now on.")
        .arg(code);
}
