#include "editor/acs/pages/CFifthDialog.h"
#include "editor/acs/pages/CQuickDialog.h"
#include "editor/acs/pages/CSixthDialog.h"

#include "tests/support/EditorPageTable.h"

using namespace AcsEditor;

namespace
{
const SPageCase kPages[] = {
    // name, make, title guided new, title otherwise, buttons guided new, editing, quick new, initialised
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
