/*
 * Turns sample types and planned assay points into the short texts of the rack preview. The liquid
 * lookup resolves each point's position number through the rack type from the labware catalog and
 * compares the resulting position name.
 */
#include "editor/managers/batch/BatchPlanningTexts.h"

#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CContainerPosOnRackType.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/batch/CAssayPointDescriptor.h"

namespace AcsEditor
{
QString SampleTypeText(int sampleType)
{
    static const SampleInformation::CSampleTypeConverter converter;
    return QString::fromLatin1(converter.ToText(static_cast<SampleInformation::ESampleType>(sampleType)));
}

QString GetSampleTypeAbbreviation(SampleInformation::ESampleType sampleType)
{
    if (sampleType == SampleInformation::SampleTypeReserved)
        return QString();
    return SampleTypeText(sampleType);
}

// Only the position number of a destination is compared, not its slot, so the list should hold the
// points of a single rack.
QString GetLiquidNameAtPosition(const QList<CAssayPointDescriptor>& assayPoints, const QString& rackTypeName,
                                const QString& positionName)
{
    if (assayPoints.isEmpty())
        return QString();
    const CRackType* rackType = CLabwareManager::GetInstance().FindRackType(rackTypeName);
    if (!rackType)
        return QString();
    QString liquidName;
    for (const CAssayPointDescriptor& point : assayPoints) {
        CContainerPosOnRackType position;
        // A number the rack type does not have is skipped like a point elsewhere.
        if (!rackType->GetPosition(point.GetDestAddr().GetPositionNumber(), position)
            || position.GetPositionName() != positionName)
            continue;
        // There is no early exit, so a later point on the same position replaces the text of an
        // earlier one.
        liquidName = point.GetReagentName();
        if (point.GetSourceType() == SampleInformation::SampleTypeNoTemplateControl)
            liquidName += point.GetNeedsIC() ? QStringLiteral("+IC") : QStringLiteral("-IC");
    }
    return liquidName;
}
}
