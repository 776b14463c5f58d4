/*
 * Binds the descriptive strings common to container types to named file values and tests that the
 * identification is filled in. Serialize accepts an empty identification; it is
 * CheckIdentification that rejects it, so a type that has been read still needs that check.
 */
#include "CContainerType.h"

#include "core/xmlbinding/ISerializer.h"

bool CContainerType::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("Identification", &m_strIdentification);
    serializer->SerializeString("Description", &m_strDescription);
    serializer->SerializeString("Material", &m_strMaterial);
    serializer->SerializeString("Supplier", &m_strSupplier);
    serializer->SerializeString("CatalogNumberExample", &m_strCatalogNumberExample);
    serializer->SerializeString("AdditionalInformation", &m_strAdditionalInformation);
    serializer->SerializeString("AdapterCatalogNumber", &m_strAdapterCatalogNumber);
    serializer->SerializeString("InsertCatalogNumber", &m_strInsertCatalogNumber);
    return true;
}

bool CContainerType::CheckIdentification(QString& errors) const
{
    if (!m_strIdentification.isEmpty())
        return true;
    // Appended rather than assigned, so the messages of several checks can build up in one string,
    // separated by the trailing dash.
    errors += QStringLiteral("Identification is empty - ");
    return false;
}
