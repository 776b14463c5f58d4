#pragma once

#include "editor/sampleinfo/SampleInformation.h"

#include <QList>
#include <QString>

namespace AcsEditor
{
class CAssayPointDescriptor;

// The sample type's short text ("S", "NTC", "RES"; "?" for an unknown type).
QString SampleTypeText(int sampleType);

// The short text shown in the rack preview: that of SampleTypeText, but
// nothing for a reserved position.
QString GetSampleTypeAbbreviation(SampleInformation::ESampleType sampleType);

// What the previewed rack of the type holds at the named position: the
// reagent name of the last point placed there, with "+IC" or "-IC" for a non
// template control; empty when no point lies there or the catalog does not
// know the rack type.
QString GetLiquidNameAtPosition(const QList<CAssayPointDescriptor>& assayPoints, const QString& rackTypeName,
                                const QString& positionName);
}
