#include "ui/MoveReasonText.h"

#include "game/GameState.h"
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
        case TReasonRule::SearchScore:
        case TReasonRule::StrongSearch: return QStringLiteral("search score %1").arg(reason.Score);
    }
    return {};
}

}  // namespace

QString MoveReasonText(const TMoveReason& reason) {
    const QString level = reason.Rule == TReasonRule::StrongSearch ? QStringLiteral("Strong")
                                                                   : LevelName(reason.Level);
    return level + QStringLiteral(": ") + RuleText(reason);
}

}  // namespace gridmoor
