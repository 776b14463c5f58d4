/*
 * Keeps one replaceable list of liquid groups and answers questions about names and volumes.
 * GetLiquidGroupNames reads whatever SetLiquidGroups stored last, while GetMaxVolume works only on
 * the group passed to it, which need not be in the held list.
 */
#include "CLiquidGroupManager.h"

namespace AcsEditor
{
CLiquidGroupManager& CLiquidGroupManager::GetInstance()
{
    static CLiquidGroupManager manager;
    return manager;
}

CLiquidGroupManager::CLiquidGroupManager()
{
    m_liquidGroups.Clear();
    // The groups are for reading and writing liquid group files; a binding that fails traces
    // its error, and the queries do without it.
    if (m_loaderPlugIn.CreateLoader(false))
        m_loaderPlugIn.SetSignatureTool(&m_signature);
    m_storagePlugIn.CreateWriter(false);
}

CLiquidGroupManager::~CLiquidGroupManager() = default;

void CLiquidGroupManager::SetLiquidGroups(const SCRIPTMODEL_NS::CLiquidGroupList& groups)
{
    m_liquidGroups = groups;
}

QStringList CLiquidGroupManager::GetLiquidGroupNames() const
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_liquidGroups.m_liquidGroups.size()));
    for (const SCRIPTMODEL_NS::CLiquidGroup& group : m_liquidGroups.m_liquidGroups)
        names << group.GetLiquidGroupName();
    return names;
}

double CLiquidGroupManager::GetMaxVolume(const SCRIPTMODEL_NS::CLiquidGroup& group) const
{
    double maximum = 0.0;
    bool found = false;
    for (const SCRIPTMODEL_NS::CLiquidClass& liquidClass : group.m_liquidClasses) {
        if (liquidClass.GetPipettingMode() == SCRIPTMODEL_NS::ELiquidPipettingMode::Mix)
            continue;
        found = true;
        const double volume = liquidClass.GetMaxVolume();
        // The comparison is with the running maximum, so list order matters: 10.0, 10.05, 10.12
        // gives 10.12, but 10.05, 10.12 gives 10.05.
        if (maximum < volume && volume - maximum > kVolumeTolerance)
            maximum = volume;
    }
    // The flag, not the value, picks the default: one non-mixing class of volume 0.05 gives 0.0,
    // not 50.0.
    return found ? maximum : kDefaultMaxVolume;
}
} // namespace AcsEditor
