/*
 * Holds the values of one parameter set as plain members that a single Serialize method both loads
 * and saves. The setters store what they are given without checking it; the rules for names and
 * file names sit in the editing class derived from this one, which reaches the history through a
 * protected accessor. Two parts decide what a save leaves out: the custom pattern and the number
 * of standards in the series. The history has rules of its own, since copying and assigning pass
 * it over, and code that needs it in a copy must hand it over itself.
 */
#pragma once

#include "CNormalizationParameters.h"
#include "CPatternParameters.h"
#include "CStandardsSeriesInfo.h"
#include "SelectionLists.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "editor/model/acs/CHistoryItem.h"
#include "editor/model/dyes/CDyeList.h"
#include "platform/klog/CKTracerSupport.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The run parameters a user chose for one assay definition: replicates,
// selected standards and controls, panels, normalization, output and cycler
// file formats, dyes, an optional custom plate pattern and the history of
// saved revisions. Root element "AssayParameterSet"; the document is signed.
//
// Under a custom pattern (EluatePatternSize not 0) the replicate counts of
// controls and standards are given by the pattern and are not written.
class CAssayParameterSet : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    // The value of a replicate count that is not set.
    static constexpr unsigned int COUNT_NOT_SET = 4294967295u;

    // A new set is read-only, has no history and has several replicate counts marked as not set;
    // see the member defaults below.
    CAssayParameterSet() = default;
    // A copy starts with an empty history.
    CAssayParameterSet(const CAssayParameterSet& other);
    // Copies everything but the history: the target keeps its own.
    CAssayParameterSet& operator=(const CAssayParameterSet& other);
    ~CAssayParameterSet() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "AssayParameterSet"; }
    // Returns true whatever the single elements report, so the result alone does not tell a caller
    // that an element was absent or refused.
    bool Serialize(ISerializer* serializer) override;
    ISerializedEventClass* GetEventHandler() override { return nullptr; }
    bool IsSigned() const override { return true; }

    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }

    // ILoaderErrorHandler: traces the node and makes it fail.
    bool HandleNode(const char* name, const char* value) override;

    // History
    bool HasHistory() const { return !m_history.isEmpty(); }
    // Without a history this gives a default-constructed item, which a caller can tell from a real
    // one only by asking HasHistory.
    CHistoryItem GetLastHistoryItem() const { return m_history.isEmpty() ? CHistoryItem() : m_history.last(); }
    // The 0 stands for an empty history. The editing class asks HasHistory before it computes a
    // next version, so it does not count on from this 0.
    int GetLastHistoryVersion() const { return m_history.isEmpty() ? 0 : m_history.last().GetVersion(); }
    QList<CHistoryItem> GetHistoryItems() const { return m_history; }
    // Replaces the whole list. This is the way to carry a history over to a copy, because neither
    // the copy constructor nor the assignment does so. The items must be in order, oldest first,
    // since the last one is taken as the latest.
    void SetHistoryItems(const QList<CHistoryItem>& items) { m_history = items; }

    // The number in the AssayParameterSetVersion element, which has no setter here and changes by
    // loading or assignment. It is not the revision that GetVersion returns.
    int GetAssayParameterSetVersion() const { return m_nVersion; }
    QString GetAssayParameterSetName() const { return m_strName; }
    void SetAssayParameterSetName(const QString& name) { m_strName = name; }
    const QString& GetGUICategory() const { return m_strGUICategory; }
    void SetGUICategory(const QString& category) { m_strGUICategory = category; }
    QString GetAssayDefinitionName() const { return m_strAssayDefinitionName; }
    void SetAssayDefinitionName(const QString& name) { m_strAssayDefinitionName = name; }
    bool IsReadOnly() const { return m_bReadOnly; }
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    QString GetUID() const { return m_strUID; }
    void SetUID(const QString& uid) { m_strUID = uid; }
    bool IsAuthentic() const { return m_bAuthentic; }
    void SetAuthentic(bool authentic) { m_bAuthentic = authentic; }
    QString GetAuthor() const { return m_strAuthor; }
    void SetAuthor(const QString& author) { m_strAuthor = author; }
    QString GetComment() const { return m_strComment; }
    // A text of any length is stored; the limit of 200 is only reported by IsCommentLengthValid.
    // QString counts UTF-16 units, so a character outside the basic plane counts as two.
    void SetComment(const QString& comment) { m_strComment = comment; }
    // At most 200 characters.
    bool IsCommentLengthValid() const { return m_strComment.size() <= 200; }
    QDateTime GetChangeDate() const { return m_changeDate; }
    void SetChangeDate(const QDateTime& date) { m_changeDate = date; }
    // The revision text, kept in m_strRevision and stored in the element "Version". It is separate
    // both from the integer of GetAssayParameterSetVersion and from the versions of the history
    // items.
    QString GetVersion() const { return m_strRevision; }
    void SetVersion(const QString& version) { m_strRevision = version; }
    QString GetAssayControlSetName() const { return m_strAssayControlSetName; }
    void SetAssayControlSetName(const QString& name) { m_strAssayControlSetName = name; }
    QString GetOutputFormat() const { return m_strOutputFormat; }
    void SetOutputFormat(const QString& format) { m_strOutputFormat = format; }
    QString GetCyclerFileFormat() const { return m_strCyclerFileFormat; }
    void SetCyclerFileFormat(const QString& format) { m_strCyclerFileFormat = format; }
    // The text of a "Dyes" element read from an old file, or empty.
    QString GetLegacyDyes() const { return m_strLegacyDyes; }
    // Kept in memory only: the field is read from old files, never written.
    void SetLegacyDyes(const QString& dyes) { m_strLegacyDyes = dyes; }

    // The count setters accept any value, COUNT_NOT_SET included, so a caller that needs a range
    // must check it before setting. Setting a count has no effect on the pattern, which may still
    // keep that count out of a save.
    unsigned int GetPosECReplicateCount() const { return m_nPosECReplicateCount; }
    void SetPosECReplicateCount(unsigned int count) { m_nPosECReplicateCount = count; }
    unsigned int GetNegECReplicateCount() const { return m_nNegECReplicateCount; }
    void SetNegECReplicateCount(unsigned int count) { m_nNegECReplicateCount = count; }
    unsigned int GetACReplicateCount() const { return m_nACReplicateCount; }
    void SetACReplicateCount(unsigned int count) { m_nACReplicateCount = count; }
    unsigned int GetNTCReplicateCountWithIC() const { return m_nNTCReplicateCountWithIC; }
    void SetNTCReplicateCountWithIC(unsigned int count) { m_nNTCReplicateCountWithIC = count; }
    unsigned int GetNTCReplicateCountWithoutIC() const { return m_nNTCReplicateCountWithoutIC; }
    void SetNTCReplicateCountWithoutIC(unsigned int count) { m_nNTCReplicateCountWithoutIC = count; }
    unsigned int GetSampleReplicateCount() const { return m_nSampleReplicateCount; }
    void SetSampleReplicateCount(unsigned int count) { m_nSampleReplicateCount = count; }
    unsigned int GetStandardReplicateCount() const { return m_nStandardReplicateCount; }
    void SetStandardReplicateCount(unsigned int count) { m_nStandardReplicateCount = count; }
    bool GetSamplesContainIC() const { return m_bSamplesContainIC; }
    void SetSamplesContainIC(bool contain) { m_bSamplesContainIC = contain; }
    bool GetUseReadyToUseMasterMix() const { return m_bUseReadyToUseMasterMix; }
    void SetUseReadyToUseMasterMix(bool use) { m_bUseReadyToUseMasterMix = use; }
    bool GetDistributeNTCWithoutICToAllOutputPlates() const { return m_bDistributeNTCWithoutIC; }
    void SetDistributeNTCWithoutICToAllOutputPlates(bool distribute) { m_bDistributeNTCWithoutIC = distribute; }

    // The lists are handed out as const references into this set: they follow later edits and
    // assignments and must not outlive the set. Changes go through the setters and the list edits
    // below.
    const CSelectedQuantificationStandardList& GetSelectedQuantificationStandards() const { return m_standards; }
    const CSelectedAssayControlList& GetSelectedAssayControls() const { return m_controls; }
    const CAdditionalAssayControlList& GetAdditionalAssayControls() const { return m_additionalControls; }
    void SetAdditionalAssayControls(const CAdditionalAssayControlList& controls) { m_additionalControls = controls; }
    void AddAdditionalAssayControl(const CAdditionalAssayControl& control) { m_additionalControls.append(control); }
    QStringList GetPanels() const { return m_panels; }
    void SetPanels(const QStringList& panels) { m_panels = panels; }
    const CStandardsSeriesInfo& GetStandardsSeriesInfo() const { return m_standardsSeries; }
    // Leaves the presence flag as it is; a caller that wants it to match must also call
    // SetStandardsSeriesPresent. Whether the series is saved depends on its number of standards,
    // not on the flag.
    void SetStandardsSeriesInfo(const CStandardsSeriesInfo& series) { m_standardsSeries = series; }
    // A StandardsSeriesInfo element was read after the set's name.
    bool IsStandardsSeriesPresent() const { return m_bStandardsSeriesPresent; }
    void SetStandardsSeriesPresent(bool present) { m_bStandardsSeriesPresent = present; }
    const CNormalizationParameters& GetNormalizationParameters() const { return m_normalization; }
    void SetNormalizationParameters(const CNormalizationParameters& parameters) { m_normalization = parameters; }
    // Gives write access, so dyes can be changed in place; such changes go straight into the next
    // save.
    CDyeList& GetDyeList() { return m_dyeList; }
    const CDyeList& GetDyeList() const { return m_dyeList; }
    void SetDyeList(const CDyeList& dyes) { m_dyeList = dyes; }
    const CPatternParameters& GetPatternParameters() const { return m_patternParameters; }
    void SetPatternParameters(const CPatternParameters& parameters) { m_patternParameters = parameters; }
    // The same question that Serialize asks on a save to choose between the replicate counts and
    // the pattern parameters.
    bool IsCustomPatternInForce() const { return m_patternParameters.IsCustomPatternInForce(); }
    // Initial, final, before-eluate and after-eluate pattern.
    QList<CAssayPositionPattern> GetPatterns() const { return m_patternParameters.GetPatterns(); }

    // List edits
    void AddQuantificationStandard(const CQuantificationStandard& standard) { m_standards.append(standard); }
    // Empties only the selected standards; the standards series and its presence flag stay.
    void ClearQuantificationStandards() { m_standards.clear(); }
    // position -1 appends; 1 makes the control the second entry (appends to a
    // shorter list); any other position puts it in front.
    void InsertAssayControl(const CAssayControl& control, int position);
    // Removes the first control of the same name; false when there is none.
    bool RemoveAssayControl(const CAssayControl& control);
    // The additional controls are a separate list and stay until ClearAdditionalAssayControls is
    // called.
    void ClearAssayControls() { m_controls.clear(); }
    void ClearAdditionalAssayControls() { m_additionalControls.clear(); }

protected:
    // Lets a derived class clear and extend the list in place, whereas the public getter returns a
    // copy whose edits would be lost.
    QList<CHistoryItem>& History() { return m_history; }

private:
    // Leaves the target's history as it was: empty in a newly constructed copy, unchanged in an
    // assignment.
    void AssignWithoutHistory(const CAssayParameterSet& other);
    void AddLegacyDyes(const QString& text);

    int m_nVersion = 1;
    // Oldest item first: new items are appended, and the last one supplies the latest version.
    // Nothing here sorts the list.
    QList<CHistoryItem> m_history;
    QString m_strName;
    QString m_strGUICategory;
    QString m_strAssayDefinitionName;
    // Read-only unless a load or a setter says otherwise; the default constructor of the editing
    // class switches it off.
    bool m_bReadOnly = true;
    QString m_strUID;
    bool m_bAuthentic = false;
    QString m_strAuthor;
    QString m_strComment;
    QDateTime m_changeDate;
    // A text, unlike the integer versions of the history items.
    QString m_strRevision = QStringLiteral("0");
    QString m_strAssayControlSetName;
    QString m_strOutputFormat;
    QString m_strCyclerFileFormat;
    QString m_strLegacyDyes;
    unsigned int m_nPosECReplicateCount = 1;
    unsigned int m_nNegECReplicateCount = 1;
    // This count and two of those below start as not set, while NTC without IC starts at 0, which
    // is a real count. Code that adds counts must test for COUNT_NOT_SET first: with 32-bit
    // unsigned values 4294967295 + 1 wraps round to 0.
    unsigned int m_nACReplicateCount = COUNT_NOT_SET;
    unsigned int m_nNTCReplicateCountWithIC = COUNT_NOT_SET;
    unsigned int m_nNTCReplicateCountWithoutIC = 0;
    unsigned int m_nSampleReplicateCount = 1;
    unsigned int m_nStandardReplicateCount = COUNT_NOT_SET;
    bool m_bSamplesContainIC = false;
    bool m_bUseReadyToUseMasterMix = false;
    CSelectedQuantificationStandardList m_standards;
    CSelectedAssayControlList m_controls;
    CAdditionalAssayControlList m_additionalControls;
    QStringList m_panels;
    CStandardsSeriesInfo m_standardsSeries;
    // Not written to the file. It records that a load met the series element, so a series set in
    // memory does not turn it on.
    bool m_bStandardsSeriesPresent = false;
    bool m_bDistributeNTCWithoutIC = false;
    CNormalizationParameters m_normalization;
    CDyeList m_dyeList;
    // Decides on each save which of the count elements are written, so replacing it can change the
    // file's other elements too.
    CPatternParameters m_patternParameters;
};
