// Tools → Analyse: the strong level thinks about the position on the board
// on a thread of its own, deepening until the position changes, and shows
// what it finds in words beside the menus ("Strong: Cross is ahead (depth 9),
// 1.2 M nodes") and its best line as numbered marks on the board. It waits
// while a computer thinks, and shows nothing on a finished game or an empty
// board. The choice is kept in Qt's settings store, off at first.
#pragma once

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "search/Searcher.h"
#include "ui/AnalysisSearch.h"

class QAction;
class QLabel;
class QMenu;
class QPainter;

namespace gridmoor {

class TMenuBarCorner;

// What the analysis needs of the window.
struct TAnalysisHost {
    // A computer's search is under way for the position: a strong hint's.
    std::function<bool()> ComputerThinks;
    // The line on the board changed: the board is to be painted and its cells named again.
    std::function<void()> LineChanged;
};

class TAnalysis {
public:
    explicit TAnalysis(TAnalysisHost host);

    // "Analyse", added to `tools`, and the words' label, in the menu bar's corner.
    void CreateItems(QMenu* tools, TMenuBarCorner* corner);
    // The choice as the settings store keeps it.
    void RestoreChoice();
    void Analyse1Click();

    // At every rendering of the board and every tick: the analysis of the game's position,
    // started anew when the position changed, dropped when none is to be shown, waiting while
    // a computer thinks.
    void Follow();
    // Its part of the tick: Follow, then what the search has found, shown.
    void Tick();
    // The window closes: no search goes on behind it.
    void Stop();
    // Whether a search of the game's position is under way.
    bool Running() const { return running_; }

    QAction* Analyse1 = nullptr;
    QLabel* Analysis1 = nullptr;  // the words; its text is its accessible name

private:
    bool Wanted() const;
    void Show(const TAnalysisFinding& finding);
    void Clear();

    TAnalysisHost host_;
    TMenuBarCorner* corner_ = nullptr;
    std::unique_ptr<TSearchPosition> analysed_;
    bool running_ = false;
    uint64_t shownSerial_ = 0;
    TAnalysisSearch search_;
};

// The words of a finding for the side to move, with its nodes.
QString AnalysisText(const TSearchResult& result);

}  // namespace gridmoor
