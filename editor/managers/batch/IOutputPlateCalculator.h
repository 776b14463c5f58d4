#pragma once

#include <QMap>
#include <QString>

#include <list>
#include <map>

class CAssayDefinition;
class CPatternParameters;
class CProcEvent;

namespace AcsEditor
{
class CAssayDefinitionOutputPlateAssignmentList;
class CAssayInfoList;
class CNormalizationRackDescriptionList;
class CSampleDetail;

// Lays the assay points of a batch out over output racks.
class IOutputPlateCalculator
{
public:
    virtual ~IOutputPlateCalculator() = default; // slot 0

    // assayInfos: the assays of the plan; definitions and patterns: by assay
    // info name; samples: the input samples; online: an online calculation
    // goes on without slots or adapters, a full one stops; adapterStock:
    // adapters available by name; unusedMap: not read; normalizationRacks:
    // their slots are no output slots; adapterType: "CyclixDiscAdapter" or
    // another text, choosing the output slots; result: entries are appended;
    // errors: events are appended. True when every assay was placed.
    virtual bool DistributeAssaysToOutputPlates(
        const CAssayInfoList& assayInfos, const std::map<QString, CAssayDefinition>& definitions,
        const std::map<QString, CPatternParameters>& patterns, const QList<CSampleDetail>& samples, bool online,
        const std::map<QString, unsigned int>& adapterStock, const QMap<QString, QString>& unusedMap,
        const CNormalizationRackDescriptionList& normalizationRacks, const QString& adapterType,
        CAssayDefinitionOutputPlateAssignmentList& result,
        std::list<CProcEvent>& errors) = 0; // slot 1
};
}
