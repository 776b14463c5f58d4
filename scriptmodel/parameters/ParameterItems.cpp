/*
 * Moves single values between parameter members and a serializer. The readers load into a local
 * and assign the member only once the value is accepted, so a failed read leaves the old value
 * standing. Those that take an owner then mark its item as defined through MarkItemRead. The
 * writers round first and check the range before the serializer is called, so a refused value
 * leaves nothing behind in the output.
 */
#include "VolumeItems.h"

#include "EnumItems.h"

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/UnsignedVolume.h"
#include "platform/klog/CKTracer.h"

#include <cmath>
#include <limits>

namespace SCRIPTMODEL_NS
{
double RoundHalfAwayFromZero(double value)
{
    // 2.4 becomes 2.9 and is cut to 2. NaN takes the minus branch and stays NaN, so a caller that
    // casts the result must check it first.
    return std::trunc(value >= 0.0 ? value + 0.5 : value - 0.5);
}

void MarkItemRead(ISerializedClass* owner, const char* name)
{
    // The readers pass their optional owner straight through, so null simply means there is no
    // item to mark.
    if (!owner || !name)
        return;
    if (ISerializeItemMetaData* item = owner->FindItem(QString::fromLatin1(name)))
        item->MarkDefined();
}

bool ReadDoubleItem(ISerializer* serializer, const char* name, double& member, ISerializedClass* owner)
{
    double value = 0.0;
    if (!serializer->SerializeDouble(name, &value, owner))
        return false;
    member = value;
    MarkItemRead(owner, name);
    return true;
}

bool ReadVolumeItem(ISerializer* serializer, const char* name, CVolume& member, ISerializedClass* owner)
{
    double value = 0.0;
    if (!serializer->SerializeDouble(name, &value, owner))
        return false;
    member = CVolume(value);
    MarkItemRead(owner, name);
    return true;
}

bool WriteRoundedInt(ISerializer* serializer, const char* name, double value, const CKTracer& tracer,
                     ISerializedClass* owner)
{
    const double rounded = RoundHalfAwayFromZero(value);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // casting such a value to int would be undefined. 2147483647.4 rounds to 2147483647 and
    // passes, 2147483647.5 rounds to 2147483648 and does not.
    if (!(rounded >= std::numeric_limits<int>::min() && rounded <= std::numeric_limits<int>::max())) {
        tracer.Error("Writing node %s=%g refused: the value is no whole number of the Int range", name, value);
        return false;
    }
    int number = static_cast<int>(rounded);
    return serializer->SerializeInt(name, &number, owner);
}

bool ReadUnsignedVolume(ISerializer* serializer, const char* name, double& member, const CKTracer& tracer,
                        IProcEvent* refusal)
{
    double value = 0.0;
    // Unlike in ReadDoubleItem, an item that was not read is no failure here: false is kept for a
    // refused volume.
    if (!serializer->SerializeDouble(name, &value))
        return true;
    // Tested before any rounding, so -0.4 is refused although it would round to zero.
    if (value < 0.0) {
        tracer.Error("Loading node %s=%g refused: a volume cannot be negative", name, value);
        if (refusal)
            UnsignedVolume::SetRefusal(*refusal, name, value);
        return false;
    }
    member = value;
    return true;
}

bool WriteUnsignedVolume(ISerializer* serializer, const char* name, double value, const CKTracer& tracer,
                         IProcEvent* refusal)
{
    if (!UnsignedVolume::IsWritable(value)) {
        tracer.Error("Writing node %s=%g refused: a volume is a whole number from 0 to 4294967295", name, value);
        if (refusal)
            UnsignedVolume::SetRefusal(*refusal, name, value);
        return false;
    }
    unsigned int number = UnsignedVolume::Rounded(value);
    return serializer->SerializeUInt(name, &number);
}
} // namespace SCRIPTMODEL_NS
