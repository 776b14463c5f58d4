#pragma once

// The property templates over the item classes of the model's lists, built
// once in this library. The properties and lists owned by the model itself
// are built with the model.

#include "editor/admodel/properties/CAvailableABIDyes.h"
#include "editor/admodel/properties/CAvailableDyes.h"
#include "editor/admodel/properties/CCustomizedPanel.h"
#include "editor/admodel/properties/CExtraVolumeItemEdt.h"
#include "editor/admodel/properties/CLabwareForMM.h"
#include "editor/admodel/properties/CListTypeProperty.h"
#include "editor/admodel/properties/CProperty.h"
#include "editor/admodel/properties/CReagentForMM.h"

#include "editor/model/assay/CExternalControl.h"
#include "editor/model/assay/CStandard.h"

#define ACS_ITEM_PROPERTY_INSTANCE(Owner, T)                                                                           \
    extern template class CUserDefinedProperty<Owner, T>;                                                              \
    extern template class CProperty<Owner, T>;

namespace AcsEditor
{
extern template class CTypeProperty<QString>;
extern template class CTypeProperty<bool>;
extern template class CTypeProperty<unsigned int>;
extern template class CTypeProperty<int>;
extern template class CTypeProperty<double>;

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

extern template class CListTypeProperty<CAvailableDyes>;
extern template class CListTypeProperty<CAvailableABIDyes>;
extern template class CListTypeProperty<CLabwareForMM>;
extern template class CListTypeProperty<::CStandard>;
extern template class CListTypeProperty<CReagentForMM>;
extern template class CListTypeProperty<CExtraVolumeItemEdt>;
extern template class CListTypeProperty<::CExternalControl>;
extern template class CListTypeProperty<CCustomizedPanel>;
}

#undef ACS_ITEM_PROPERTY_INSTANCE
