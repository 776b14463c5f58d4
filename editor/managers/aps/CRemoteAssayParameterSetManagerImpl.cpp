/*
 * Answers remote questions about assay parameter sets by handing each to the local component and
 * copying the result into the caller's output argument. Component() finds the component and
 * Served() ends each operation by resetting the event code and returning true. An operation that
 * returns normally therefore reports success, even with an empty result. The GUI categories are
 * the exception to plain forwarding: they are put together here, set by set.
 */
#include "CRemoteAssayParameterSetManagerImpl.h"

#include "IAssayParameterSetManager.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include "core/procevent/IProcEvent.h"
#include "platform/klog/CMethodTrace.h"
#include "services/orb/COrb.h"
#include "services/registry/CComponentService.h"

namespace AcsEditor
{
namespace
{
// Looked up anew for each operation and not kept, so a component that is replaced in the registry
// is used from the next call on.
IAssayParameterSetManager& Component()
{
    return *CComponentService::Instance().GetAssayParameterSetManager();
}

// The operations never fill the event with a finding: the component answers with empty results.
bool Served(IProcEvent& event)
{
    // The event arrives with the caller's content and travels back in the reply; without the reset
    // an old code would look like the outcome of this call.
    event.SetCode(0);
    return true;
}
} // namespace

CRemoteAssayParameterSetManagerImpl::CRemoteAssayParameterSetManagerImpl() = default;

CRemoteAssayParameterSetManagerImpl::~CRemoteAssayParameterSetManagerImpl()
{
    // Done in this destructor, while the object still has its full type: once the base destructors
    // run, virtual calls no longer reach the operations below.
    COrb::UnregisterService(this);
}

bool CRemoteAssayParameterSetManagerImpl::GetPanelNames(QStringList& names, IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteAssayParameterSetManagerImpl::GetPanelNames");
    names = Component().GetPanelNames();
    return Served(event);
}

bool CRemoteAssayParameterSetManagerImpl::GetAssayParameterSetList(QStringList& names, IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteAssayParameterSetManagerImpl::GetAssayParameterSetList");
    names = Component().GetAssayParameterSetList();
    return Served(event);
}

bool CRemoteAssayParameterSetManagerImpl::GetAssayParameterSetsInPanel(QStringList& names, const QString& panel,
                                                                       IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteAssayParameterSetManagerImpl::GetAssayParameterSetsInPanel");
    names = Component().GetAssayParameterSetsInPanel(panel);
    return Served(event);
}

bool CRemoteAssayParameterSetManagerImpl::GetAssayParameterSetListFiltered(QStringList& names,
                                                                           const QStringList& selected,
                                                                           bool assayControlSetMode, IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteAssayParameterSetManagerImpl::GetAssayParameterSetListFiltered");
    names = Component().GetAssayParameterSetListFiltered(selected, assayControlSetMode);
    return Served(event);
}

bool CRemoteAssayParameterSetManagerImpl::GetAssayControlSetNameToAssayParameterSetName(QString& assayControlSetName,
                                                                                        const QString& name,
                                                                                        IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteAssayParameterSetManagerImpl::GetAssayControlSetNameToAssayParameterSetName");
    assayControlSetName = Component().GetAssayControlSetNameToAssayParameterSetName(name);
    return Served(event);
}

bool CRemoteAssayParameterSetManagerImpl::AreAssayParameterSetsCompatible(bool& compatible, const QStringList& names,
                                                                          IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteAssayParameterSetManagerImpl::AreAssayParameterSetsCompatible");
    compatible = Component().AreAssayParameterSetsCompatible(names);
    return Served(event);
}

// Returns a plain list with one category per requested name, in the same order and with duplicates
// kept, so the caller can match them by position: names A, B, A give three entries.
bool CRemoteAssayParameterSetManagerImpl::GetAssayParameterSetGuiCategories(QStringList& categories,
                                                                            const QStringList& names, IProcEvent& event)
{
    CMethodTrace trace(*this, "CRemoteAssayParameterSetManagerImpl::GetAssayParameterSetGuiCategories");
    IAssayParameterSetManager& component = Component();
    // The loop appends, so anything the caller left in the list has to go first.
    categories.clear();
    for (const QString& name : names) {
        // A new set in each pass keeps the category of the previous name from showing up under a
        // name that is not found. The lookup result is not tested; such a name still gets its
        // entry, which keeps the positions aligned.
        CAssayParameterSet set;
        component.GetAssayParameterSet(name, set);
        categories << set.GetGUICategory();
    }
    return Served(event);
}
} // namespace AcsEditor
