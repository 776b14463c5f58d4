#pragma once

// Process-event codes of batch planning: the output plate calculator, its inventory adapter and the batch
// assay infos. Every code has its text in the English catalogue (translations/en/JOV_en.ts, context
// "ErrorCodes").
namespace BatchPlanningCodes
{
// ERROR, no parameters: an assay info without its definition, a placement that failed.
inline constexpr int PLANNING_FAILED = 20001;
// ERROR: p1 positions needed, p2 rack capacity, p3 definition name, p4 assay info name.
inline constexpr int PATTERNS_EXCEED_RACK = 45000;
// ERROR, no parameters: no rack type (or one without positions) for the labware category.
inline constexpr int NO_RACK_TYPE_FOR_CATEGORY = 45010;
// ERROR: p1 the container type id whose volumes are unknown.
inline constexpr int CONTAINER_TYPE_UNKNOWN = 45013;
// ERROR, no parameters: a sample is listed twice.
inline constexpr int SAMPLE_LISTED_TWICE = 45016;
// ERROR: p1 definition name, p2 assay info name: the eluate block has no size
// and no positions before or after it, so no sample could ever be placed.
inline constexpr int ELUATE_BLOCK_WITHOUT_SIZE = 45020;
// ERROR, no parameters: no output slot left, or a sample's replicates exceed an empty rack.
inline constexpr int NO_ROOM_FOR_OUTPUT_RACK = 45101;
// ERROR: p1 labware category, p2 the usable adapter names joined by ", ".
inline constexpr int NO_ADAPTER_LEFT = 45103;
// ERROR: p1 control name, p2 assay parameter set name.
inline constexpr int ADDITIONAL_CONTROL_REFUSED = 266009;
// ERROR: p1 control or standard name, p2 assay parameter set name.
inline constexpr int CONTROL_NOT_IN_DEFINITION = 266010;
} // namespace BatchPlanningCodes
