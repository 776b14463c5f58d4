/*
 * Holds the constructor and the trace text of an assay point; the planner logs that text for each
 * point it places.
 */
#include "editor/managers/batch/CAssayPointDescriptor.h"

#include "core/xmlbinding/CVolume.h"
#include "editor/managers/batch/BatchPlanningTexts.h"

namespace AcsEditor
{
CAssayPointDescriptor::CAssayPointDescriptor(const QString& reagentName, bool needsIC, const CContainerAddr& sourceAddr,
                                             const CContainerAddr& destAddr, ESampleType sourceType,
                                             ESampleType originalSourceType, double outputVolume)
    : m_strReagentName(reagentName)
    , m_sourceAddr(sourceAddr)
    , m_eSourceType(sourceType)
    , m_eOriginalSourceType(originalSourceType)
    , m_destAddr(destAddr)
    , m_bNeedsIC(needsIC)
    , m_dOutputVolume(outputVolume)
{}

QString CAssayPointDescriptor::ToString() const
{
    // The single arg call with several strings fills all markers in one pass, so a reagent name
    // that itself contains "%1" is printed as it is and not filled in again.
    return QStringLiteral("SourceType='%1', OriginalSourceType='%2', ReagentName='%3', NeedsIC=%4, SourceAddr='%5', "
                          "DestAddr='%6', OutputVolume='%7'")
        .arg(SampleTypeText(m_eSourceType), SampleTypeText(m_eOriginalSourceType), m_strReagentName,
             m_bNeedsIC ? QStringLiteral("true") : QStringLiteral("false"), m_sourceAddr.ToString(),
             m_destAddr.ToString(), CVolume(m_dOutputVolume).ToString());
}
}
