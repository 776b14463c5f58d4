#pragma once

#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/pipetting/CPipettingInfo.h"

#include <QString>

// One external (extraction) control of an assay definition (element
// "ExternalControl"). A control that is not positive is a negative control.
class CExternalControl : public CVersionedAssayRecord
{
public:
    CExternalControl();
    CExternalControl(const CExternalControl& other) = default;
    CExternalControl& operator=(const CExternalControl& other);
    ~CExternalControl() override = default;

    const char* GetClassName() const override { return "ExternalControl"; }
    bool Serialize(ISerializer* serializer) override;

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    double GetConcentration() const { return m_dConcentration; }
    void SetConcentration(const double& concentration) { m_dConcentration = concentration; }
    bool GetDistributeToAllOutputPlates() const { return m_bDistributeToAllOutputPlates; }
    void SetDistributeToAllOutputPlates(const bool& distribute) { m_bDistributeToAllOutputPlates = distribute; }

    // All eight fields equal, the pipetting information included; the
    // concentration exactly (a NaN equals nothing). The version is not compared.
    bool operator==(const CExternalControl& other) const;

    QString m_strName;
    double m_dConcentration = 0.0;
    bool m_bIsOptional = false;
    bool m_bIsPositive = true;
    QString m_strLabware;
    bool m_bDistributeToAllOutputPlates = true;
    bool m_bSkipMiniInventoryScan = false;
    CPipettingInfo m_pipettingInfo;
};
