#pragma once

#include "editor/contract/IPage.h"
#include "editor/contract/IPageHost.h"
#include "editor/frame/ProcessPageContext.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <span>

// The editor's frame as its pages see it: the two flags a test sets, and the calls the pages make,
// in order.
class CFakePageHost : public AcsEditor::IPageHost
{
public:
    void Populate(int mode) override { m_calls << QStringLiteral("Populate %1").arg(mode); }
    void SetWidgetValidity(QWidget* widget, bool valid) override
    {
        m_calls << QStringLiteral("SetWidgetValidity %1 %2").arg(widget ? widget->objectName() : QString()).arg(valid);
    }
    void SetMode(int mode) override { m_calls << QStringLiteral("SetMode %1").arg(mode); }
    void ShowStep(AcsEditor::EDialogId step) override { m_calls << QStringLiteral("ShowStep %1").arg(int(step)); }
    void ShowAPSPatternParametersEditDlg() override { m_calls << QStringLiteral("ShowAPSPatternParametersEditDlg"); }
    void AdjustQuantificationStandardTabsInGuidedTour() override
    {
        m_calls << QStringLiteral("AdjustQuantificationStandardTabsInGuidedTour");
    }
    void AdjustQuantificationStandardTabsQuickTour() override
    {
        m_calls << QStringLiteral("AdjustQuantificationStandardTabsQuickTour");
    }
    bool IsGuidedTour() const override { return m_bGuidedTour; }
    bool IsEditingExisting() const override { return m_bEditingExisting; }
    void StartACSProcess() override { m_calls << QStringLiteral("StartACSProcess"); }
    void StartAPSProcess() override { m_calls << QStringLiteral("StartAPSProcess"); }

    bool m_bGuidedTour = true;
    bool m_bEditingExisting = false;
    QStringList m_calls;
};

// What one page answers the frame: its title and footer buttons in the three states of the work
// flow, and when it counts as initialised.
struct SPageCase
{
    const char* name;
    QWidget* (*make)(AcsEditor::IPageHost* host, QWidget* parent);
    // Titles for a new definition in the guided tour and otherwise (both editing and quick mode).
    const char* titleGuidedNew;
    const char* titleOther;
    // The footer buttons shown, "NBFS" with '-' for a hidden one (Next, Back, Finish, Save), for a
    // new definition in the guided tour, an existing file edited (guided tour on) and a new
    // definition in quick mode.
    const char* guidedNew;
    const char* editing;
    const char* quickNew;
    bool initialisedAtConstruction;
};

// The page over the test's frame and the process's managers.
template<class TPage>
QWidget* MakePage(AcsEditor::IPageHost* host, QWidget* parent)
{
    return new TPage(AcsEditor::ProcessPageContext(*host), parent);
}

// The page's footer answers as "NBFS" with '-' for a button it does not offer.
inline QString ShownButtons(const AcsEditor::IPage& page)
{
    QString shown = QStringLiteral("NBFS");
    for (int button = AcsEditor::IPage::ButtonNext; button <= AcsEditor::IPage::ButtonSave; ++button)
        if (!page.IsButtonShown(button))
            shown[button] = QLatin1Char('-');
    return shown;
}

// Checks every page of the table as the frame sees it: through a cast from QWidget to IPage, over
// a fake frame in each state of the work flow.
inline void ExpectPagesAnswerTheFrame(std::span<const SPageCase> pages)
{
    struct SState
    {
        const char* name;
        bool guidedTour;
        bool editing;
        const char* SPageCase::*expected;
    };
    const SState states[] = {
        {"guided new", true, false, &SPageCase::guidedNew},
        {"editing", true, true, &SPageCase::editing},
        {"quick new", false, false, &SPageCase::quickNew},
    };
    for (const SPageCase& row : pages) {
        SCOPED_TRACE(row.name);
        CFakePageHost host;
        QWidget frame;
        QWidget* widget = row.make(&host, &frame);
        EXPECT_EQ(widget->parentWidget(), &frame);
        auto* page = dynamic_cast<AcsEditor::IPage*>(widget);
        ASSERT_NE(page, nullptr);

        EXPECT_EQ(page->IsInitialized(), row.initialisedAtConstruction);
        for (const SState& state : states) {
            SCOPED_TRACE(state.name);
            host.m_bGuidedTour = state.guidedTour;
            host.m_bEditingExisting = state.editing;
            EXPECT_EQ(ShownButtons(*page), QLatin1String(row.*state.expected));
            EXPECT_EQ(page->GetTitle(),
                      QLatin1String(state.guidedTour && !state.editing ? row.titleGuidedNew : row.titleOther));
            EXPECT_FALSE(page->IsButtonShown(-1));
            EXPECT_FALSE(page->IsButtonShown(4));
        }
        page->Populate(AcsEditor::IPage::PopulateShow);
        EXPECT_TRUE(page->IsInitialized());
        EXPECT_TRUE(page->IsValid());
        EXPECT_TRUE(page->GetExtraText().isEmpty());
        EXPECT_TRUE(host.m_calls.isEmpty()) << host.m_calls.join(QLatin1Char(',')).toStdString();
    }
}
