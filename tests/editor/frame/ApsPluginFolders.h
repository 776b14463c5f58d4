#pragma once

// The folders the editor's assay parameter set work flow reads, below the console of an
// EditorPluginRig: the file transfer plug-in's folders, the fixture labware catalog beside the
// set folder, and the installation's signed output rack format list.
//
// Link: definitionmodel, checksum, xmlbinding_test_support; the reader and writer libraries are
// loaded by name from bin/.

#include "EditorPluginRig.h"

#include "tests/editor/admodel/definitions/FolderManager.h"
#include "tests/editor/labware/support/CatalogFixture.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "editor/model/aps/COutputRackFormat.h"

namespace EditorPluginRig
{
// The text the writer library makes of the object, signed; empty when either fails.
inline QString SignedText(ISerializedClass* object, const char* rootName)
{
    CPersistenceLibraries libraries;
    if (!libraries.IsReady())
        return {};
    QString text = libraries.Write(object, rootName);
    CXMLChecksumSignature tool;
    CProcEvent event;
    if (!libraries.LastWriteOk() || !tool.Sign(event, text))
        return {};
    return text;
}

// Makes the folders the file transfer plug-in names and copies the fixture labware catalog
// beside the set folder (its output racks have the category "PCR"), with a 96-well plate
// "Plate96" of the standard pitch added to them.
inline bool WriteApsFolders(CConsoleRig& console, const QString& catalogName)
{
    for (const char* folder :
         {"ASSAYSET", "SCRIPT", "LOG", "ASSAYPARAMETERSET_AS", "ASSAYDEFINITION_AS", "NORMALIZATIONDEFINITION_AS"}) {
        if (console.Option(folder).isEmpty() || !QDir().mkpath(console.Option(folder)))
            return false;
    }
    const CatalogFixture::SFolders catalog = CatalogFixture::WriteCompleteFolder(catalogName);
    CatalogFixture::WriteStandardPlate(catalog.labware, QStringLiteral("Plate96"), QStringLiteral("PCR"));
    const QString parent = QFileInfo(console.Option("ASSAYPARAMETERSET_AS")).absoluteDir().absolutePath();
    return CopyFolder(catalog.labware, parent + QStringLiteral("/Labware/AS"))
           && CopyFolder(catalog.versionTable, parent + QStringLiteral("/ReagentDefinitions"));
}

// The schemas the build ships, copied into the console's installation where the editor looks
// for them (replacing those an earlier suite of the process put there).
inline bool InstallShippedSchemas(CConsoleRig& console)
{
    const QDir shipped(DefinitionFixtures::ShippedSchemaDirectory());
    const QString target = console.InstallDir() + QStringLiteral("/data/schema/AS/");
    const QStringList schemas = shipped.entryList({QStringLiteral("*.xsd")}, QDir::Files);
    if (schemas.isEmpty() || !QDir().mkpath(target))
        return false;
    for (const QString& schema : schemas) {
        QFile::remove(target + schema);
        if (!QFile::copy(shipped.filePath(schema), target + schema))
            return false;
    }
    return true;
}

// The installation's signed output rack format list: the category "PCR" with these cycler file
// formats.
inline bool WriteOutputRackFormats(CConsoleRig& console, const QStringList& cyclerFileFormats)
{
    COutputRackFormat pcr;
    pcr.SetOutputRackFormatName(QStringLiteral("PCR"));
    pcr.SetCyclerFileFormats(cyclerFileFormats);
    COutPutRackFormatList list;
    list.Append(pcr);
    const QString text = SignedText(&list, "OutputRackFormatList");
    return !text.isEmpty()
           && WriteAll(console.InstallDir() + QStringLiteral("/data/AssayParameterSupport/")
                           + QLatin1String(COutPutRackFormatList::FILE_NAME),
                       text.toUtf8());
}
} // namespace EditorPluginRig
