#pragma once

#include <QString>

namespace AcsEditor
{
// One failed validation of a property: the property's name, its owner type
// name, the message the validator wrote and the validator's caption.
class CValidationResult
{
public:
    CValidationResult(const QString& propertyName, const QString& ownerTypeName, const QString& message,
                      const QString& caption);
    CValidationResult(const CValidationResult& other) = default;
    CValidationResult& operator=(const CValidationResult& other) = default;
    virtual ~CValidationResult();

    const QString& GetPropertyName() const { return m_strPropertyName; }
    const QString& GetOwnerTypeName() const { return m_strOwnerTypeName; }
    const QString& GetMessage() const { return m_strMessage; }
    const QString& GetCaption() const { return m_strCaption; }

private:
    QString m_strPropertyName;
    QString m_strOwnerTypeName;
    QString m_strMessage;
    QString m_strCaption;
};
}
