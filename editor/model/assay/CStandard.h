#pragma once

#include "editor/model/assay/CAssayRecord.h"

#include <QString>

// One quantification standard of an assay definition (element "Standard").
class CStandard : public CAssayRecord
{
public:
    const char* GetClassName() const override { return "Standard"; }
    bool Serialize(ISerializer* serializer) override;

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    double GetConcentration() const { return m_dConcentration; }
    void SetConcentration(const double& concentration) { m_dConcentration = concentration; }
    bool GetDistributeToAllOutputPlates() const { return m_bDistributeToAllOutputPlates; }
    void SetDistributeToAllOutputPlates(const bool& distribute) { m_bDistributeToAllOutputPlates = distribute; }

    // All seven fields equal; the concentration exactly, so a NaN equals nothing.
    bool operator==(const CStandard& other) const;

    QString m_strName;
    double m_dConcentration = 0.0;
    bool m_bIsOptional = false;
    bool m_bIsDefault = false;
    QString m_strLabware;
    bool m_bDistributeToAllOutputPlates = true;
    bool m_bSkipMiniInventoryScan = false;
};
