#pragma once

#include "editor/model/assay/CAssayRecord.h"

#include "core/procevent/CProcEvent.h"

#include <QList>

// The maximum durations of an assay. The getters and setters speak seconds and
// keep every second set; the file holds whole minutes. A duration that is no
// whole number of minutes is refused when written (nothing is written), and a
// file value whose seconds leave the int range is refused when read; each
// refusal keeps its event (DURATION_OUT_OF_RANGE).
class CTimePeriodDefinitions : public CAssayRecord
{
public:
    static constexpr int kFactor = 60;

    CTimePeriodDefinitions() = default;
    CTimePeriodDefinitions(const CTimePeriodDefinitions& other) = default;
    CTimePeriodDefinitions& operator=(const CTimePeriodDefinitions& other) = default;
    ~CTimePeriodDefinitions() override = default;

    // ISerializedClass: slots 0 to 4.
    const char* GetClassName() const override { return "TimePeriodDefinitions"; }
    bool Serialize(ISerializer* serializer) override;

    // Slots 5 to 18: a getter and a setter per duration, in the file's order.
    virtual int GetMaxDurationRun() const { return m_nMaxDurationRun; }
    virtual void SetMaxDurationRun(const int& value) { m_nMaxDurationRun = value; }
    virtual int GetMaxDurationSamplesInUse() const { return m_nMaxDurationSamplesInUse; }
    virtual void SetMaxDurationSamplesInUse(const int& value) { m_nMaxDurationSamplesInUse = value; }
    virtual int GetMaxDurationWaitUntilUnloading() const { return m_nMaxDurationWaitUntilUnloading; }
    virtual void SetMaxDurationWaitUntilUnloading(const int& value) { m_nMaxDurationWaitUntilUnloading = value; }
    virtual int GetMaxDurationReagentsInUse() const { return m_nMaxDurationReagentsInUse; }
    virtual void SetMaxDurationReagentsInUse(const int& value) { m_nMaxDurationReagentsInUse = value; }
    virtual int GetMaxDurationCreationOfMMX() const { return m_nMaxDurationCreationOfMMX; }
    virtual void SetMaxDurationCreationOfMMX(const int& value) { m_nMaxDurationCreationOfMMX = value; }
    virtual int GetMaxDurationTransferOfMMX() const { return m_nMaxDurationTransferOfMMX; }
    virtual void SetMaxDurationTransferOfMMX(const int& value) { m_nMaxDurationTransferOfMMX = value; }
    virtual int GetMaxDurationTransferOfInput() const { return m_nMaxDurationTransferOfInput; }
    virtual void SetMaxDurationTransferOfInput(const int& value) { m_nMaxDurationTransferOfInput = value; }

    // The events of the durations refused while reading or writing, in the
    // order met.
    const QList<CProcEvent>& GetRefusals() const { return m_refusals; }

private:
    // One duration: its minutes read into seconds, or its seconds written as minutes.
    bool SerializeDuration(ISerializer* serializer, const char* name, int& seconds);

    // In seconds.
    int m_nMaxDurationRun = 0;
    int m_nMaxDurationSamplesInUse = 0;
    int m_nMaxDurationWaitUntilUnloading = 0;
    int m_nMaxDurationReagentsInUse = 0;
    int m_nMaxDurationCreationOfMMX = 0;
    int m_nMaxDurationTransferOfMMX = 0;
    int m_nMaxDurationTransferOfInput = 0;
    QList<CProcEvent> m_refusals;
};
