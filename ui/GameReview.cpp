#include "ui/GameReview.h"

#include <QAction>
#include <QCloseEvent>
#include <QFont>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QStringList>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cassert>
#include <utility>

#include "game/Moves.h"
#include "levels/SearchPosition.h"
#include "platform/Dispatch.h"
#include "text/CellText.h"
#include "ui/MenuItems.h"
#include "ui/TurnTexts.h"

namespace gridmoor {

namespace {

// How often the window copies what the searches have found, and looks whether the game is
// still the one under review.
constexpr int PollMs = 50;

// The review's own window; its close, by the box, the Close button or Escape, ends the review.
class TReviewWindow : public QWidget {
public:
    TReviewWindow(QWidget* parent, std::function<void()> closed)
        : QWidget(parent, Qt::Window), closed_(std::move(closed)) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        Guarded(closed_);
        QWidget::closeEvent(event);
    }
    // What the list leaves of Escape closes the window, as it closes a dialog.
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> closed_;
};

// Players alternate and player 0 makes the even moves.
const QString& MoverName(int32_t move) { return PlayerName(move % 2); }
const QString& OtherName(int32_t move) { return PlayerName((move + 1) % 2); }

std::string Name(const QString& name) { return name.toStdString(); }

// "23. Cross 9,11", the cell as the records number it.
QString MoveText(int32_t move, TSearchMove cell) {
    return QStringLiteral("%1. %2 %3")
        .arg(move + 1)
        .arg(MoverName(move),
             QString::fromStdString(CellText(int64_t{cell.Row} + 1, int64_t{cell.Col} + 1)));
}

}  // namespace

TGameReview::TGameReview(TGameReviewHost host)
    : host_(std::move(host)), game_(std::make_unique<TSearchPosition>()) {
    ReviewGame1 = AddItem(host_.Tools, "Review Game...", [this] { ReviewGame1Click(); });
    ReviewGame1->setEnabled(false);
    QObject::connect(host_.Tools, &QMenu::aboutToShow, ReviewGame1,
                     [this] { ReviewGame1->setEnabled(Game.MoveCount > 0); });
}

// The window goes before the search and the state it reads.
TGameReview::~TGameReview() { delete Review1; }

void TGameReview::CreateWindow() {
    Review1 = new TReviewWindow(host_.Window, [this] { Closed(); });
    Review1->setObjectName(QStringLiteral("Review1"));
    Review1->setWindowTitle(QStringLiteral("Review Game"));
    Marks1 = new QLabel(Review1);
    Marks1->setObjectName(QStringLiteral("Marks1"));
    Marks1->setWordWrap(true);
    Moves1 = new QListWidget(Review1);
    Moves1->setObjectName(QStringLiteral("Moves1"));
    Moves1->setAccessibleName(QStringLiteral("Moves"));
    Moves1->setMinimumSize(340, 120);
    Progress1 = new QProgressBar(Review1);
    Progress1->setObjectName(QStringLiteral("Progress1"));
    Progress1->setAccessibleName(QStringLiteral("Positions searched"));
    Cancel1 = new QPushButton(QStringLiteral("Cancel"), Review1);
    Cancel1->setObjectName(QStringLiteral("Cancel1"));
    auto* close = new QPushButton(QStringLiteral("Close"), Review1);
    close->setObjectName(QStringLiteral("Close1"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(Progress1, 1);
    buttons->addWidget(Cancel1);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(Review1);
    layout->addWidget(Marks1);
    layout->addWidget(Moves1, 1);
    layout->addLayout(buttons);

    // A click, or Enter on the row the keys chose, shows the position after that move.
    const auto show = [this](QListWidgetItem* item) {
        Guarded([this, item] { ShowMove(Moves1->row(item)); });
    };
    QObject::connect(Moves1, &QListWidget::itemClicked, Review1, show);
    QObject::connect(Moves1, &QListWidget::itemActivated, Review1, show);
    QObject::connect(Cancel1, &QPushButton::clicked, Review1, Dispatch([this] { search_.Stop(); }));
    QObject::connect(close, &QPushButton::clicked, Review1, &QWidget::close);

    poll_ = new QTimer(Review1);
    poll_->setInterval(PollMs);
    QObject::connect(poll_, &QTimer::timeout, Review1, Dispatch([this] { Poll(); }));
}

void TGameReview::ReviewGame1Click() {
    if (open_) {
        Review1->raise();
        Review1->activateWindow();
        return;
    }
    if (Game.MoveCount == 0) return;
    if (Review1 == nullptr) CreateWindow();
    host_.HoldTurns(true);
    open_ = true;
    PositionOfGame(*game_);
    outcome_ = Game.Outcome;
    hintShown_ = Game.HintShown;
    lastMaxRun_ = Game.LastMaxRun;
    openingStones_ = host_.OpeningStones();
    search_.Start(*game_, outcome_, Limits);
    Fill();
    poll_->start();
    // Beside the main window, as tall as it where the review's parts fit.
    Review1->adjustSize();
    Review1->resize(Review1->width(), std::max(Review1->height(), host_.Window->height()));
    Review1->move(host_.Window->frameGeometry().topRight() + QPoint(8, 0));
    Review1->show();
    Review1->activateWindow();
    Moves1->setFocus();
}

// A row a move, each still to be judged.
void TGameReview::Fill() {
    findings_.assign(static_cast<size_t>(game_->MoveCount) + 1, TPositionFinding{});
    ended_ = false;
    marked_.clear();
    Moves1->clear();
    for (int32_t move = 0; move < game_->MoveCount; ++move) {
        Moves1->addItem(MoveText(move, game_->Moves[move]));
    }
    Moves1->setCurrentRow(game_->MoveCount - 1);
    Progress1->setRange(0, static_cast<int>(findings_.size()));
    Progress1->setValue(0);
    Cancel1->setEnabled(true);
    ShowMarks();
}

void TGameReview::Poll() {
    if (!GameIsReviewed()) {
        Review1->close();
        return;
    }
    if (ended_) return;
    std::vector<TPositionFinding> findings;
    ended_ = search_.Found(findings);
    if (findings == findings_ && !ended_) return;
    std::swap(findings, findings_);
    ShowRows(findings);
    ShowMarks();
}

// The rows whose verdict the latest findings gave, and the bar.
void TGameReview::ShowRows(const std::vector<TPositionFinding>& before) {
    int found = 0;
    for (const TPositionFinding& finding : findings_) {
        found += finding.Kind != TPositionFinding::TKind::Unknown ? 1 : 0;
    }
    Progress1->setValue(found);
    Cancel1->setEnabled(!ended_);
    for (int32_t move = 0; move < game_->MoveCount; ++move) {
        if (findings_[move + 1] == before[move + 1]) continue;
        const std::string words =
            VerdictWords(findings_[move + 1], Name(MoverName(move)), Name(OtherName(move)));
        QString text = MoveText(move, game_->Moves[move]);
        if (!words.empty()) text += QStringLiteral(": ") + QString::fromStdString(words);
        QListWidgetItem* row = Moves1->item(move);
        row->setText(text);
        row->setData(Qt::AccessibleTextRole, text);
    }
}

// Marks a row in bold with its note in its tooltip and accessible text, or unmarks it.
void TGameReview::MarkRow(int32_t move, const QString& mark) {
    QListWidgetItem* row = Moves1->item(move);
    QFont font = row->font();
    font.setBold(!mark.isEmpty());
    row->setFont(font);
    row->setToolTip(mark);
    row->setData(Qt::AccessibleTextRole,
                 mark.isEmpty() ? row->text() : row->text() + QStringLiteral("; marked: ") + mark);
}

// The marked moves above the list, and their rows marked.
void TGameReview::ShowMarks() {
    for (const int32_t move : marked_) MarkRow(move, QString());
    marked_ = MarkedMoves(findings_, MostMarks);
    QStringList lines;
    for (const int32_t move : marked_) {
        const QString mark = QString::fromStdString(
            MarkWords(move, game_->Moves[move], findings_[move], findings_[move + 1],
                      Name(MoverName(move)), Name(OtherName(move))));
        lines << mark;
        MarkRow(move, mark);
    }
    if (lines.isEmpty()) {
        lines << (ended_ ? QStringLiteral("No move changed the verdict.")
                         : QStringLiteral("Searching the positions..."));
    }
    Marks1->setText(lines.join(QLatin1Char('\n')));
    Marks1->setAccessibleName(Marks1->text());
}

void TGameReview::ShowMove(int row) {
    if (!GameIsReviewed()) {
        Review1->close();
        return;
    }
    if (row < 0) return;
    const int32_t moves = row + 1;
    StepTo(moves);
    Game.HintShown = hintShown_ && moves == game_->MoveCount;
    host_.ShowPosition();
}

void TGameReview::ShowFirstMark() {
    if (marked_.empty()) return;
    Moves1->setCurrentRow(marked_.front());
    ShowMove(marked_.front());
}

// Back through Step Back's list, forward through Step Forward's.
void TGameReview::StepTo(int32_t moves) {
    while (Game.MoveCount > moves) {
        host_.MoveTakenBack(Game.Moves[Game.MoveCount - 1]);
        TakeBack();
    }
    while (Game.MoveCount < moves) {
        const TSearchMove next = game_->Moves[Game.MoveCount];
        host_.MovePlayed({next.Row, next.Col});
        PlaceTile(next.Row, next.Col);
    }
    assert(DerivedStateMatchesBoard());
}

// The board holds the reviewed game's first moves, on its board: every position the review
// showed, and those Step Back, Step Forward, Undo and Redo reach from them.
bool TGameReview::GameIsReviewed() const {
    if (Game.SizeY != game_->Rows || Game.SizeX != game_->Cols ||
        Game.ConnectLength != game_->ConnectLength || Game.MoveCount > game_->MoveCount) {
        return false;
    }
    for (int32_t i = 0; i < Game.MoveCount; ++i) {
        if (TSearchMove{Game.Moves[i].Row, Game.Moves[i].Col} != game_->Moves[i]) return false;
    }
    return true;
}

void TGameReview::Closed() {
    if (!open_) return;
    open_ = false;
    poll_->stop();
    search_.Stop();
    if (GameIsReviewed()) {
        StepTo(game_->MoveCount);
        // The walk leaves its own last update's figure, which only that update reads.
        Game.LastMaxRun = lastMaxRun_;
        Game.HintShown = hintShown_;
        host_.KeepOpening(openingStones_);  // the walk took the opening's stones back, perhaps
        host_.ShowPosition();
    }
    host_.HoldTurns(false);
}

}  // namespace gridmoor
