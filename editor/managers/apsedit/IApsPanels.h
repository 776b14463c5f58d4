#pragma once

#include <QString>
#include <QStringList>

namespace AcsEditor
{
// The panels of the edited assay parameter set, the panels added in this edit and the checks of
// the panel names.
class IApsPanels
{
public:
    virtual ~IApsPanels() = default;

    virtual QStringList GetPanels() = 0;
    virtual void SetPanels(const QStringList& panels) = 0;
    virtual QString GetNewPanelName() = 0;
    virtual void SetNewPanelName(const QString& name) = 0;
    virtual QStringList GetNewPanels() = 0;
    virtual void SetNewPanels(const QStringList& panels) = 0;
    virtual void ClearNewPanels() = 0;
    // The panels added in this edit join the user-defined ones.
    virtual void CommitNewPanels() = 0;
    virtual QStringList GetUserDefinedPanels() = 0;
    // 0 valid or empty; 1 to 5 the name rules; 7 in use; 6 no change allowed.
    virtual int ValidateNewPanelName() = 0;
    // The known panels without incompatible members.
    virtual void RefreshKnownPanels() = 0;
    virtual const QStringList& GetSelectablePanels() const = 0;
    // The set's compatible panels and its panels with incompatible members, from its Panels.
    virtual void UpdatePanelLists() = 0;
    // False, with the panel warning, when a panel of the set has incompatible members.
    virtual bool CheckPanels() = 0;
};
} // namespace AcsEditor
