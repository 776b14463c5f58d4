#pragma once

#include "editor/pageshared/validators/CPatternParamValidator.h"

namespace AcsEditor
{
class IApsDefinition;

// The output pattern check of the validators answered by the editing manager: a pattern is
// complete when the manager finds every mandatory liquid of the edited set in it. The managers
// do not know the validators, so a page (or the pattern editor) that checks a pattern makes one
// over the face its context gave it and hands it to its validator (SetPatternCheck).
class CPatternParametersCheck : public VALIDATORS_NS::IPatternParametersCheck
{
public:
    // definition: not owned; it outlives the check.
    explicit CPatternParametersCheck(IApsDefinition& definition) : m_definition(definition) {}

    bool ValidatePatternParameters(CPatternParameters* pPattern) override;

private:
    IApsDefinition& m_definition;
};
} // namespace AcsEditor
