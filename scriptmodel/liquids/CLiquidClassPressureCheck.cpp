// The pressure monitoring table check of a liquid class: it traces under the category of the
// liquid classes ("LiquidClass"), apart from the reading of a class ("LiquidGroup.LiquidClass").
#include "CLiquidClass.h"

#include "core/xmlbinding/CVolume.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

KLOG_FILE_CATEGORY("LiquidClass")

namespace SCRIPTMODEL_NS
{
bool CLiquidClass::CheckMinPDifferenceTable(const std::vector<CMinPDifferenceEntry>& table) const
{
    const CKTracer& tracer = KLOG_FILE_TRACER();
    if (table.empty()) {
        tracer.Error("MinPDifferenceTable is empty => Validation not ok");
        return false;
    }
    CVolume previous = 0.0;
    for (const CMinPDifferenceEntry& entry : table) {
        if (!previous.IsGreater(CVolume(entry.m_dMaxAspVolume))) {
            tracer.Error("MinPDifferenceTable is not ordered ascending by MaxAspVolume => Validation not ok");
            return false;
        }
        previous = entry.m_dMaxAspVolume;
    }
    // The last row reaches MaxVolume or lies within 0.1 of it.
    if (CVolume(table.back().m_dMaxAspVolume).IsGreater(CVolume(m_dMaxVolume))) {
        tracer.Error("MinPDifferenceTable does not define a MaxAspVolume for the maximal allowed tip volume => "
                     "Validation not ok");
        return false;
    }
    return true;
}
} // namespace SCRIPTMODEL_NS
