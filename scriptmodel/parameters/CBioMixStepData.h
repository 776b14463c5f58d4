#pragma once

#include "CBioMixData.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

namespace SCRIPTMODEL_NS
{
// One step of a mix command: its mix data, an off-centre offset and the volume
// between two mixes.
class CBioMixStepData : public ISerializedClass, public CKTracerSupport
{
public:
    static constexpr int kVersion = 3; // editor's build only

    CBioMixStepData();
    CBioMixStepData(const CBioMixStepData& other);
    CBioMixStepData& operator=(const CBioMixStepData& other);
    ~CBioMixStepData() override;

    const char* GetClassName() const override { return "MixStepData"; }
    // [Version (editor's build)], Mix, NonCentricDx, NonCentricDy, InterMixVolume.
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Batch.AbstractCommand"; }

    // Equal mix data and offsets, InterMixVolume within 0.1.
    bool operator==(const CBioMixStepData& other) const;
    bool operator!=(const CBioMixStepData& other) const { return !(*this == other); }

#if SCRIPTMODEL_EDITOR_BUILD
    int m_nVersion = kVersion;
#endif
    CBioMixData m_mixData;
    int m_nNonCentricDx = 0;
    int m_nNonCentricDy = 0;
    CVolume m_volInterMixVolume = 0.0; // volume between two mixes

private:
    void RegisterItems();
};
} // namespace SCRIPTMODEL_NS
