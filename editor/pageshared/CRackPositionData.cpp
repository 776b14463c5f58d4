#include "CRackPositionData.h"

#include "editor/sampleinfo/NaturalOrder.h"

namespace AcsEditor
{
void CRackPositionData::RegisterMetaType()
{
    qRegisterMetaType<CRackPositionData>();
}

bool CNaturalPositionOrder::operator()(const QString& a, const QString& b) const
{
    // Names of equal natural rank ("A:01" and "A:1") stay apart in their plain order.
    if (NaturalLessThan(a, b))
        return true;
    return !NaturalLessThan(b, a) && a < b;
}
} // namespace AcsEditor
