/*
 * Copies language package descriptions and binds four of their texts to XML elements. Copying is
 * written out member by member, so a new member must be added to both the copy constructor and the
 * assignment.
 */
#include "CLanguageMetaInformation.h"

#include "core/xmlbinding/ISerializer.h"

CLanguageMetaInformation::CLanguageMetaInformation(const CLanguageMetaInformation& other)
    : CKTracerSupport(other)
    , ISerializedClass(other)
    , m_strDisplayName(other.m_strDisplayName)
    , m_strLanguage(other.m_strLanguage)
    , m_strFolder(other.m_strFolder)
    , m_strSoftwareVersion(other.m_strSoftwareVersion)
    , m_strLanguagePackageVersion(other.m_strLanguagePackageVersion)
    , m_translationFiles(other.m_translationFiles)
{}

CLanguageMetaInformation& CLanguageMetaInformation::operator=(const CLanguageMetaInformation& other)
{
    if (this == &other)
        return *this;
    m_strDisplayName = other.m_strDisplayName;
    m_strLanguage = other.m_strLanguage;
    m_strFolder = other.m_strFolder;
    m_strSoftwareVersion = other.m_strSoftwareVersion;
    m_strLanguagePackageVersion = other.m_strLanguagePackageVersion;
    m_translationFiles = other.m_translationFiles;
    // The base class assignment is not called here, so the item states are taken over separately.
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

// Hands the serializer the address of each member under its element name. The result is true
// whatever the single calls did, so a missing element has to be noticed by the caller, as the scan
// does by comparing the language.
bool CLanguageMetaInformation::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("Language", &m_strLanguage);
    serializer->SerializeString("DisplayName", &m_strDisplayName);
    serializer->SerializeString("SoftwareVersion", &m_strSoftwareVersion);
    serializer->SerializeString("LanguagePackageVersion", &m_strLanguagePackageVersion);
    return true;
}
