#pragma once

#include "editor/model/acs/CHistoryItem.h"
#include "editor/model/assay/CExternalControlList.h"
#include "editor/model/assay/CMasterMix.h"
#include "editor/model/assay/CStandardList.h"
#include "editor/model/assaydefinition/COptions.h"
#include "editor/model/assaydefinition/CSampleOptions.h"
#include "editor/model/assaydefinition/CSchema3ScriptItemList.h"
#include "editor/model/assaydefinition/CTimePeriodDefinitions.h"
#include "editor/model/common/CStringList.h"
#include "editor/model/normalization/CCoolingList.h"
#include "scriptmodel/document/CScriptHeader.h"
#include "scriptmodel/liquids/CLiquidGroupList.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>
#include <QStringList>

class CProcEvent;

// An assay definition: one assay the assay setup module can prepare. Root
// element "AssayDefinition"; the document is signed. The version a file holds
// is kept as read and never checked; version 2 is written.
class CAssayDefinition : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    static constexpr int kSoftwareVersion = 2;
    // Replicate counts above this are findings of Validate.
    static constexpr int kMaxReplicates = 50;

    CAssayDefinition() = default;
    // Every part is copied deeply (the schema-3 commands are cloned).
    CAssayDefinition(const CAssayDefinition& other) = default;
    CAssayDefinition& operator=(const CAssayDefinition& other) = default;
    ~CAssayDefinition() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "AssayDefinition"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }
    // CKTracerSupport
    const char* GetTracerCategory() const override { return "AssayDefinitionManager"; }
    // ILoaderErrorHandler: traces and refuses a node an item could not read.
    bool HandleNode(const char* name, const char* value) override;

    int GetLoadedVersion() const { return m_nLoadedVersion; }

    const QString& GetLabwareOutputPlate() const { return m_strLabwareOutputPlate; }
    void SetLabwareOutputPlate(const QString& labware) { m_strLabwareOutputPlate = labware; }
    const QString& GetLabwareCategoryOutput() const { return m_strLabwareCategoryOutput; }
    void SetLabwareCategoryOutput(const QString& category) { m_strLabwareCategoryOutput = category; }
    const QString& GetCyclerGroup() const { return m_strCyclerGroup; }
    void SetCyclerGroup(const QString& group) { m_strCyclerGroup = group; }

    // The master mix destination follows schema 2, respectively 3.
    bool IsMasterMixSchema2() const;
    bool IsMasterMixSchema3() const;
    // The master mix's split-volume pipetting information was read or written once.
    bool HasSplitVolumePipettingInfo() const { return m_masterMix.HasSplitVolumePipettingInfo(); }
    // A reagent of the master mix is the internal control.
    bool UsesInternalControl() const { return m_masterMix.UsesInternalControl(); }
    // An external control of the definition is a negative control.
    bool HasMatchingExternalControl() const;

    // The master mix's pipetting volume plus that of the samples, the
    // standards, or the named control (-1.0 when no control has that name).
    double GetSampleReactionVolume() const;
    double GetStandardReactionVolume() const;
    double GetControlReactionVolume(const QString& controlName) const;
    // The master mix's dye text split at ", " (empty parts kept).
    QStringList GetMasterMixDyes() const;

    // Appends an event (ERROR, parameter 1 the script name) per finding, in
    // the order of the checks; true when there is none.
    bool Validate(QList<CProcEvent>& events) const;
    // The events of the values refused while the definition was read or
    // written: the durations, then the extra volumes of the master mix.
    QList<CProcEvent> GetRefusals() const;

    SCRIPTMODEL_NS::CScriptHeader& GetHeader() { return m_header; }
    const SCRIPTMODEL_NS::CScriptHeader& GetHeader() const { return m_header; }
    CStringList& GetAdapterList() { return m_adapterList; }
    const CStringList& GetAdapterList() const { return m_adapterList; }
    SCRIPTMODEL_NS::CLiquidGroupList& GetLiquidGroupList() { return m_liquidGroups; }
    const SCRIPTMODEL_NS::CLiquidGroupList& GetLiquidGroupList() const { return m_liquidGroups; }
    CCoolingList& GetCoolingList() { return m_coolingList; }
    const CCoolingList& GetCoolingList() const { return m_coolingList; }
    COptions& GetOptions() { return m_options; }
    const COptions& GetOptions() const { return m_options; }
    CTimePeriodDefinitions& GetTimePeriodDefinitions() { return m_timePeriods; }
    const CTimePeriodDefinitions& GetTimePeriodDefinitions() const { return m_timePeriods; }
    CMasterMix& GetMasterMix() { return m_masterMix; }
    const CMasterMix& GetMasterMix() const { return m_masterMix; }
    CStandardList& GetStandardList() { return m_standardList; }
    const CStandardList& GetStandardList() const { return m_standardList; }
    CSampleOptions& GetSampleOptions() { return m_sampleOptions; }
    const CSampleOptions& GetSampleOptions() const { return m_sampleOptions; }
    CExternalControlList& GetExternalControlList() { return m_externalControlList; }
    const CExternalControlList& GetExternalControlList() const { return m_externalControlList; }
    CSchema3ScriptItemList& GetScriptItemList() { return m_scriptItemList; }
    const CSchema3ScriptItemList& GetScriptItemList() const { return m_scriptItemList; }

    const QList<CHistoryItem>& GetHistoryItems() const { return m_history; }
    void AddHistoryItem(const CHistoryItem& item) { m_history.append(item); }
    void ClearHistory() { m_history.clear(); }

private:
    int m_nSoftwareVersion = kSoftwareVersion;
    int m_nLoadedVersion = 1;
    SCRIPTMODEL_NS::CScriptHeader m_header;
    QString m_strLabwareOutputPlate;
    QString m_strLabwareCategoryOutput;
    QString m_strCyclerGroup;
    CStringList m_adapterList{QStringLiteral("Adapter")};
    SCRIPTMODEL_NS::CLiquidGroupList m_liquidGroups;
    CCoolingList m_coolingList;
    COptions m_options;
    CTimePeriodDefinitions m_timePeriods;
    CMasterMix m_masterMix;
    CStandardList m_standardList;
    CSampleOptions m_sampleOptions;
    CExternalControlList m_externalControlList;
    CSchema3ScriptItemList m_scriptItemList;
    QList<CHistoryItem> m_history;
};
