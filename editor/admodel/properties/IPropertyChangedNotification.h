#pragma once

#include "editor/admodel/properties/CValidationResult.h"
#include "editor/admodel/properties/PropertyEnums.h"

#include <QList>
#include <QObject>
#include <QString>

// The base of every property of the assay definition model: a named Qt object
// that keeps a validation status and the failed validations of its last
// update, and announces changes of value and of status.
//
// The class stays in the global namespace: the property classes derived from
// it have no meta-object of their own, and every property reports
// "IPropertyChangedNotification" as its Qt class name, which observers of the
// model check.
class IPropertyChangedNotification : public QObject
{
    Q_OBJECT

public:
    explicit IPropertyChangedNotification(const QString& name);
    ~IPropertyChangedNotification() override;

    // Validates the current value again; nothing while no owner is bound.
    virtual void UpdateStatus() = 0;
    virtual QList<AcsEditor::CValidationResult> GetValidationResults() const;
    virtual void DisableValidator(const QString& name) = 0;
    virtual void EnableValidator(const QString& name) = 0;
    virtual QString GetValueTypeName() const = 0;
    virtual QString GetOwnerTypeName() const = 0;

    const QString& GetName() const { return m_strName; }
    // An AcsEditor::EPropertyStatus value.
    int GetStatus() const { return m_nStatus; }
    // Announces the status when it differs from the stored one.
    void SetStatus(int status);
    // Back to PROPERTY_STATUS_INITIAL, without a signal.
    void ResetStatus();
    void NotifyStatusChanged();
    void NotifyPropertyChanged();
    // Records the property's name and value type name under its owner type name.
    void RegisterPropertyType();

signals:
    void PropertyChanged(const QString& sPropertyName, const QString& sObjectTypeId);
    void PropertyStatuschanged(const QString& sName);

protected:
    // The end of every status update: the results replace the stored ones and
    // the status, reset first, becomes valid or invalid, so the update always
    // ends with PropertyStatuschanged.
    void StoreValidationResults(const QList<AcsEditor::CValidationResult>& results);

private:
    QString m_strName;
    int m_nStatus = AcsEditor::PROPERTY_STATUS_INITIAL;
    QList<AcsEditor::CValidationResult> m_validationResults;
};
