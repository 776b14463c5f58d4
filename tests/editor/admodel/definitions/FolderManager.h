#pragma once

#include "tests/support/TestPaths.h"

#include "editor/admodel/definitions/CAssayDefinitionManager.h"

#include <QString>

#include <utility>

// The assay definition manager on folders of a test's or a benchmark's choice, and the folder of
// the schemas the build ships.
namespace DefinitionFixtures
{
// The folder of the schemas the build ships, which the editor reads at run time
// (<build>/data/schema/AS): tests and benchmarks validate against the product's own schemas.
inline QString ShippedSchemaDirectory()
{
    return TestPaths::BuildDir() + QStringLiteral("/data/schema/AS");
}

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
