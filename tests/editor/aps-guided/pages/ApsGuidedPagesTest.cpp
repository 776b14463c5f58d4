#include "editor/aps-guided/pages/CAPSAssayControls.h"
#include "editor/aps-guided/pages/CAPSAssayOutput.h"
#include "editor/aps-guided/pages/CAPSQuantificationStd.h"

#include "tests/support/EditorPageTable.h"

using namespace AcsEditor;

namespace
{
const SPageCase kPages[] = {
    // name, make, title guided new, title otherwise, buttons guided new, editing, quick new, initialised
    {"CAPSQuantificationStd", &MakePage<CAPSQuantificationStd>, "Assay Standards", "Assay Standards", "NB--", "NB--",
     "NB--", false},
    {"CAPSAssayControls", &MakePage<CAPSAssayControls>, "Assay Controls", "Assay Controls", "NB--", "NB--", "NB--",
     false},
    {"CAPSAssayOutput", &MakePage<CAPSAssayOutput>, "Assay Output", "Output/Dyes", "NB--", "--FS", "----", false},
};

// The additional information page answers the frame over the editing manager and its folders
// (AdditionalInfoPanelsTest.cpp).
TEST(ApsGuidedPages, AnswerTheFrameAsTheirStepsRequire)
{
    ExpectPagesAnswerTheFrame(kPages);
}
} // namespace
