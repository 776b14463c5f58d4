/*
 * Holds the liquid classes of one named group, moves them to and from a serializer, and picks the
 * class that suits a pipetting step. Serialize handles version and name itself and passes this
 * object to SerializeList as the factory whose LoadElement and StoreElements deal with the single
 * classes. Both lookups walk m_liquidClasses in stored order, and the comparison of two groups
 * builds on the volume lookup. The pointers they return lead into that vector, so they hold only
 * until it is changed.
 */
#include "CLiquidGroup.h"

#include "scriptmodel/VersionCheck.h"

#include "core/serialize/CSerializeVersionItemMetaData.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

KLOG_FILE_CATEGORY("LiquidGroup")

namespace SCRIPTMODEL_NS
{
CLiquidGroup::CLiquidGroup()
{
    RegisterItems();
}

CLiquidGroup::CLiquidGroup(const CLiquidGroup& other)
    : ISerializedClass(other)
    , ISerializerFactory(other)
    , ILoaderErrorHandler(other)
    , m_nLiquidGroupVersion(other.m_nLiquidGroupVersion)
    , m_bValid(other.m_bValid)
    , m_strLiquidGroupName(other.m_strLiquidGroupName)
    , m_liquidClasses(other.m_liquidClasses)
{
    // The registered item keeps the address of this object's own version member, so a copy
    // registers its own item before it takes over the states of the other's.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CLiquidGroup& CLiquidGroup::operator=(const CLiquidGroup& other)
{
    if (this == &other)
        return *this;
    m_nLiquidGroupVersion = other.m_nLiquidGroupVersion;
    m_bValid = other.m_bValid;
    m_strLiquidGroupName = other.m_strLiquidGroupName;
    m_liquidClasses = other.m_liquidClasses;
    return *this;
}

CLiquidGroup::~CLiquidGroup() = default;

#if SCRIPTMODEL_EDITOR_BUILD
CLiquidGroup& CLiquidGroup::AssignWithItemStates(const CLiquidGroup& other)
{
    *this = other;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}
#endif

void CLiquidGroup::RegisterItems()
{
    GetItemMetaDataList().Add(new CSerializeVersionItemMetaData(QStringLiteral("LiquidGroupVersion"),
                                                                &m_nLiquidGroupVersion, &GetItemMetaDataList()));
}

bool CLiquidGroup::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // The check runs only while loading and after SerializeInt has succeeded. A refused version
    // leaves before name and classes are read, and nothing in this method sets m_bValid back to
    // true.
    if (serializer->SerializeInt("LiquidGroupVersion", &m_nLiquidGroupVersion, this) && serializer->IsLoading()
        && !IsLoadableVersion(KLOG_FILE_TRACER(), "LiquidGroup", m_nLiquidGroupVersion, kVersion, kLowestVersion,
                              ENewerVersionText::WithoutColon)) {
        m_bValid = false;
        return false;
    }
    serializer->SerializeString("LiquidGroupName", &m_strLiquidGroupName);
    serializer->SerializeList("LiquidClass", this);
    return true;
}

bool CLiquidGroup::LoadElement(ISerializer* serializer, const char* className)
{
    CLiquidClass liquidClass;
    if (!serializer->SerializeObject(className, &liquidClass))
        return false;
    // Appending keeps classes already present in front of the new ones; a class that could not be
    // read is not added.
    m_liquidClasses.push_back(liquidClass);
    return true;
}

bool CLiquidGroup::StoreElements(ISerializer* serializer, const char* name)
{
    bool result = true;
    // The call stands left of &&, so the remaining classes are still written after one has failed.
    for (CLiquidClass& liquidClass : m_liquidClasses)
        result = serializer->SerializeObject(name, &liquidClass) && result;
    return result;
}

bool CLiquidGroup::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}

const CLiquidClass* CLiquidGroup::FindLiquidClass(unsigned int tipSize, double volume, ELiquidPipettingMode mode,
                                                  ELiquidDispenseMode dispenseMode) const
{
    const double tolerance = CVolume::TOLERANCE + CVolume::ROUNDING;
    // Larger than the distances of real volumes, so the first class that fits is taken.
    double bestDistance = 4294967295.0;
    const CLiquidClass* chosen = nullptr;
    for (const CLiquidClass& liquidClass : m_liquidClasses) {
        if (liquidClass.GetTipSize() != tipSize || liquidClass.GetPipettingMode() != mode
            || liquidClass.GetDispenseMode() != dispenseMode)
            continue;
        // For a volume of 100, a class with MaxVolume 50 drops out here, while 200 and 1000 stay
        // with distances 100 and 900; 200 wins.
        if (volume - liquidClass.GetMaxVolume() > tolerance)
            continue; // the volume does not fit
        const double distance = liquidClass.GetMaxVolume() - volume;
        // The distance is slightly negative when the volume exceeds MaxVolume within the
        // tolerance. The second condition lets a later class replace one of practically the same
        // size.
        if (distance <= bestDistance || distance - bestDistance <= tolerance) {
            chosen = &liquidClass;
            bestDistance = distance;
        }
    }
    if (!chosen)
        KLOG_FILE_TRACER().Info("No fitting liquid class found");
    return chosen;
}

const CLiquidClass* CLiquidGroup::FindLiquidClass(ELiquidPipettingMode mode, ELiquidDispenseMode dispenseMode) const
{
    for (const CLiquidClass& liquidClass : m_liquidClasses)
        if (liquidClass.GetPipettingMode() == mode && liquidClass.GetDispenseMode() == dispenseMode)
            return &liquidClass;
    KLOG_FILE_TRACER().Info("No fitting liquid class found");
    return nullptr;
}

bool CLiquidGroup::operator==(const CLiquidGroup& other) const
{
    if (this == &other)
        return true;
    if (m_nLiquidGroupVersion != other.m_nLiquidGroupVersion || m_strLiquidGroupName != other.m_strLiquidGroupName
        || m_liquidClasses.size() != other.m_liquidClasses.size())
        return false;
    // Matching goes by tip size, volume and modes instead of position, so the same distinct
    // classes in another order can still be equal.
    for (const CLiquidClass& liquidClass : m_liquidClasses) {
        const CLiquidClass* match = other.FindLiquidClass(liquidClass.GetTipSize(), liquidClass.GetMaxVolume(),
                                                          liquidClass.GetPipettingMode(),
                                                          liquidClass.GetDispenseMode());
        if (!match || !(*match == liquidClass))
            return false;
    }
    return true;
}
} // namespace SCRIPTMODEL_NS
