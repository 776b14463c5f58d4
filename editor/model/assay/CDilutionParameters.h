#pragma once

#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/pipetting/CPipettingInfo.h"

#include <QString>

// How a standard series is diluted automatically: the labware of the provided
// standard, of the diluted standards and of the dilution buffer, the names of
// buffer and series, the smallest volumes, the extra buffer volume, and how
// buffer and standards are pipetted. Element "DilutionParameters" of a
// standard list; it has no version element.
class CDilutionParameters : public CAssayRecord
{
public:
    CDilutionParameters();
    CDilutionParameters(const CDilutionParameters& other);
    CDilutionParameters& operator=(const CDilutionParameters& other);
    ~CDilutionParameters() override;

    const char* GetClassName() const override { return "DilutionParameters"; }
    bool Serialize(ISerializer* serializer) override;

    // The name of the diluted standard at the index (0 is the first):
    // NameOfStandardSeries, "-" and index + 1.
    QString GetStandardName(int index) const;

    // Records of the same series name are equal.
    bool operator==(const CDilutionParameters& other) const;
    bool operator!=(const CDilutionParameters& other) const { return !(*this == other); }

    bool m_bIsOptional = true;
    bool m_bDistributeToAllOutputPlates = true;
    int m_nExtraVolumeForDilutionBuffer = 0;
    QString m_strLabwareDilutedStandards;
    QString m_strLabwareDilutionBuffer;
    QString m_strLabwareProvidedStandard;
    double m_dMinDiluentTransferVolume = 0.0;
    double m_dMinStandardTransferVolume = 0.0;
    double m_dMinStandardVolume = 0.0;
    QString m_strNameOfDilutionBuffer;
    QString m_strNameOfStandardSeries;
    bool m_bSkipMiniInventoryScan = false;
    CPipettingInfo m_pipettingInfoDilutionBuffer;
    CPipettingInfo m_pipettingInfoStandard;

private:
    void RegisterItems();
    void SetContexts();
};
