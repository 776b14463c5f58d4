#include "editor/acs/pages/CFifthDialog.h"
#include "editor/acs/pages/CFirstDialog.h"
#include "editor/acs/pages/CFourthDialog.h"
#include "editor/acs/pages/CQuickDialog.h"
#include "editor/acs/pages/CSecondDialog.h"
#include "editor/acs/pages/CSixthDialog.h"
#include "editor/acs/pages/CThirdDialog.h"

#include "tests/support/EditorPageTable.h"

using namespace AcsEditor;

namespace
{
const SPageCase kPages[] = {
    // name, make, title guided new, title otherwise, buttons guided new, editing, quick new, initialised
    {"CFirstDialog", &MakePage<CFirstDialog>, "Application", "Application", "N---", "N---", "N---", false},
    {"CSecondDialog", &MakePage<CSecondDialog>, "Protocol", "Protocol", "NB--", "NB--", "NB--", false},
    {"CThirdDialog", &MakePage<CThirdDialog>, "Elution Volume", "Elution Volume", "NB--", "NB--", "NB--", false},
    {"CFourthDialog", &MakePage<CFourthDialog>, "Internal Control", "Internal Control", "NB--", "NB--", "NB--", false},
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
