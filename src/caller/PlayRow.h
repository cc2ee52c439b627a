#pragma once
// The Caller's row of how the game is played: the winning pattern beside its picture, play in stages and the
// next stage, and how the hall display looks.

#include "display/HallLook.h"

#include <QWidget>

class GamePlay;
class PatternPicture;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class PlayRow : public QWidget
{
    Q_OBJECT
public:
    explicit PlayRow(GamePlay &play, QWidget *parent = nullptr);

    // The look the hall display's own menu chose.
    void setLook(HallLook look);

public slots:
    // Asks first, saying so when the stage played has no winner yet.
    void nextStage();

signals:
    void lookChosen(HallLook look);

private:
    void showPlay();
    void listPatterns(); // the patterns offered for the game's cards, and its stages

    GamePlay &play;
    QComboBox *patternBox = nullptr;
    PatternPicture *patternPicture = nullptr;
    QCheckBox *stagesBox = nullptr;
    QLabel *stageLabel = nullptr;
    QPushButton *nextStageButton = nullptr;
    QComboBox *lookBox = nullptr;
};
