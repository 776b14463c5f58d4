#include "CPatternParamValidator.h"

namespace VALIDATORS_NS
{
namespace
{
IPatternParametersCheck* g_pPatternCheck = nullptr;
}

IPatternParametersCheck* IPatternParametersCheck::Instance()
{
    return g_pPatternCheck;
}

void IPatternParametersCheck::SetInstance(IPatternParametersCheck* pCheck)
{
    g_pPatternCheck = pCheck;
}

CPatternParamValidator::CPatternParamValidator(QObject* pParent) : QValidator(pParent) {}

void CPatternParamValidator::SetPatternParameters(CPatternParameters* pPattern)
{
    m_pPattern = pPattern;
}

QValidator::State CPatternParamValidator::validate(QString&, int&) const
{
    IPatternParametersCheck* pCheck = m_pCheck ? m_pCheck : IPatternParametersCheck::Instance();
    if (m_pPattern && pCheck && pCheck->ValidatePatternParameters(m_pPattern))
        return QValidator::Acceptable;
    return QValidator::Invalid;
}
} // namespace VALIDATORS_NS
