/*
 * Reads and writes the controls of an assay with their defaults, and looks controls up by name.
 * Serialize hands this object to the serializer as the factory of the list, so the single controls
 * pass through LoadElement and StoreElements into and out of m_controls. The answer of Serialize
 * is that of the version check alone.
 */
#include "editor/model/assay/CExternalControlList.h"

#include "editor/model/assay/EntryLists.h"

#include "core/xmlbinding/ISerializer.h"

#include <algorithm>

bool CExternalControlList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool result = SerializeVersion(serializer, "ExternalControlListVersion", "ExternalControlList");
    serializer->SerializeInt("DefaultNumberOfReplicatesPositive", &m_nDefaultNumberOfReplicatesPositive);
    serializer->SerializeInt("DefaultNumberOfReplicatesNegativeWithIC", &m_nDefaultNumberOfReplicatesNegativeWithIC);
    serializer->SerializeInt("DefaultNumberOfReplicatesNegativeWithoutIC",
                             &m_nDefaultNumberOfReplicatesNegativeWithoutIC);
    serializer->SerializeBool("ConcentrationChangeable", &m_bConcentrationChangeable);
    serializer->SerializeBool("DistributionSchemeChangeable", &m_bDistributionSchemeChangeable);
    serializer->SerializeInt("ExtraVolume", &m_nExtraVolume);
    serializer->SerializeObject("AdditionalAssayControls", &m_additionalAssayControls);
    serializer->SerializeList("ExternalControl", this);
    return result;
}

bool CExternalControlList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    return EntryLists::LoadEntry(serializer, "ExternalControl", m_controls);
}

bool CExternalControlList::StoreElements(ISerializer* serializer, const char* name)
{
    return EntryLists::StoreEntries(serializer, name, "ExternalControl", m_controls);
}

const CExternalControl* CExternalControlList::FindControl(const QString& name) const
{
    // The search runs in list order, so of two controls with the same name the later one is never
    // found.
    const auto found = std::find_if(m_controls.cbegin(), m_controls.cend(),
                                    [&](const CExternalControl& control) { return control.m_strName == name; });
    // The pointer leads into m_controls: it is valid only while the list lives and is not changed.
    // Use the copying overload to keep a control longer.
    return found == m_controls.cend() ? nullptr : &*found;
}

bool CExternalControlList::FindControl(const QString& name, CExternalControl& out) const
{
    const CExternalControl* control = FindControl(name);
    // Without a match out keeps its former content, so callers must look at the answer first.
    if (!control)
        return false;
    out = *control;
    return true;
}
