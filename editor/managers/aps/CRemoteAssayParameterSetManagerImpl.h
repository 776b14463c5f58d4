#pragma once

#include "CRemoteAssayParameterSetManagerSkel.h"

namespace AcsEditor
{
// The remote assay parameter set service: each operation asks the component that the registry
// holds under "IAssayParameterSetManager" at the time of the call, and only asks. Without such a
// component the registry's exception ends the call (an exception reply).
class CRemoteAssayParameterSetManagerImpl : public CRemoteAssayParameterSetManagerSkel
{
public:
    CRemoteAssayParameterSetManagerImpl();
    // Waits for calls still running in the servant.
    ~CRemoteAssayParameterSetManagerImpl() override;

    const char* GetTracerCategory() const override { return "RemoteAssayParameterSetManagerASImpl"; }

    bool GetPanelNames(QStringList& names, IProcEvent& event) override;
    bool GetAssayParameterSetList(QStringList& names, IProcEvent& event) override;
    bool GetAssayParameterSetsInPanel(QStringList& names, const QString& panel, IProcEvent& event) override;
    bool GetAssayParameterSetListFiltered(QStringList& names, const QStringList& selected, bool assayControlSetMode,
                                          IProcEvent& event) override;
    bool GetAssayControlSetNameToAssayParameterSetName(QString& assayControlSetName, const QString& name,
                                                       IProcEvent& event) override;
    bool AreAssayParameterSetsCompatible(bool& compatible, const QStringList& names, IProcEvent& event) override;
    bool GetAssayParameterSetGuiCategories(QStringList& categories, const QStringList& names,
                                           IProcEvent& event) override;
};
} // namespace AcsEditor
