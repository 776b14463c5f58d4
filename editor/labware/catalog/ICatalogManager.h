/*
 * Declares an abstract set of labware queries, keyed by text ids and category names, without any
 * data or code of its own. Answers come back as values, as pointers or references into data the
 * catalog keeps, or as a bool with the result in an out parameter. The caller picks a query by the
 * lifetime it needs: a borrowed answer ends with the catalog's content, a value or an owned copy
 * does not.
 */
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

// Forward declarations are enough because these types appear only as pointers, references or the
// argument of a returned unique_ptr. A caller that uses such an object includes its definition
// itself.
class CContainerType;
class CRackType;
class CSlotAddr;
class CTipTypeInfo;
class CTubeInsertType;

// An id with its description text.
using LabwareIdAndDescription = QPair<QString, QString>;

// The labware catalog as the other parts of the editor see it (registered
// as the component "CatalogManager"). Queries never fail loudly: a missing id
// gives null, false, an empty text or an empty list, with a trace where said.
// Pointers handed out are the catalog's and stay valid until it is cleared.
class ICatalogManager
{
public:
    // The trailing numbers follow the declaration order, which on the usual ABIs is also the order
    // of the virtual table. A method inserted in the middle or moved shifts those after it, so
    // everything built against this header must be rebuilt together.
    virtual QStringList GetRackTypeIds() const = 0;                                                      // 0
    virtual QStringList GetRackTypeIdsByOutputCategory(const QString& category) const = 0;               // 1
    virtual QStringList GetRackTypeIdsByInputCategory(const QString& category) const = 0;                // 2
    virtual QStringList GetAdapterNamesByOutputCategory(const QString& category) const = 0;              // 3
    virtual bool GetLabwareCategoryOutput(const QString& rackTypeId, QString& category) const = 0;       // 4
    virtual bool GetLabwareCategoryInput(const QString& rackTypeId, QString& category) const = 0;        // 5
    virtual QStringList GetLabwareCategoriesOutput() const = 0;                                          // 6
    virtual QStringList GetLabwareCategoriesInput() const = 0;                                           // 7
    virtual QStringList GetTipRackTypeIds(const QString& tipTypeId) const = 0;                           // 8
    virtual bool GetCustomRackTypeIdsForSlot(const CSlotAddr& slot, QStringList& rackTypeIds) const = 0; // 9
    virtual QString GetRodCoverCartridgeRackTypeId() const = 0;                                          // 10
    virtual QString GetTubeCartridgeRackTypeId() const = 0;                                              // 11
    // ILabwareCatalog declares this query with the same signature, so a class deriving from both
    // serves them with one override. Change the two declarations together.
    virtual const CRackType* FindRackType(const QString& rackTypeId) const = 0;                          // 12
    // A copy that the caller owns.
    virtual std::unique_ptr<CRackType> GetRackType(const QString& rackTypeId) const = 0;   // 13
    // An unknown id also gives false; ask FindRackType first where "not compatible" and "not
    // known" must be told apart.
    virtual bool IsRackTypeTransportModuleCompatible(const QString& rackTypeId) const = 0; // 14
    virtual QString GetTipTypeIdForVolume(int volume) const = 0;                           // 15
    virtual bool GetTipTypeInfo(const QString& tipTypeId, CTipTypeInfo& info) const = 0;   // 16
    virtual QList<LabwareIdAndDescription> GetContainerTypesForTubeInsert(const QString& tubeInsertTypeId,
                                                                          bool includeAbsoluteLLOnly) const = 0; // 17
    virtual QList<LabwareIdAndDescription> GetTubeInsertTypes() const = 0;                                       // 18
    virtual const CTubeInsertType* FindTubeInsertType(const QString& tubeInsertTypeId) const = 0;                // 19
    virtual QStringList GetTubeInsertContainerTypeIds() const = 0;                                               // 20
    // Labware id and category are both QString, so swapped arguments still compile. The order here
    // is id first, while GetProtocolLabwareIds starts with the category.
    virtual bool GetInputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                        int& color) const = 0; // 21
    virtual bool GetInternalControlRecommendation(const QString& labwareId, const QString& category, QString& text,
                                                  int& color) const = 0; // 22
    virtual bool GetOutputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                         int& color) const = 0;                                             // 23
    virtual QStringList GetProtocolLabwareIds(const QString& category, int color) const = 0;                // 24
    virtual bool GetMinVolume(const QString& labwareId, const QString& category, double& volume) const = 0; // 25
    // Two booleans come back: the answer is in allowed, and the return value is false for a
    // missing id. Read allowed only after a true result.
    virtual bool IsCLLDAllowedForTubeInsert(const QString& tubeInsertTypeId, bool& allowed) const = 0;      // 26
    virtual bool GetCustomSlotsForRackType(const QString& rackTypeId, QStringList& slotList) const = 0;     // 27
    // Returned by reference, so the implementation must hold the list itself and cannot build it
    // in the call. Copy it to keep the ids beyond a clearing of the catalog.
    virtual const QStringList& GetReagentLabwareList() const = 0;                                           // 28
    virtual const QStringList& GetDilutionLabwareList() const = 0;                                          // 29
    virtual bool HasContainerType(const QString& containerTypeId) const = 0;                                // 30
    virtual const CContainerType* FindContainerType(const QString& containerTypeId) const = 0;              // 31
    virtual QString GetRackTypeIdByShapeIdent(int shapeIdent) const = 0;                                    // 32
    virtual int GetTipRack1500PositionCount() const = 0;                                                    // 33
    virtual QStringList GetTipTypeIds() const = 0;                                                          // 34
    virtual ~ICatalogManager() = default;                                                                   // last
};
