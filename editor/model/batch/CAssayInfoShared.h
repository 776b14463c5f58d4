/*
 * Holds the setup of one assay as plain values that can be compared, copied, and written to an
 * encoder or read from a decoder. The inline setters store what they are given, without range
 * checks and without adjusting related fields, so counts and flags agree only if the caller sees
 * to it. The name goes in first, since a change of name resets the rest. The lists are read as
 * copies and edited through references into the record.
 */
#pragma once

#include "CControlsAndStandardsInfoList.h"
#include "core/cdr/IRemoteClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

// The shared part of the record of one assay of a planned batch: the set's
// replicate counts, the controls and standards and a few flags. The batch
// planner derives its own record from it.
class CAssayInfoShared : public CKTracerSupport, public IRemoteClass
{
public:
    CAssayInfoShared() = default;
    CAssayInfoShared(const CAssayInfoShared& other) = default;
    CAssayInfoShared& operator=(const CAssayInfoShared& other) = default;
    ~CAssayInfoShared() override = default;

    const char* GetTracerCategory() const override { return "ProcessData.BatchInstance.AssayInfoShared"; }
    // An override must keep the parameter type CAssayInfoShared; with the derived type it would
    // only hide this one, and comparisons through the base would skip it.
    virtual bool operator==(const CAssayInfoShared& other) const;
    // Goes through the virtual operator==, so overriding that one changes both answers together.
    virtual bool operator!=(const CAssayInfoShared& other) const { return !(*this == other); }
    // A derived record can answer with another list here, whereas Standards() is not virtual and
    // gives m_standards itself.
    virtual CControlsAndStandardsInfoList GetStandards() const { return m_standards; }

    void Marshal(IEncoder* pEncoder) const override;
    // Stops at the first field the decoder cannot read.
    void Unmarshal(IDecoder* pDecoder) override;

    // Trimmed; another name resets the record first.
    void SetAssayName(const QString& name);
    QString GetAssayName() const { return m_strAssayName; }
    // Nothing while the name is empty; otherwise everything back to empty, 0 and false.
    void Reset();

    bool IsInitialised() const { return m_bInitialised; }
    void SetInitialised(bool initialised) { m_bInitialised = initialised; }
    bool IsReadOnly() const { return m_bReadOnly; }
    // Only stores the flag: the inline setters write whatever it says, so callers have to ask
    // IsReadOnly() before they edit.
    void SetReadOnly(bool readOnly) { m_bReadOnly = readOnly; }
    // Returns a copy, so changes to it do not reach the record. GetEntries() refers into the list
    // it is called on; keep the copy in a named variable while looping over its entries.
    CControlsAndStandardsInfoList GetControls() const { return m_controls; }
    // Edits the record in place; the reference is valid only as long as the record lives.
    CControlsAndStandardsInfoList& Controls() { return m_controls; }
    CControlsAndStandardsInfoList GetNegativeControls() const { return m_negativeControls; }
    CControlsAndStandardsInfoList& NegativeControls() { return m_negativeControls; }
    CControlsAndStandardsInfoList& Standards() { return m_standards; }

    unsigned int GetSampleReplicates() const { return m_nSampleReplicates; }
    // The count is unsigned: a negative int passed here wraps, so -1 arrives as 4294967295 with 32
    // bits.
    void SetSampleReplicates(unsigned int count) { m_nSampleReplicates = count; }
    unsigned int GetStandardReplicates() const { return m_nStandardReplicates; }
    void SetStandardReplicates(unsigned int count) { m_nStandardReplicates = count; }
    unsigned int GetPositiveControlReplicates() const { return m_nPositiveControlReplicates; }
    void SetPositiveControlReplicates(unsigned int count) { m_nPositiveControlReplicates = count; }
    unsigned int GetNegativeControlReplicates() const { return m_nNegativeControlReplicates; }
    void SetNegativeControlReplicates(unsigned int count) { m_nNegativeControlReplicates = count; }
    unsigned int GetAssayControlReplicates() const { return m_nAssayControlReplicates; }
    void SetAssayControlReplicates(unsigned int count) { m_nAssayControlReplicates = count; }
    unsigned int GetNTCReplicatesWithIC() const { return m_nNTCReplicatesWithIC; }
    void SetNTCReplicatesWithIC(unsigned int count) { m_nNTCReplicatesWithIC = count; }
    unsigned int GetNTCReplicatesWithoutIC() const { return m_nNTCReplicatesWithoutIC; }
    void SetNTCReplicatesWithoutIC(unsigned int count) { m_nNTCReplicatesWithoutIC = count; }
    bool GetSamplesContainIC() const { return m_bSamplesContainIC; }
    void SetSamplesContainIC(bool value) { m_bSamplesContainIC = value; }
    bool GetReadyToUseMasterMix() const { return m_bReadyToUseMasterMix; }
    void SetReadyToUseMasterMix(bool value) { m_bReadyToUseMasterMix = value; }
    bool GetMasterMixWithIC() const { return m_bMasterMixWithIC; }
    void SetMasterMixWithIC(bool value) { m_bMasterMixWithIC = value; }
    bool IsIvD() const { return m_bIvD; }
    void SetIvD(bool value) { m_bIvD = value; }
    QString GetFurtherText() const { return m_strFurtherText; }
    void SetFurtherText(const QString& text) { m_strFurtherText = text; }
    bool IsCustomPattern() const { return m_bCustomPattern; }
    void SetCustomPattern(bool value) { m_bCustomPattern = value; }
    bool AreDilutionParametersDefined() const { return m_bDilutionParametersDefined; }
    void SetDilutionParametersDefined(bool value) { m_bDilutionParametersDefined = value; }
    bool IsStandardsSeriesUsed() const { return m_bStandardsSeriesUsed; }
    void SetStandardsSeriesUsed(bool value) { m_bStandardsSeriesUsed = value; }

private:
    // The initialisers are needed because the constructor is defaulted: without them the flags and
    // counts of a new record would be indeterminate.
    bool m_bInitialised = false;
    QString m_strAssayName;
    bool m_bReadOnly = false;
    CControlsAndStandardsInfoList m_controls;
    CControlsAndStandardsInfoList m_negativeControls;
    CControlsAndStandardsInfoList m_standards;
    // A new record starts with one replicate of each kind, except NTC without IC at 0; a Reset()
    // that takes effect leaves 0 everywhere.
    unsigned int m_nSampleReplicates = 1;
    unsigned int m_nStandardReplicates = 1;
    unsigned int m_nPositiveControlReplicates = 1;
    unsigned int m_nNegativeControlReplicates = 1;
    unsigned int m_nAssayControlReplicates = 1;
    unsigned int m_nNTCReplicatesWithIC = 1;
    unsigned int m_nNTCReplicatesWithoutIC = 0;
    bool m_bSamplesContainIC = false;
    bool m_bReadyToUseMasterMix = false;
    bool m_bMasterMixWithIC = false;
    bool m_bIvD = false;
    QString m_strFurtherText;
    bool m_bCustomPattern = false;
    bool m_bDilutionParametersDefined = false;
    bool m_bStandardsSeriesUsed = false;
};
