#include "editor/admodel/properties/PropertyInstances.h"

#define ACS_ITEM_PROPERTY_INSTANCE(Owner, T)                                                                           \
    template class CUserDefinedProperty<Owner, T>;                                                                     \
    template class CProperty<Owner, T>;

namespace AcsEditor
{
template class CTypeProperty<QString>;
template class CTypeProperty<bool>;
template class CTypeProperty<unsigned int>;
template class CTypeProperty<int>;
template class CTypeProperty<double>;

ACS_ITEM_PROPERTY_INSTANCE(CAvailableDyes, QString)
ACS_ITEM_PROPERTY_INSTANCE(CAvailableDyes, bool)
ACS_ITEM_PROPERTY_INSTANCE(CAvailableABIDyes, QString)
ACS_ITEM_PROPERTY_INSTANCE(CAvailableABIDyes, bool)
ACS_ITEM_PROPERTY_INSTANCE(CLabwareForMM, QString)
ACS_ITEM_PROPERTY_INSTANCE(::CStandard, QString)
ACS_ITEM_PROPERTY_INSTANCE(::CStandard, double)
ACS_ITEM_PROPERTY_INSTANCE(::CStandard, bool)
ACS_ITEM_PROPERTY_INSTANCE(CReagentForMM, QString)
ACS_ITEM_PROPERTY_INSTANCE(CReagentForMM, double)
ACS_ITEM_PROPERTY_INSTANCE(CExtraVolumeItemEdt, unsigned int)
ACS_ITEM_PROPERTY_INSTANCE(CExtraVolumeItemEdt, double)
ACS_ITEM_PROPERTY_INSTANCE(::CExternalControl, QString)
ACS_ITEM_PROPERTY_INSTANCE(::CExternalControl, double)
ACS_ITEM_PROPERTY_INSTANCE(::CExternalControl, bool)
ACS_ITEM_PROPERTY_INSTANCE(CCustomizedPanel, QString)

template class CListTypeProperty<CAvailableDyes>;
template class CListTypeProperty<CAvailableABIDyes>;
template class CListTypeProperty<CLabwareForMM>;
template class CListTypeProperty<::CStandard>;
template class CListTypeProperty<CReagentForMM>;
template class CListTypeProperty<CExtraVolumeItemEdt>;
template class CListTypeProperty<::CExternalControl>;
template class CListTypeProperty<CCustomizedPanel>;
}
