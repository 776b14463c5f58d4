#pragma once

#include "ValidatorsBuild.h"

#include <QValidator>

class CPatternParameters;

namespace VALIDATORS_NS
{
// The check of a custom output pattern against the assay parameter set being
// edited: true when the pattern holds every liquid the set's assay definition
// makes mandatory. The editor's pattern check over the editing manager provides
// it, and whoever makes the validator hands it over (SetPatternCheck).
class IPatternParametersCheck
{
public:
    virtual ~IPatternParametersCheck() = default;
    // Must leave the given pattern unchanged.
    virtual bool ValidatePatternParameters(CPatternParameters* pPattern) = 0;
};

// Ignores the text: Acceptable exactly when a pattern and a check are set and
// the check finds the pattern complete; Invalid otherwise. The
// output pattern editor wraps it in a CZELValidator.
class CPatternParamValidator : public QValidator
{
public:
    explicit CPatternParamValidator(QObject* pParent);

    // The pattern watched (not owned); null sets none.
    void SetPatternParameters(CPatternParameters* pPattern);
    // The check asked (not owned); without one no pattern is acceptable.
    void SetPatternCheck(IPatternParametersCheck* pCheck) { m_pCheck = pCheck; }

    QValidator::State validate(QString& input, int& pos) const override;

private:
    CPatternParameters* m_pPattern = nullptr;
    IPatternParametersCheck* m_pCheck = nullptr;
};
} // namespace VALIDATORS_NS
