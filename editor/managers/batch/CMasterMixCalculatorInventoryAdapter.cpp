/*
 * Answers the planner's labware questions from two views of the catalog: CLabwareManager for
 * direct lookups by id, and the registered ICatalogManager for clones and category queries. Both
 * are fetched on first use and cached as plain pointers. Lookups that fail are traced and answered
 * with null, false, 0 or an empty list, so callers must check each result.
 */
#include "editor/managers/batch/CMasterMixCalculatorInventoryAdapter.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventEnums.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CRackType.h"
#include "editor/managers/batch/BatchPlanningCodes.h"
#include "platform/klog/CKTracer.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"

namespace AcsEditor
{
namespace
{
constexpr const char* CLASS_PREFIX = "CMasterMixCalculatorInventoryAdapter::";

QByteArray Operation(const char* name)
{
    return QByteArray(CLASS_PREFIX) + name;
}
} // namespace

CMasterMixCalculatorInventoryAdapter& CMasterMixCalculatorInventoryAdapter::Instance()
{
    // Built on the first call and kept until the process ends; since C++11 the initialization of a
    // local static is thread-safe.
    static CMasterMixCalculatorInventoryAdapter adapter;
    return adapter;
}

CLabwareManager& CMasterMixCalculatorInventoryAdapter::Catalog()
{
    if (!m_pCatalog)
        m_pCatalog = &CLabwareManager::GetInstance();
    return *m_pCatalog;
}

ICatalogManager* CMasterMixCalculatorInventoryAdapter::CatalogInterface()
{
    // Only a successful lookup is cached. After a failure the pointer stays null, so the next call
    // asks the registry again and can succeed once a catalog has been registered.
    if (!m_pCatalogInterface) {
        try {
            m_pCatalogInterface = CComponentService::Instance().GetCatalogManager();
        } catch (const CEmergencyException&) {
            GetTracer().Error("%s: no labware catalog is registered.", Operation("CatalogInterface").constData());
            return nullptr;
        }
    }
    return m_pCatalogInterface;
}

IMasterMixCalculatorInventoryAdapter* CMasterMixCalculatorInventoryAdapter::Clone() const
{
    // The caller owns the copy. Cached catalog pointers are copied along, so the clone refers to
    // the same catalogs.
    return new CMasterMixCalculatorInventoryAdapter(*this);
}

const CContainerType* CMasterMixCalculatorInventoryAdapter::GetContainerFromName(const QString& containerTypeId)
{
    const CContainerType* type = Catalog().FindContainerType(containerTypeId);
    if (!type)
        GetTracer().Error("%s: Could not find container type for labware '%s'",
                          Operation("GetContainerFromName").constData(),
                          CKTracer::Printable(containerTypeId).constData());
    return type;
}

// The three volumes may be used only after a true result: for a type without liquid data, capacity
// is already written when false is returned, while usable and residual keep the caller's values.
bool CMasterMixCalculatorInventoryAdapter::GetContainerVolumes(const QString& containerTypeId, double& capacity,
                                                               double& usable, double& residual, CProcEvent& event)
{
    const QByteArray operation = Operation("GetContainerVolumes");
    const CContainerType* type = Catalog().FindContainerType(containerTypeId);
    if (!type) {
        GetTracer().Error("%s: Could not find container type for labware '%s'", operation.constData(),
                          CKTracer::Printable(containerTypeId).constData());
        event.Set(BatchPlanningCodes::CONTAINER_TYPE_UNKNOWN, ERROR, containerTypeId);
        return false;
    }
    capacity = type->GetLiquidCapacity(1).GetValue();
    const CLiquidContainerType* liquid = type->AsLiquidContainerType();
    const CVersionedLCTData* data = liquid ? liquid->GetData(1) : nullptr;
    if (!data) {
        GetTracer().Error("%s: Could not cast container type '%s' to CLiquidContainerType.", operation.constData(),
                          CKTracer::Printable(containerTypeId).constData());
        return false;
    }
    // An explicit residual volume wins. A value of zero counts as not given, and the residual is
    // then the volume that stands at the maximum immersion height. With a capacity of 2000 and a
    // residual of 50, usable becomes 1950.
    if (data->GetResidualVolume() != CVolume(0.0))
        residual = data->GetResidualVolume().GetValue();
    else
        residual = data->GetVolumeAtZ().GetVolumeAtHeight(data->GetMaxImmersionZ()).GetValue();
    usable = capacity - residual;
    return true;
}

bool CMasterMixCalculatorInventoryAdapter::GetToleranceVolume(const QString& containerTypeId, int heightOffset,
                                                              double& tolerance, CProcEvent& event)
{
    // The tolerance works in both directions: the caller's value seeds the calculation and is
    // replaced only on success, so it must be set before the call.
    CVolume volume(tolerance);
    if (!Catalog().ComputeToleranceVolume(containerTypeId, heightOffset, volume)) {
        event.Set(BatchPlanningCodes::CONTAINER_TYPE_UNKNOWN, ERROR, containerTypeId);
        return false;
    }
    tolerance = volume.GetValue();
    return true;
}

const CRackType* CMasterMixCalculatorInventoryAdapter::GetRackType(const QString& rackTypeId)
{
    const CRackType* rackType = Catalog().FindRackType(rackTypeId);
    // An unknown id is only a debug trace here, unlike in the other lookups; the caller has to
    // handle the null.
    if (!rackType)
        GetTracer().Debug("%s: Adapter type '%s' does not exist!", Operation("GetRackType").constData(),
                          CKTracer::Printable(rackTypeId).constData());
    return rackType;
}

std::unique_ptr<CRackType> CMasterMixCalculatorInventoryAdapter::GetRackTypeClone(const QString& rackTypeId)
{
    ICatalogManager* catalog = CatalogInterface();
    // A missing catalog ends in the same null result as an unknown id, so the caller has one case
    // to test.
    std::unique_ptr<CRackType> rackType = catalog ? catalog->GetRackType(rackTypeId) : nullptr;
    if (!rackType)
        GetTracer().Error("%s: Unknown Rack-Type %s", Operation("GetRackTypeClone").constData(),
                          CKTracer::Printable(rackTypeId).constData());
    return rackType;
}

int CMasterMixCalculatorInventoryAdapter::GetNoPositionsOnOutputPlate(const QString& rackTypeId)
{
    const CRackType* rackType = Catalog().FindRackType(rackTypeId);
    if (!rackType) {
        GetTracer().Error("%s: Unknown Rack-Type %s", Operation("GetNoPositionsOnOutputPlate").constData(),
                          CKTracer::Printable(rackTypeId).constData());
        return 0;
    }
    return rackType->GetPositionCount();
}

QStringList CMasterMixCalculatorInventoryAdapter::GetRackTypesOfLabwareCategory(const QString& category)
{
    ICatalogManager* catalog = CatalogInterface();
    // An empty list can mean an unregistered catalog as well as a category without rack types;
    // only the trace tells them apart.
    return catalog ? catalog->GetRackTypeIdsByOutputCategory(category) : QStringList();
}

QStringList CMasterMixCalculatorInventoryAdapter::GetAdapterNamesOfLabwareCategory(const QString& category)
{
    ICatalogManager* catalog = CatalogInterface();
    return catalog ? catalog->GetAdapterNamesByOutputCategory(category) : QStringList();
}

// The first rack type listed stands for the whole category; the position counts of the others are
// not compared with it. The result 0 means that no count could be found, and PlaceAssay in the
// output plate calculator stops on it.
int CMasterMixCalculatorInventoryAdapter::GetNoPositionsForLabwareCategory(const QString& category)
{
    const QByteArray operation = Operation("GetNoPositionsForLabwareCategory");
    const QStringList ids = GetRackTypesOfLabwareCategory(category);
    if (ids.isEmpty()) {
        GetTracer().Error("%s: Labware category %s contains no rack types.", operation.constData(),
                          CKTracer::Printable(category).constData());
        return 0;
    }
    // The ids come from the registered catalog but are resolved through CLabwareManager, so an id
    // known to one and not to the other ends in the fatal trace and 0.
    const CRackType* rackType = Catalog().FindRackType(ids.first());
    if (!rackType) {
        GetTracer().Fatal("%s: assertion '%s' failed at %s:%d", operation.constData(), "pRack != NULL",
                          "MasterMixCalculatorInventoryAdapter", 176);
        return 0;
    }
    const int positions = rackType->GetPositionCount();
    GetTracer().Debug("%s: Number of positions for labware category %s: %i", operation.constData(),
                      CKTracer::Printable(category).constData(), positions);
    return positions;
}
}
