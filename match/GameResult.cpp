#include "match/GameResult.h"

#include <algorithm>
#include <sstream>

namespace gridmoor {

void TMoveTimes::Add(int64_t us) {
    ++Moves;
    TotalUs += us;
    MaxUs = std::max(MaxUs, us);
}

void TMoveTimes::Add(const TMoveTimes& other) {
    Moves += other.Moves;
    TotalUs += other.TotalUs;
    MaxUs = std::max(MaxUs, other.MaxUs);
}

std::string ResultLine(const TGameResult& r) {
    std::ostringstream out;
    out << r.Number << ' ' << r.FirstEngine << ' ' << r.Winner << ' ' << r.Forfeit << ' '
        << r.OnTime << ' ' << r.Stones;
    for (const TMoveTimes& t : r.Times) out << ' ' << t.Moves << ' ' << t.TotalUs << ' ' << t.MaxUs;
    std::string reason = r.Reason;
    std::replace_if(
        reason.begin(), reason.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    out << ' ' << reason;
    return out.str();
}

std::optional<TGameResult> ParseResultLine(std::string_view line) {
    std::istringstream in{std::string(line)};
    TGameResult r;
    in >> r.Number >> r.FirstEngine >> r.Winner >> r.Forfeit >> r.OnTime >> r.Stones;
    for (TMoveTimes& t : r.Times) in >> t.Moves >> t.TotalUs >> t.MaxUs;
    if (!in || in.get() != ' ') return std::nullopt;
    std::getline(in, r.Reason);
    return r;
}

}  // namespace gridmoor
