/*
 * Puts a move's reason into one line of text. A strong-search reason goes whole to StrongWords
 * with both players' names; for the others the level's name and a colon come before a phrase that
 * RuleText picks by the rule.
 */
#include "ui/MoveReasonText.h"

#include "game/GameState.h"
#include "levels/StrongWords.h"
#include "ui/TurnTexts.h"

namespace gridmoor {

namespace {

QString LevelName(int32_t level) { return QStringLiteral("COM%1").arg(level); }

QString RuleText(const TMoveReason& reason) {
    switch (reason.Rule) {
        case TReasonRule::RandomFirstMove:
            return QStringLiteral("a random cell of the empty board");
        case TReasonRule::Completes:
            return QStringLiteral("completes a line of %1").arg(reason.Length);
        case TReasonRule::Blocks:
            return QStringLiteral("blocks %1's line of %2")
                .arg(PlayerName(reason.Player))
                .arg(reason.Length);
        case TReasonRule::MakesThreat: return QStringLiteral("makes a line one short of winning");
        case TReasonRule::StopsThreat:
            return QStringLiteral("stops %1's line one short of winning")
                .arg(PlayerName(reason.Player));
        case TReasonRule::RandomNeighbour: return QStringLiteral("a random cell next to a tile");
        case TReasonRule::SearchScore: return QStringLiteral("search score %1").arg(reason.Score);
        // MoveReasonText handles this rule before it calls RuleText, so the case only leaves the
        // switch for the empty text below.
        case TReasonRule::StrongSearch: break;  // in the strong level's own words
    }
    return {};
}

}  // namespace

QString MoveReasonText(const TMoveReason& reason) {
    if (reason.Rule == TReasonRule::StrongSearch) {
        // Here Player is the side that moves, while for Blocks and StopsThreat it is the side
        // whose line is stopped. 1 - Player gives the opponent: 0 becomes 1, and 1 becomes 0.
        const std::string mover = PlayerName(reason.Player).toStdString();
        const std::string other = PlayerName(1 - reason.Player).toStdString();
        return QString::fromStdString(StrongWords(reason, mover, other));
    }
    return LevelName(reason.Level) + QStringLiteral(": ") + RuleText(reason);
}

}  // namespace gridmoor
