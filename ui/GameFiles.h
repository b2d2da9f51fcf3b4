// Game records in files and on the clipboard: "Open Game...", "Save Game...",
// "Copy Game", "Paste Game", and the record named on the command line.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>

class QAction;
class QMenu;
class QWidget;

namespace gridmoor {

struct TGameRecord;

// What the game files need of the window.
struct TGameFilesHost {
    // The parent of the file dialogs.
    QWidget* Window = nullptr;
    // A record was loaded into Game: the strong level's search was for the game it replaced.
    std::function<void()> DropSearch;
    // Whether the strong level plays the seat of `player`, which a record keeps.
    std::function<bool(int32_t player)> PlaysStrong;
    // The strong flag of the seat of `player`, set as a record that names the seats says.
    std::function<void(int32_t player, bool strong)> SetStrongSeat;
    // The loaded game shown as a new game is, over whatever showed the old one.
    std::function<void()> ShowGame;
};

class TGameFiles {
public:
    explicit TGameFiles(TGameFilesHost host);

    // Its four items, added to `game` in the menu's order.
    void CreateItems(QMenu* game);

    void OpenGame1Click();
    // The game as it stands when the command is chosen: computer seats may go on
    // playing while the dialog is open.
    void SaveGame1Click();
    void CopyGame1Click();
    void PasteGame1Click();
    // Opens the record in the file `path` without asking first (the command line's
    // record); an Exception, for the error box, leaves everything as it was.
    void OpenGameFile(const QString& path, int32_t game = 1);  // game: of an SGF collection

    QAction* OpenGame1 = nullptr;
    QAction* SaveGame1 = nullptr;
    QAction* CopyGame1 = nullptr;
    QAction* PasteGame1 = nullptr;

private:
    // After LoadGameText; `namesSeats` for a record that says who played.
    void ShowOpenedGame(const TGameRecord& record, bool namesSeats);
    // The game in Game with the strong seats the window keeps beside it.
    TGameRecord RecordOfWindow() const;

    TGameFilesHost host_;
};

}  // namespace gridmoor
