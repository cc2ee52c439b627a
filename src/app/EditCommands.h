#pragma once

class QAction;
class QMenu;

struct EditActions {
    QAction *undo, *cut, *copy, *paste, *clear, *selectAll;
};

// The Edit items act on the text control that has the keyboard focus (a line edit, an editable combo box's
// text, a text area) and are enabled exactly when that control can carry them out.
void bindEditCommands(QMenu *menu, const EditActions &actions);
