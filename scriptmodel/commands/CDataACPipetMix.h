#pragma once

#include "CDataACPipetBase.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/parameters/CBioMixingParameters.h"

#include <vector>

namespace SCRIPTMODEL_NS
{
// Mixes by repeated aspiration and dispense in the source containers. Its
// pipetting mode, volumes, waste handling and tip strategy are fixed. The
// editor's build keeps one mixing set per largest container volume, sorted by
// that volume and free of duplicates (volumes within 0.1).
class CDataACPipetMix : public TCommand<CDataACPipetMix, CDataACPipetBase>
{
public:
    static constexpr const char* kElementName = "PipetMix";

    CDataACPipetMix();
    CDataACPipetMix(const CDataACPipetMix& other) = default;

    bool Serialize(ISerializer* serializer) override;
    // SurfaceAbsoluteLL.
    int GetDispenseMode() const override;
    bool ApplyFixedParameters() override;
#if !SCRIPTMODEL_EDITOR_BUILD
    // Pipetting equality and equal mixing sets.
    bool IsEqual(const IScriptItem* other) const override;
#endif

#if SCRIPTMODEL_EDITOR_BUILD
    // Appends a set unless one of a volume within 0.1 is listed (traced, false).
    bool AddMixingParameters(const CBioMixingParameters& parameters);
    // Ascending by MaxContainerVolume (neighbouring pairs swapped when the later
    // one is smaller by more than 0.1).
    void SortMixingParameters();

    std::vector<CBioMixingParameters> m_mixingParameters;

protected:
    // The items of the pipetting base and one MixParameters element per mixing
    // set; on every call the pipetting, tip-usage and mixing sets first get the
    // context. No version check of its own.
    bool SerializeMixing(ISerializer* serializer, const char* context);
#else
    CBioMixingParameters m_mixingParameters;
#endif

private:
    void ImposeFixedValues(const CKTracer* tracer);
};
} // namespace SCRIPTMODEL_NS
