/*
 * Reduces a position to signed counts of evaluation weights, scores those counts with a parameter
 * table, and adjusts the table until the sigmoid of the scaled score lies close to the game
 * results. FitWeights drives the fit: it settles the scale K, picks the weights that enough
 * samples count, lets SmoothFit move them as real numbers, and rounds the outcome. TStepFit then
 * tries whole steps from the better of the start and the rounded table. One index order runs
 * through features, terms, bounds, names and tables: own cells, other cells, ThreatBonus,
 * ThreatPenalty, FirstMoverBonus.
 */
#include "tune/Texel.h"

#include <algorithm>
#include <cmath>

#include "search/SearchBoard.h"

namespace gridmoor {

namespace {

// The fit keeps each weight within the bounds the parameter text takes and
// far from the search's win scores.
constexpr int32_t LargestCellValue = 60000;
constexpr int32_t LargestThreat = 100000;
// Ceiling for the step of one weight in FitWeights, where a step doubles each time it succeeds.
constexpr int32_t LargestStep = 4096;
// The two cell tables come first, then the three single weights. With 715 combinations, own cells
// are 0 to 714, other cells 715 to 1429, and the single weights 1430 to 1432.
constexpr int32_t ThreatBonusIndex = 2 * CombinationCount;
constexpr int32_t ThreatPenaltyIndex = ThreatBonusIndex + 1;
constexpr int32_t FirstMoverIndex = ThreatBonusIndex + 2;

struct TBounds {
    int32_t Min, Max;
};

// Both ends are allowed values. The wider threat range also applies to FirstMoverBonus, whose
// index lies past ThreatBonusIndex.
TBounds BoundsOf(int32_t index) {
    if (index >= ThreatBonusIndex) return {-LargestThreat, LargestThreat};
    return {-LargestCellValue, LargestCellValue};
}

// The cells no line reaches are worth nothing, so that the board's size does not count.
bool Unreached(int32_t index) { return index == 0 || index == CombinationCount; }

}  // namespace

TEvalFeatures FeaturesOf(const TSearchBoard& board) {
    TEvalFeatures features;
    const int32_t me = board.SideToMove();
    const int32_t opp = 1 - me;
    // Own cells count up and the other side's count down, so the score is a plain sum of count
    // times weight. Three empty cells with own combination 5 and other combination 7 give +3 at
    // index 5 and -3 at CombinationCount + 7.
    int32_t counts[2 * CombinationCount] = {};
    for (int32_t r = 0; r < board.Rows(); ++r)
        for (int32_t c = 0; c < board.Cols(); ++c) {
            const int32_t cell = TSearchBoard::CellOf(r, c);
            if (!board.IsEmpty(cell)) continue;
            ++counts[board.Combination(cell, me)];
            --counts[CombinationCount + board.Combination(cell, opp)];
        }
    // Zero counts are dropped, which keeps a sample short and means that a weight's user list in
    // TStepFit holds just the samples it affects.
    for (int32_t i = 0; i < 2 * CombinationCount; ++i)
        if (counts[i] != 0)
            features.Cells.push_back({static_cast<int16_t>(i), static_cast<int16_t>(counts[i])});
    // A single clFour of the other side cancels the flag, however many double threes there are;
    // the penalty below mirrors this with the sides exchanged.
    features.Bonus =
        board.CountAtLeast(opp, clFour) == 0 && board.CountAtLeast(me, clDoubleThree) > 0;
    features.Penalty =
        board.CountAtLeast(me, clFour) == 0 && board.CountAtLeast(opp, clDoubleThree) > 0;
    features.FirstMover = me == 0;
    return features;
}

int64_t EvaluateFeatures(const TEvalFeatures& features, const TSearchParameters& params) {
    // TexelWeight returns a reference that can be written through, so it needs a table that is not
    // const.
    TSearchParameters copy = params;
    int64_t cells = 0;
    for (const TEvalFeatures::TCount& count : features.Cells)
        cells += int64_t{count.Count} * TexelWeight(copy, count.Weight);
    // The division comes once, after the sum, and drops the fraction toward zero: three cells of
    // value 5 give 15 / 8 = 1, where dividing each first would give 0. TStepFit::Miss must divide
    // at the same place or its gains would not match this score.
    int64_t score = cells / 8;
    if (features.Bonus) score += params.ThreatBonus;
    if (features.Penalty) score -= params.ThreatPenalty;
    score += features.FirstMover ? params.FirstMoverBonus : -params.FirstMoverBonus;
    return score;
}

// Maps a score to the range 0 to 1, with 0 at 0.5. For a very negative x the exponential overflows
// to infinity and the result is 0, so no clamp is needed.
double Sigmoid(double x) { return 1.0 / (1.0 + std::exp(-x)); }

double MeanSquaredError(const std::vector<TTexelSample>& samples, const TSearchParameters& params,
                        double k) {
    if (samples.empty()) return 0;
    double sum = 0;
    for (const TTexelSample& sample : samples) {
        const double miss =
            sample.Result -
            Sigmoid(k * static_cast<double>(EvaluateFeatures(sample.Features, params)));
        sum += miss * miss;
    }
    return sum / static_cast<double>(samples.size());
}

// A golden-section search of log k: the error is unimodal in k for a fixed table.
double FitScale(const std::vector<TTexelSample>& samples, const TSearchParameters& params) {
    // About 0.618. Its square equals 1 minus itself, which is why the inner point kept in each
    // round already sits where the next round needs it.
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    // The search covers k from 1e-7 to 10. Working on the logarithm gives each power of ten the
    // same share of the range.
    double low = std::log(1e-7);
    double high = std::log(10.0);
    auto error = [&](double logK) { return MeanSquaredError(samples, params, std::exp(logK)); };
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double errorA = error(a);
    double errorB = error(b);
    // Each round costs one pass over the samples and keeps 0.618 of the range. After 80 rounds the
    // first width of about 18.4 is down to some 4e-16, close to the precision of a double.
    for (int32_t i = 0; i < 80; ++i) {
        if (errorA < errorB) {
            high = b;
            b = a;
            errorB = errorA;
            a = high - ratio * (high - low);
            errorA = error(a);
        } else {
            low = a;
            a = b;
            errorA = errorB;
            b = low + ratio * (high - low);
            errorB = error(b);
        }
    }
    return std::exp((low + high) / 2);
}

// Returns a reference into params, so callers both read and write through it, and it lives no
// longer than that table. The index must be below TexelWeightCount, as a larger one would land on
// ThreatPenalty. Index CombinationCount + 5 is CellOther.Value[5].
int32_t& TexelWeight(TSearchParameters& params, int32_t index) {
    if (index < CombinationCount) return params.CellOwn.Value[index];
    if (index < ThreatBonusIndex) return params.CellOther.Value[index - CombinationCount];
    if (index == FirstMoverIndex) return params.FirstMoverBonus;
    return index == ThreatBonusIndex ? params.ThreatBonus : params.ThreatPenalty;
}

// Follows the same index order as TexelWeight, and the two must change together, since --fix finds
// a weight by this name.
std::string TexelWeightName(int32_t index) {
    if (index < CombinationCount) return "CellOwn[" + std::to_string(index) + "]";
    if (index < ThreatBonusIndex)
        return "CellOther[" + std::to_string(index - CombinationCount) + "]";
    if (index == FirstMoverIndex) return "FirstMoverBonus";
    return index == ThreatBonusIndex ? "ThreatBonus" : "ThreatPenalty";
}

namespace {

// The evaluation is linear in the weights: each sample's coefficients, the
// cells' counts in eighths and the threats' signs.
struct TTerm {
    int32_t Weight;
    double Coefficient;
};

// Restates EvaluateFeatures as coefficients: a count of 3 becomes 0.375, the penalty is -1 because
// the score subtracts it, and FirstMoverBonus appears in each sample with one sign or the other.
std::vector<TTerm> TermsOf(const TEvalFeatures& f) {
    std::vector<TTerm> terms;
    terms.reserve(f.Cells.size() + 2);
    for (const TEvalFeatures::TCount& count : f.Cells)
        terms.push_back({count.Weight, count.Count / 8.0});
    if (f.Bonus) terms.push_back({ThreatBonusIndex, 1});
    if (f.Penalty) terms.push_back({ThreatPenaltyIndex, -1});
    terms.push_back({FirstMoverIndex, f.FirstMover ? 1.0 : -1.0});
    return terms;
}

// Keeps the fraction that EvaluateFeatures drops, 1.875 instead of 1 for a cell sum of 15. The
// result therefore changes smoothly with each weight, which the slopes in SmoothFit rely on.
double SmoothEvaluation(const std::vector<TTerm>& terms, const std::vector<double>& w) {
    double sum = 0;
    for (const TTerm& term : terms) sum += term.Coefficient * w[term.Weight];
    return sum;
}

// The fit's aim: the squared error and the ridge's pull to the start.
struct TAim {
    double K;
    double Ridge;
    // The weights before the fit. The ridge pulls toward these and not toward zero.
    std::vector<double> Start;
};

double SmoothError(const std::vector<TTexelSample>& samples,
                   const std::vector<std::vector<TTerm>>& terms, const std::vector<double>& w,
                   const TAim& aim) {
    double sum = 0;
    for (size_t s = 0; s < samples.size(); ++s) {
        const double miss = samples[s].Result - Sigmoid(aim.K * SmoothEvaluation(terms[s], w));
        sum += miss * miss;
    }
    double pull = 0;
    // Runs over all weights, but those that are not active still equal their start and add 0.
    for (size_t i = 0; i < w.size(); ++i) pull += (w[i] - aim.Start[i]) * (w[i] - aim.Start[i]);
    return sum / static_cast<double>(std::max<size_t>(samples.size(), 1)) + aim.Ridge * pull;
}

// Solves a x = b for a symmetric positive definite a of n rows (Gaussian
// elimination with partial pivoting); false when a is singular.
bool Solve(std::vector<double>& a, std::vector<double>& b, int32_t n) {
    // Works in place: a is destroyed and the solution ends up in b. After a false return both are
    // half worked and must not be used.
    auto at = [&](int32_t row, int32_t col) -> double& { return a[size_t(row) * n + col]; };
    for (int32_t col = 0; col < n; ++col) {
        int32_t pivot = col;
        for (int32_t row = col + 1; row < n; ++row)
            if (std::abs(at(row, col)) > std::abs(at(pivot, col))) pivot = row;
        if (std::abs(at(pivot, col)) < 1e-300) return false;
        if (pivot != col) {
            for (int32_t j = 0; j < n; ++j) std::swap(at(pivot, j), at(col, j));
            std::swap(b[pivot], b[col]);
        }
        for (int32_t row = col + 1; row < n; ++row) {
            const double factor = at(row, col) / at(col, col);
            if (factor == 0) continue;
            for (int32_t j = col; j < n; ++j) at(row, j) -= factor * at(col, j);
            b[row] -= factor * b[col];
        }
    }
    // The rows below the diagonal are cleared by now, so the last unknown stands alone and each
    // row above needs just those already solved.
    for (int32_t row = n - 1; row >= 0; --row) {
        for (int32_t j = row + 1; j < n; ++j) b[row] -= at(row, j) * b[j];
        b[row] /= at(row, row);
    }
    return true;
}

// Levenberg-Marquardt steps on the real weights of the active indices: the
// weights' counts are large and alike, so whole steps of one weight at a time
// get stuck far from the least error; the real fit leads there first.
void SmoothFit(const std::vector<TTexelSample>& samples,
               const std::vector<std::vector<TTerm>>& terms, const TAim& aim,
               const std::vector<bool>& active, std::vector<double>& w) {
    const double k = aim.K;
    const double samplesCount = static_cast<double>(std::max<size_t>(samples.size(), 1));
    // Maps weights to rows of the smaller system, with -1 for a weight held fixed. If 4 and 9 are
    // active, place[4] is 0, place[9] is 1 and weightOf is {4, 9}.
    std::vector<int32_t> place(TexelWeightCount, -1);  // each active weight's row
    std::vector<int32_t> weightOf;
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        if (active[i]) {
            place[i] = static_cast<int32_t>(weightOf.size());
            weightOf.push_back(i);
        }
    const auto n = static_cast<int32_t>(weightOf.size());
    if (n == 0) return;
    double error = SmoothError(samples, terms, w, aim);
    // Large damping gives short, cautious steps and small damping gives nearly full ones. It falls
    // to a third after a step that helps and grows fourfold after one that does not.
    double damping = 1e-3;
    std::vector<double> normal(size_t(n) * n);
    std::vector<double> step(n);
    for (int32_t iteration = 0; iteration < 200 && damping < 1e12; ++iteration) {
        std::fill(normal.begin(), normal.end(), 0.0);
        std::fill(step.begin(), step.end(), 0.0);
        for (size_t s = 0; s < samples.size(); ++s) {
            const double p = Sigmoid(k * SmoothEvaluation(terms[s], w));
            const double slope = p * (1 - p) * k;  // of the prediction by the evaluation
            const double miss = samples[s].Result - p;
            for (const TTerm& a : terms[s]) {
                if (place[a.Weight] < 0) continue;
                const double ja = slope * a.Coefficient;
                // step gathers the right-hand side, slope times miss, and normal the products of
                // slopes. The factor 2 of the squared error is left out of both, which does not
                // change the solution.
                step[place[a.Weight]] += ja * miss;
                for (const TTerm& b : terms[s])
                    if (place[b.Weight] >= 0)
                        normal[size_t(place[a.Weight]) * n + place[b.Weight]] +=
                            ja * slope * b.Coefficient;
            }
        }
        // the ridge, in the sums' scale
        for (int32_t a = 0; a < n; ++a) {
            const int32_t i = weightOf[a];
            // SmoothError averages over the samples while these are sums, so the ridge is
            // multiplied by their number: 1e-6 with 10,000 samples adds 0.01 to the diagonal.
            normal[size_t(a) * n + a] += aim.Ridge * samplesCount;
            step[a] -= aim.Ridge * samplesCount * (w[i] - aim.Start[i]);
        }
        // Retries from the same sums with more damping until a step lowers the error, so a failed
        // try costs a solve and an error pass but no new slopes.
        for (;;) {
            std::vector<double> damped = normal;
            std::vector<double> delta = step;
            // The tiny constant keeps the diagonal above zero even for a weight whose slopes have
            // all vanished.
            for (int32_t a = 0; a < n; ++a)
                damped[size_t(a) * n + a] += damping * normal[size_t(a) * n + a] + 1e-12;
            std::vector<double> trial = w;
            // When Solve fails, trial stays equal to w, its error is no lower, and the loop goes
            // on with more damping.
            if (Solve(damped, delta, n))
                for (int32_t a = 0; a < n; ++a) {
                    const TBounds bounds = BoundsOf(weightOf[a]);
                    trial[weightOf[a]] = std::clamp(w[weightOf[a]] + delta[a], double(bounds.Min),
                                                    double(bounds.Max));
                }
            const double trialError = SmoothError(samples, terms, trial, aim);
            if (trialError < error) {
                // Must be worked out before error is overwritten. A gain below 1e-10 is kept but
                // ends the fit.
                const bool settled = error - trialError < 1e-10;
                w = trial;
                error = trialError;
                damping = std::max(damping / 3, 1e-9);
                if (settled) return;
                break;
            }
            damping *= 4;
            if (damping >= 1e12) return;
        }
    }
}

// Whole steps of one weight at a time, each sample's evaluation kept so that a
// step reworks only the samples that count the weight.
class TStepFit {
public:
    // Keeps the undivided cell sum and the threat sum of each sample apart, because the division
    // by 8 applies to the cells alone. It also turns the features around, listing for each weight
    // the samples that count it and how often.
    TStepFit(const std::vector<TTexelSample>& samples, const TSearchParameters& params, double k)
        : samples_(samples),
          k_(k),
          cells_(samples.size()),
          threats_(samples.size()),
          users_(TexelWeightCount) {
        TSearchParameters copy = params;
        for (size_t s = 0; s < samples.size(); ++s) {
            const TEvalFeatures& f = samples[s].Features;
            for (const TEvalFeatures::TCount& count : f.Cells) {
                cells_[s] += int64_t{count.Count} * TexelWeight(copy, count.Weight);
                users_[count.Weight].push_back({static_cast<int32_t>(s), count.Count});
            }
            if (f.Bonus) users_[ThreatBonusIndex].push_back({static_cast<int32_t>(s), 1});
            if (f.Penalty) users_[ThreatPenaltyIndex].push_back({static_cast<int32_t>(s), -1});
            threats_[s] =
                (f.Bonus ? params.ThreatBonus : 0) - (f.Penalty ? params.ThreatPenalty : 0);
            const int32_t first = f.FirstMover ? 1 : -1;
            users_[FirstMoverIndex].push_back({static_cast<int32_t>(s), first});
            threats_[s] += first * params.FirstMoverBonus;
        }
    }

    // The change of the summed squared error when weight moves by delta.
    double Gain(int32_t weight, int32_t delta) const {
        double change = 0;
        for (const TUser& user : users_[weight]) {
            const int64_t cells = cells_[user.Sample];
            const int64_t threats = threats_[user.Sample];
            const bool threat = weight >= ThreatBonusIndex;
            const int64_t moved = int64_t{user.Count} * delta;
            // Tries the move without storing it. With a cell sum of 15, adding 1 lifts the score
            // from 1 to 2, while going from 8 to 9 changes nothing, so a small step can show no
            // gain at all.
            change += Miss(user.Sample, threat ? cells : cells + moved,
                           threat ? threats + moved : threats) -
                      Miss(user.Sample, cells, threats);
        }
        return change;
    }

    // Must go with the same change in the parameter table, or later gains would start from sums
    // that no longer match the weights.
    void Move(int32_t weight, int32_t delta) {
        for (const TUser& user : users_[weight]) {
            const int64_t moved = int64_t{user.Count} * delta;
            if (weight >= ThreatBonusIndex)
                threats_[user.Sample] += moved;
            else
                cells_[user.Sample] += moved;
        }
    }

    bool Counted(int32_t weight) const { return !users_[weight].empty(); }
    int32_t Samples(int32_t weight) const { return static_cast<int32_t>(users_[weight].size()); }

private:
    struct TUser {
        int32_t Sample;
        int32_t Count;
    };

    double Miss(int32_t sample, int64_t cells, int64_t threats) const {
        const double miss =
            samples_[sample].Result - Sigmoid(k_ * static_cast<double>(cells / 8 + threats));
        return miss * miss;
    }

    // A reference, so the samples must outlive this object.
    const std::vector<TTexelSample>& samples_;
    double k_;
    std::vector<int64_t> cells_;
    std::vector<int64_t> threats_;
    std::vector<std::vector<TUser>> users_;
};

}  // namespace

TTexelFit FitWeights(const std::vector<TTexelSample>& samples, const TSearchParameters& start,
                     const TTexelOptions& options) {
    TTexelFit fit;
    fit.Parameters = start;
    // Fixed once from the start table and held through the fit, so that the errors before and
    // after are measured on one scale.
    fit.K = options.K > 0 ? options.K : FitScale(samples, start);
    double best = fit.ErrorBefore = MeanSquaredError(samples, start, fit.K);

    std::vector<bool> active(TexelWeightCount);
    {
        // Built just for its sample counts and gone at the end of the block. The limit of at least
        // 1 below leaves out weights that no sample counts, as nothing could guide them.
        const TStepFit counts(samples, start, fit.K);
        for (int32_t i = 0; i < TexelWeightCount; ++i)
            active[i] = !options.Fixed[i] && !Unreached(i) &&
                        counts.Samples(i) >= std::max(options.MinSamples, 1);
    }

    // The real fit, rounded, where it beats the start; then whole steps from there.
    std::vector<double> w(TexelWeightCount);
    for (int32_t i = 0; i < TexelWeightCount; ++i) w[i] = TexelWeight(fit.Parameters, i);
    std::vector<std::vector<TTerm>> terms;
    terms.reserve(samples.size());
    for (const TTexelSample& sample : samples) terms.push_back(TermsOf(sample.Features));
    // Takes its own copy of w as the start, so it must be made before SmoothFit changes w.
    const TAim aim{fit.K, options.Ridge, w};
    SmoothFit(samples, terms, aim, active, w);
    terms.clear();
    TSearchParameters rounded = fit.Parameters;
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        TexelWeight(rounded, i) = static_cast<int32_t>(std::lround(w[i]));
    // the error and the ridge's pull, as the whole steps count it
    auto pull = [&](int32_t i, int32_t value) {
        const double d = value - aim.Start[i];
        return options.Ridge * d * d;
    };
    auto aimOf = [&](const TSearchParameters& params) {
        TSearchParameters copy = params;
        double sum = MeanSquaredError(samples, params, fit.K);
        for (int32_t i = 0; i < TexelWeightCount; ++i) sum += pull(i, TexelWeight(copy, i));
        return sum;
    };
    best = aimOf(fit.Parameters);
    // Rounding and the dropped fraction can undo what the real fit gained, so the rounded table is
    // judged by the whole-number evaluation and taken only if it is better there.
    if (const double error = aimOf(rounded); error < best) {
        best = error;
        fit.Parameters = rounded;
    }
    // Its sums are worked out from the table it is given, so it has to be built after the choice
    // above.
    TStepFit steps(samples, fit.Parameters, fit.K);
    const double total = static_cast<double>(std::max<size_t>(samples.size(), 1));
    std::vector<int32_t> step(TexelWeightCount);
    // Starts at an eighth of the weight's size: 4000 gives 500, 5 gives 0 and is raised to 1, and
    // 60000 gives 7500 and is cut to 4096.
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        step[i] = std::clamp(std::abs(TexelWeight(fit.Parameters, i)) / 8, 1, LargestStep);
    for (bool gained = true; gained && fit.Rounds < options.MaxRounds; ++fit.Rounds) {
        gained = false;
        for (int32_t i = 0; i < TexelWeightCount; ++i) {
            if (!active[i]) continue;
            int32_t& weight = TexelWeight(fit.Parameters, i);
            const TBounds bounds = BoundsOf(i);
            const int32_t was = weight;
            bool moved = false;
            for (const int32_t sign : {1, -1}) {
                const int32_t to = std::clamp(was + sign * step[i], bounds.Min, bounds.Max);
                if (to == was) continue;
                // Gain is a sum over samples and is divided to match the mean error; the ridge's
                // pull is not an average and is added as it is.
                const double change = steps.Gain(i, to - was) / total + pull(i, to) - pull(i, was);
                // The small margin keeps rounding noise from passing as a gain, which could move a
                // weight back and forth without end.
                if (change < -1e-15) {
                    steps.Move(i, to - was);
                    weight = to;
                    best += change;
                    moved = true;
                    break;
                }
            }
            if (moved) {
                step[i] = std::min(step[i] * 2, LargestStep);
                gained = true;
            } else {
                // A failed step of 8 goes to 4, 2 and then 1, and each halving asks for another
                // round. The loop ends when no weight moves with its step at 1, or at MaxRounds.
                if (step[i] > 1) gained = true;  // a finer step may still gain
                step[i] = std::max(step[i] / 2, 1);
            }
        }
    }
    // Leaves the ridge out, as ErrorBefore does, so the two can be compared.
    fit.ErrorAfter = MeanSquaredError(samples, fit.Parameters, fit.K);
    return fit;
}

}  // namespace gridmoor
