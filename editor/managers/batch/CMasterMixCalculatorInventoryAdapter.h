#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <memory>

class CContainerType;
class CLabwareManager;
class CProcEvent;
class CRackType;
class ICatalogManager;

namespace AcsEditor
{
// What the batch planner's calculators ask of the labware: rack and container
// types, positions counts, container volumes, and the rack types and adapters
// of a labware category.
class IMasterMixCalculatorInventoryAdapter
{
public:
    virtual ~IMasterMixCalculatorInventoryAdapter() = default;       // 0
    virtual IMasterMixCalculatorInventoryAdapter* Clone() const = 0; // 1
    virtual bool GetContainerVolumes(const QString& containerTypeId, double& capacity, double& usable, double& residual,
                                     CProcEvent& event) = 0; // 2
    virtual bool GetToleranceVolume(const QString& containerTypeId, int heightOffset, double& tolerance,
                                    CProcEvent& event) = 0;                             // 3
    virtual const CRackType* GetRackType(const QString& rackTypeId) = 0;                // 4
    virtual std::unique_ptr<CRackType> GetRackTypeClone(const QString& rackTypeId) = 0; // 5
    virtual int GetNoPositionsOnOutputPlate(const QString& rackTypeId) = 0;             // 6
    virtual QStringList GetRackTypesOfLabwareCategory(const QString& category) = 0;     // 7
    virtual QStringList GetAdapterNamesOfLabwareCategory(const QString& category) = 0;  // 8
    virtual int GetNoPositionsForLabwareCategory(const QString& category) = 0;          // 9
};

// The inventory adapter over the labware catalog. Never throws: a catalog
// missing from the component registry answers like an empty catalog, with an
// error trace.
class CMasterMixCalculatorInventoryAdapter : public IMasterMixCalculatorInventoryAdapter, public CKTracerSupport
{
public:
    // The adapter of the process, made on first request.
    static CMasterMixCalculatorInventoryAdapter& Instance();

    CMasterMixCalculatorInventoryAdapter() = default;
    CMasterMixCalculatorInventoryAdapter(const CMasterMixCalculatorInventoryAdapter&) = default;
    CMasterMixCalculatorInventoryAdapter& operator=(const CMasterMixCalculatorInventoryAdapter&) = delete;

    const char* GetTracerCategory() const override { return "BatchManager.BatchPlanner.MasterMixCalculator"; }

    IMasterMixCalculatorInventoryAdapter* Clone() const override;
    bool GetContainerVolumes(const QString& containerTypeId, double& capacity, double& usable, double& residual,
                             CProcEvent& event) override;
    bool GetToleranceVolume(const QString& containerTypeId, int heightOffset, double& tolerance,
                            CProcEvent& event) override;
    const CRackType* GetRackType(const QString& rackTypeId) override;
    std::unique_ptr<CRackType> GetRackTypeClone(const QString& rackTypeId) override;
    int GetNoPositionsOnOutputPlate(const QString& rackTypeId) override;
    QStringList GetRackTypesOfLabwareCategory(const QString& category) override;
    QStringList GetAdapterNamesOfLabwareCategory(const QString& category) override;
    int GetNoPositionsForLabwareCategory(const QString& category) override;

    // The catalog's container type, or null with an error trace.
    const CContainerType* GetContainerFromName(const QString& containerTypeId);

private:
    CLabwareManager& Catalog();
    // The registered catalog; null, after an error trace, when none is registered.
    ICatalogManager* CatalogInterface();

    CLabwareManager* m_pCatalog = nullptr;
    ICatalogManager* m_pCatalogInterface = nullptr;
};
}
