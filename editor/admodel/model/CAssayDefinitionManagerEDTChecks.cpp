// The editor model's check of whole definitions.
#include "CAssayDefinitionManagerEDT.h"

namespace AcsEditor
{
namespace
{
// The findings of an inconsistent definition in their translated texts.
constexpr int kLocalizedTexts = 1;
} // namespace

bool CAssayDefinitionManagerEDT::CheckAssayDefinition(const CAssayDefinition& definition, IProcEvent& event)
{
    return CheckAssayDefinitionSteps(definition, event, kLocalizedTexts);
}
} // namespace AcsEditor
