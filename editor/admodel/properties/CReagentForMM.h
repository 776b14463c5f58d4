#pragma once

#include "editor/model/assay/CReagent.h"

namespace AcsEditor
{
// A master mix reagent as an item of the model's reagent list: the reagent
// record itself, with the accessors the item properties bind.
class CReagentForMM : public CReagent
{
public:
    CReagentForMM() = default;
    explicit CReagentForMM(const CReagent& reagent);

    QString GetReagentName() const { return m_strName; }
    void SetReagentName(const QString& name) { m_strName = name; }
    // The volume of the reagent's pipetting information.
    double GetReagentVolume() const { return m_pipettingInfo.GetVolume(); }
    void SetReagentVolume(const double& volume);
    // The liquid group named by the reagent's pipetting information.
    QString GetLiquidGroupName() const;

    // The equality of the reagent records.
    bool operator==(const CReagentForMM& other) const;
};
}
