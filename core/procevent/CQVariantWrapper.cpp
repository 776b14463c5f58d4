/*
 * Implements the plain-value kind of event parameter, passing the held QVariant to the codec as a
 * whole.
 */
#include "CQVariantWrapper.h"

#include "core/cdr/IDecoder.h"
#include "core/cdr/IEncoder.h"

CQVariantWrapper::CQVariantWrapper(const QVariant& value) : m_value(value) {}

CQVariantWrapper::CQVariantWrapper(const CQVariantWrapper& other) = default;

CQVariantWrapper::~CQVariantWrapper() = default;

int CQVariantWrapper::GetKind() const
{
    return KindVariant;
}

IVariantType* CQVariantWrapper::Clone() const
{
    // The copy holds its own QVariant, so a later SetValue or Clear on either object leaves the
    // other unchanged.
    return new CQVariantWrapper(*this);
}

void CQVariantWrapper::Marshal(IEncoder* pEncoder) const
{
    pEncoder->WriteVariant(m_value);
}

void CQVariantWrapper::Unmarshal(IDecoder* pDecoder)
{
    m_value = pDecoder->ReadVariant();
}

void CQVariantWrapper::Clear()
{
    // Leaves an invalid QVariant, the same state as a default-constructed wrapper.
    m_value.clear();
}
