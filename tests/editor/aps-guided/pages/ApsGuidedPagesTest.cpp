#include "editor/aps-guided/pages/CAPSAdditionalInfo.h"
#include "editor/aps-guided/pages/CAPSAssayDefinition.h"
#include "editor/aps-guided/pages/CAPSSampleInput.h"

#include "tests/support/EditorPageTable.h"

using namespace AcsEditor;

namespace
{
const SPageCase kPages[] = {
    // name, make, title guided new, title otherwise, buttons guided new, editing, quick new, initialised
    {"CAPSAssayDefinition", &MakePage<CAPSAssayDefinition>, "Assay Definition", "Assay Definition", "NB--", "NB--",
     "NB--", false},
    {"CAPSSampleInput", &MakePage<CAPSSampleInput>, "Sample Input", "Sample Input", "NB--", "NB--", "NB--", false},
    {"CAPSAdditionalInfo", &MakePage<CAPSAdditionalInfo>, "Additional", "File Info/Panels", "-BF-", "--FS", "--F-",
     false},
};

TEST(ApsGuidedPages, AnswerTheFrameAsTheirStepsRequire)
{
    ExpectPagesAnswerTheFrame(kPages);
}
} // namespace
