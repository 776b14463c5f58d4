/*
 * Settles whether an optional version is written, first putting back the version a read, unchanged
 * object came with.
 */
#include "CSerializeOptionalVersionItemMetaData.h"

bool CSerializeOptionalVersionItemMetaData::ShouldWrite()
{
    if (IsForced() || IsAnyOtherItemChanged())
        return true;
    if (!IsDefined())
        return false;
    RestoreValue();
    return true;
}
