// "Dead-Board Notice": once a game, when neither side can complete a line any
// more, a note over the top of the board says so; no modal box, and the
// status line is left to the game. It goes with the next move or a new game.
#pragma once

#include <QObject>
#include <cstdint>

class QLabel;
class QWidget;

namespace gridmoor {

class TDeadBoardNotice : public QObject {
public:
    explicit TDeadBoardNotice(QWidget* board);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // After every rendering: shows the note the first time the game in play
    // is dead, hides it once a move was made since.
    void Rendered();
    // A new game: the note may come once more.
    void NewGame();

    bool Shown() const;
    QString Text() const;

private:
    void Show();
    void Hide();

    QWidget* board_;
    QLabel* label_;
    bool enabled_ = false;
    bool given_ = false;        // the note came in this game
    int32_t shownAtMove_ = -1;  // MoveCount while the note is up
};

}  // namespace gridmoor
