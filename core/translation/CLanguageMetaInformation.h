#pragma once

#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

// The meta information of one language package ("LanguageMetaInformation.xml"):
// display name, language code, the software version the package was made for
// and the package's own version. The folder and the catalogue files are set
// by the scan, not read from the file.
class CLanguageMetaInformation : public ISerializedClass, public virtual CKTracerSupport
{
public:
    static constexpr const char* ELEMENT_NAME = "LanguageMetaInformation";

    CLanguageMetaInformation() = default;
    CLanguageMetaInformation(const CLanguageMetaInformation& other);
    CLanguageMetaInformation& operator=(const CLanguageMetaInformation& other);
    ~CLanguageMetaInformation() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return ELEMENT_NAME; }
    bool Serialize(ISerializer* serializer) override;

    const char* GetTracerCategory() const override { return ELEMENT_NAME; }

    const QString& GetDisplayName() const { return m_strDisplayName; }
    const QString& GetLanguage() const { return m_strLanguage; }
    const QString& GetFolder() const { return m_strFolder; }
    const QString& GetSoftwareVersion() const { return m_strSoftwareVersion; }
    const QString& GetLanguagePackageVersion() const { return m_strLanguagePackageVersion; }
    const QStringList& GetTranslationFiles() const { return m_translationFiles; }

    void SetFolder(const QString& folder) { m_strFolder = folder; }
    void SetTranslationFiles(const QStringList& files) { m_translationFiles = files; }

private:
    QString m_strDisplayName;
    QString m_strLanguage;
    QString m_strFolder;
    QString m_strSoftwareVersion;
    QString m_strLanguagePackageVersion;
    QStringList m_translationFiles;
};
