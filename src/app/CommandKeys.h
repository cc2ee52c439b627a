#pragma once

#include <QList>

class QAction;
class QObject;

// The shortcuts of `commands` work from every window of the program and win over a focused control's own
// binding of the same keys (a line edit takes Ctrl+E as "end of line"). Lasts as long as `owner`.
void giveCommandKeysPrecedence(QObject *owner, const QList<QAction *> &commands);
