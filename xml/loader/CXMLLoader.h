#pragma once

#include "CDateTimeReader.h"
#include "CLoader.h"
#include "xml/common/CXMLWrapper.h"

#include <QString>

// Reads documents parsed by klibxml: the whole text is parsed in memory
// (optionally validated against an XML schema) and the nodes are walked.
class CXMLLoader : public CLoader
{
public:
    // xmlLibraryName: the parsing library to bind (a text that lives as long as the reader).
    explicit CXMLLoader(bool validate, const char* xmlLibraryName = "klibxml.dll");
    ~CXMLLoader() override = default;

    void SetSchema(const QString& schemaPath) override;

    bool LoadObjectElement(const char* name, ISerializedClass* object, const char* nsPrefix) override;
    bool ParseDocument(IProcEvent& event) override;
    bool OpenDocument() override;
    bool ReadDouble(const char* name, double* value) override;
    bool ReadUInt(const char* name, unsigned int* value) override;
    bool ReadInt(const char* name, int* value) override;
    bool ReadBool(const char* name, bool* value) override;
    bool ReadVolume(const char* name, CVolume* value) override;
    bool ReadDateTime(const char* name, QDateTime* value) override;
    bool ReadString(const char* name, QString* value) override;
    bool ReadObject(const char* name, ISerializedClass* object) override;
    const char* GetNodeName() override;
    void GetNodeClass(QString* className) override;
    const char* GetNodeValue() override;
    int GetNodeLine() override;
    void SuspendValidation() override;
    void ResumeValidation() override;
    bool LoadAllWithCreator(IObjectCreator* creator) override;

protected:
    // Reads the children of an element into the object, with its reading hooks.
    bool LoadChildren(ISerializedClass* object, HKXMLNODE firstChild);
    bool IsObjectNode(HKXMLNODE node);
    void SetCurrentNode(HKXMLNODE node);

    CXMLWrapper m_xml;
    HKXMLNODE m_pCurrentNode = nullptr;
    const char* m_pszCurrentNodeName = nullptr; // name of the current node, looked up once
    HKXMLNODE m_pFirstNode = nullptr;           // of the document or of the selected section
    CDateTimeReader m_dateTimeReader;
    QString m_strSchema;
    bool m_bValidate;
    const bool m_bValidateAtCreation;
};
