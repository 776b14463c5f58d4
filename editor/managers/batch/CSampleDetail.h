#pragma once

#include "core/xmlbinding/CVolume.h"
#include "editor/labware/address/CSampleIdForContainerPos.h"
#include "editor/sampleinfo/SampleInformation.h"

#include <QString>

namespace AcsEditor
{
// One input sample of a plan: an eluate at a position of an input rack in the
// left reaction drawer. Slot number and position are its key; the sample id
// names it in traces and becomes the reagent name of its assay points. The
// further fields travel with the sample; the planner neither sets nor reads them.
class CSampleDetail : public CSampleIdForContainerPos
{
public:
    using ESampleType = SampleInformation::ESampleType;

    CSampleDetail() = default;
    CSampleDetail(int position, int slotNumber, const QString& sampleId, const QString& secondText,
                  const QString& thirdText, ESampleType sampleType, ESampleType originalSampleType, int status,
                  double secondVolume);
    CSampleDetail(const CSampleDetail&) = default;
    CSampleDetail& operator=(const CSampleDetail&) = default;
    ~CSampleDetail() override = default;

    // Against a record that is no sample detail the base fields decide;
    // otherwise every field: numbers and the flag exactly, texts exactly, first
    // volumes within 0.1, second volumes within 0.0001.
    bool IsEqual(const CSampleIdForContainerPos& other) const override;
    // The base fields and the detail's own, leaving out the first volume and
    // the second text; second volumes within 0.0001.
    virtual bool IsEqual(const CSampleDetail& other) const;

    using CSampleIdForContainerPos::operator==;
    bool operator==(const CSampleDetail& other) const { return IsEqual(other); }

    int GetSlotNumber() const { return m_iSlotNumber; }
    void SetSlotNumber(int slotNumber) { m_iSlotNumber = slotNumber; }
    int GetFirstStatus() const { return m_iFirstStatus; }
    int GetSecondStatus() const { return m_iSecondStatus; }
    ESampleType GetSampleType() const { return m_eSampleType; }
    void SetSampleType(ESampleType type) { m_eSampleType = type; }
    ESampleType GetOriginalSampleType() const { return m_eOriginalSampleType; }
    int GetFirstDetailCounter() const { return m_iFirstCounter; }
    void SetFirstDetailCounter(int value) { m_iFirstCounter = value; }
    int GetProcessingValue() const { return m_iProcessingValue; }
    void SetProcessingValue(int value) { m_iProcessingValue = value; }
    int GetSecondDetailCounter() const { return m_iSecondCounter; }
    void SetSecondDetailCounter(int value) { m_iSecondCounter = value; }
    bool GetFlag() const { return m_bFlag; }
    void SetFlag(bool flag) { m_bFlag = flag; }
    const QString& GetFirstDetailText() const { return m_strFirstText; }
    void SetFirstDetailText(const QString& text) { m_strFirstText = text; }
    CVolume GetFirstVolume() const { return m_firstVolume; }
    void SetFirstVolume(const CVolume& volume) { m_firstVolume = volume; }
    const QString& GetSecondDetailText() const { return m_strSecondText; }
    void SetSecondDetailText(const QString& text) { m_strSecondText = text; }
    double GetSecondVolume() const { return m_dSecondVolume; }
    void SetSecondVolume(double volume) { m_dSecondVolume = volume; }

private:
    // The fields compared by both equalities.
    bool HasEqualCommonFields(const CSampleDetail& other) const;

    int m_iSlotNumber = 0;
    int m_iFirstStatus = 0;
    int m_iSecondStatus = 0;
    ESampleType m_eSampleType = SampleInformation::SampleTypeNone;
    ESampleType m_eOriginalSampleType = SampleInformation::SampleTypeNone;
    int m_iFirstCounter = 0;
    int m_iProcessingValue = 3;
    int m_iSecondCounter = 0;
    bool m_bFlag = false;
    QString m_strFirstText;
    CVolume m_firstVolume = 0.0;
    QString m_strSecondText;
    double m_dSecondVolume = 0.0;
};
}
