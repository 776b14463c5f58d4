/*
 * Compiles the one shared copy of each property template instance: the lists of the header are
 * expanded here with defining macros, where the header itself expands them into extern
 * declarations.
 */
#include "editor/admodel/properties/PropertyInstances.h"

#define ACS_DEFINE_TYPE_PROPERTY(T) template class CTypeProperty<T>;
#define ACS_DEFINE_ITEM_PROPERTY(Owner, T)                                                                             \
    template class CUserDefinedProperty<Owner, T>;                                                                     \
    template class CProperty<Owner, T>;
#define ACS_DEFINE_LIST_TYPE_PROPERTY(Item) template class CListTypeProperty<Item>;

namespace AcsEditor
{
ACS_PROPERTY_VALUE_TYPES(ACS_DEFINE_TYPE_PROPERTY)
ACS_ITEM_PROPERTY_PAIRS(ACS_DEFINE_ITEM_PROPERTY)
ACS_LIST_ITEM_CLASSES(ACS_DEFINE_LIST_TYPE_PROPERTY)
}
