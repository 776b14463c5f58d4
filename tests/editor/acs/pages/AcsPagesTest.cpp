#include "editor/acs/pages/CFirstDialog.h"
#include "editor/acs/pages/CFourthDialog.h"
#include "editor/acs/pages/CSecondDialog.h"
#include "editor/acs/pages/CThirdDialog.h"

#include "editor/model/aps/CProcessManager.h"

#include "tests/support/EditorPageTable.h"

using namespace AcsEditor;

namespace
{
const SPageCase kPages[] = {
    // name, make, title guided new, title otherwise, buttons guided new, editing, quick new, initialised
    {"CFirstDialog",
     [](IPageHost* host, QWidget* parent) -> QWidget* { return new CFirstDialog(host, nullptr, parent); },
     "Application", "Application", "N---", "N---", "N---", false},
    {"CSecondDialog", &MakePage<CSecondDialog>, "Protocol", "Protocol", "NB--", "NB--", "NB--", false},
    {"CThirdDialog", &MakePage<CThirdDialog>, "Elution Volume", "Elution Volume", "NB--", "NB--", "NB--", false},
    {"CFourthDialog", &MakePage<CFourthDialog>, "Internal Control", "Internal Control", "NB--", "NB--", "NB--", false},
    // The overview, basic information and quick pages judge the edited set: their own tables
    // (OverviewPageTest.cpp, BasicInfoPageTest.cpp, QuickPageTest.cpp) show their answers.
};

TEST(AcsPages, AnswerTheFrameAsTheirStepsRequire)
{
    ExpectPagesAnswerTheFrame(kPages);
}

// A manager of the given process kind, without a process.
class CKindOnlyProcessManager : public CProcessManager
{
public:
    using CProcessManager::CProcessManager;
    CProcess* GetProcess() override { return nullptr; }
};

TEST(FirstDialog, HelpsWithTheWorkFlowOfTheManagerTheFrameHandsIt)
{
    CKindOnlyProcessManager acsManager(CProcessManager::kDefaultProcessKind);
    CKindOnlyProcessManager apsManager(CProcessManager::kDefaultProcessKind + 1);
    CFakePageHost host;
    QWidget frame;
    CFirstDialog page(&host, &acsManager, &frame);
    const QString acsHelp = page.GetHelpText();
    EXPECT_TRUE(acsHelp.startsWith(QLatin1String("<html>The ACS will be displayed in the Ondrivo touchscreen")));

    page.SetProcessManager(&apsManager);
    EXPECT_EQ(page.GetProcessManager(), &apsManager);
    QString apsExpected = acsHelp;
    EXPECT_EQ(page.GetHelpText(), apsExpected.replace(QLatin1String("ACS"), QLatin1String("APS")));
    EXPECT_NE(page.GetHelpText(), acsHelp);
}
} // namespace
