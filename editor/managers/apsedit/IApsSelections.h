#pragma once

#include "editor/model/aps/SelectionLists.h"

#include <QList>
#include <QString>

class CExternalControl;
class CStandard;

namespace AcsEditor
{
// The standards and controls selected for the edited assay parameter set, what the selected
// assay definition still offers, and the checks of the selections. A getter makes the set when
// there is none; a setter, an addition and an update do nothing (false) without one.
class IApsSelections
{
public:
    virtual ~IApsSelections() = default;

    virtual CSelectedQuantificationStandardList GetSelectedQuantificationStandardList() = 0;
    virtual void SetSelectedQuantificationStandardList(const CSelectedQuantificationStandardList& standards) = 0;
    virtual void AddSelectedQuantificationStandard(const CStandard& standard) = 0;
    virtual bool RemoveSelectedQuantificationStandard(const CQuantificationStandard& entry) = 0;
    virtual void SetQuantificationStandardDistribution(const QString& name, bool distribute) = 0;
    // The definition's standards that are not selected.
    virtual QList<CStandard> GetAvailableQuantificationStandards() = 0;

    virtual void SetAssayControlDistribution(const QString& name, bool distribute) = 0;
    virtual void SetAdditionalAssayControlDistribution(const QString& name, bool distribute) = 0;
    // The definition's positive controls that are not selected.
    virtual QList<CExternalControl> GetAvailableAssayControls() = 0;
    virtual void SelectAssayControl(const CExternalControl& control, bool automatic) = 0;
    virtual CSelectedAssayControlList GetSelectedAssayControlList() = 0;
    virtual void SetSelectedAssayControlList(const CSelectedAssayControlList& controls) = 0;
    virtual bool RemoveSelectedAssayControl(const CAssayControl& entry) = 0;
    virtual CAdditionalAssayControlList GetAdditionalAssayControlList() = 0;
    virtual bool AddAdditionalAssayControl(const CAdditionalAssayControl& control) = 0;
    // The control found by name takes the new name, concentration and unit.
    virtual bool UpdateAdditionalAssayControl(const QString& name, const CAdditionalAssayControl& control) = 0;
    virtual bool RemoveAdditionalAssayControl(const CAdditionalAssayControl& control) = 0;
    virtual void SetAdditionalAssayControls(const CAdditionalAssayControlList& controls) = 0;

    // The checks of the edited set; the message holds the findings' texts joined by ", ".
    virtual bool ValidateSelectedStandards(QString& message) = 0;
    virtual bool ValidateAssayControls(QString& message) = 0;
    virtual bool ValidateAdditionalAssayControls(QString& message) = 0;
    // The set's assay definition lists the control; otherwise the message names both.
    virtual bool ValidateAssayControlInDefinition(const CAssayControl& control, QString& message) = 0;
};
} // namespace AcsEditor
