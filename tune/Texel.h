// The logistic fit of the evaluation's weights to game results: the error of a
// table is the mean squared difference between each position's result and
// sigmoid(K * Evaluate); K is fitted first, for the starting table, then the
// weights, as real numbers and then in whole steps while the error falls.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "search/LinePattern.h"
#include "search/SearchParameters.h"

namespace gridmoor {

class TSearchBoard;

// What Evaluate reads of a board: how many empty cells have each combination
// of line classes for the side to move (weights CellOwn) and for the other
// side (weights CellOther), and whether each side's double three counts.
struct TEvalFeatures {
    struct TCount {
        int16_t Weight;  // the weight's index, as TexelWeight's
        int16_t Count;   // positive for the side to move's cells, negative for the other's
    };
    std::vector<TCount> Cells;  // each weight once, in index order
    bool Bonus = false;         // the side to move's double three, no four of the other
    bool Penalty = false;       // the other side's double three, no four of the side to move
    bool FirstMover = false;    // the side to move played first
};

TEvalFeatures FeaturesOf(const TSearchBoard& board);

// Evaluate from the features alone: the same number for the same board.
int64_t EvaluateFeatures(const TEvalFeatures& features, const TSearchParameters& params);

struct TTexelSample {
    TEvalFeatures Features;
    double Result = 0.5;  // for the side to move, from 0 to 1
};

double Sigmoid(double x);

// The mean of (result - sigmoid(k * eval))^2 over the samples.
double MeanSquaredError(const std::vector<TTexelSample>& samples, const TSearchParameters& params,
                        double k);

// The k > 0 of least error for the table.
double FitScale(const std::vector<TTexelSample>& samples, const TSearchParameters& params);

// The weights the fit moves: CellOwn and CellOther of each combination,
// ThreatBonus, ThreatPenalty and FirstMoverBonus.
constexpr int32_t TexelWeightCount = 2 * CombinationCount + 3;
int32_t& TexelWeight(TSearchParameters& params, int32_t index);
// "CellOwn[3]", "ThreatBonus" and so on.
std::string TexelWeightName(int32_t index);

struct TTexelOptions {
    bool Fixed[TexelWeightCount] = {};  // weights kept as they start
    double K = 0;                       // 0: fitted to the starting table
    int32_t MaxRounds = 500;            // passes over the weights, at most
    // A weight counted in fewer samples than this keeps its start: too few
    // to say what it is worth.
    int32_t MinSamples = 1;
    // Each weight's squared distance from its start adds this much to the
    // error: the weights that trade one for another stay near the start.
    double Ridge = 0;
};

struct TTexelFit {
    TSearchParameters Parameters;
    double K = 0;
    double ErrorBefore = 0;  // of the starting table, at K
    double ErrorAfter = 0;
    int32_t Rounds = 0;
};

// From start: a real-valued least-squares fit of the weights (Levenberg-
// Marquardt), rounded, then coordinate descent in whole steps: each weight
// tries a step up and down, the step doubling after a gain and halving after
// none, until a pass at steps of one gains nothing. Weights too few samples
// count never move, nor CellOwn[0] and CellOther[0], the cells no line
// reaches.
TTexelFit FitWeights(const std::vector<TTexelSample>& samples, const TSearchParameters& start,
                     const TTexelOptions& options = {});

}  // namespace gridmoor
