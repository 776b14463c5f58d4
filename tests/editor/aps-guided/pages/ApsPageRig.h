#pragma once

#include "tests/editor/frame/MainWidgetRig.h"
#include "tests/support/ApsTestDefinitions.h"
#include "tests/support/CMessageBoxRecorder.h"

#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"

#include <QAbstractButton>
#include <QApplication>

#include <gtest/gtest.h>

#include <list>
#include <memory>
#include <set>

// The guided pages of the assay parameter set editor in the editor's real main widget, offscreen,
// over the process's editing manager and the definitions of ApsTestDefinitions; every message box
// is answered and recorded.
namespace ApsPageRig
{
using namespace MainWidgetRig;
using AcsEditor::CAssayParameterSetManagerEDT;

class CApsPageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_definitions.IsReady());
        std::list<CProcEvent> findings;
        ASSERT_TRUE(m_definitions.Install(findings));
        for (const CProcEvent& finding : findings)
            ADD_FAILURE() << "definition refused: " << finding.GetCode();
        m_manager = CAssayParameterSetManagerEDT::Instance();
        m_manager->CreateNewAssayParameterSet();
        m_rig = std::make_unique<SFrameRig>(false);
        m_rig->widget->show();
    }
    void TearDown() override
    {
        m_rig.reset();
        CAssayParameterSetManagerEDT::Shutdown();
    }

    // The frame in a new guided work flow of assay parameter sets, showing the step.
    void Show(EDialogId step)
    {
        m_rig->Show(IControllerFrame::ProcessWizardAPS, GuidedNew, step);
        QApplication::processEvents();
    }

    // The edited set on the definition, as a choice on the definition page leaves it.
    void UseDefinition(const QString& name)
    {
        m_manager->SetAssayDefinitionName(name);
        m_manager->ReleaseAssayDefinition();
        ASSERT_TRUE(m_manager->SelectAssayDefinitionOfEditedSet()) << qPrintable(name);
        m_manager->OverWriteAssayParameterSet();
    }

    template<class TPage>
    TPage* Page(EDialogId step) const
    {
        auto* page = qobject_cast<TPage*>(m_rig->widget->GetStepPage(step));
        EXPECT_NE(page, nullptr);
        return page;
    }
    template<class TWidget = QWidget>
    static TWidget* W(QWidget* page, const char* name)
    {
        auto* widget = page->findChild<TWidget*>(QLatin1String(name));
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    // A box with the single button Ok.
    static void ExpectOkOnly(const CMessageBoxRecorder::SBox& box)
    {
        EXPECT_EQ(box.buttons.size(), 1) << qPrintable(box.buttons.join(QLatin1Char(',')));
        EXPECT_EQ(box.roles, std::set<QMessageBox::ButtonRole>{QMessageBox::AcceptRole});
    }
    // Shown as part of its page (the page itself may be behind another).
    static bool Shown(QWidget* page, const char* name) { return W(page, name)->isVisibleTo(page); }
    // "Y", "N" or "" for the checked one of two buttons; a trailing "-" when both are disabled.
    static QString Answer(QWidget* page, const char* yes, const char* no)
    {
        auto* pYes = W<QAbstractButton>(page, yes);
        auto* pNo = W<QAbstractButton>(page, no);
        QString answer = pYes->isChecked() ? QStringLiteral("Y") : pNo->isChecked() ? QStringLiteral("N") : QString();
        if (!pYes->isEnabled() && !pNo->isEnabled())
            answer += QLatin1Char('-');
        return answer;
    }

    ApsTestDefinitions::CApsDefinitionFolder m_definitions;
    CAssayParameterSetManagerEDT* m_manager = nullptr;
    std::unique_ptr<SFrameRig> m_rig;
    CMessageBoxRecorder m_boxes;
};
} // namespace ApsPageRig
