/*
 * Moves the header, modification entries and footer of a labware file between their members and an
 * ISerializer. Reading and writing go through the same Serialize methods, so the element names
 * cannot differ between them. The footer hands itself to SerializeList as the factory of its
 * entries: LoadElement reads and appends one, StoreElements writes them all in list order.
 */
#include "LabwareFileRecords.h"

#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"

bool CLabwareHeader::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    serializer->SerializeString("Author", &m_strAuthor);
    serializer->SerializeString("LastModified", &m_strLastModified);
    serializer->SerializeBool("Editable", &m_bEditable);
    serializer->SerializeString("ReleaseState", &m_strReleaseState);
    serializer->SerializeString("Abstract", &m_strAbstract);
    return true;
}

bool CModification::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    serializer->SerializeInt("ModificationVersion", &m_iModificationVersion);
    serializer->SerializeString("Author", &m_strAuthor);
    serializer->SerializeString("Comment", &m_strComment);
    serializer->SerializeString("ModificationDate", &m_strModificationDate);
    return true;
}

bool CLabwareFooter::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    serializer->SerializeList("modification", this);
    return true;
}

bool CLabwareFooter::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    CModification modification;
    if (!serializer->SerializeObject("modification", &modification))
        return false;
    m_modifications.append(modification);
    return true;
}

bool CLabwareFooter::StoreElements(ISerializer* serializer, const char* name)
{
    bool result = true;
    // The call stands before "&& result" so that it still runs after a failure: one refused entry
    // makes the answer false but does not keep the later ones from being written.
    for (CModification& modification : m_modifications)
        result = serializer->SerializeObject(name, &modification) && result;
    return result;
}
