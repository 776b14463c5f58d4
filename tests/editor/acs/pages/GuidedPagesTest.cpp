// The first four pages of the assay control set guided tour as the frame sees them.
#include "AcsPagesFolder.h"

#include "editor/acs/pages/CFirstDialog.h"
#include "editor/acs/pages/CFourthDialog.h"
#include "editor/acs/pages/CSecondDialog.h"
#include "editor/acs/pages/CThirdDialog.h"

namespace
{
using namespace AcsPagesTesting;
using namespace AcsEditor;

using GuidedPages = CAcsPagesFolder;

TEST_F(GuidedPages, AnswerTheFrameAsTheirStepsRequire)
{
    struct SCase
    {
        const char* name;
        QWidget* (*make)(IPageHost* host, QWidget* parent);
        const char* title;
        const char* buttons;
        const char* help; // the help text's start
        bool valid;       // in a new set without a protocol
    } const cases[] = {
        {"CFirstDialog", &MakePage<CFirstDialog>, "Application", "N---", "<html>The ACS will be displayed", false},
        {"CSecondDialog", &MakePage<CSecondDialog>, "Protocol", "NB--", "Select the protocol that should be used",
         false},
        {"CThirdDialog", &MakePage<CThirdDialog>, "Elution Volume", "NB--",
         "If the protocol allows selection of more than one elution volume", false},
        {"CFourthDialog", &MakePage<CFourthDialog>, "Internal Control", "NB--",
         "The selected protocol includes a step for pipetting an internal control.", true},
    };
    Open({{QStringLiteral("Viral_Protocol"), {QStringLiteral("60")}, true}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget* widget = c.make(&m_host, &m_frame);
        auto* page = dynamic_cast<IPage*>(widget);
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(widget->parentWidget(), &m_frame);
        // The form is built at the first Populate.
        EXPECT_FALSE(page->IsInitialized());
        EXPECT_TRUE(widget->children().isEmpty());
        EXPECT_EQ(page->GetTitle(), QLatin1String(c.title));
        EXPECT_EQ(ShownButtons(*page), QLatin1String(c.buttons));
        EXPECT_FALSE(page->IsButtonShown(4));
        EXPECT_TRUE(page->GetHelpText().startsWith(QLatin1String(c.help))) << qPrintable(page->GetHelpText());
        page->Populate(IPage::PopulateShow);
        EXPECT_TRUE(page->IsInitialized());
        EXPECT_FALSE(widget->children().isEmpty());
        // Nothing is chosen in a new set; its protocol has no internal-control step yet.
        EXPECT_EQ(page->IsValid(), c.valid);
        EXPECT_TRUE(page->GetExtraText().isEmpty());
    }
    EXPECT_TRUE(m_host.m_calls.isEmpty()) << qPrintable(m_host.m_calls.join(QLatin1Char(',')));
    EXPECT_TRUE(m_boxes.IsEmpty());
}
} // namespace
