#pragma once

#include "editor/model/assay/CAssayRecord.h"

// The maximum durations of an assay. The file holds each duration in the unit
// of the file; the getters answer it multiplied by 60 and the setters take a
// value in the getters' unit, so that what is set is what is got back.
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
    virtual int GetMaxDurationRun() const { return Get(m_nMaxDurationRun); }
    virtual void SetMaxDurationRun(const int& value) { Set(m_nMaxDurationRun, value); }
    virtual int GetMaxDurationSamplesInUse() const { return Get(m_nMaxDurationSamplesInUse); }
    virtual void SetMaxDurationSamplesInUse(const int& value) { Set(m_nMaxDurationSamplesInUse, value); }
    virtual int GetMaxDurationWaitUntilUnloading() const { return Get(m_nMaxDurationWaitUntilUnloading); }
    virtual void SetMaxDurationWaitUntilUnloading(const int& value) { Set(m_nMaxDurationWaitUntilUnloading, value); }
    virtual int GetMaxDurationReagentsInUse() const { return Get(m_nMaxDurationReagentsInUse); }
    virtual void SetMaxDurationReagentsInUse(const int& value) { Set(m_nMaxDurationReagentsInUse, value); }
    virtual int GetMaxDurationCreationOfMMX() const { return Get(m_nMaxDurationCreationOfMMX); }
    virtual void SetMaxDurationCreationOfMMX(const int& value) { Set(m_nMaxDurationCreationOfMMX, value); }
    virtual int GetMaxDurationTransferOfMMX() const { return Get(m_nMaxDurationTransferOfMMX); }
    virtual void SetMaxDurationTransferOfMMX(const int& value) { Set(m_nMaxDurationTransferOfMMX, value); }
    virtual int GetMaxDurationTransferOfInput() const { return Get(m_nMaxDurationTransferOfInput); }
    virtual void SetMaxDurationTransferOfInput(const int& value) { Set(m_nMaxDurationTransferOfInput, value); }

private:
    static int Get(int stored) { return stored * kFactor; }
    // Stores the value in the file's unit, rounded to the nearest whole one.
    static void Set(int& stored, int value);

    int m_nMaxDurationRun = 0;
    int m_nMaxDurationSamplesInUse = 0;
    int m_nMaxDurationWaitUntilUnloading = 0;
    int m_nMaxDurationReagentsInUse = 0;
    int m_nMaxDurationCreationOfMMX = 0;
    int m_nMaxDurationTransferOfMMX = 0;
    int m_nMaxDurationTransferOfInput = 0;
};
