#pragma once

#include "editor/frame/contract/IPage.h"

#include <QWidget>

namespace AcsEditor
{
class IPageHost;

// The standards and controls page of the assay parameter set quick mode (step 16). Its body is
// still to come: the page shows its name, is always valid and offers the footer buttons of its
// step.
class CAPSEditProcessAssaySetup3 : public QWidget, public IPage
{
    Q_OBJECT

public:
    // host: the frame that shows the page (not owned; it outlives the page); parent: its Qt parent.
    CAPSEditProcessAssaySetup3(IPageHost* host, QWidget* parent);

    void Populate(int mode) override;
    QString GetTitle() const override;
    QString GetHelpText() const override;
    bool IsValid() override;
    bool IsButtonShown(int button) const override;

    // Arranges the standards tabs for the selected assay definition.
    void AdjustQuantificationStandardTabs();
    // Writes the standards and controls saved before a modify back into the edited assay parameter
    // set (update-mode Cancel).
    void RestoreDataFromBackup();

private:
    IPageHost* m_pHost;
};
} // namespace AcsEditor
