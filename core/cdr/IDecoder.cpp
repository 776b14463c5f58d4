#include "IDecoder.h"

IDecoder::~IDecoder() = default;

bool IDecoder::EnterNesting()
{
    if (m_nNestingDepth >= MaxNestingDepth) {
        SetFailed();
        return false;
    }
    ++m_nNestingDepth;
    return true;
}

void IDecoder::LeaveNesting()
{
    if (m_nNestingDepth > 0)
        --m_nNestingDepth;
}
