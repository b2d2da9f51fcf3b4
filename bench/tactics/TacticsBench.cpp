// The strong level's solve rate on tactics files: each position searched
// from a cold table, one thread, for a fixed time (or node count); solved
// when the move played is one of the position's solutions. Prints per file,
// limit and kind the positions solved and, for the wins, those whose score
// also says the win.
//
//   gridmoor_bench_tactics [--ms N]... [--nodes N]... [--list] FILE...
//       (--ms 100 and 1000 unless a limit is given; --list prints each position)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "bench/tactics/TacticsFile.h"

namespace {

using namespace gridmoor;

struct TLimit {
    int64_t Ms, Nodes;
};

void Measure(const std::string& name, const TTactics& tactics, TLimit limit, bool list) {
    TSearcher searcher(1);
    auto position = std::make_unique<TSearchPosition>();
    int32_t solved[TacticKinds] = {}, proved[TacticKinds] = {}, total[TacticKinds] = {};
    for (size_t i = 0; i < tactics.Positions.size(); ++i) {
        const TTactic& tactic = tactics.Positions[i];
        TacticPosition(tactics, tactic, *position);
        searcher.Clear();
        const TSearchResult r =
            searcher.Think(*position, TSearchLimits{limit.Ms, limit.Nodes, 0, 0}, nullptr);
        const auto k = static_cast<int32_t>(tactic.Kind);
        bool hit = false;
        for (const TSearchMove& m : tactic.Solutions) hit = hit || m == r.Move;
        const bool sees = tactic.Kind != TTacticKind::Defence && r.Score > SearchWinBound;
        ++total[k];
        solved[k] += hit ? 1 : 0;
        proved[k] += hit && sees ? 1 : 0;
        if (list)
            std::printf("  %3zu %-7s %s %d,%d score %d depth %d nodes %lld\n", i,
                        TacticKindNames[k], hit ? "solved" : "missed", r.Move.Row, r.Move.Col,
                        r.Score, r.Depth, static_cast<long long>(r.Nodes));
    }
    std::printf("%s, %lld %s:", name.c_str(),
                static_cast<long long>(limit.Ms > 0 ? limit.Ms : limit.Nodes),
                limit.Ms > 0 ? "ms" : "nodes");
    for (int32_t k = 0; k < TacticKinds; ++k) {
        std::printf("  %s %d/%d (%.0f %%)", TacticKindNames[k], solved[k], total[k],
                    total[k] > 0 ? 100.0 * solved[k] / total[k] : 0.0);
        if (k != static_cast<int32_t>(TTacticKind::Defence)) std::printf(" win seen %d", proved[k]);
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<TLimit> limits;
    std::vector<std::string> files;
    bool list = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--ms" || arg == "--nodes") && i + 1 < argc) {
            const int64_t n = std::atoll(argv[++i]);
            limits.push_back(arg == "--ms" ? TLimit{n, 0} : TLimit{0, n});
        } else if (arg == "--list") {
            list = true;
        } else {
            files.push_back(arg);
        }
    }
    if (files.empty()) {
        std::fprintf(stderr,
                     "usage: gridmoor_bench_tactics [--ms N]... [--nodes N]... [--list] FILE...\n");
        return 2;
    }
    if (limits.empty()) limits = {{100, 0}, {1000, 0}};
    for (const std::string& file : files) {
        std::ifstream in(file);
        TTactics tactics;
        std::string error;
        if (!in || !ReadTactics(in, tactics, error)) {
            std::fprintf(stderr, "gridmoor_bench_tactics: %s: cannot read %s\n", file.c_str(),
                         error.c_str());
            return 1;
        }
        for (const TLimit limit : limits) Measure(file, tactics, limit, list);
    }
    return 0;
}
