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

    // Equal names, labware lists (same names in the same order), pipetting
    // information, internal-control flags and cLLD z shifts. The
    // skip-mini-inventory-scan flag is not compared: two reagents that differ
    // only there are the same reagent of a master mix.
    bool operator==(const CReagent& other) const;

    QString m_strName;
    CStringList m_labwareList{QStringLiteral("Labware")};
    CPipettingInfo m_pipettingInfo;
    bool m_bIsInternalControl = false;
    unsigned int m_uClldZShift = 0;
    bool m_bSkipMiniInventoryScan = false;

private:
    void RegisterItems();
};
