#pragma once

namespace AcsEditor
{
// The validation status of a property. Every status update passes through
// PROPERTY_STATUS_INITIAL, so its end always announces the status.
enum EPropertyStatus
{
    PROPERTY_STATUS_INITIAL = 0, // not validated yet, or inside an update
    PROPERTY_STATUS_INVALID = 2, // the last validation gave a result
    PROPERTY_STATUS_VALID = 3    // the last validation gave no result
};

// The value type code of a single-value property, from its value type name.
enum EPropertyValueType
{
    PROPERTY_TYPE_OTHER = 0,
    PROPERTY_TYPE_STRING = 3,
    PROPERTY_TYPE_BOOL = 4,
    PROPERTY_TYPE_INT = 5,
    PROPERTY_TYPE_UINT = 6,
    PROPERTY_TYPE_DOUBLE = 11
};
}
