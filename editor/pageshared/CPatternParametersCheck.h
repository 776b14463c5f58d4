#pragma once

#include "editor/pageshared/validators/CPatternParamValidator.h"

namespace AcsEditor
{
// The output pattern check of the validators answered by the editing manager: a pattern is
// complete when the manager finds every mandatory liquid of the edited set in it. The managers
// do not know the validators, so the pages plug this adapter in (Register) before they check a
// pattern; it asks the manager of the moment on every call.
class CPatternParametersCheck : public VALIDATORS_NS::IPatternParametersCheck
{
public:
    bool ValidatePatternParameters(CPatternParameters* pPattern) override;

    // Makes the one adapter of the process the validators' check (again and again: harmless).
    static void Register();
};
} // namespace AcsEditor
