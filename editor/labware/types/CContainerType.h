/*
 * Declares the common base of liquid container and tip types: descriptive texts held here, and
 * geometry that derived classes supply per data version. Code holding a base pointer reads heights
 * and capacities through the virtual getters and reaches the concrete type through the As...
 * methods. The texts are filled by Serialize, after which CheckIdentification tests the key.
 */
#pragma once

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

// Forward declarations are enough for the pointer return types below; including the liquid
// container header here would be circular, since it includes this one.
class CLiquidContainerType;
class CTipContainerType;

// One kind of vessel a rack position can hold: a liquid container (tube,
// well, bottle, trough) or a tip. The key is its "Identification".
class CContainerType : public ISerializedClass, public CKTracerSupport
{
public:
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    // Virtual, unlike the other text getters, so a derived type can supply a different number.
    virtual QString GetInsertCatalogNumber() const { return m_strInsertCatalogNumber; }   // slot 5
    virtual int GetHeight(int version) const = 0;                                         // slot 6
    virtual CVolume GetLiquidCapacity(int version) const = 0;                             // slot 7
    virtual CVolume GetStackableLiquidCapacity(int version) const = 0;                    // slot 8
    virtual int GetTravelHeight(int version) const = 0;                                   // slot 9
    virtual bool IsLiquidContainerType() const = 0;                                       // slot 10
    // A derived class overrides the one method that matches it to return itself; the null default
    // lets callers test the result instead of casting.
    virtual const CLiquidContainerType* AsLiquidContainerType() const { return nullptr; } // slot 11
    virtual const CTipContainerType* AsTipContainerType() const { return nullptr; }       // slot 12

    // false, with "Identification is empty - " appended, for an empty identification.
    bool CheckIdentification(QString& errors) const;

    // The text getters return references to the members, so a result lives only as long as this
    // object and shows later changes.
    const QString& GetIdentification() const { return m_strIdentification; }
    void SetIdentification(const QString& identification) { m_strIdentification = identification; }
    const QString& GetDescription() const { return m_strDescription; }
    void SetDescription(const QString& description) { m_strDescription = description; }
    const QString& GetMaterial() const { return m_strMaterial; }
    const QString& GetSupplier() const { return m_strSupplier; }
    const QString& GetCatalogNumberExample() const { return m_strCatalogNumberExample; }
    const QString& GetAdditionalInformation() const { return m_strAdditionalInformation; }
    const QString& GetAdapterCatalogNumber() const { return m_strAdapterCatalogNumber; }

private:
    QString m_strIdentification;
    QString m_strDescription;
    QString m_strMaterial;
    QString m_strSupplier;
    QString m_strCatalogNumberExample;
    QString m_strAdditionalInformation;
    QString m_strAdapterCatalogNumber;
    QString m_strInsertCatalogNumber;
};
