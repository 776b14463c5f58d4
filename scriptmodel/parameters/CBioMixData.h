#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"

namespace SCRIPTMODEL_NS
{
// How one mix is done: volume, share of the volume, cycles, position and
// tracking. The aspirate set holds one as its pre-mix ("PreMixData"), the
// dispense set one as its post-mix ("PostMixData"), every mix step one ("Mix").
class CBioMixData : public ISerializedClass
{
public:
    static constexpr int kVersion = 2;

    CBioMixData();
    CBioMixData(const CBioMixData& other);
    CBioMixData& operator=(const CBioMixData& other);
    ~CBioMixData() override;

    const char* GetClassName() const override { return "MixData"; }
    // Version, MixVolume, MaxMixVolumePart, MixCycles, MixPosition, MixTracking.
    // No version is refused. The calculator's build writes the volume as a
    // whole number, the editor's as it is.
    bool Serialize(ISerializer* serializer) override;

    // The volumes within 0.1, every other member (the version too) exactly.
    bool operator==(const CBioMixData& other) const;
    bool operator!=(const CBioMixData& other) const { return !(*this == other); }

    CVolume m_volMixVolume = 0.0;  // volume moved in each mix cycle
    int m_nMaxMixVolumePart = 100; // largest share of the volume that is mixed
    int m_nMixCycles = 0;          // aspirate-dispense cycles
    int m_nMixPosition = 0;        // position of the tip while mixing
    bool m_bMixTracking = true;    // the tip follows the level while mixing
    int m_nVersion = kVersion;     // the version written and the version read

private:
    void RegisterItems();
};
} // namespace SCRIPTMODEL_NS
