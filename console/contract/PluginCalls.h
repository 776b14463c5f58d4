#pragma once

#include "services/filemanager/FileTypeNumbers.h"

// The calls one plug-in makes of another (CCallEvent, console/contract/ConsoleEvents.h): the
// methods, and the file type each method takes files of. The file transfer plug-in's window hands a
// file of the current type over ("Edit" with the file's path, "New" with none) to the plug-in that
// accepts the probe of the method with that file type; the receiving plug-in accepts exactly the
// calls it takes from here. Both sides read the texts and the types from here: a method is never
// spelled again, or the two sides stop meeting.
namespace PluginCalls
{
// The method names, as the call events carry them.
inline constexpr char kOpen[] = "Open";           // an assay control set
inline constexpr char kOpenProto[] = "OpenProto"; // a protocol
inline constexpr char kOpenAPS[] = "OpenAPS";     // an assay parameter set
inline constexpr char kOpenAD[] = "OpenAD";       // an assay definition
inline constexpr char kOpenND[] = "OpenND";       // a normalization definition

// A call: its method and the file type of its probe (the probe's argument).
struct SCall
{
    const char* method;
    EFileType fileType;
};

inline constexpr SCall kOpenAssayControlSet{kOpen, FT_ASSAYSET};
inline constexpr SCall kOpenProtocol{kOpenProto, FT_SCRIPT};
inline constexpr SCall kOpenAssayParameterSet{kOpenAPS, FT_ASSAYPARAMETERSET_AS};
inline constexpr SCall kOpenAssayDefinition{kOpenAD, FT_ASSAYDEFINITION_AS};
inline constexpr SCall kOpenNormalizationDefinition{kOpenND, FT_NORMALIZATIONDEFINITION_AS};

// Every call a plug-in may make of another, one per file type.
inline constexpr SCall kFileCalls[] = {kOpenAssayControlSet, kOpenProtocol, kOpenAssayParameterSet,
                                       kOpenAssayDefinition, kOpenNormalizationDefinition};

// The call that hands files of the type over; nullptr when files of the type are not handed over.
constexpr const SCall* FileCallOf(EFileType fileType)
{
    for (const SCall& call : kFileCalls)
        if (call.fileType == fileType)
            return &call;
    return nullptr;
}
} // namespace PluginCalls
