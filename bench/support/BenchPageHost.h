#pragma once

#include "editor/contract/IPage.h"
#include "editor/contract/IPageHost.h"

#include <benchmark/benchmark.h>

// The editor's frame as the benchmarked pages see it: a refresh reads the page given in m_pPage
// again and asks whether it is valid, as the frame does for its footer; nothing else happens.
class CBenchPageHost : public AcsEditor::IPageHost
{
public:
    void Populate(int mode) override
    {
        if (!m_pPage)
            return;
        m_pPage->Populate(mode);
        benchmark::DoNotOptimize(m_pPage->IsValid());
    }
    void SetWidgetValidity(QWidget*, bool) override {}
    void SetMode(int) override {}
    void ShowStep(AcsEditor::EDialogId) override {}
    void ShowAPSPatternParametersEditDlg() override {}
    void AdjustQuantificationStandardTabsInGuidedTour() override {}
    void AdjustQuantificationStandardTabsQuickTour() override {}
    bool IsGuidedTour() const override { return m_bGuidedTour; }
    bool IsEditingExisting() const override { return false; }
    void StartACSProcess() override {}
    void StartAPSProcess() override {}

    AcsEditor::IPage* m_pPage = nullptr;
    bool m_bGuidedTour = true;
};
