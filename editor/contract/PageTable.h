#pragma once

#include "editor/contract/WorkflowSteps.h"

namespace AcsEditor
{
// The output pattern editor: a page of the frame's stack without a step of its own.
inline constexpr int kPatternEditorStep = -1;

// A page set as a bit of SPageRow::pageSets.
constexpr unsigned PageSetBit(EPageSet pageSet)
{
    return 1u << unsigned(pageSet);
}

// One row of the editor's page table: the step (EDialogId, or kPatternEditorStep), the page sets
// the frame registers the step's page in (PageSetBit), and the page's name as the README's page
// table gives it. The frame adds a factory per step (it alone knows every page class).
struct SPageRow
{
    int step;
    unsigned pageSets;
    const char* title;
};

inline constexpr unsigned kAcsGuided = PageSetBit(PageSetACSGuidedTour);
inline constexpr unsigned kAcsQuick = PageSetBit(PageSetACSQuickMode);
inline constexpr unsigned kApsGuided = PageSetBit(PageSetAPSGuidedTour);
inline constexpr unsigned kApsQuick = PageSetBit(PageSetAPSQuickMode);

// The editor's pages in the order of the frame's page stack. The frame registers each page with
// the controller in this order, under each of its page sets in the order of EPageSet. The process
// selection page and the first quick-mode page belong to no page set: the controller never
// computes their status.
inline constexpr SPageRow kPageTable[] = {
    {DialogApplicationPackage, kAcsGuided, "Application package"},
    {DialogACSProtocolSelection, kAcsGuided, "Protocol"},
    {DialogACSElutionVolume, kAcsGuided, "Elution volume"},
    {DialogACSInternalControl, kAcsGuided, "Internal control"},
    {DialogACSOverview, kAcsGuided, "Overview"},
    {DialogACSBasicInfo, kAcsGuided, "Basic information"},
    {DialogACSQuick, kAcsQuick, "Assay control set (quick mode)"},
    {DialogAPSAssayDefinition, kApsGuided, "Assay definition"},
    {DialogAPSNormalization, kApsGuided | kApsQuick, "Normalization"},
    {DialogAPSSampleInput, kApsGuided, "Sample input"},
    {DialogAPSQuantificationStd, kApsGuided, "Quantification standards"},
    {DialogAPSAssayControls, kApsGuided, "Assay controls"},
    {DialogAPSAssayOutput, kApsGuided | kApsQuick, "Assay output"},
    {DialogAPSIntegratedRun, kApsGuided, "Integrated run"},
    {DialogAPSAdditionalInfo, kApsGuided | kApsQuick, "Additional information"},
    {DialogAPSEditProcessAssaySetup2, kApsQuick, "Assay (quick mode)"},
    {DialogAPSEditProcessAssaySetup3, kApsQuick, "Standards and controls (quick mode)"},
    {DialogAPSEditProcessAssaySetup1, 0, "File information (quick mode)"},
    {DialogProcessSelection, 0, "Process selection"},
    {kPatternEditorStep, 0, "Output pattern editor"},
};
} // namespace AcsEditor
