/*
 * Copies the four texts of a failed validation, so the result does not depend on the validator
 * entry that supplied the caption.
 */
#include "editor/admodel/properties/CValidationResult.h"

namespace AcsEditor
{
CValidationResult::CValidationResult(const QString& propertyName, const QString& ownerTypeName, const QString& message,
                                     const QString& caption)
    : m_strPropertyName(propertyName), m_strOwnerTypeName(ownerTypeName), m_strMessage(message), m_strCaption(caption)
{}

CValidationResult::~CValidationResult() = default;
}
