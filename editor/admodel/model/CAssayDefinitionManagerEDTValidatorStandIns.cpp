/*
 * Defines the validators listed by ACS_MODEL_VALIDATORS through a single macro: they accept
 * whatever value they get and leave the message untouched, so a property bound to one passes that
 * check.
 */
#include "CAssayDefinitionManagerEDT.h"

namespace AcsEditor
{
#define ACS_DEFINE_VALIDATOR(Type, Name)                                                                               \
    bool CAssayDefinitionManagerEDT::Name(const Type&, QString&)                                                       \
    {                                                                                                                  \
        return true;                                                                                                   \
    }
ACS_MODEL_VALIDATORS(ACS_DEFINE_VALIDATOR)
#undef ACS_DEFINE_VALIDATOR
} // namespace AcsEditor
