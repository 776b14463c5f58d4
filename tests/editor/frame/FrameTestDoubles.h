#pragma once

#include "editor/contract/IPage.h"
#include "editor/frame/CController.h"
#include "editor/frame/IAcsStepQueries.h"
#include "editor/frame/IApsStepQueries.h"
#include "editor/frame/IControllerFrame.h"
#include "editor/frame/ProcessPageContext.h"

#include "tests/support/CFakeOptionMap.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

// Doubles of the frame, the pages and the managers' step queries, so that the controller runs
// without widgets.
namespace FrameTestDoubles
{
using namespace AcsEditor;

// A page that records what the controller asks of it.
class CFakePage : public IPage
{
public:
    void Populate(int mode) override { populateModes.append(mode); }
    QString GetTitle() const override { return QStringLiteral("Fake"); }
    QString GetHelpText() const override { return QString(); }
    bool IsValid() override
    {
        ++isValidCalls;
        return valid;
    }
    bool IsButtonShown(int) const override { return false; }

    using IPage::SetInitialized;

    bool valid = true;
    QList<int> populateModes;
    int isValidCalls = 0;
};

// The frame: the steps it was asked to show, its process wizard option and mode.
class CFakeFrame : public IControllerFrame
{
public:
    explicit CFakeFrame(QStringList& log) : m_log(log) {}
    void ShowStep(EDialogId step) override
    {
        shown.append(step);
        m_log.append(QStringLiteral("show %1").arg(int(step)));
    }
    int GetProcessWizardOption() const override { return option; }
    int GetMode() const override { return mode; }
    void SetProcessWizardOption(const int& value) override
    {
        option = value;
        mode = ModeNormal;
        Record(QStringLiteral("option %1").arg(value));
    }
    void ResetProcessWizardOption() override
    {
        option = ProcessWizardNone;
        Record(QStringLiteral("reset option"));
    }
    void ShowCancelButton() override
    {
        cancelShown = true;
        Record(QStringLiteral("cancel shown"));
    }
    int ShowCancelButtonAndGetProcessChoice() override
    {
        ShowCancelButton();
        return processChoice;
    }
    void ClearSelection() override { Record(QStringLiteral("clear selection")); }
    void ClearQuickPackageSelection() override
    {
        quickPackageSelection = false;
        Record(QStringLiteral("clear package"));
    }
    bool HasQuickPackageSelection() const override { return quickPackageSelection; }
    void InitStepMarker() override { Record(QStringLiteral("markers")); }
    void ResetStepMarkerButtonsForACSInQuickTour() override { Record(QStringLiteral("acs quick markers")); }
    void ResetStepMarkerButtonsForAPSInQuickTour() override { Record(QStringLiteral("aps quick markers")); }
    void AdjustQuantificationStandardTabsQuickTour() override { Record(QStringLiteral("adjust tabs")); }
    void HigherVersionFileEdited() override { Record(QStringLiteral("higher version")); }
    void Populate(int populateMode) override { Record(QStringLiteral("populate %1").arg(populateMode)); }
    void PopulateHeaderLabel() override { Record(QStringLiteral("header")); }
    QWidget* GetDialogParent() override { return nullptr; }

    QList<int> shown;
    int option = ProcessWizardACS;
    int mode = ModeNormal;
    int processChoice = ProcessWizardNone;
    bool cancelShown = false;
    bool quickPackageSelection = false;

private:
    void Record(const QString& entry) { m_log.append(entry); }

    QStringList& m_log;
};

// The APS editing manager's answers; by default a definition with standards and assay controls,
// without normalization.
class CFakeApsQueries : public IApsStepQueries
{
public:
    explicit CFakeApsQueries(QStringList& log) : m_log(log) {}
    bool ManagerExists() const override { return exists; }
    bool HasAssayDefinitionName() const override { return hasName; }
    bool AssayDefinitionHasStandards() const override { return standards; }
    bool IsStandardDilutionSeriesUsed() const override { return dilutionSeries; }
    bool HasAssayControls() const override { return controls; }
    bool IsNormalizationUsed() const override { return normalization; }
    bool StandardListHasDilutionParameters() const override { return dilutionParameters; }
    bool SelectAssayDefinitionOfEditedSet() override
    {
        m_log.append(QStringLiteral("select"));
        return selects;
    }
    void OverWriteAssayParameterSet() override { m_log.append(QStringLiteral("overwrite")); }

    bool exists = true;
    bool hasName = true;
    bool standards = true;
    bool dilutionSeries = false;
    bool controls = true;
    bool normalization = false;
    bool dilutionParameters = false;
    bool selects = false;

private:
    QStringList& m_log;
};

// The ACS manager's answers.
class CFakeAcsQueries : public IAcsStepQueries
{
public:
    bool ProtocolHasInternalControl() const override { return internalControl; }
    int GetElutionVolumeCount() const override { return elutionVolumes; }

    bool internalControl = true;
    int elutionVolumes = 2;
};

// The controller with the setters that the start and open operations use; over the step query
// doubles alone, its work flows drive the process's managers.
class CTestController : public CController
{
public:
    using CController::CController;
    CTestController(IOption* pPlugin, std::unique_ptr<IApsStepQueries> pApsQueries,
                    std::unique_ptr<IAcsStepQueries> pAcsQueries)
        : CController(pPlugin, std::move(pApsQueries), std::move(pAcsQueries), ProcessControllerContext())
    {}
    using CController::SetCurrentStep;
    using CController::SetEditingExisting;
};

// A controller over the doubles, with a page per registered step, registered as the frame
// registers them: set 0 steps 0 to 5, set 1 step 6, then the APS pages. Each page's stack index is
// 100 + its step.
struct SControllerRig
{
    SControllerRig()
    {
        auto aps = std::make_unique<CFakeApsQueries>(log);
        auto acs = std::make_unique<CFakeAcsQueries>();
        pAps = aps.get();
        pAcs = acs.get();
        controller = std::make_unique<CTestController>(&plugin, std::move(aps), std::move(acs));
        controller->SetFrame(&frame);
        for (int step = 0; step <= 6; ++step)
            Register(step == 6 ? PageSetACSQuickMode : PageSetACSGuidedTour, step);
        const std::pair<EPageSet, int> aps_pages[] = {
            {PageSetAPSGuidedTour, 7},  {PageSetAPSGuidedTour, 18}, {PageSetAPSQuickMode, 18},
            {PageSetAPSGuidedTour, 8},  {PageSetAPSGuidedTour, 9},  {PageSetAPSGuidedTour, 10},
            {PageSetAPSGuidedTour, 11}, {PageSetAPSQuickMode, 11},  {PageSetAPSGuidedTour, 13},
            {PageSetAPSGuidedTour, 12}, {PageSetAPSQuickMode, 12},  {PageSetAPSQuickMode, 15},
            {PageSetAPSQuickMode, 16}};
        for (const auto& [set, step] : aps_pages)
            Register(set, step);
    }

    void Register(EPageSet set, int step)
    {
        const int index = 100 + step;
        const bool valid = false;
        controller->RegisterDialog(set, step, index, &pages[step], valid);
    }

    // The status pass over every page set, as the frame runs it on its pages.
    void RefreshAvailability()
    {
        for (int set = PageSetACSGuidedTour; set <= PageSetAPSQuickMode; ++set)
            controller->CalculateDialogsStatus(set);
    }

    QStringList log;
    CFakeOptionMap plugin;
    CFakeFrame frame{log};
    CFakeApsQueries* pAps = nullptr;
    CFakeAcsQueries* pAcs = nullptr;
    std::map<int, CFakePage> pages;
    std::unique_ptr<CTestController> controller;
};
} // namespace FrameTestDoubles
