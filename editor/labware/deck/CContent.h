#pragma once

#include "CLiquid.h"
#include "core/xmlbinding/CVolume.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// What a container on the deck holds: one or more liquids in insertion order.
class CContent : public CKTracerSupport
{
public:
    CContent() = default;
    CContent(const CContent& other);
    CContent& operator=(const CContent& other);

    const char* GetTracerCategory() const override { return "Inventory.Content"; }
    virtual bool Dump(QStringList& lines) const;

    // The first liquid of that identification, ignoring case; null when none.
    CLiquid* FindLiquid(const QString& identification) const;
    // Adds the volume to the liquid of the same identification, or appends a
    // copy of the liquid. An unknown volume makes the sum unknown and the
    // split among the liquids uncertain.
    void AddLiquid(const CLiquid& liquid);
    // The sum of the volumes; unknown as soon as one is unknown; 0 without liquids.
    CVolume GetVolume() const;
    CVolume GetKnownPartsVolume() const;
    int CountUnknownVolumes() const;
    void SetAllVolumes(const CVolume& volume);
    // Spreads a new total volume over the liquids; false (nothing changed)
    // for a negative total or a negative sum of known parts.
    bool AdjustKnownPartialVolumes(const CVolume& volume);

    const std::vector<std::unique_ptr<CLiquid>>& GetLiquids() const { return m_liquids; }
    bool IsVolumeFromLevel() const { return m_bVolumeFromLevel; }
    void SetVolumeFromLevel(bool fromLevel) { m_bVolumeFromLevel = fromLevel; }
    bool HasUncertainPartialVolumes() const { return m_bUncertainPartialVolumes; }

private:
    bool m_bVolumeFromLevel = false;
    std::vector<std::unique_ptr<CLiquid>> m_liquids;
    bool m_bUncertainPartialVolumes = false;
};
