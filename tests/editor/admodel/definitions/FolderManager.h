#pragma once

#include "editor/admodel/definitions/CAssayDefinitionManager.h"

#include <QString>

#include <utility>

// The assay definition manager on folders of a test's or a benchmark's choice, and a schema that
// takes any definition.
namespace DefinitionFixtures
{
// A schema that takes any content below an "AssayDefinition" root and nothing else.
constexpr const char* kSchema = R"(<?xml version="1.0" encoding="UTF-8"?>
<xs:schema xmlns:xs="http://www.w3.org/2001/XMLSchema">
  <xs:element name="AssayDefinition">
    <xs:complexType>
      <xs:sequence>
        <xs:any processContents="skip" minOccurs="0" maxOccurs="unbounded"/>
      </xs:sequence>
      <xs:anyAttribute processContents="skip"/>
    </xs:complexType>
  </xs:element>
</xs:schema>
)";

// The manager on a definition folder and a schema folder of the test's choice.
class CFolderManager : public AcsEditor::CAssayDefinitionManager
{
public:
    CFolderManager(QString directory, QString schemaDirectory)
        : m_directory(std::move(directory)), m_schemaDirectory(std::move(schemaDirectory))
    {}
    QString GetDirectory() const override { return m_directory; }
    QString GetSchemaDirectory() const override { return m_schemaDirectory; }

private:
    QString m_directory;
    QString m_schemaDirectory;
};
} // namespace DefinitionFixtures
