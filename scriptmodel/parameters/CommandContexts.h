#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include <cstring>

// The command context of a parameter set: a constant text naming its owner,
// set by the owner before the set is written. Reading takes every item a set
// knows; writing writes the items of the context only. Contexts are compared
// as texts (terminating zero included), never by address.
namespace SCRIPTMODEL_NS::contexts
{
// Owners in protocols: the commands, by their element names.
inline constexpr const char* kTransferSample = "TransferSample";
inline constexpr const char* kAddIC = "AddIC";
inline constexpr const char* kAddLiquid = "AddLiquid";
inline constexpr const char* kLiquidToWaste = "LiquidToWaste";
inline constexpr const char* kTransferEluate = "TransferEluate";
inline constexpr const char* kPipetMix = "PipetMix";
// The calculator's sets start with this text.
inline constexpr const char* kUndefined = "undefined";

// Owners in the editor's definition documents.
inline constexpr const char* kSampleOptions = "SampleOptions";
inline constexpr const char* kExternalControl = "ExternalControl";
inline constexpr const char* kStandardList = "StandardList";
inline constexpr const char* kMasterMix = "MasterMix";
inline constexpr const char* kSplitVolumeMMX = "SplitVolumeMMX";
inline constexpr const char* kReagent = "Reagent";
inline constexpr const char* kDilutionParameters = "DilutionParameters";
inline constexpr const char* kPipettingInfoStandard = "PipettingInfoStandard";
inline constexpr const char* kDilutionBuffer = "DilutionBuffer";
inline constexpr const char* kEluateTransfer = "EluateTransfer";
inline constexpr const char* kMixOptions = "MixOptions";

// true when the context is set and equals the text.
inline bool Is(const char* context, const char* text)
{
    return context && text && std::strcmp(context, text) == 0;
}

// true when the context equals one of the texts.
template<typename... Texts>
bool IsOneOf(const char* context, Texts... texts)
{
    return (Is(context, texts) || ...);
}

// Two contexts are the same when both are unset or both hold the same text.
inline bool Same(const char* first, const char* second)
{
    if (!first || !second)
        return first == second;
    return std::strcmp(first, second) == 0;
}
} // namespace SCRIPTMODEL_NS::contexts
