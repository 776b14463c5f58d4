/*
 * A small value record with public fields that copies and compares by value while its item list
 * stays bound to the object itself. Full equality and tracked equality differ on purpose: two
 * records can be equal in the tracked item and still be unequal as a whole.
 */
#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializedClass.h"

namespace SCRIPTMODEL_NS
{
// The extra record of an AddLiquid command.
class CAddLiquidParameters : public ISerializedClass
{
public:
    CAddLiquidParameters();
    CAddLiquidParameters(const CAddLiquidParameters& other);
    CAddLiquidParameters& operator=(const CAddLiquidParameters& other);
    ~CAddLiquidParameters() override;

    const char* GetClassName() const override { return "AddLiquidParameters"; }
    // Version (read, never written), EluateBufferTransferred, UseImmersionDepthVolume.
    bool Serialize(ISerializer* serializer) override;

    // Compares all three fields, the version included.
    bool operator==(const CAddLiquidParameters& other) const;
    bool operator!=(const CAddLiquidParameters& other) const { return !(*this == other); }
    // The tracked item only: UseImmersionDepthVolume.
    bool IsTrackedEqual(const CAddLiquidParameters& other) const
    {
        return m_bUseImmersionDepthVolume == other.m_bUseImmersionDepthVolume;
    }

    bool m_bEluateBufferTransferred = false;
    bool m_bUseImmersionDepthVolume = true;
    // Never saved, yet part of operator==: a record loaded with version 2 differs from a new one
    // with the same flags.
    int m_nVersion = 1;

private:
    // Each constructor has to call this once, as the item holds the address of a member.
    void RegisterItems();
};
} // namespace SCRIPTMODEL_NS
