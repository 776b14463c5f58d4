#pragma once

#include "editor/model/assay/CAssayRecord.h"
#include "editor/model/common/CStringList.h"
#include "editor/model/pipetting/CPipettingInfo.h"

#include <QString>

// One reagent of a master mix: its labware, how it is pipetted, whether it is
// the internal control (element "Reagent").
class CReagent : public CAssayRecord
{
public:
    CReagent();
    CReagent(const CReagent& other);
    CReagent& operator=(const CReagent& other);
    ~CReagent() override;

    const char* GetClassName() const override { return "Reagent"; }
    bool Serialize(ISerializer* serializer) override;

    QString m_strName;
    CStringList m_labwareList{QStringLiteral("Labware")};
    CPipettingInfo m_pipettingInfo;
    bool m_bIsInternalControl = false;
    unsigned int m_uClldZShift = 0;
    bool m_bSkipMiniInventoryScan = false;

private:
    void RegisterItems();
};
