// The strong level in the window: the seats it plays, its hint, its time per
// move, and its search on a thread of its own. What the window keeps of it
// lives outside Game, whose seven settings keep their meaning: a strong seat
// is a COM2 seat with its flag set. The flags and the time per move live in
// Qt's settings store.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

#include "game/GameState.h"
#include "search/Searcher.h"
#include "ui/StrongSearch.h"

class QAction;
class QLabel;
class QMenu;
class QWidget;

namespace gridmoor {

class TBoardAccessibility;
class TMenuBarCorner;

// The time per move the menu offers, in milliseconds, and the one chosen by default.
constexpr int64_t StrongMoveTimes[] = {300, 1000, 3000, 10000};
constexpr int64_t DefaultStrongMoveMs = 1000;

// The limits of each search, from the time per move. The tests put a node
// limit in their place, so that a search repeats exactly.
extern std::function<TSearchLimits(int64_t moveMs)> StrongLimits;

// What the strong level needs of the window.
struct TStrongLevelHost {
    std::function<void(const QString& text)> ShowStatus;  // in the status line
    std::function<void()> ShowNextPlayer;                 // the status line names the player
    // A strong seat's move, played as every computer move is.
    std::function<void(TCellPos cell)> PlayMove;
    // The hint in Game.HintCell, shown as Hint shows its own.
    std::function<void()> ShowHint;
    // "Switch to Strong": the seat to move switched as the other levels' commands switch it.
    std::function<void()> SwitchToStrong;
    // A seat's player type was changed: the commands that depend on the seats follow.
    std::function<void()> SeatsChanged;
    // Whether the window is shown: a closed one starts no search.
    std::function<bool()> WindowShown;
};

class TStrongLevel {
public:
    explicit TStrongLevel(TStrongLevelHost host);

    // "Switch to Strong", "Strong Hint", "Strong Time per Move" and "Strong Seats", added
    // to `tools`, and the mark naming the seats it plays, in the menu bar's corner.
    void CreateItems(QMenu* tools, TMenuBarCorner* corner);
    // The board that shows while the computer is busy, to the eye and to assistive technology.
    void AttachBoard(QWidget* board, TBoardAccessibility* accessibility);

    void SwitchtoStrong1Click();
    // As Hint, with the strong level in place of the hint level; a hint on its
    // way is not asked for again.
    void StrongHint1Click();
    // The next search takes the new time; one under way keeps its own.
    void StrongTimeClick(int64_t moveMs);
    // "Strong Seats" > Cross or Circle, at any time: the seat of `tile` made strong becomes
    // the strong computer seat (on its turn a person's seat does as Switch to Strong does,
    // a computer's plays strong from its next move); made plain it stays COM2.
    void StrongSeatClick(int32_t tile, bool strong);

    // Whether it plays the seat of `player`, and the seat to move.
    bool Plays(int32_t player) const;
    bool ToMove() const { return Plays(Game.CurrentPlayer); }
    // A search of its runs, for a move or a hint, and its move has not been
    // played or shown yet.
    bool Thinking() const { return search_.Running(); }
    // Its search, for the benchmarks that time it.
    const TStrongSearch& Search() const { return search_; }

    // The seats' flags: read at start-up, written at shut-down, set for a seat,
    // and shown beside the menu bar by the tiles of the seats.
    void ReadSeats();
    void WriteSeats() const;
    void SetSeat(int32_t player, bool strong);
    void ClearSeat(int32_t player) { SetSeat(player, false); }
    // After a command set both seats' types anew (the Options dialog): a strong seat left
    // COM2 stays strong, every other flag is cleared. `before`: the types it found.
    void KeepSeatsLeftCOM2(const int32_t (&before)[2]);
    void ShowSeats();

    // Its part of the timer tick, for a strong seat to move, and for a human to move.
    void Turn();
    void HintTurn();
    // Whether a search was running; its move is forgotten.
    bool DropSearch();
    // A search dropped while the position stays: the player to move is named again.
    void StopThinking();

    QAction* SwitchtoStrong1 = nullptr;
    QAction* StrongHint1 = nullptr;
    QMenu* StrongTime1 = nullptr;
    // "Strong Seats", its items by tile: [0] Cross, [1] Circle.
    QMenu* StrongSeatsMenu1 = nullptr;
    QAction* StrongSeatItems1[2] = {nullptr, nullptr};
    QLabel* StrongSeats1 = nullptr;

private:
    // What the running search is for: the move of a strong seat, or a hint.
    enum class TPurpose { Move, Hint };

    void CreateTimeItems();
    void CreateSeatItems();
    void StartSearch(bool forHint);
    void ShowThinking(bool thinking);

    TStrongLevelHost host_;
    QWidget* board_ = nullptr;
    TBoardAccessibility* accessibility_ = nullptr;
    TMenuBarCorner* corner_ = nullptr;
    // Per seat: the strong level plays it while it is a COM2 seat.
    bool flag_[2] = {false, false};
    int64_t moveMs_ = DefaultStrongMoveMs;
    TStrongSearch search_;
    TPurpose purpose_ = TPurpose::Move;
};

}  // namespace gridmoor
