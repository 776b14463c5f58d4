#pragma once

#include "ValidatorsBuild.h"

#include <QValidator>

class CPatternParameters;

namespace VALIDATORS_NS
{
// The check of a custom output pattern against the assay parameter set being
// edited: true when the pattern holds every liquid the set's assay definition
// makes mandatory. The editor's editing manager provides it and registers
// itself while it exists (SetInstance with itself, then with null).
class IPatternParametersCheck
{
public:
    virtual ~IPatternParametersCheck() = default;
    // Must leave the given pattern unchanged.
    virtual bool ValidatePatternParameters(CPatternParameters* pPattern) = 0;

    static IPatternParametersCheck* Instance();
    static void SetInstance(IPatternParametersCheck* pCheck);
};

// Ignores the text: Acceptable exactly when a pattern is set, the editing
// manager exists and it finds the pattern complete; Invalid otherwise. The
// output pattern editor wraps it in a CZELValidator.
class CPatternParamValidator : public QValidator
{
public:
    explicit CPatternParamValidator(QObject* pParent);

    // The pattern watched (not owned); null sets none.
    void SetPatternParameters(CPatternParameters* pPattern);
    // The check asked (not owned); without one the registered check (Instance) is asked.
    void SetPatternCheck(IPatternParametersCheck* pCheck) { m_pCheck = pCheck; }

    QValidator::State validate(QString& input, int& pos) const override;

private:
    CPatternParameters* m_pPattern = nullptr;
    IPatternParametersCheck* m_pCheck = nullptr;
};
} // namespace VALIDATORS_NS
