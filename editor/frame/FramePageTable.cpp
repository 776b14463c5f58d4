// The editor's page table: the one place where a step meets its page class.
#include "FramePageTable.h"

#include "editor/acs/pages/CFifthDialog.h"
#include "editor/acs/pages/CFirstDialog.h"
#include "editor/acs/pages/CFourthDialog.h"
#include "editor/acs/pages/CQuickDialog.h"
#include "editor/acs/pages/CSecondDialog.h"
#include "editor/acs/pages/CSixthDialog.h"
#include "editor/acs/pages/CThirdDialog.h"
#include "editor/aps-guided/pages/CAPSAdditionalInfo.h"
#include "editor/aps-guided/pages/CAPSAssayControls.h"
#include "editor/aps-guided/pages/CAPSAssayDefinition.h"
#include "editor/aps-guided/pages/CAPSAssayOutput.h"
#include "editor/aps-guided/pages/CAPSQuantificationStd.h"
#include "editor/aps-guided/pages/CAPSSampleInput.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup1.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup2.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup3.h"
#include "editor/aps-quick/pages/CAPSIntegratedRun.h"
#include "editor/aps-quick/pages/CAPSPatternParametersEdit.h"
#include "editor/aps-quick/pages/CDlgApsNormalization.h"
#include "editor/aps-quick/pages/CProcessSelectionDlg.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPage.h"

#include <cstddef>
#include <iterator>
#include <type_traits>

namespace AcsEditor
{
namespace
{
// The row of a step's page: the step and the page class stand side by side, and the row's factory
// makes that class over its context. A step's page is a page of the frame's contract; the pattern
// editor, which has no step, is a plain widget of the stack.
template<int Step, class TPage>
constexpr SPageRow Row(unsigned pageSets, const char* title)
{
    static_assert(std::is_base_of_v<QWidget, TPage>, "a page is a widget of the frame's stack");
    static_assert(Step == kPatternEditorStep || std::is_base_of_v<IPage, TPage>, "a step's page is an IPage");
    return {Step, pageSets, title,
            [](const CPageContext& context, QWidget* pParent) -> QWidget* { return new TPage(context, pParent); }};
}

// The process selection page and the first quick-mode page belong to no page set: the controller
// never computes their status.
constexpr SPageRow kPageTable[] = {
    Row<DialogApplicationPackage, CFirstDialog>(kAcsGuided, "Application package"),
    Row<DialogACSProtocolSelection, CSecondDialog>(kAcsGuided, "Protocol"),
    Row<DialogACSElutionVolume, CThirdDialog>(kAcsGuided, "Elution volume"),
    Row<DialogACSInternalControl, CFourthDialog>(kAcsGuided, "Internal control"),
    Row<DialogACSOverview, CFifthDialog>(kAcsGuided, "Overview"),
    Row<DialogACSBasicInfo, CSixthDialog>(kAcsGuided, "Basic information"),
    Row<DialogACSQuick, CQuickDialog>(kAcsQuick, "Assay control set (quick mode)"),
    Row<DialogAPSAssayDefinition, CAPSAssayDefinition>(kApsGuided, "Assay definition"),
    Row<DialogAPSNormalization, CDlgApsNormalization>(kApsGuided | kApsQuick, "Normalization"),
    Row<DialogAPSSampleInput, CAPSSampleInput>(kApsGuided, "Sample input"),
    Row<DialogAPSQuantificationStd, CAPSQuantificationStd>(kApsGuided, "Quantification standards"),
    Row<DialogAPSAssayControls, CAPSAssayControls>(kApsGuided, "Assay controls"),
    Row<DialogAPSAssayOutput, CAPSAssayOutput>(kApsGuided | kApsQuick, "Assay output"),
    Row<DialogAPSIntegratedRun, CAPSIntegratedRun>(kApsGuided, "Integrated run"),
    Row<DialogAPSAdditionalInfo, CAPSAdditionalInfo>(kApsGuided | kApsQuick, "Additional information"),
    Row<DialogAPSEditProcessAssaySetup2, CAPSEditProcessAssaySetup2>(kApsQuick, "Assay (quick mode)"),
    Row<DialogAPSEditProcessAssaySetup3, CAPSEditProcessAssaySetup3>(kApsQuick, "Standards and controls (quick mode)"),
    Row<DialogAPSEditProcessAssaySetup1, CAPSEditProcessAssaySetup1>(0, "File information (quick mode)"),
    Row<DialogProcessSelection, CProcessSelectionDlg>(0, "Process selection"),
    Row<kPatternEditorStep, CAPSPatternParametersEdit>(0, "Output pattern editor"),
};

// Every step and the pattern editor have one row each, and the table no other.
constexpr bool EachStepOnce()
{
    if (std::size(kPageTable) != std::size_t(DialogAPSNormalization) + 2)
        return false;
    for (int step = kPatternEditorStep; step <= DialogAPSNormalization; ++step) {
        int rows = 0;
        for (const SPageRow& row : kPageTable)
            rows += row.step == step ? 1 : 0;
        if (rows != 1)
            return false;
    }
    return true;
}
static_assert(EachStepOnce(), "one row per step and one for the pattern editor");
} // namespace

std::span<const SPageRow> PageTable()
{
    return kPageTable;
}
} // namespace AcsEditor
