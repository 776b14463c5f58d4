#pragma once

#include "CRackPositionData.h"

#include <QObject>
#include <QString>

#include <functional>

class CProcEvent;
class ILabwareCatalog;

namespace AcsEditor
{
class IApsCounts;
class IApsDefinition;
class IApsDocument;

class CAssayPointDescriptor;

// The output rack preview of the assay parameter set being edited: plans a made-up batch of
// eluates of that set with the batch planner and turns the first planned output rack into the
// positions a rack view draws (content: the sample type's short text; state 15 for reserved
// positions, 0 for all others). Keeps nothing between calls; the set, its preview count and its
// assay definition are asked of the editing manager's faces it is given.
class CRackPositionCalculator : public QObject
{
    Q_OBJECT

public:
    // catalog: the labware catalog the rack types and output adapters come from; the faces: the
    // edited set, its counts and its assay definition. None is owned; each outlives the
    // calculator.
    CRackPositionCalculator(const ILabwareCatalog& catalog, IApsDocument& document, IApsCounts& counts,
                            IApsDefinition& definition, QObject* parent = nullptr);

    // Plans eluateCount eluates ("Eluate_0", "Eluate_1", ...) and enters every assay point of the
    // first output rack under its position name of the rack type into the map (other entries
    // stay). False, with the map untouched, for a count below 1, a set without assay
    // definition, an assay that cannot be planned (the event tells why, 440000 when the planner
    // failed), no planned rack, or a rack type the catalog does not know (440001).
    bool CalculateRackPositions(int eluateCount, const QString& rackTypeName, CRackPositionMap& positions,
                                CProcEvent& event);

    // The liquid name that the same plan, for the edited set's number of eluates for the
    // preview, puts at the position of the rack type: the eluate's identification, the
    // standard's or control's name, for a no-template control its name with "+IC" or "-IC" (with
    // or without internal control). Empty for a free or reserved position and when no plan can
    // be made.
    QString GetLiquidNameAtPosition(const QString& rackTypeName, const CRackPositionData& position);

    // The name of the made-up assay of the preview.
    static QString AssayInfoName();

private:
    // Hands every assay point of the first planned output rack, with its position name of the
    // rack type, to the visitor. The failures of CalculateRackPositions, before any visit.
    using PointVisitor = std::function<void(const QString& positionName, const CAssayPointDescriptor& point)>;
    bool PlanFirstRack(int eluateCount, const QString& rackTypeName, CProcEvent& event, const PointVisitor& visit);

    const ILabwareCatalog& m_catalog;
    IApsDocument& m_document;
    IApsCounts& m_counts;
    IApsDefinition& m_definition;
};
} // namespace AcsEditor
