#include "ui/Analysis.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMargins>
#include <QMenu>
#include <utility>

#include "game/GameState.h"
#include "levels/LevelMove.h"
#include "levels/SearchPosition.h"
#include "ui/AnalysisLine.h"
#include "ui/MenuBarCorner.h"
#include "ui/MenuItems.h"
#include "ui/MoveReasonText.h"
#include "ui/Preferences.h"
#include "ui/SeatToMove.h"

namespace gridmoor {

namespace {

const QString AnalyseKey = QStringLiteral("View/Analyse");

QString NodesText(int64_t nodes) {
    if (nodes < 1000) return QStringLiteral("%1 nodes").arg(nodes);
    if (nodes < 1000000) return QStringLiteral("%1 k nodes").arg(double(nodes) / 1e3, 0, 'f', 1);
    return QStringLiteral("%1 M nodes").arg(double(nodes) / 1e6, 0, 'f', 1);
}

}  // namespace

QString AnalysisText(const TSearchResult& result) {
    return MoveReasonText(StrongReason(result)) + QStringLiteral(", ") + NodesText(result.Nodes);
}

TAnalysis::TAnalysis(TAnalysisHost host)
    : host_(std::move(host)), analysed_(std::make_unique<TSearchPosition>()) {}

void TAnalysis::CreateItems(QMenu* tools, TMenuBarCorner* corner) {
    Analyse1 = AddCheckItem(tools, "Analyse", [this] { Analyse1Click(); });
    corner_ = corner;
    Analysis1 = new QLabel(corner);
    Analysis1->setObjectName(QStringLiteral("Analysis1"));
    Analysis1->setContentsMargins(4, 0, 4, 0);
    corner->AddLabel(Analysis1);
}

void TAnalysis::RestoreChoice() { Analyse1->setChecked(Preference(AnalyseKey, false).toBool()); }

void TAnalysis::Analyse1Click() {
    SetPreference(AnalyseKey, Analyse1->isChecked());
    Follow();
}

// Not while a computer seat is to move or a strong hint is on its way: the computer's search
// has the processor to itself. Nor behind a closed window, whose timer ticks on until it goes,
// nor while a question waits: "Stop game ?" makes both seats human only until it is answered.
bool TAnalysis::Wanted() const {
    return Analyse1->isChecked() && Game.Outcome == goPlaying && Game.MoveCount > 0 &&
           HumanToMove() && !host_.ComputerThinks() && corner_->window()->isVisible() &&
           QApplication::activeModalWidget() == nullptr;
}

void TAnalysis::Follow() {
    if (!Wanted()) {
        if (running_) search_.Stop();
        running_ = false;
        Clear();
        return;
    }
    if (running_ && IsPositionOfGame(*analysed_)) return;
    PositionOfGame(*analysed_);
    search_.Start(*analysed_);
    running_ = true;
    Clear();
}

void TAnalysis::Tick() {
    Follow();
    TAnalysisFinding finding;
    if (running_ && search_.Newer(shownSerial_, finding)) Show(finding);
}

void TAnalysis::Stop() {
    search_.Stop();
    running_ = false;
    Clear();
}

void TAnalysis::Show(const TAnalysisFinding& finding) {
    shownSerial_ = finding.Serial;
    // The words are shortened where the menus would otherwise be pushed off a narrow bar; the
    // tooltip and the accessible name keep them whole.
    const QString text = AnalysisText(finding.Result);
    corner_->ShowWords(Analysis1, {text});
    Analysis1->setToolTip(text);
    Analysis1->show();
    AnalysisLine.Length = finding.Result.PvLength;
    for (int32_t i = 0; i < AnalysisLine.Length; ++i) {
        AnalysisLine.Cells[i] = {finding.Result.Pv[i].Row, finding.Result.Pv[i].Col};
    }
    host_.LineChanged();
}

void TAnalysis::Clear() {
    if (!Analysis1->isHidden()) {
        Analysis1->hide();
        Analysis1->clear();
        Analysis1->setAccessibleName(QString());
    }
    if (AnalysisLine.Length > 0) {
        AnalysisLine.Length = 0;
        host_.LineChanged();
    }
}

}  // namespace gridmoor
