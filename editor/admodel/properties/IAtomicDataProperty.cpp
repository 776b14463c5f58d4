/*
 * Derives a property's numeric type code by comparing its value type name with a fixed table of
 * names.
 */
#include "editor/admodel/properties/IAtomicDataProperty.h"

#include "editor/admodel/properties/PropertyTypeName.h"

#include <utility>

namespace AcsEditor
{
IAtomicDataProperty::IAtomicDataProperty(const QString& name) : IPropertyChangedNotification(name) {}

IAtomicDataProperty::~IAtomicDataProperty() = default;

int IAtomicDataProperty::GetValueType() const
{
    // A value type without a row here falls through to PROPERTY_TYPE_OTHER.
    static const std::pair<const char*, EPropertyValueType> codes[] = {
        {PropertyTypeName<int>::kText, PROPERTY_TYPE_INT},
        {PropertyTypeName<QString>::kText, PROPERTY_TYPE_STRING},
        {PropertyTypeName<bool>::kText, PROPERTY_TYPE_BOOL},
        {PropertyTypeName<double>::kText, PROPERTY_TYPE_DOUBLE},
        {PropertyTypeName<unsigned int>::kText, PROPERTY_TYPE_UINT},
    };
    // The name comes from a virtual method, so the code follows whatever the derived property
    // reports.
    const QString typeName = GetValueTypeName();
    for (const auto& [text, code] : codes) {
        if (typeName == QLatin1String(text))
            return code;
    }
    return PROPERTY_TYPE_OTHER;
}
}
