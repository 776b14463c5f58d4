// The lists the checks compare with: tip types, the edited definition's liquid groups, the output
// plates of a labware category; and the check of the selected panels.
#include "CAssayDefinitionManagerEDT.h"

namespace AcsEditor
{
QStringList CAssayDefinitionManagerEDT::GetTipTypeList()
{
    return {QStringLiteral("AutoSelect"), QStringLiteral("Tip50"), QStringLiteral("Tip200"), QStringLiteral("Tip1500")};
}

QStringList CAssayDefinitionManagerEDT::GetLiquidGroupNameList()
{
    QStringList names;
    for (const SCRIPTMODEL_NS::CLiquidGroup& group : GetAssayDefinition()->GetLiquidGroupList().m_liquidGroups)
        names.append(group.GetLiquidGroupName());
    return names;
}

QStringList CAssayDefinitionManagerEDT::GetOutputPlatesForLabwareCategory(const QString& category) const
{
    QStringList plates;
    for (auto entry = m_outputPlates.cbegin(); entry != m_outputPlates.cend(); ++entry) {
        if (entry.key() == category)
            plates.append(entry.value());
    }
    return plates;
}

bool CAssayDefinitionManagerEDT::ValidateSelectedPanels(const QList<CCustomizedPanel>& panels, QString& message)
{
    QStringList offending;
    for (const CCustomizedPanel& panel : panels) {
        if (m_nonCompatiblePanels.contains(panel.GetCustomizedPanel()))
            offending.append(panel.GetCustomizedPanel());
    }
    if (offending.isEmpty())
        return true;
    message = QStringLiteral("Below panels are non-compatible \n") + offending.join(QLatin1Char(','));
    return false;
}
} // namespace AcsEditor
