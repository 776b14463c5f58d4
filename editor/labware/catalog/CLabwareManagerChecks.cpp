/*
 * Cross-checks the loaded types for conflicting definitions and dangling references, and along the
 * way fills lookup data that the queries use: the two cartridge rack ids and the table of tip
 * types by volume. The rack, container and tube insert maps must be complete first, since a type
 * added later would count as missing. The cartridge and tip checks stop at their first conflict,
 * while the reference checks carry on through all types. Inconsistencies are reported into the
 * caller's events and make the check answer false.
 */
#include "CLabwareManager.h"

#include "editor/labware/types/CContainerType.h"
#include "editor/labware/types/CHeterogenousRackType.h"
#include "editor/labware/types/CRackType.h"
#include "editor/labware/types/CTubeInsertType.h"
#include "platform/klog/CKTracer.h"

#include <cmath>

bool CLabwareManager::CheckCartridgeRackTypes(std::list<CProcEvent>& events)
{
    for (const auto& [id, rackType] : m_mapRackTypes) {
        QString* stored = nullptr;
        const char* message = nullptr;
        switch (rackType->GetShapeIdentRackType()) {
        case eShapeRodcoverCartridge:
            stored = &m_strRodCoverCartridgeRackTypeId;
            message = "Multiple definitions for a rodcover cartridge rack found: Affected rod cover cartridge id: %1";
            break;
        case eShapeTubeCartridge:
            stored = &m_strTubeCartridgeRackTypeId;
            message = "Multiple definitions for a tube cartridge rack found: Affected tube cartridge id: %1";
            break;
        // Inside the switch, continue applies to the surrounding loop, so racks of other shapes
        // never reach the code below, where stored would still be null.
        default: continue;
        }
        // A filled member means that a rack of this shape was met before. With racks A and B of
        // one shape, A is stored and B triggers the report, which names A. Both members must be
        // empty when the check starts, or a value left from an earlier run would count as a
        // duplicate.
        if (!stored->isEmpty()) {
            ReportInconsistency(events, QString::fromLatin1(message).arg(*stored));
            return false;
        }
        *stored = id;
    }
    return true;
}

bool CLabwareManager::CheckTipRackTypes(std::list<CProcEvent>& events)
{
    for (const auto& [id, rackType] : m_mapRackTypes) {
        if (!rackType->IsHomogenous())
            continue;
        const CContainerType* tipType = FirstPositionTipType(*rackType);
        if (!tipType)
            continue;
        const QString& tipTypeId = tipType->GetIdentification();
        const double capacity = tipType->GetLiquidCapacity(1).GetValue();
        // Rounds to the nearest whole number, with halves going away from zero, so 299.6 and 300.2
        // share the key 300 and must then belong to the same tip type.
        const int volume = static_cast<int>(std::lround(capacity));
        const auto known = m_mapTipTypeIdsByVolume.find(volume);
        if (known == m_mapTipTypeIdsByVolume.end()) {
            // Volume and tip type must match one to one, and the map finds only by volume, so the
            // ids are searched here. If X is entered for 50, a rack with X at 200 fails here, and
            // a rack with Y at 50 fails in the branch below. Another rack with X at 50 passes
            // without a new entry.
            for (const auto& [otherVolume, otherId] : m_mapTipTypeIdsByVolume) {
                if (otherId == tipTypeId) {
                    ReportInconsistency(
                        events,
                        QStringLiteral("Multiple tip racks defined with the tip type id '%1' for different volumes")
                            .arg(tipTypeId));
                    return false;
                }
            }
            m_mapTipTypeIdsByVolume.emplace(volume, tipTypeId);
        } else if (known->second != tipTypeId) {
            ReportInconsistency(events, QStringLiteral("Multiple tip racks defined with tip types for a volume of %1 "
                                                       "but with different tip type Ids")
                                            .arg(capacity, 0, 'g'));
            return false;
        }
    }
    return true;
}

bool CLabwareManager::CheckTubeInsertReferences(std::list<CProcEvent>& events)
{
    bool result = true;
    for (const auto& [id, tubeInsertType] : m_mapTubeInsertTypes) {
        for (const QString& containerTypeId : tubeInsertType->GetAssociatedContainerTypeIds()) {
            if (!FindContainerType(containerTypeId)) {
                ReportInconsistency(events, QStringLiteral("The container type '%1' referred by tube insert type %2 "
                                                           "does not exist.")
                                                .arg(containerTypeId, id));
                result = false;
                // One missing container type is enough to report for an insert; the outer loop
                // still goes on to the next insert.
                break;
            }
        }
        bool anyRackType = false;
        for (const QString& rackTypeId : tubeInsertType->GetAssociatedRackTypeIds())
            anyRackType = anyRackType || m_mapRackTypes.count(rackTypeId) != 0;
        // Having none of the rack types only draws a warning and leaves the result alone; a single
        // loaded one is enough. The ids are counted in the map directly, so absent racks do not
        // each trace an error.
        if (!anyRackType)
            GetTracer().Warn("No definitions are available for any of the rack types defined for the tube insert "
                             "type %s .",
                             CKTracer::Printable(id).constData());
    }
    return result;
}

bool CLabwareManager::CheckRackTypeReferences(std::list<CProcEvent>& events)
{
    bool result = true;
    for (const auto& [id, rackType] : m_mapRackTypes) {
        // as_const makes the call go through the const interface, so the check works on a
        // read-only view. Racks that are not heterogeneous give null and are skipped.
        const CHeterogenousRackType* heterogenous = std::as_const(*rackType).AsHeterogenousRackType();
        if (!heterogenous)
            continue;
        const int count = heterogenous->GetPositionCount();
        for (int index = 0; index < count; ++index) {
            CContainerPosOnRackType position;
            if (!heterogenous->GetPosition(index, position))
                continue;
            for (const QString& containerTypeId : position.GetCompatibleContainerTypeIds()) {
                if (!FindContainerType(containerTypeId)) {
                    ReportInconsistency(events, QStringLiteral("The rack type '%1' refers to a container type '%2' on "
                                                               "position %3 that does not exist.")
                                                    .arg(id, containerTypeId, position.GetPositionName()));
                    // There is no break here, so every missing container type is reported for each
                    // position that refers to it.
                    result = false;
                }
            }
        }
    }
    return result;
}
