/*
 * Holds a property's name, status and last validation results, and sends the signals for changes
 * of value and status. Derived properties pass each validation outcome to StoreValidationResults,
 * which sets the status from it.
 */
#include "editor/admodel/properties/IPropertyChangedNotification.h"

#include "editor/admodel/properties/CPropertyTypeRegistry.h"

IPropertyChangedNotification::IPropertyChangedNotification(const QString& name) : QObject(nullptr), m_strName(name) {}

IPropertyChangedNotification::~IPropertyChangedNotification() = default;

QList<AcsEditor::CValidationResult> IPropertyChangedNotification::GetValidationResults() const
{
    return m_validationResults;
}

void IPropertyChangedNotification::SetStatus(int status)
{
    if (status == m_nStatus)
        return;
    m_nStatus = status;
    NotifyStatusChanged();
}

void IPropertyChangedNotification::ResetStatus()
{
    // Written directly, so no signal goes out.
    m_nStatus = AcsEditor::PROPERTY_STATUS_INITIAL;
}

void IPropertyChangedNotification::NotifyStatusChanged()
{
    emit PropertyStatuschanged(m_strName);
}

void IPropertyChangedNotification::NotifyPropertyChanged()
{
    emit PropertyChanged(m_strName, GetOwnerTypeName());
}

void IPropertyChangedNotification::RegisterPropertyType()
{
    // Both type names are virtual, so this must be called from the constructor of a derived class
    // that implements them, not from this base's constructor.
    AcsEditor::CPropertyTypeRegistry::Register(GetOwnerTypeName(), m_strName, GetValueTypeName());
}

void IPropertyChangedNotification::StoreValidationResults(const QList<AcsEditor::CValidationResult>& results)
{
    m_validationResults.clear();
    // Makes the following SetStatus see a difference, so a repeated outcome, such as valid after
    // valid, is announced again.
    ResetStatus();
    // Stored before the status is set, so that slots run by the signal read the new results.
    m_validationResults = results;
    SetStatus(m_validationResults.isEmpty() ? AcsEditor::PROPERTY_STATUS_VALID : AcsEditor::PROPERTY_STATUS_INVALID);
}

#include "moc_IPropertyChangedNotification.cpp"
