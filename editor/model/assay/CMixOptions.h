#pragma once

#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/commands/CDataACPipetMix.h"
#include "scriptmodel/commands/TCommand.h"

// How a master mix is mixed: the items of a pipet-mix command under a class
// name of its own, with the command context "MixOptions". Unlike the command it
// loads every script item version the command base accepts.
class CMixOptions : public SCRIPTMODEL_NS::TCommand<CMixOptions, SCRIPTMODEL_NS::CDataACPipetMix>
{
public:
    static constexpr const char* kElementName = "MixOptions";

    CMixOptions() = default;
    CMixOptions(const CMixOptions& other) = default;
    // The script item part, the liquid group, the pipetting and tip-usage sets
    // and the mixing sets.
    CMixOptions& operator=(const CMixOptions& other);
    ~CMixOptions() override = default;

    bool Serialize(ISerializer* serializer) override;
};
