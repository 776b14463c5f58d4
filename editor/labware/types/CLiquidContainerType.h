#pragma once

#include "CContainerType.h"
#include "CVersionedLCTData.h"
#include "CVersionedLCTDataMap.h"

// A tube, well, bottle or trough. Its geometry and pipetting limits are kept
// per data version; a file without versions ("legacy") holds one set of data
// directly in the element, which its check makes version 1.
class CLiquidContainerType : public CContainerType
{
public:
    const char* GetClassName() const override { return "LiquidContainerType"; }
    bool Serialize(ISerializer* serializer) override;

    int GetHeight(int version) const override;
    CVolume GetLiquidCapacity(int version) const override;
    CVolume GetStackableLiquidCapacity(int version) const override;
    int GetTravelHeight(int version) const override;
    bool IsLiquidContainerType() const override { return true; }
    const CLiquidContainerType* AsLiquidContainerType() const override { return this; }
    // The version lists the aspiration mode "CLLD".
    virtual bool IsCLLDAllowed(int version) const; // slot 13
    // The version lists exactly one aspiration mode, "ABSOLUTELL".
    virtual bool IsAbsoluteLLOnly(int version) const; // slot 14

    // The data of a version (version 1 when the version is missing); null,
    // after a fatal trace, when the type has neither.
    const CVersionedLCTData* GetData(int version) const { return m_versionedData.GetData(version); }
    const CVersionedLCTDataMap& GetVersionedData() const { return m_versionedData; }
    bool HasVersionedData() const { return m_bHasVersionedData; }
    bool IsBarcoded() const { return m_bBarcoded; }

    // Checks the identification and every version; a legacy file's data
    // becomes version 1 first.
    bool Check(QString& errors);
    // The volume between the surface of the full container and the surface
    // sunk by the CLLD shift plus heightOffset (data version 1).
    bool ComputeToleranceVolume(int heightOffset, CVolume& tolerance) const;
    // The aspiration mode to use for a requested one (0 to 7); false for
    // mode 0 (result ABSOLUTELL) and, with an error trace and the result
    // untouched, for a mode outside 0 to 7 or a type without data.
    bool ResolveAspirationMode(int requested, int& result, int version) const;

private:
    bool m_bBarcoded = false;
    CVersionedLCTDataMap m_versionedData;
    CVersionedLCTData m_unversionedData;
    bool m_bHasVersionedData = false;
};
