#pragma once
// Game > "Edit Patterns...": the user's own patterns, listed, made, renamed, deleted and drawn on a card's
// grid. They are kept in the settings and saved to the preference file when the window closes.

#include <QDialog>
#include <QPointer>

class PatternGrid;
class QLabel;
class QListWidget;
class QPushButton;

class PatternEditor : public QDialog
{
    Q_OBJECT
public:
    explicit PatternEditor(QWidget *parent = nullptr);

    // The open editor, or nullptr.
    static PatternEditor *existing();
    // Opens the editor, or brings the open one forward.
    static PatternEditor &showEditor(QWidget *parent);

signals:
    // A pattern was made, drawn, renamed or deleted: whatever offers the own patterns offers them anew.
    void patternsChanged();

protected:
    void done(int result) override;

private:
    void newPattern();
    void renamePattern();
    void deletePattern();
    void showSelected();
    void fillList(int selected);
    int selected() const;
    // A name asked for under `title`, `proposed` filled in, that may stand beside every own pattern but the
    // one at `except`; empty when the user cancelled.
    QString askName(const QString &title, const QString &proposed, int except);

    QListWidget *list;
    PatternGrid *grid;
    QLabel *sizeLabel;
    QPushButton *renameButton;
    QPushButton *deleteButton;
    static QPointer<PatternEditor> current;
};
