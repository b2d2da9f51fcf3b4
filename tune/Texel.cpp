#include "tune/Texel.h"

#include <algorithm>
#include <cmath>

#include "search/SearchBoard.h"

namespace gridmoor {

namespace {

// The fit keeps each weight within the bounds the parameter text takes and
// far from the search's win scores.
constexpr int32_t LargestLineValue = 100000;
constexpr int32_t LargestEighths = 64;
constexpr int32_t LargestStep = 4096;

struct TBounds {
    int32_t Min, Max;
};

TBounds BoundsOf(int32_t index) {
    const int32_t lineValues = lcCount - 1;
    if (index == lineValues || index == lineValues + 1) return {0, LargestEighths};
    return {-LargestLineValue, LargestLineValue};
}

}  // namespace

TEvalFeatures FeaturesOf(const TSearchBoard& board) {
    TEvalFeatures features;
    const int32_t me = board.SideToMove();
    const int32_t opp = 1 - me;
    for (int32_t c = lcBlock1; c < lcCount; ++c) {
        features.Own[c] = board.ClassCount(me, TLineClass(c));
        features.Other[c] = board.ClassCount(opp, TLineClass(c));
    }
    features.Bonus =
        board.CountAtLeast(opp, clFour) == 0 && board.CountAtLeast(me, clDoubleThree) > 0;
    features.Penalty =
        board.CountAtLeast(me, clFour) == 0 && board.CountAtLeast(opp, clDoubleThree) > 0;
    return features;
}

int64_t EvaluateFeatures(const TEvalFeatures& features, const TSearchParameters& params) {
    int64_t own = 0;
    int64_t other = 0;
    for (int32_t c = lcBlock1; c < lcCount; ++c) {
        own += int64_t{features.Own[c]} * params.LineValue[c];
        other += int64_t{features.Other[c]} * params.LineValue[c];
    }
    int64_t score = (own * params.OwnWeight - other * params.OtherWeight) / 8;
    if (features.Bonus) score += params.ThreatBonus;
    if (features.Penalty) score -= params.ThreatPenalty;
    return score;
}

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
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double low = std::log(1e-7);
    double high = std::log(10.0);
    auto error = [&](double logK) { return MeanSquaredError(samples, params, std::exp(logK)); };
    double a = high - ratio * (high - low);
    double b = low + ratio * (high - low);
    double errorA = error(a);
    double errorB = error(b);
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

int32_t& TexelWeight(TSearchParameters& params, int32_t index) {
    const int32_t lineValues = lcCount - 1;
    if (index < lineValues) return params.LineValue[index + 1];
    switch (index - lineValues) {
        case 0: return params.OwnWeight;
        case 1: return params.OtherWeight;
        case 2: return params.ThreatBonus;
        default: return params.ThreatPenalty;
    }
}

std::string TexelWeightName(int32_t index) {
    const int32_t lineValues = lcCount - 1;
    if (index < lineValues) return "LineValue[" + std::to_string(index + 1) + "]";
    const char* const names[] = {"OwnWeight", "OtherWeight", "ThreatBonus", "ThreatPenalty"};
    return names[index - lineValues];
}

namespace {

// The evaluation with real weights (w in the order of TexelWeight) and its
// derivative by each weight: the fit's smooth model of EvaluateFeatures.
double SmoothEvaluation(const TEvalFeatures& f, const double* w, double* gradient) {
    const int32_t lineValues = lcCount - 1;
    const double own = w[lineValues];
    const double other = w[lineValues + 1];
    double ownSum = 0;
    double otherSum = 0;
    for (int32_t i = 0; i < lineValues; ++i) {
        ownSum += f.Own[i + 1] * w[i];
        otherSum += f.Other[i + 1] * w[i];
        gradient[i] = (own * f.Own[i + 1] - other * f.Other[i + 1]) / 8;
    }
    gradient[lineValues] = ownSum / 8;
    gradient[lineValues + 1] = -otherSum / 8;
    gradient[lineValues + 2] = f.Bonus ? 1 : 0;
    gradient[lineValues + 3] = f.Penalty ? -1 : 0;
    return (own * ownSum - other * otherSum) / 8 + (f.Bonus ? w[lineValues + 2] : 0) -
           (f.Penalty ? w[lineValues + 3] : 0);
}

double SmoothError(const std::vector<TTexelSample>& samples, const double* w, double k) {
    double sum = 0;
    double gradient[TexelWeightCount];
    for (const TTexelSample& sample : samples) {
        const double miss =
            sample.Result - Sigmoid(k * SmoothEvaluation(sample.Features, w, gradient));
        sum += miss * miss;
    }
    return sum / static_cast<double>(std::max<size_t>(samples.size(), 1));
}

// Solves a x = b for a small symmetric positive definite a (Gaussian
// elimination with partial pivoting); false when a is singular.
bool Solve(double a[TexelWeightCount][TexelWeightCount], double* b, int32_t n) {
    for (int32_t col = 0; col < n; ++col) {
        int32_t pivot = col;
        for (int32_t row = col + 1; row < n; ++row)
            if (std::abs(a[row][col]) > std::abs(a[pivot][col])) pivot = row;
        if (std::abs(a[pivot][col]) < 1e-300) return false;
        std::swap(a[pivot], a[col]);
        std::swap(b[pivot], b[col]);
        for (int32_t row = col + 1; row < n; ++row) {
            const double factor = a[row][col] / a[col][col];
            for (int32_t j = col; j < n; ++j) a[row][j] -= factor * a[col][j];
            b[row] -= factor * b[col];
        }
    }
    for (int32_t row = n - 1; row >= 0; --row) {
        for (int32_t j = row + 1; j < n; ++j) b[row] -= a[row][j] * b[j];
        b[row] /= a[row][row];
    }
    return true;
}

// Levenberg-Marquardt steps on the real weights of the active indices: the
// weights' counts are large and alike, so whole steps of one weight at a time
// get stuck far from the least error; the real fit leads there first.
void SmoothFit(const std::vector<TTexelSample>& samples, double k, const bool* fixed, double* w) {
    int32_t active[TexelWeightCount];
    int32_t n = 0;
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        if (!fixed[i]) active[n++] = i;
    if (n == 0) return;
    double error = SmoothError(samples, w, k);
    double damping = 1e-3;
    for (int32_t iteration = 0; iteration < 200 && damping < 1e12; ++iteration) {
        double normal[TexelWeightCount][TexelWeightCount] = {};
        double step[TexelWeightCount] = {};
        double gradient[TexelWeightCount];
        for (const TTexelSample& sample : samples) {
            const double p = Sigmoid(k * SmoothEvaluation(sample.Features, w, gradient));
            const double slope = p * (1 - p) * k;  // of the prediction by the evaluation
            const double miss = sample.Result - p;
            for (int32_t a = 0; a < n; ++a) {
                const double ja = slope * gradient[active[a]];
                step[a] += ja * miss;
                for (int32_t b = 0; b <= a; ++b) normal[a][b] += ja * slope * gradient[active[b]];
            }
        }
        for (int32_t a = 0; a < n; ++a)
            for (int32_t b = 0; b < a; ++b) normal[b][a] = normal[a][b];
        for (;;) {
            double damped[TexelWeightCount][TexelWeightCount];
            double delta[TexelWeightCount];
            for (int32_t a = 0; a < n; ++a) {
                for (int32_t b = 0; b < n; ++b) damped[a][b] = normal[a][b];
                damped[a][a] += damping * normal[a][a] + 1e-12;
                delta[a] = step[a];
            }
            double trial[TexelWeightCount];
            std::copy(w, w + TexelWeightCount, trial);
            if (Solve(damped, delta, n))
                for (int32_t a = 0; a < n; ++a) {
                    const TBounds bounds = BoundsOf(active[a]);
                    trial[active[a]] =
                        std::clamp(w[active[a]] + delta[a], double(bounds.Min), double(bounds.Max));
                }
            const double trialError = SmoothError(samples, trial, k);
            if (trialError < error) {
                const bool settled = error - trialError < 1e-13;
                std::copy(trial, trial + TexelWeightCount, w);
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

}  // namespace

TTexelFit FitWeights(const std::vector<TTexelSample>& samples, const TSearchParameters& start,
                     const TTexelOptions& options) {
    TTexelFit fit;
    fit.Parameters = start;
    fit.K = options.K > 0 ? options.K : FitScale(samples, start);
    double best = fit.ErrorBefore = MeanSquaredError(samples, start, fit.K);

    // The real fit, rounded, where it beats the start; then whole steps from there.
    double w[TexelWeightCount];
    for (int32_t i = 0; i < TexelWeightCount; ++i) w[i] = TexelWeight(fit.Parameters, i);
    SmoothFit(samples, fit.K, options.Fixed, w);
    TSearchParameters rounded = fit.Parameters;
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        TexelWeight(rounded, i) = static_cast<int32_t>(std::lround(w[i]));
    if (const double error = MeanSquaredError(samples, rounded, fit.K); error < best) {
        best = error;
        fit.Parameters = rounded;
    }
    int32_t steps[TexelWeightCount];
    for (int32_t i = 0; i < TexelWeightCount; ++i)
        steps[i] = std::clamp(std::abs(TexelWeight(fit.Parameters, i)) / 8, 1, LargestStep);
    for (bool gained = true; gained && fit.Rounds < options.MaxRounds; ++fit.Rounds) {
        gained = false;
        for (int32_t i = 0; i < TexelWeightCount; ++i) {
            if (options.Fixed[i]) continue;
            int32_t& weight = TexelWeight(fit.Parameters, i);
            const TBounds bounds = BoundsOf(i);
            const int32_t was = weight;
            bool moved = false;
            for (const int32_t sign : {1, -1}) {
                weight = std::clamp(was + sign * steps[i], bounds.Min, bounds.Max);
                if (weight == was) continue;
                const double error = MeanSquaredError(samples, fit.Parameters, fit.K);
                if (error < best) {
                    best = error;
                    moved = true;
                    break;
                }
            }
            if (moved) {
                steps[i] = std::min(steps[i] * 2, LargestStep);
                gained = true;
            } else {
                weight = was;
                if (steps[i] > 1) gained = true;  // a finer step may still gain
                steps[i] = std::max(steps[i] / 2, 1);
            }
        }
    }
    fit.ErrorAfter = best;
    return fit;
}

}  // namespace gridmoor
