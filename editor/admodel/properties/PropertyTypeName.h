#pragma once

#include <QString>

// The classes whose properties and lists the assay definition model exposes.
class CStandard;
class CExternalControl;

namespace AcsEditor
{
class CAssayDefinitionManagerEDT;
class CAvailableDyes;
class CAvailableABIDyes;
class CLabwareForMM;
class CCustomizedPanel;
class CReagentForMM;
class CExtraVolumeItemEdt;

// The fixed type name of a property's value, item or owner type. The same text
// names a type in the type registry, in every validation result and in
// PropertyChanged, so it is written here once per type (the compiler's type
// information is mangled and differs between compilers). A type without a name
// here cannot be a property's value or owner type.
template<typename T>
struct PropertyTypeName;

#define ACS_PROPERTY_TYPE_NAME(Type, Text)                                                                             \
    template<>                                                                                                         \
    struct PropertyTypeName<Type>                                                                                      \
    {                                                                                                                  \
        static constexpr const char* kText = Text;                                                                     \
    };

ACS_PROPERTY_TYPE_NAME(bool, "bool")
ACS_PROPERTY_TYPE_NAME(int, "int")
ACS_PROPERTY_TYPE_NAME(unsigned int, "unsigned int")
ACS_PROPERTY_TYPE_NAME(double, "double")
ACS_PROPERTY_TYPE_NAME(QString, "class QString")
ACS_PROPERTY_TYPE_NAME(CAssayDefinitionManagerEDT, "class CAssayDefinitionManagerEDT")
ACS_PROPERTY_TYPE_NAME(CAvailableDyes, "class CAvailableDyes")
ACS_PROPERTY_TYPE_NAME(CAvailableABIDyes, "class CAvailableABIDyes")
ACS_PROPERTY_TYPE_NAME(CLabwareForMM, "class CLabwareForMM")
ACS_PROPERTY_TYPE_NAME(CCustomizedPanel, "class CCustomizedPanel")
ACS_PROPERTY_TYPE_NAME(CReagentForMM, "class CReagentForMM")
ACS_PROPERTY_TYPE_NAME(CExtraVolumeItemEdt, "class CExtraVolumeItemEdt")
ACS_PROPERTY_TYPE_NAME(::CStandard, "class CStandard")
ACS_PROPERTY_TYPE_NAME(::CExternalControl, "class CExternalControl")

#undef ACS_PROPERTY_TYPE_NAME

template<typename T>
QString TypeNameOf()
{
    return QString::fromLatin1(PropertyTypeName<T>::kText);
}
}
