/*
 * Answers queries about racks, containers, tube inserts, tips and slot assignments from maps that
 * are keyed by identification, volume or slot text and filled elsewhere in the class. Most answers
 * are a map lookup or a filtered walk in key order, which is why id lists come out sorted. Tube
 * insert queries chain from the insert to its container type ids and on to the container map. Find
 * methods lend pointers to objects the catalog owns, while GetRackType hands out a clone. The
 * queries change nothing in the catalog, but many trace a failed lookup.
 */
#include "CLabwareManager.h"

#include "CatalogErrorHandler.h"
#include "core/xmlbinding/NodeTrace.h"
#include "editor/labware/address/CSlotAddr.h"
#include "editor/labware/types/CContainerType.h"
#include "editor/labware/types/CHomogenousRackType.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CRackType.h"
#include "editor/labware/types/CTipContainerType.h"
#include "editor/labware/types/CTubeInsertType.h"
#include "platform/klog/CKTracer.h"
#include "services/registry/CComponentService.h"

#include <QSet>

#include <algorithm>
#include <optional>

// Gives loaders the catalog itself as their error handler, creating it if this is the first use.
// The pointer refers to the static instance, so the receiver must not delete it.
ILoaderErrorHandler* CatalogErrorHandler()
{
    return &CLabwareManager::GetInstance();
}

CLabwareManager& CLabwareManager::GetInstance()
{
    // Built on the first call and destroyed at program exit. The constructor runs inside this
    // initialization, so nothing it calls may come back to GetInstance: re-entering the
    // initialization of a local static is undefined behaviour.
    static CLabwareManager catalog;
    return catalog;
}

CLabwareManager::CLabwareManager()
{
    CComponentService::Instance().SetCatalogManager(this);
}

CLabwareManager::~CLabwareManager()
{
    // Withdraws the pointer registered by the constructor, so that the component service does not
    // keep the address of a destroyed catalog.
    CComponentService::Instance().SetCatalogManager(nullptr);
}

bool CLabwareManager::HandleNode(const char* name, const char* /*value*/)
{
    // Only the node name and its line are traced; the value is ignored. The answer is false for
    // every node that arrives here.
    GetTracer().Fatal("Error reading labware file Node:%s line %d", NodeTrace::Name(name).constData(),
                      NodeTrace::Line());
    return false;
}

namespace
{
// The ids of the rack types that pass the test, ascending.
template<typename Test>
QStringList RackTypeIdsWhere(const std::map<QString, std::unique_ptr<CRackType>>& rackTypes, Test test)
{
    QStringList ids;
    for (const auto& [id, rackType] : rackTypes)
        if (test(*rackType))
            ids << id;
    return ids;
}

// The distinct texts the rack types give (those that give one), ascending.
template<typename Text>
QStringList DistinctTexts(const std::map<QString, std::unique_ptr<CRackType>>& rackTypes, Text text)
{
    QSet<QString> texts;
    for (const auto& [id, rackType] : rackTypes)
        if (const std::optional<QString> value = text(*rackType))
            texts.insert(*value);
    // A QSet removes duplicates but iterates in no defined order, so the sort is what makes the
    // result stable. Texts B, A, B come out as A, B.
    QStringList sorted(texts.begin(), texts.end());
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}
} // namespace

QStringList CLabwareManager::GetRackTypeIds() const
{
    return RackTypeIdsWhere(m_mapRackTypes, [](const CRackType&) { return true; });
}

QStringList CLabwareManager::GetRackTypeIdsByOutputCategory(const QString& category) const
{
    return RackTypeIdsWhere(m_mapRackTypes,
                            [&](const CRackType& type) { return type.GetLabwareCategoryOutput() == category; });
}

QStringList CLabwareManager::GetRackTypeIdsByInputCategory(const QString& category) const
{
    return RackTypeIdsWhere(m_mapRackTypes,
                            [&](const CRackType& type) { return type.GetLabwareCategoryInput() == category; });
}

QStringList CLabwareManager::GetAdapterNamesByOutputCategory(const QString& category) const
{
    return DistinctTexts(m_mapRackTypes, [&](const CRackType& type) {
        // The empty optional leaves out racks of other categories. A matching rack with an empty
        // adapter name still counts as giving a text, so the list can contain one empty entry.
        return type.GetLabwareCategoryOutput() == category ? std::optional<QString>(type.GetAdapterName())
                                                           : std::nullopt;
    });
}

namespace
{
// The rack type's category as the getter gives it; "Undefined" and false for an unknown rack type.
template<typename Category>
bool RackTypeCategory(const std::map<QString, std::unique_ptr<CRackType>>& rackTypes, const QString& rackTypeId,
                      QString& category, Category get)
{
    // Written before the lookup, so the caller's text is replaced even when the answer is false.
    category = QStringLiteral("Undefined");
    const auto it = rackTypes.find(rackTypeId);
    if (it == rackTypes.end())
        return false;
    category = get(*it->second);
    return true;
}
} // namespace

bool CLabwareManager::GetLabwareCategoryOutput(const QString& rackTypeId, QString& category) const
{
    return RackTypeCategory(m_mapRackTypes, rackTypeId, category,
                            [](const CRackType& type) { return type.GetLabwareCategoryOutput(); });
}

bool CLabwareManager::GetLabwareCategoryInput(const QString& rackTypeId, QString& category) const
{
    return RackTypeCategory(m_mapRackTypes, rackTypeId, category,
                            [](const CRackType& type) { return type.GetLabwareCategoryInput(); });
}

QStringList CLabwareManager::GetLabwareCategoriesOutput() const
{
    return DistinctTexts(m_mapRackTypes,
                         [](const CRackType& type) { return std::optional<QString>(type.GetLabwareCategoryOutput()); });
}

QStringList CLabwareManager::GetLabwareCategoriesInput() const
{
    return DistinctTexts(m_mapRackTypes,
                         [](const CRackType& type) { return std::optional<QString>(type.GetLabwareCategoryInput()); });
}

// Needs a rectangular, homogeneous rack whose container kind is one of the two tip kinds. The
// pointer test must stay ahead of the kind comparisons, because AsHomogenousRackType can give
// null.
bool CLabwareManager::IsTipRack(const CRackType& rackType) const
{
    const CHomogenousRackType* homogenous = rackType.AsHomogenousRackType();
    return rackType.IsRectangular() && homogenous
           && (homogenous->GetContainerKind() == CHomogenousRackType::eContainerKindTip
               || homogenous->GetContainerKind() == CHomogenousRackType::eContainerKindTipNegativeCapacity);
}

QStringList CLabwareManager::GetTipRackTypeIds(const QString& tipTypeId) const
{
    return RackTypeIdsWhere(m_mapRackTypes, [&](const CRackType& type) {
        if (!IsTipRack(type))
            return false;
        // Position 0 stands for the whole rack. A tip rack without a readable first position or
        // without a container type there is left out, even when no particular tip type is asked
        // for.
        CContainerPosOnRackType first;
        if (!type.GetPosition(0, first) || !first.GetContainerType())
            return false;
        // An empty tip type id works as a wildcard and accepts every tip rack that got this far.
        return tipTypeId.isEmpty() || first.GetContainerType()->GetIdentification() == tipTypeId;
    });
}

bool CLabwareManager::IsTipRackType(const QString& rackTypeId) const
{
    // An unknown id answers false, but FindRackType also traces it as an error; HasRackType is the
    // silent way to test for existence.
    const CRackType* rackType = FindRackType(rackTypeId);
    return rackType && IsTipRack(*rackType);
}

bool CLabwareManager::GetCustomRackTypeIdsForSlot(const CSlotAddr& slot, QStringList& rackTypeIds) const
{
    const auto it = m_mapRackTypeIdsBySlot.find(slot.ToString());
    if (it == m_mapRackTypeIdsBySlot.end())
        return false;
    // The output is assigned only on success; for a slot without custom rack types the caller's
    // list keeps its former content.
    rackTypeIds = it->second;
    return true;
}

const CRackType* CLabwareManager::FindRackType(const QString& rackTypeId) const
{
    const auto it = m_mapRackTypes.find(rackTypeId);
    if (it == m_mapRackTypes.end()) {
        GetTracer().Error("Rack type with the identification '%s' not found",
                          CKTracer::Printable(rackTypeId).constData());
        return nullptr;
    }
    // The catalog keeps ownership. The pointer is valid only as long as the entry stays in the
    // map, so callers must not delete it or hold it across a Clear.
    return it->second.get();
}

std::unique_ptr<CRackType> CLabwareManager::GetRackType(const QString& rackTypeId) const
{
    const auto it = m_mapRackTypes.find(rackTypeId);
    if (it == m_mapRackTypes.end()) {
        GetTracer().Error("GetRackType: Rack type with the identification '%s' not found",
                          CKTracer::Printable(rackTypeId).constData());
        return nullptr;
    }
    // The caller owns the clone, which therefore outlives changes to the catalog, unlike the
    // pointer from FindRackType.
    return std::unique_ptr<CRackType>(it->second->Clone());
}

bool CLabwareManager::IsRackTypeTransportModuleCompatible(const QString& rackTypeId) const
{
    const auto it = m_mapRackTypes.find(rackTypeId);
    if (it == m_mapRackTypes.end()) {
        GetTracer().Error("IsRackTypeTransportModuleCompatible: Rack type with the identification '%s' not found",
                          CKTracer::Printable(rackTypeId).constData());
        return false;
    }
    return it->second->IsTransportModuleCompatible();
}

QString CLabwareManager::GetTipTypeIdForVolume(int volume) const
{
    // The match is exact, with no search for the nearest size. The keys are the rounded capacities
    // entered by CheckTipRackTypes, so a tip of capacity 299.6 is found under 300 and not under
    // 299.
    const auto it = m_mapTipTypeIdsByVolume.find(volume);
    if (it == m_mapTipTypeIdsByVolume.end()) {
        GetTracer().Error("No tip type defined for the volume '%d'", volume);
        return QString();
    }
    return it->second;
}

const CContainerType* CLabwareManager::FirstPositionTipType(const CRackType& rackType)
{
    CContainerPosOnRackType first;
    // A rack without a position 0 gives null too, so callers need just one test for every case
    // without a usable tip type.
    if (!rackType.GetPosition(0, first))
        return nullptr;
    const CContainerType* type = first.GetContainerType();
    return type && !type->IsLiquidContainerType() ? type : nullptr;
}

bool CLabwareManager::GetTipTypeInfo(const QString& tipTypeId, CTipTypeInfo& info) const
{
    bool found = false;
    for (const auto& [id, rackType] : m_mapRackTypes) {
        if (!rackType->IsHomogenous())
            continue;
        const CContainerType* type = FirstPositionTipType(*rackType);
        if (type && type->GetIdentification() == tipTypeId && type->AsTipContainerType()) {
            // The loop goes on after a match, so when several racks carry the tip type, the one
            // with the highest rack id supplies the info. Without a match the info is left
            // untouched.
            info.Assign(*type->AsTipContainerType());
            found = true;
        }
    }
    return found;
}

QList<LabwareIdAndDescription> CLabwareManager::GetContainerTypesForTubeInsert(const QString& tubeInsertTypeId,
                                                                               bool includeAbsoluteLLOnly) const
{
    const auto admitted = [&](const CContainerType& type) {
        const CLiquidContainerType* liquid = type.AsLiquidContainerType();
        // Drops a type only when the caller excludes absolute-only ones and the type is a liquid
        // container reporting itself as such. Types that are no liquid containers always pass, and
        // the null test guards the call after it.
        return includeAbsoluteLLOnly || !liquid || !liquid->IsAbsoluteLLOnly(1);
    };
    QList<LabwareIdAndDescription> types;
    // Without a tube insert the whole container map is offered, in id order. With one, the order
    // is that of the insert's own associated ids.
    if (tubeInsertTypeId.isEmpty()) {
        for (const auto& [id, type] : m_mapContainerTypes)
            if (admitted(*type))
                types.append({id, type->GetDescription()});
        return types;
    }
    const auto insert = m_mapTubeInsertTypes.find(tubeInsertTypeId);
    if (insert == m_mapTubeInsertTypes.end()) {
        GetTracer().Error("Tube insert type id %s does not exist.", CKTracer::Printable(tubeInsertTypeId).constData());
        return types;
    }
    for (const QString& containerTypeId : insert->second->GetAssociatedContainerTypeIds()) {
        const CContainerType* type = FindContainerType(containerTypeId);
        if (!type) {
            GetTracer().Error("Tube insert type id %s has no valid default container type.",
                              CKTracer::Printable(tubeInsertTypeId).constData());
            // One unresolved container id costs only that entry; the remaining ones are still
            // listed. FindContainerType has traced a non-empty missing id as well, so two errors
            // appear for it.
            continue;
        }
        if (admitted(*type))
            types.append({type->GetIdentification(), type->GetDescription()});
    }
    return types;
}

QList<LabwareIdAndDescription> CLabwareManager::GetTubeInsertTypes() const
{
    QList<LabwareIdAndDescription> types;
    for (const auto& [id, type] : m_mapTubeInsertTypes)
        types.append({id, type->GetDescription()});
    return types;
}

const CTubeInsertType* CLabwareManager::FindTubeInsertType(const QString& tubeInsertTypeId) const
{
    const auto it = m_mapTubeInsertTypes.find(tubeInsertTypeId);
    if (it == m_mapTubeInsertTypes.end()) {
        GetTracer().Info("Tube insert type with the identification '%s' not found",
                         CKTracer::Printable(tubeInsertTypeId).constData());
        return nullptr;
    }
    return it->second.get();
}

QStringList CLabwareManager::GetTubeInsertContainerTypeIds() const
{
    QStringList ids;
    for (const LabwareIdAndDescription& insert : GetTubeInsertTypes())
        for (const LabwareIdAndDescription& type : GetContainerTypesForTubeInsert(insert.first, true))
            if (!ids.contains(type.first))
                ids << type.first;
    return ids;
}

bool CLabwareManager::GetInputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                             int& color) const
{
    // This and the following protocol queries pass straight through to the protocol labware map,
    // which alone decides the answer and what the outputs hold on failure.
    return m_protocolLabwareMap.GetInputRecommendation(labwareId, category, text, color);
}

bool CLabwareManager::GetInternalControlRecommendation(const QString& labwareId, const QString& category, QString& text,
                                                       int& color) const
{
    return m_protocolLabwareMap.GetInternalControlRecommendation(labwareId, category, text, color);
}

bool CLabwareManager::GetOutputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                              int& color) const
{
    return m_protocolLabwareMap.GetOutputRecommendation(labwareId, category, text, color);
}

QStringList CLabwareManager::GetProtocolLabwareIds(const QString& category, int color) const
{
    return m_protocolLabwareMap.GetProtocolLabwareIds(category, color);
}

bool CLabwareManager::GetMinVolume(const QString& labwareId, const QString& category, double& volume) const
{
    return m_protocolLabwareMap.GetMinVolume(labwareId, category, volume);
}

bool CLabwareManager::IsCLLDAllowedForTubeInsert(const QString& tubeInsertTypeId, bool& allowed) const
{
    // The return value tells whether the question could be answered, and allowed carries the
    // answer. True with allowed false means a known prohibition, while false means that no liquid
    // container type could be reached from the insert.
    allowed = false;
    const QString containerTypeId = GetTubeInsertDefaultContainerTypeId(tubeInsertTypeId);
    if (containerTypeId.isEmpty()) {
        GetTracer().Info("Cannot find a ContainerType for the given TubeInsertTypeId.");
        return false;
    }
    const CContainerType* type = FindContainerType(containerTypeId);
    if (!type) {
        GetTracer().Error("Cannot get a ContainerType for the given TubeInsertTypeId.");
        return false;
    }
    const CLiquidContainerType* liquid = type->AsLiquidContainerType();
    if (!liquid) {
        GetTracer().Info("The ContainerType for the given TubeInsertTypeId is no LiquidContainer.");
        return false;
    }
    allowed = liquid->IsCLLDAllowed(1);
    return true;
}

bool CLabwareManager::GetCustomSlotsForRackType(const QString& rackTypeId, QStringList& slotList) const
{
    const auto it = m_mapCustomAssignments.find(rackTypeId);
    if (it == m_mapCustomAssignments.end())
        return false;
    slotList = it->second.GetAssignedSlotAddrs();
    // An assignment without slots answers false like an unknown rack type, but by then slotList
    // has been overwritten with the empty list. For an unknown rack type it stays untouched.
    return !slotList.isEmpty();
}

bool CLabwareManager::HasContainerType(const QString& containerTypeId) const
{
    return m_mapContainerTypes.count(containerTypeId) != 0;
}

const CContainerType* CLabwareManager::FindContainerType(const QString& containerTypeId) const
{
    const auto it = m_mapContainerTypes.find(containerTypeId);
    if (it == m_mapContainerTypes.end()) {
        // An empty id gives null without a trace, so callers may pass an unset reference on
        // without filling the log with errors.
        if (!containerTypeId.isEmpty())
            GetTracer().Error("Container type with the identification '%s' not found",
                              CKTracer::Printable(containerTypeId).constData());
        return nullptr;
    }
    return it->second.get();
}

QString CLabwareManager::GetRackTypeIdByShapeIdent(int shapeIdent) const
{
    // Walks the racks in id order and returns the first with this shape, so if several share it,
    // the lowest id wins.
    for (const auto& [id, rackType] : m_mapRackTypes)
        if (rackType->GetShapeIdentRackType() == shapeIdent)
            return id;
    return QString();
}

int CLabwareManager::GetTipRack1500PositionCount() const
{
    // When no rack has the shape, the id comes back empty, the lookup misses and the count is 0.
    // This relies on no rack being stored under an empty id. Searching the map directly avoids the
    // error that FindRackType would trace.
    const auto it = m_mapRackTypes.find(GetRackTypeIdByShapeIdent(eShapeTipRack1500));
    return it == m_mapRackTypes.end() ? 0 : it->second->GetPositionCount();
}

QStringList CLabwareManager::GetTipTypeIds() const
{
    QStringList ids;
    // The order follows ascending volume, not the ids. No id appears twice, because
    // CheckTipRackTypes refuses to enter one tip type under a second volume.
    for (const auto& [volume, id] : m_mapTipTypeIdsByVolume)
        ids << id;
    return ids;
}

void CLabwareManager::GetDefaultContainerTypeIds(QMap<QString, QString>& defaults) const
{
    // Drops whatever the caller's map held, so that it ends up with exactly the loaded inserts. An
    // insert without a default keeps its key with an empty value.
    defaults.clear();
    for (const auto& [id, type] : m_mapTubeInsertTypes)
        defaults.insert(id, type->GetDefaultContainerTypeId());
}

QString CLabwareManager::GetContainerTypeDescription(const QString& containerTypeId) const
{
    const CContainerType* type = FindContainerType(containerTypeId);
    return type ? type->GetDescription() : QString();
}

bool CLabwareManager::ComputeToleranceVolume(const QString& containerTypeId, int heightOffset, CVolume& tolerance) const
{
    const CContainerType* type = FindContainerType(containerTypeId);
    // In this and the next failure the tolerance is not written. An unknown non-empty id is traced
    // twice, once by FindContainerType and once here with the name of the operation.
    if (!type) {
        GetTracer().Error("%s: Could not find container type for labware '%s'",
                          "CLabwareManager::ComputeToleranceVolume", CKTracer::Printable(containerTypeId).constData());
        return false;
    }
    const CLiquidContainerType* liquid = type->AsLiquidContainerType();
    if (!liquid) {
        GetTracer().Error("%s: Could not cast container type '%s' to CLiquidContainerType.",
                          "CLabwareManager::ComputeToleranceVolume", CKTracer::Printable(containerTypeId).constData());
        return false;
    }
    return liquid->ComputeToleranceVolume(heightOffset, tolerance);
}

QString CLabwareManager::GetTubeInsertDefaultContainerTypeId(const QString& tubeInsertTypeId) const
{
    const CTubeInsertType* type = FindTubeInsertType(tubeInsertTypeId);
    // Empty both for an unknown insert and for one that names no default; callers cannot tell the
    // two apart from the result.
    return type ? type->GetDefaultContainerTypeId() : QString();
}

bool CLabwareManager::GetCustomSlotAssignment(const QString& rackTypeId, const CSlotAddr& slot, bool& isHanging,
                                              int& offsetZ) const
{
    const auto it = m_mapCustomAssignments.find(rackTypeId);
    // The test against end must come first, as it keeps the iterator from being dereferenced for a
    // rack type without custom assignments. In that case the outputs are not written.
    return it != m_mapCustomAssignments.end() && it->second.GetAssignedSlot(slot, isHanging, offsetZ);
}
