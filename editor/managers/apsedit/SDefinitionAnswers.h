#pragma once

#include <optional>

namespace AcsEditor
{
// The answers the selected assay definition gives itself to the yes/no questions of the pages, so
// that the pages do not ask them (they hide or lock the question): an empty answer is the user's
// to give.
//   samplesContainIC: false without an internal control reagent in the master mix; true for an
//     IvD definition that has one.
//   readyToUseMasterMix: for an IvD definition, true exactly when its master mix is not made on
//     the instrument; otherwise false when it is not made on the instrument.
//   standardDilutionSeries: false without dilution parameters; true for a mandatory series.
//   normalization: false for a definition on the cycler disc.
struct SDefinitionAnswers
{
    std::optional<bool> samplesContainIC;
    std::optional<bool> readyToUseMasterMix;
    std::optional<bool> standardDilutionSeries;
    std::optional<bool> normalization;
};
} // namespace AcsEditor
