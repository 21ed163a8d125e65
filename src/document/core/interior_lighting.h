#pragma once

#include <array>

// Percentages by lamp kind 1..4 (entries 0..3).
using tILvalues = std::array<double, 4>;

// How one lighting group's lamps are replaced: its share of the lighting,
// the reduction the replacements bring, the lamp kinds before and after,
// the kinds whose lamps (Remplacement2) or ballasts are replaced, and the
// share of kind j replaced by kind k (Remplacement1[j - 1][k - 1]).
struct rInteriorLighting
{
    double TypeRepartition = 0;
    double ReductionRatio = 0;
    tILvalues InitialRepartition{};
    tILvalues FinalRepartition{};
    tILvalues Remplacement2{};
    tILvalues BallastRemplacement{};
    std::array<tILvalues, 4> Remplacement1{};
};

// The three lighting groups.
using TOrvInteriorLighting = std::array<rInteriorLighting, 3>;
