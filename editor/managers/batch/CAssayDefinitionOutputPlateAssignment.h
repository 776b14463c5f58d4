#pragma once

#include "editor/managers/batch/CAssayPointDescriptor.h"

#include <QList>
#include <QString>

#include <vector>

namespace AcsEditor
{
// The assay points of one assay on one output rack, in the order they were placed.
class CAssayDefinitionOutputPlateAssignment
{
public:
    CAssayDefinitionOutputPlateAssignment() = default;
    CAssayDefinitionOutputPlateAssignment(const QString& assayInfoId, const QString& labwareCategory,
                                          const QString& outputLabware, int outputSlot);

    // Builds a point, appends it and answers the appended point.
    const CAssayPointDescriptor& AddAssayPoint(const QString& reagentName, bool needsIC,
                                               const CContainerAddr& sourceAddr, const CContainerAddr& destAddr,
                                               CAssayPointDescriptor::ESampleType sourceType,
                                               CAssayPointDescriptor::ESampleType originalSourceType,
                                               double outputVolume);

    const QString& GetAssayInfoId() const { return m_strAssayInfoId; }
    const QString& GetLabwareCategory() const { return m_strLabwareCategory; }
    const QString& GetOutputLabware() const { return m_strOutputLabware; }
    int GetOutputSlot() const { return m_iOutputSlot; }
    const QList<CAssayPointDescriptor>& GetAssayPoints() const { return m_assayPoints; }

private:
    QString m_strAssayInfoId;
    QString m_strLabwareCategory;
    QString m_strOutputLabware;
    int m_iOutputSlot = 0;
    QList<CAssayPointDescriptor> m_assayPoints;
};

// The result of a plan: one entry per assay and output rack, in the order the
// racks were first used. Two assays sharing a rack give two entries of one slot.
class CAssayDefinitionOutputPlateAssignmentList : public std::vector<CAssayDefinitionOutputPlateAssignment>
{
public:
    virtual ~CAssayDefinitionOutputPlateAssignmentList() = default;
};
}
