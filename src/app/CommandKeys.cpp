#include "app/CommandKeys.h"

#include <QAction>
#include <QCoreApplication>
#include <QKeyEvent>

namespace {

// Before a key reaches the shortcuts, the focused control is asked whether it wants the key itself; for a
// command's keys that question never reaches it, so the command runs.
class CommandKeyFilter : public QObject
{
public:
    CommandKeyFilter(QObject *owner, const QList<QAction *> &commands) : QObject(owner), commands(commands) {}

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShortcutOverride) {
            const QKeySequence keys(static_cast<QKeyEvent *>(event)->keyCombination());
            for (const QAction *command : commands)
                if (command->isEnabled() && command->shortcut() == keys)
                    return true;
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QList<QAction *> commands;
};

} // namespace

void giveCommandKeysPrecedence(QObject *owner, const QList<QAction *> &commands)
{
    for (QAction *command : commands)
        command->setShortcutContext(Qt::ApplicationShortcut);
    QCoreApplication::instance()->installEventFilter(new CommandKeyFilter(owner, commands));
}
