/*
 * Answers validation by asking a separately supplied check about the current pattern. Both are
 * held as plain pointers, so they must stay alive while validate() can use them.
 */
#include "CPatternParamValidator.h"

namespace VALIDATORS_NS
{
CPatternParamValidator::CPatternParamValidator(QObject* pParent) : QValidator(pParent) {}

void CPatternParamValidator::SetPatternParameters(CPatternParameters* pPattern)
{
    m_pPattern = pPattern;
}

QValidator::State CPatternParamValidator::validate(QString&, int&) const
{
    if (m_pPattern && m_pCheck && m_pCheck->ValidatePatternParameters(m_pPattern))
        return QValidator::Acceptable;
    return QValidator::Invalid;
}
} // namespace VALIDATORS_NS
