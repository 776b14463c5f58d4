#pragma once

#include "core/procevent/CProcEvent.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <list>

class CAssayParameterSet;
class IProcEvent;

namespace AcsEditor
{
// The assay parameter sets of one directory as the editor and the remote service ask about
// them. A valid set is a loaded set that passed its checks. Lookups never fail loudly: an
// unknown name gives false, an empty list or an empty text.
class IAssayParameterSetManager
{
public:
    virtual ~IAssayParameterSetManager() = default; // 0
    // Every loaded set, valid or not, in load order.
    virtual QStringList GetAssayParameterSetList() = 0; // 1
    // The sets that may be added to the selected ones; in assay control set mode only sets of
    // an assay control set, otherwise only sets without one.
    virtual QStringList GetAssayParameterSetListFiltered(const QStringList& selected,
                                                         bool assayControlSetMode) = 0; // 2
    // A copy of the loaded set of that name; false (the argument unchanged) when there is none.
    virtual bool GetAssayParameterSet(const QString& name, CAssayParameterSet& set) = 0; // 3
    // A copy of the one valid set that carries the UID.
    virtual bool GetAssayParameterSetByUID(const QString& uid, CAssayParameterSet& set) = 0; // 4
    virtual QStringList GetPanelNames() = 0;                                                 // 5
    // The panels whose members are compatible with every selected set, unless the covered
    // sets hold all their members.
    virtual QStringList GetCompatiblePanelNames(const QStringList& selected, const QStringList& covered) = 0; // 6
    virtual QStringList GetCompatiblePanelNames(const QStringList& selected) = 0;                             // 7
    // The members of the panel; empty for an unknown panel.
    virtual QStringList GetAssayParameterSetsInPanel(const QString& panel) = 0; // 8
    // The named sets grouped by their GUI category (unknown names are left out).
    virtual QMap<QString, QStringList> GetAssayParameterSetGuiCategories(const QStringList& names) = 0; // 9
    // Reads the directory again, appending the findings.
    virtual bool Reload(std::list<CProcEvent>& findings) = 0; // 10
    // Switching on reloads the directory; off, file notifications are ignored.
    virtual bool SetAutomaticAPSUpdate(bool on, IProcEvent& event) = 0; // 11
    // The assay control set of the named set; empty when there is none.
    virtual QString GetAssayControlSetNameToAssayParameterSetName(const QString& name) = 0; // 12
    // Every two of the sets are compatible.
    virtual bool AreAssayParameterSetsCompatible(const QStringList& names) = 0; // 13
};
} // namespace AcsEditor
