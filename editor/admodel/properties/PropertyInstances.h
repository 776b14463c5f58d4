/*
 * Tells every file that includes it not to instantiate the listed property templates again but to
 * link against the copies compiled in this library. Each list is a macro that takes another macro
 * and applies it to every entry. The header expands the lists into extern template declarations,
 * and PropertyInstances.cpp expands the same lists into definitions, so one new entry changes both
 * sides together. The declaring macros are undefined at the end, while the lists stay defined for
 * the source file.
 */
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

// The owner and value type pairs of the item-owned properties.
#define ACS_ITEM_PROPERTY_PAIRS(X)                                                                                     \
    X(CAvailableDyes, QString)                                                                                         \
    X(CAvailableDyes, bool)                                                                                            \
    X(CAvailableABIDyes, QString)                                                                                      \
    X(CAvailableABIDyes, bool)                                                                                         \
    X(CLabwareForMM, QString)                                                                                          \
    X(::CStandard, QString)                                                                                            \
    X(::CStandard, double)                                                                                             \
    X(::CStandard, bool)                                                                                               \
    X(CReagentForMM, QString)                                                                                          \
    X(CReagentForMM, double)                                                                                           \
    X(CExtraVolumeItemEdt, unsigned int)                                                                               \
    X(CExtraVolumeItemEdt, double)                                                                                     \
    X(::CExternalControl, QString)                                                                                     \
    X(::CExternalControl, double)                                                                                      \
    X(::CExternalControl, bool)                                                                                        \
    X(CCustomizedPanel, QString)

// The value types, and the item classes of the model's lists.
#define ACS_PROPERTY_VALUE_TYPES(X) X(QString) X(bool) X(unsigned int) X(int) X(double)
// The first entry, given to ACS_DECLARE_LIST_TYPE_PROPERTY, becomes "extern template class
// CListTypeProperty<CAvailableDyes>;". The leading :: marks classes of the global namespace, since
// the lists are expanded inside AcsEditor.
#define ACS_LIST_ITEM_CLASSES(X)                                                                                       \
    X(CAvailableDyes)                                                                                                  \
    X(CAvailableABIDyes)                                                                                               \
    X(CLabwareForMM)                                                                                                   \
    X(::CStandard)                                                                                                     \
    X(CReagentForMM)                                                                                                   \
    X(CExtraVolumeItemEdt)                                                                                             \
    X(::CExternalControl)                                                                                              \
    X(CCustomizedPanel)

// This template depends on the value type alone, so it has its own list. Expanded per pair,
// QString would come up once for each owner that uses it, and the source file would define the
// same instance repeatedly.
#define ACS_DECLARE_TYPE_PROPERTY(T) extern template class CTypeProperty<T>;
// One pair covers two templates: (CLabwareForMM, QString) declares both CUserDefinedProperty and
// CProperty for it. List a pair only once, because the language allows a single explicit
// instantiation definition of an instance. Owner and value type both need a name in
// PropertyTypeName.h.
#define ACS_DECLARE_ITEM_PROPERTY(Owner, T)                                                                            \
    extern template class CUserDefinedProperty<Owner, T>;                                                              \
    extern template class CProperty<Owner, T>;
// Depends on the item class alone, so a class is listed once here however many value types its
// properties have.
#define ACS_DECLARE_LIST_TYPE_PROPERTY(Item) extern template class CListTypeProperty<Item>;

namespace AcsEditor
{
// The expansion stays inside the namespace because the macros name the templates and most of the
// classes without AcsEditor::.
ACS_PROPERTY_VALUE_TYPES(ACS_DECLARE_TYPE_PROPERTY)
ACS_ITEM_PROPERTY_PAIRS(ACS_DECLARE_ITEM_PROPERTY)
ACS_LIST_ITEM_CLASSES(ACS_DECLARE_LIST_TYPE_PROPERTY)
}

#undef ACS_DECLARE_TYPE_PROPERTY
#undef ACS_DECLARE_ITEM_PROPERTY
#undef ACS_DECLARE_LIST_TYPE_PROPERTY
