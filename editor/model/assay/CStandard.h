#pragma once

#include "editor/model/assay/CAssayRecord.h"

#include <QString>

// One quantification standard of an assay definition (element "Standard").
class CStandard : public CAssayRecord
{
public:
    const char* GetClassName() const override { return "Standard"; }
    bool Serialize(ISerializer* serializer) override;

    QString m_strName;
    double m_dConcentration = 0.0;
    bool m_bIsOptional = false;
    bool m_bIsDefault = false;
    QString m_strLabware;
    bool m_bDistributeToAllOutputPlates = true;
    bool m_bSkipMiniInventoryScan = false;
};
