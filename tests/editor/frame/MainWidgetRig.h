#pragma once

#include "FrameTestDoubles.h"

#include "editor/acs/core/CAssayControlSetManager.h"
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
#include "editor/frame/CMainWidget.h"
#include "ui_CMainWidget.h"

#include "ZELGUIControls/CStepMarkerButton.h"

#include <QApplication>

#include <map>
#include <memory>

// The main widget over the editor's placeholder pages, with a controller over doubles of the
// managers' step queries.
namespace MainWidgetRig
{
using namespace AcsEditor;
using namespace FrameTestDoubles;

// What a test controls and sees of one page: its validity and the frame's calls of Populate.
struct SPageProbe
{
    bool valid = true;
    QList<int> populateModes;
    int isValidCalls = 0;
};

// The placeholder page itself (so that the frame reaches it as its own class), answering IsValid
// from its probe and recording Populate.
template<class TPage>
class CProbedPage : public TPage, public SPageProbe
{
public:
    CProbedPage(const CPageContext& context, QWidget* pParent) : TPage(context, pParent) {}
    void Populate(int mode) override
    {
        populateModes.append(mode);
        TPage::Populate(mode);
    }
    bool IsValid() override
    {
        ++isValidCalls;
        return valid;
    }
    using TPage::SetInitialized;
};

// The main widget with the APS editing manager's two answers in the test's hand.
class CTestMainWidget : public CMainWidget
{
public:
    CTestMainWidget(CController* pController, const PageFactory& factory) : CMainWidget(pController, nullptr, factory)
    {}
    bool HasAPSChanges() const override { return apsChanges; }
    QString GetEditedAPSName() const override { return apsName; }

    bool apsChanges = false;
    QString apsName;
};

// The progress bar's shown segments as 'o' (open) and 'x' (done), from the first.
inline QString Progress(CMainWidget& widget)
{
    QString segments;
    Ui_CMainWindowClass& form = *widget.GetForm();
    CBackGroundWidget* const all[] = {form.m_frmProg1, form.m_frmProg2, form.m_frmProg3,
                                      form.m_frmProg4, form.m_frmProg5, form.m_frmProg6,
                                      form.m_frmProg7, form.m_frmProg8, form.m_frmProg9};
    for (CBackGroundWidget* pSegment : all) {
        if (pSegment->isHidden())
            continue;
        const QImage image = pSegment->grab(QRect(0, 0, 4, 4)).toImage();
        segments += image.pixelColor(1, 1) == QColor(38, 38, 38) ? QLatin1Char('x') : QLatin1Char('o');
    }
    return segments;
}

// The work flows a test puts the frame in.
enum EFlow
{
    GuidedNew, // guided tour, a new definition
    Editing,   // guided tour, a file opened by a call event
    QuickNew,  // quick mode, a new definition
};

inline const char* FlowName(EFlow flow)
{
    return flow == GuidedNew ? "guided new" : flow == Editing ? "editing" : "quick new";
}

struct SFrameRig
{
    // probed: the pages answer IsValid from their probes and record Populate; otherwise the
    // editor's own placeholders.
    explicit SFrameRig(bool probed = true)
    {
        auto aps = std::make_unique<CFakeApsQueries>(log);
        auto acs = std::make_unique<CFakeAcsQueries>();
        pAps = aps.get();
        pAcs = acs.get();
        plugin.SetOption(QStringLiteral("GuidedTour"), true);
        controller = std::make_unique<CTestController>(&plugin, std::move(aps), std::move(acs));
        CMainWidget::PageFactory factory;
        if (probed)
            factory = [this](int step, const CPageContext& context, QWidget* pParent) {
                return Make(step, context, pParent);
            };
        widget = std::make_unique<CTestMainWidget>(controller.get(), factory);
        controller->SetFrame(widget.get());
        widget->resize(1225, 539);
    }

    ~SFrameRig()
    {
        widget.reset();
        controller.reset();
    }

    template<class TPage>
    QWidget* Probe(int step, const CPageContext& context, QWidget* pParent)
    {
        auto* pPage = new CProbedPage<TPage>(context, pParent);
        probes[step] = pPage;
        return pPage;
    }

    QWidget* Make(int step, const CPageContext& context, QWidget* pParent)
    {
        switch (step) {
        case DialogApplicationPackage: return Probe<CFirstDialog>(step, context, pParent);
        case DialogACSProtocolSelection: return Probe<CSecondDialog>(step, context, pParent);
        case DialogACSElutionVolume: return Probe<CThirdDialog>(step, context, pParent);
        case DialogACSInternalControl: return Probe<CFourthDialog>(step, context, pParent);
        case DialogACSOverview: return Probe<CFifthDialog>(step, context, pParent);
        case DialogACSBasicInfo: return Probe<CSixthDialog>(step, context, pParent);
        case DialogACSQuick: return Probe<CQuickDialog>(step, context, pParent);
        case DialogAPSAssayDefinition: return Probe<CAPSAssayDefinition>(step, context, pParent);
        case DialogAPSSampleInput: return Probe<CAPSSampleInput>(step, context, pParent);
        case DialogAPSQuantificationStd: return Probe<CAPSQuantificationStd>(step, context, pParent);
        case DialogAPSAssayControls: return Probe<CAPSAssayControls>(step, context, pParent);
        case DialogAPSAssayOutput: return Probe<CAPSAssayOutput>(step, context, pParent);
        case DialogAPSAdditionalInfo: return Probe<CAPSAdditionalInfo>(step, context, pParent);
        case DialogAPSIntegratedRun: return Probe<CAPSIntegratedRun>(step, context, pParent);
        case DialogAPSEditProcessAssaySetup1: return Probe<CAPSEditProcessAssaySetup1>(step, context, pParent);
        case DialogAPSEditProcessAssaySetup2: return Probe<CAPSEditProcessAssaySetup2>(step, context, pParent);
        case DialogAPSEditProcessAssaySetup3: return Probe<CAPSEditProcessAssaySetup3>(step, context, pParent);
        case DialogProcessSelection: return Probe<CProcessSelectionDlg>(step, context, pParent);
        case DialogAPSNormalization: return Probe<CDlgApsNormalization>(step, context, pParent);
        default: return Probe<CAPSPatternParametersEdit>(step, context, pParent);
        }
    }

    // The work flow of the step's pages (none for the process selection step).
    static int OptionOf(int step)
    {
        if (step == DialogProcessSelection)
            return IControllerFrame::ProcessWizardNone;
        return step <= DialogACSQuick ? IControllerFrame::ProcessWizardACS : IControllerFrame::ProcessWizardAPS;
    }

    void SetFlow(EFlow flow)
    {
        plugin.SetOption(QStringLiteral("GuidedTour"), flow != QuickNew);
        controller->SetEditingExisting(flow == Editing);
    }

    // The frame in the work flow (option) showing the step, as the controller has it do.
    void Show(int option, EFlow flow, EDialogId step)
    {
        SetFlow(flow);
        widget->SetProcessWizardOption(option);
        controller->SetCurrentStep(step);
        widget->ShowStep(step);
    }

    Ui_CMainWindowClass& Form() { return *widget->GetForm(); }
    CStepMarkerButton* Marker(EDialogId step) { return widget->GetStepMarker(step); }
    SPageProbe& ProbeOf(int step) { return *probes.at(step); }

    QStringList log;
    CFakeOptionMap plugin;
    CFakeApsQueries* pAps = nullptr;
    CFakeAcsQueries* pAcs = nullptr;
    std::unique_ptr<CTestController> controller;
    std::unique_ptr<CTestMainWidget> widget;
    // The probes by step; the pattern editor's under CMainWidget::kPatternEditorStep.
    std::map<int, SPageProbe*> probes;
};
} // namespace MainWidgetRig
