/*
 * Keeps everything a normalization definition consists of, to be loaded, stored and copied as one
 * value. Larger parts such as the header, the liquid groups, the coolings and the transfers are
 * held by value and handed out by reference, so callers change them in place; numbers and short
 * texts go through setters that store what they get without a check. Copying is written by hand
 * because each object's version metadata points at its own member.
 */
#pragma once

#include "editor/model/acs/CHistoryItem.h"
#include "editor/model/common/CStringList.h"
#include "editor/model/normalization/CCoolingList.h"
#include "editor/model/normalization/CVolumeRangePropertyList.h"
#include "editor/model/pipetting/CPipettingInfo.h"
#include "scriptmodel/document/CScriptHeader.h"
#include "scriptmodel/liquids/CLiquidGroupList.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>

// A normalization definition: how eluates are diluted to a common
// concentration before they go into an assay. Root element
// "NormalizationDefinition"; the document is signed. Every version is read,
// and the version read is written back.
class CNormalizationDefinition : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    // A new definition has version 1, zero volumes, empty texts and no history, and both eluate
    // transfers already have their context.
    CNormalizationDefinition();
    CNormalizationDefinition(const CNormalizationDefinition& other);
    // Copies each member declared below, version and history included; a new member must be added
    // to its body as well.
    CNormalizationDefinition& operator=(const CNormalizationDefinition& other);
    ~CNormalizationDefinition() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "NormalizationDefinition"; }
    // Loading does not reset the object first: a history entry read is appended to those already
    // held, so load into a new object or call ClearHistory before.
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }
    // CKTracerSupport
    const char* GetTracerCategory() const override { return "NormalizationDefinition"; }
    // ILoaderErrorHandler: traces and refuses a node an item could not read.
    bool HandleNode(const char* name, const char* value) override;

    // There is no setter: the value comes from the default, a document or a copied definition.
    int GetVersion() const { return m_nVersion; }
    SCRIPTMODEL_NS::CScriptHeader& GetHeader() { return m_header; }
    const SCRIPTMODEL_NS::CScriptHeader& GetHeader() const { return m_header; }
    SCRIPTMODEL_NS::CLiquidGroupList& GetLiquidGroupList() { return m_liquidGroups; }
    const SCRIPTMODEL_NS::CLiquidGroupList& GetLiquidGroupList() const { return m_liquidGroups; }
    CCoolingList& GetCoolingList() { return m_coolingList; }
    const CCoolingList& GetCoolingList() const { return m_coolingList; }

    double GetMinEluateTransferVolume() const { return m_dMinEluateTransferVolume; }
    void SetMinEluateTransferVolume(double volume) { m_dMinEluateTransferVolume = volume; }
    double GetMinDiluentTransferVolume() const { return m_dMinDiluentTransferVolume; }
    void SetMinDiluentTransferVolume(double volume) { m_dMinDiluentTransferVolume = volume; }
    double GetMinNormalizationVolume() const { return m_dMinNormalizationVolume; }
    void SetMinNormalizationVolume(double volume) { m_dMinNormalizationVolume = volume; }
    // Both extra volumes are whole numbers, unlike the minimum volumes, and negative ones are
    // stored as well.
    int GetExtraVolumeForNormalizationPosition() const { return m_nExtraVolumeForNormalizationPosition; }
    void SetExtraVolumeForNormalizationPosition(int volume) { m_nExtraVolumeForNormalizationPosition = volume; }
    int GetExtraVolumeForDilutionBuffer() const { return m_nExtraVolumeForDilutionBuffer; }
    void SetExtraVolumeForDilutionBuffer(int volume) { m_nExtraVolumeForDilutionBuffer = volume; }
    const QString& GetDilutionBufferName() const { return m_strDilutionBufferName; }
    void SetDilutionBufferName(const QString& name) { m_strDilutionBufferName = name; }
    const QString& GetConcentrationUnit() const { return m_strConcentrationUnit; }
    void SetConcentrationUnit(const QString& unit) { m_strConcentrationUnit = unit; }

    CVolumeRangePropertyList& GetDiluentToNormTransfer() { return m_diluentToNormTransfer; }
    const CVolumeRangePropertyList& GetDiluentToNormTransfer() const { return m_diluentToNormTransfer; }
    CVolumeRangePropertyList& GetDiluentToAssayTransfer() { return m_diluentToAssayTransfer; }
    const CVolumeRangePropertyList& GetDiluentToAssayTransfer() const { return m_diluentToAssayTransfer; }
    // A transfer assigned through this reference has its context set at the next storing, not at
    // once.
    CPipettingInfo& GetEluateTransfer() { return m_eluateTransfer; }
    const CPipettingInfo& GetEluateTransfer() const { return m_eluateTransfer; }
    CPipettingInfo& GetDilEluateTransfer() { return m_dilEluateTransfer; }
    const CPipettingInfo& GetDilEluateTransfer() const { return m_dilEluateTransfer; }

    CStringList& GetLabwareList() { return m_labware; }
    const CStringList& GetLabwareList() const { return m_labware; }

    // Read-only view in the order of adding; AddHistoryItem puts new entries at the end.
    const QList<CHistoryItem>& GetHistoryItems() const { return m_history; }
    void AddHistoryItem(const CHistoryItem& item) { m_history.append(item); }
    void ClearHistory() { m_history.clear(); }

private:
    // Call it once per object: it adds an entry each time and clears nothing.
    void RegisterItems();
    // Both eluate transfers write the items of the context "EluateTransfer".
    void SetEluateContexts();

    // Its address is registered as metadata, so it must stay a member of this object.
    int m_nVersion = 1;
    SCRIPTMODEL_NS::CScriptHeader m_header;
    SCRIPTMODEL_NS::CLiquidGroupList m_liquidGroups;
    CCoolingList m_coolingList;
    double m_dMinEluateTransferVolume = 0.0;
    double m_dMinDiluentTransferVolume = 0.0;
    double m_dMinNormalizationVolume = 0.0;
    int m_nExtraVolumeForNormalizationPosition = 0;
    int m_nExtraVolumeForDilutionBuffer = 0;
    QString m_strDilutionBufferName;
    QString m_strConcentrationUnit;
    CVolumeRangePropertyList m_diluentToNormTransfer;
    CVolumeRangePropertyList m_diluentToAssayTransfer;
    CPipettingInfo m_eluateTransfer;
    CPipettingInfo m_dilEluateTransfer;
    // Constructed with the text "Labware", while Serialize stores the list under the name
    // "LabwareList".
    CStringList m_labware{QStringLiteral("Labware")};
    QList<CHistoryItem> m_history;
};
