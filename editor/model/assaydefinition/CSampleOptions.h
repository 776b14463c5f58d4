#pragma once

#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/pipetting/CPipettingInfo.h"

// How the samples of an assay are pipetted and replicated (element
// "SampleOptions"). Only version 2 is read; a record without a version element
// is read as well.
class CSampleOptions : public CVersionedAssayRecord
{
public:
    CSampleOptions();
    CSampleOptions(const CSampleOptions& other) = default;
    CSampleOptions& operator=(const CSampleOptions& other) = default;
    ~CSampleOptions() override = default;

    const char* GetClassName() const override { return "SampleOptions"; }
    bool Serialize(ISerializer* serializer) override;

    int GetDefaultNumberOfReplicates() const { return m_nDefaultNumberOfReplicates; }
    void SetDefaultNumberOfReplicates(int count) { m_nDefaultNumberOfReplicates = count; }
    int GetExtraVolume() const { return m_nExtraVolume; }
    void SetExtraVolume(int volume) { m_nExtraVolume = volume; }
    CPipettingInfo& GetPipettingInfo() { return m_pipettingInfo; }
    const CPipettingInfo& GetPipettingInfo() const { return m_pipettingInfo; }

private:
    int m_nDefaultNumberOfReplicates = 1;
    int m_nExtraVolume = 0;
    CPipettingInfo m_pipettingInfo;
};
