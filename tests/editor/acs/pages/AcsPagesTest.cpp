#include "editor/acs/pages/CFifthDialog.h"
#include "editor/acs/pages/CFirstDialog.h"
#include "editor/acs/pages/CFourthDialog.h"
#include "editor/acs/pages/CQuickDialog.h"
#include "editor/acs/pages/CSecondDialog.h"
#include "editor/acs/pages/CSixthDialog.h"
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
    {"CFifthDialog", &MakePage<CFifthDialog>, "Overview", "Overview", "NB--", "NB--", "NB--", false},
    {"CSixthDialog", &MakePage<CSixthDialog>, "Basic Info", "Basic Info", "-BF-", "-BF-", "-BF-", false},
    // Save only for a set loaded from a file; a new set has no name for the title.
    {"CQuickDialog", &MakePage<CQuickDialog>, "", "", "--F-", "--FS", "--F-", false},
};

TEST(AcsPages, AnswerTheFrameAsTheirStepsRequire)
{
    ExpectPagesAnswerTheFrame(kPages);
}

} // namespace
