/*
 * Routes the Edit menu's six actions to whichever line edit or text area has the keyboard focus
 * when each one is triggered, and keeps their enabled states in step with that control.
 * FocusedText is looked up afresh at every trigger and every update, so no pointer to a control is
 * kept between calls.
 */
#include "app/EditCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>

namespace {

// The focused text control, seen through one small interface.
struct FocusedText {
    QLineEdit *line = nullptr;
    QTextEdit *area = nullptr;

    // An editable combo box is reached through its line edit. A non-editable one has none, so both
    // pointers stay null and every check below answers false.
    static FocusedText find()
    {
        FocusedText found;
        QWidget *focus = QApplication::focusWidget();
        if (auto *combo = qobject_cast<QComboBox *>(focus))
            focus = combo->lineEdit();
        found.line = qobject_cast<QLineEdit *>(focus);
        found.area = qobject_cast<QTextEdit *>(focus);
        return found;
    }
    bool editable() const { return (line && !line->isReadOnly()) || (area && !area->isReadOnly()); }
    bool hasSelection() const
    {
        return (line && line->hasSelectedText()) || (area && area->textCursor().hasSelection());
    }
    bool canUndo() const
    {
        // A read-only control never offers Undo, even when its history holds steps.
        return editable() && ((line && line->isUndoAvailable()) || (area && area->document()->isUndoAvailable()));
    }
    bool hasText() const { return (line && !line->text().isEmpty()) || (area && !area->document()->isEmpty()); }
    void deleteSelection() const
    {
        // Delete is enabled only while there is a selection, so del() here removes the selected
        // text.
        if (line)
            line->del();
        else if (area)
            area->textCursor().removeSelectedText();
    }
};

void updateEnabled(const EditActions &actions)
{
    const FocusedText text = FocusedText::find();
    // Read at each update, so Paste follows whatever was last copied, by this program or another.
    const bool clipboardHasText = !QApplication::clipboard()->text().isEmpty();
    actions.undo->setEnabled(text.canUndo());
    actions.cut->setEnabled(text.editable() && text.hasSelection());
    actions.copy->setEnabled(text.hasSelection());
    actions.paste->setEnabled(text.editable() && clipboardHasText);
    actions.clear->setEnabled(text.editable() && text.hasSelection());
    actions.selectAll->setEnabled(text.hasText());
}

// Connects the action to a call on the focused control, choosing the line edit when there is one.
// With neither focused, triggering does nothing.
template <typename LineCall, typename AreaCall>
void onFocused(QAction *action, LineCall lineCall, AreaCall areaCall)
{
    QObject::connect(action, &QAction::triggered, action, [lineCall, areaCall] {
        const FocusedText text = FocusedText::find();
        if (text.line)
            lineCall(text.line);
        else if (text.area)
            areaCall(text.area);
    });
}

} // namespace

void bindEditCommands(QMenu *menu, const EditActions &actions)
{
    onFocused(
        actions.undo, [](QLineEdit *l) { l->undo(); }, [](QTextEdit *a) { a->undo(); });
    onFocused(
        actions.cut, [](QLineEdit *l) { l->cut(); }, [](QTextEdit *a) { a->cut(); });
    onFocused(
        actions.copy, [](QLineEdit *l) { l->copy(); }, [](QTextEdit *a) { a->copy(); });
    onFocused(
        actions.paste, [](QLineEdit *l) { l->paste(); }, [](QTextEdit *a) { a->paste(); });
    // No single call deletes a selection in both kinds of control, so Delete goes through
    // deleteSelection.
    QObject::connect(actions.clear, &QAction::triggered, actions.clear, [] { FocusedText::find().deleteSelection(); });
    onFocused(
        actions.selectAll, [](QLineEdit *l) { l->selectAll(); }, [](QTextEdit *a) { a->selectAll(); });

    // Keep the items in step with the focused control: when the menu opens, and whenever the focus moves,
    // so that their shortcuts follow the same rule.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [actions] { updateEnabled(actions); });
    QObject::connect(qApp, &QApplication::focusChanged, menu, [actions] { updateEnabled(actions); });
    // Sets the states once now, before any focus change or menu opening.
    updateEnabled(actions);
}
