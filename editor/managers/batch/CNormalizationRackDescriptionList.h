#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QList>

namespace AcsEditor
{
// A normalization rack of a batch as batch planning sees it: the slot it takes.
class CNormalizationRackDescription
{
public:
    CNormalizationRackDescription() = default;
    explicit CNormalizationRackDescription(int slotNumber) : m_iSlotNumber(slotNumber) {}
    int GetSlotNumber() const { return m_iSlotNumber; }

private:
    int m_iSlotNumber = 0;
};

// The normalization racks of a batch; their slots hold no output racks.
class CNormalizationRackDescriptionList : public QList<CNormalizationRackDescription>, public CKTracerSupport
{
public:
    const char* GetTracerCategory() const override { return "ProcessData.NormalizationRackDescriptionList"; }
};
}
