/*
 * Adapts a QVariant to the parameter interface, so that an event can keep plain values and nested
 * events in one list of IVariantType pointers and clone or marshal them alike.
 */
#pragma once

#include "IVariantType.h"

#include <QVariant>

// Process event parameter holding a QVariant.
class CQVariantWrapper : public IVariantType
{
public:
    // Without an argument the wrapper holds an invalid QVariant, ready for Unmarshal to fill.
    explicit CQVariantWrapper(const QVariant& value = QVariant());
    CQVariantWrapper(const CQVariantWrapper& other);
    CQVariantWrapper& operator=(const CQVariantWrapper& other) = default;
    ~CQVariantWrapper() override;

    int GetKind() const override;
    IVariantType* Clone() const override;
    void Marshal(IEncoder* pEncoder) const override;
    void Unmarshal(IDecoder* pDecoder) override;
    void Clear() override;

    const QVariant& GetValue() const { return m_value; }
    void SetValue(const QVariant& value) { m_value = value; }

private:
    QVariant m_value;
};
