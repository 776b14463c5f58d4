#pragma once

#include "editor/frame/contract/IPageHost.h"

// The editor's frame for a page under a benchmark: it shows the page (guided tour on, a new
// definition) and refreshes, marks and navigates nothing.
class CQuietPageHost : public AcsEditor::IPageHost
{
public:
    void Populate(int) override {}
    void SetWidgetValidity(QWidget*, bool) override {}
    void SetMode(int) override {}
    void ShowStep(AcsEditor::EDialogId) override {}
    void ShowAPSPatternParametersEditDlg() override {}
    void AdjustQuantificationStandardTabsInGuidedTour() override {}
    void AdjustQuantificationStandardTabsQuickTour() override {}
    bool IsGuidedTour() const override { return true; }
    bool IsEditingExisting() const override { return false; }
    void StartACSProcess() override {}
    void StartAPSProcess() override {}
};
