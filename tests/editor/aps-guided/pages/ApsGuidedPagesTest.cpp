#include "editor/aps-guided/pages/CAPSAdditionalInfo.h"

#include "tests/support/EditorPageTable.h"

using namespace AcsEditor;

namespace
{
const SPageCase kPages[] = {
    // name, make, title guided new, title otherwise, buttons guided new, editing, quick new, initialised
    {"CAPSAdditionalInfo", &MakePage<CAPSAdditionalInfo>, "Additional", "File Info/Panels", "-BF-", "--FS", "--F-",
     false},
};

TEST(ApsGuidedPages, AnswerTheFrameAsTheirStepsRequire)
{
    ExpectPagesAnswerTheFrame(kPages);
}
} // namespace
