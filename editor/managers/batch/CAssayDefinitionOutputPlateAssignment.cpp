/*
 * Collects the assay points that one assay places on one output rack. The identifying values are
 * fixed at construction, and points are then appended in placement order.
 */
#include "editor/managers/batch/CAssayDefinitionOutputPlateAssignment.h"

namespace AcsEditor
{
CAssayDefinitionOutputPlateAssignment::CAssayDefinitionOutputPlateAssignment(const QString& assayInfoId,
                                                                             const QString& labwareCategory,
                                                                             const QString& outputLabware,
                                                                             int outputSlot)
    : m_strAssayInfoId(assayInfoId)
    , m_strLabwareCategory(labwareCategory)
    , m_strOutputLabware(outputLabware)
    , m_iOutputSlot(outputSlot)
{}

// The two sample types are stored side by side and are not checked against each other here.
const CAssayPointDescriptor& CAssayDefinitionOutputPlateAssignment::AddAssayPoint(
    const QString& reagentName, bool needsIC, const CContainerAddr& sourceAddr, const CContainerAddr& destAddr,
    CAssayPointDescriptor::ESampleType sourceType, CAssayPointDescriptor::ESampleType originalSourceType,
    double outputVolume)
{
    m_assayPoints.append(CAssayPointDescriptor(reagentName, needsIC, sourceAddr, destAddr, sourceType,
                                               originalSourceType, outputVolume));
    // The reference points into the list, so use it before the next point is appended, which may
    // move the elements.
    return m_assayPoints.last();
}
}
