#pragma once

#include "CCustomRackToSlotAssignments.h"
#include "CProtocolLabwareMap.h"
#include "ICatalogManager.h"
#include "ILabwareCatalog.h"
#include "LabwareIdLists.h"
#include "LabwareVersions.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CUnreadableFiles.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <list>
#include <map>
#include <memory>

class CFileLoader;
class CRackType;
class CContainerType;
class CTubeInsertType;

// The labware catalog: every rack, liquid container and tube insert type of
// the instrument's labware folder, the tips of the tip racks, the custom
// rack-to-slot assignments, the protocol labware map, the labware version
// table and the reagent and dilution labware lists. One per process, made on
// first use and registered as the component "CatalogManager". Used on one
// thread; nothing is locked.
class CLabwareManager : public CKTracerSupport,
                        public ILoaderErrorHandler,
                        public ICatalogManager,
                        public ILabwareCatalog
{
public:
    static CLabwareManager& GetInstance();

    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    virtual bool IsTipRackType(const QString& rackTypeId) const;                       // 1
    virtual void GetDefaultContainerTypeIds(QMap<QString, QString>& defaults) const;   // 2
    virtual QString GetContainerTypeDescription(const QString& containerTypeId) const; // 3
    virtual bool ComputeToleranceVolume(const QString& containerTypeId, int heightOffset,
                                        CVolume& tolerance) const; // 4
    // The add operations take the object when they answer true; on false the
    // caller keeps it.
    virtual bool AddRackType(std::unique_ptr<CRackType>& rackType);                   // 5
    virtual bool AddContainerType(std::unique_ptr<CContainerType>& containerType);    // 6
    virtual bool AddTubeInsertType(std::unique_ptr<CTubeInsertType>& tubeInsertType); // 7

    // ILoaderErrorHandler: an element of a labware file that could not be read fails the file.
    bool HandleNode(const char* name, const char* value) override;

    // ICatalogManager (four of them are ILabwareCatalog's as well)
    QStringList GetRackTypeIds() const override;
    QStringList GetRackTypeIdsByOutputCategory(const QString& category) const override;
    QStringList GetRackTypeIdsByInputCategory(const QString& category) const override;
    QStringList GetAdapterNamesByOutputCategory(const QString& category) const override;
    bool GetLabwareCategoryOutput(const QString& rackTypeId, QString& category) const override;
    bool GetLabwareCategoryInput(const QString& rackTypeId, QString& category) const override;
    QStringList GetLabwareCategoriesOutput() const override;
    QStringList GetLabwareCategoriesInput() const override;
    QStringList GetTipRackTypeIds(const QString& tipTypeId) const override;
    bool GetCustomRackTypeIdsForSlot(const CSlotAddr& slot, QStringList& rackTypeIds) const override;
    QString GetRodCoverCartridgeRackTypeId() const override { return m_strRodCoverCartridgeRackTypeId; }
    QString GetTubeCartridgeRackTypeId() const override { return m_strTubeCartridgeRackTypeId; }
    const CRackType* FindRackType(const QString& rackTypeId) const override;
    std::unique_ptr<CRackType> GetRackType(const QString& rackTypeId) const override;
    bool IsRackTypeTransportModuleCompatible(const QString& rackTypeId) const override;
    QString GetTipTypeIdForVolume(int volume) const override;
    bool GetTipTypeInfo(const QString& tipTypeId, CTipTypeInfo& info) const override;
    QList<LabwareIdAndDescription> GetContainerTypesForTubeInsert(const QString& tubeInsertTypeId,
                                                                  bool includeAbsoluteLLOnly) const override;
    QList<LabwareIdAndDescription> GetTubeInsertTypes() const override;
    const CTubeInsertType* FindTubeInsertType(const QString& tubeInsertTypeId) const override;
    QStringList GetTubeInsertContainerTypeIds() const override;
    bool GetInputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                int& color) const override;
    bool GetInternalControlRecommendation(const QString& labwareId, const QString& category, QString& text,
                                          int& color) const override;
    bool GetOutputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                 int& color) const override;
    QStringList GetProtocolLabwareIds(const QString& category, int color) const override;
    bool GetMinVolume(const QString& labwareId, const QString& category, double& volume) const override;
    bool IsCLLDAllowedForTubeInsert(const QString& tubeInsertTypeId, bool& allowed) const override;
    bool GetCustomSlotsForRackType(const QString& rackTypeId, QStringList& slotList) const override;
    const QStringList& GetReagentLabwareList() const override { return m_reagentLabwareList.GetIds(); }
    const QStringList& GetDilutionLabwareList() const override { return m_dilutionLabwareList.GetIds(); }
    bool HasContainerType(const QString& containerTypeId) const override;
    const CContainerType* FindContainerType(const QString& containerTypeId) const override;
    QString GetRackTypeIdByShapeIdent(int shapeIdent) const override;
    int GetTipRack1500PositionCount() const override;
    QStringList GetTipTypeIds() const override;

    // Own queries.
    QString GetTubeInsertDefaultContainerTypeId(const QString& tubeInsertTypeId) const;
    bool GetCustomSlotAssignment(const QString& rackTypeId, const CSlotAddr& slot, bool& isHanging, int& offsetZ) const;
    bool HasRackType(const QString& rackTypeId) const { return m_mapRackTypes.count(rackTypeId) != 0; }

    // Loading. Both folder texts end with "/". Found problems are appended to
    // the events; the answer is true when every file was taken over and every
    // check passed. Skipped while the catalog holds a rack type.
    bool Initialize(const QString& labwareFolder, const QString& versionTableFolder, std::list<CProcEvent>& events);
    // Initialize with a list of events of its own.
    bool InitializeCatalog(const QString& labwareFolder, const QString& versionTableFolder);
    // Empties everything the catalog holds, so that a load from another
    // folder keeps nothing of the last.
    void Clear();

    bool ReadProtocolLabwareMap(CProcEvent& event);
    bool ReadLabwareVersionTable();
    bool ReadReagentLabwareList() { return ReadLabwareIdList(m_reagentLabwareList); }
    bool ReadDilutionLabwareList() { return ReadLabwareIdList(m_dilutionLabwareList); }
    void AddLabwareVersion(const QString& identification, int labwareVersion);
    static bool IsCustomRackToSlotAssignmentText(const QByteArray& bytes);
    bool RegisterCustomRackToSlotAssignments(const QStringList& files, CFileLoader& loader);

    // Consistency checks run at the end of a load.
    bool CheckCartridgeRackTypes(std::list<CProcEvent>& events);
    bool CheckTipRackTypes(std::list<CProcEvent>& events);
    bool CheckTubeInsertReferences(std::list<CProcEvent>& events);
    bool CheckRackTypeReferences(std::list<CProcEvent>& events);

    const QString& GetLabwareFolder() const { return m_strLabwareFolder; }
    const QString& GetVersionTableFolder() const { return m_strVersionTableFolder; }
    const CLabwareVersionTable& GetVersionTable() const { return m_versionTable; }
    const CProtocolLabwareMap& GetProtocolLabwareMap() const { return m_protocolLabwareMap; }
    const CLabwareVersionVector& GetLabwareVersions() const { return m_labwareVersions; }

private:
    CLabwareManager();
    ~CLabwareManager() override;
    CLabwareManager(const CLabwareManager&) = delete;
    CLabwareManager& operator=(const CLabwareManager&) = delete;

    // The tip container type of the first position of a homogeneous rack
    // type, or null when that position holds no container or a liquid one.
    static const CContainerType* FirstPositionTipType(const CRackType& rackType);
    bool IsTipRack(const CRackType& rackType) const;
    bool ReadLabwareIdList(CLabwareIdList& list);
    // Takes one labware type file of the scan over; false when it is refused.
    // Loads a labware type file; bytes are its content when read before, null when it could not be read.
    bool LoadLabwareTypeFile(const QString& path, const QByteArray* bytes, CFileLoader& loader,
                             std::list<CProcEvent>& events);
    // Adds the type of the labware file at path (add calls AddRackType or its like): a type whose
    // identification is loaded already from another file is named once while the file stays as
    // it is, however often the catalogue is read again.
    bool AddFromFile(const QString& path, const std::function<bool()>& add);
    // Whether the type refused as a duplicate is to be traced now.
    bool IsDuplicateToTrace();
    // Records a finding as an event: traced at the level of its type and appended.
    void Report(std::list<CProcEvent>& events, const CProcEvent& event) const;
    void ReportInconsistency(std::list<CProcEvent>& events, const QString& message) const;

    std::map<QString, std::unique_ptr<CRackType>> m_mapRackTypes;
    std::map<int, QString> m_mapTipTypeIdsByVolume;
    std::map<QString, std::unique_ptr<CContainerType>> m_mapContainerTypes;
    std::map<QString, QStringList> m_mapRackTypeIdsBySlot;
    std::map<QString, CCustomRackToSlotAssignments> m_mapCustomAssignments;
    std::map<QString, std::unique_ptr<CTubeInsertType>> m_mapTubeInsertTypes;
    QString m_strRodCoverCartridgeRackTypeId;
    QString m_strTubeCartridgeRackTypeId;
    CLabwareVersionTable m_versionTable;
    CProtocolLabwareMap m_protocolLabwareMap;
    CLabwareVersionVector m_labwareVersions;
    CReagentLabwareList m_reagentLabwareList;
    CDilutionLabwareList m_dilutionLabwareList;
    QString m_strLabwareFolder;
    QString m_strVersionTableFolder;
    // The names of the labware folder that were no plain file when they were read, named once.
    CUnreadableFiles m_notPlainFiles;
    // The labware files whose type has an identification loaded already from another file, named
    // once while they stay as they are (the catalogue is read again and again), and the file whose
    // type is being added.
    CUnreadableFiles m_duplicateFiles;
    QString m_strFileBeingAdded;
};
