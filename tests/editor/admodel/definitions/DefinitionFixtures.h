#pragma once

#include "FolderManager.h"
#include "tests/editor/model/documents/DocumentFiles.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "editor/admodel/definitions/CAssayDefinitionManager.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <gtest/gtest.h>

// Folders of assay definitions written by the real writer and signed, validated against the
// shipped schema, and a manager that reads them.
namespace DefinitionFixtures
{
// A definition that passes every check: master mix of schema 1 without internal control or
// split volume, one sample replicate, no controls, no dyes.
inline CAssayDefinition CleanDefinition(const QString& name, int schema = CMasterMixDestinationInfo::Schema1)
{
    CAssayDefinition definition;
    definition.GetHeader().SetScriptName(name);
    definition.GetMasterMix().m_destinationInfo.m_nType = schema;
    CReagent reagent;
    reagent.m_strName = QStringLiteral("Mix A");
    definition.GetMasterMix().m_reagentList.m_reagents.append(reagent);
    return definition;
}

// The same with a reagent that is the internal control.
inline CAssayDefinition WithInternalControl(CAssayDefinition definition)
{
    CReagent control;
    control.m_strName = QStringLiteral("IC");
    control.m_bIsInternalControl = true;
    definition.GetMasterMix().m_reagentList.m_reagents.append(control);
    return definition;
}

// A folder of definition files, the shipped schema, the writer and reader libraries.
class CDefinitionFiles
{
public:
    CDefinitionFiles()
    {
        m_ready =
            m_files.IsReady() && QDir().mkpath(Directory())
            && QFileInfo::exists(
                QDir(SchemaDirectory()).filePath(QLatin1String(AcsEditor::CAssayDefinitionManager::kSchemaFileName)));
    }

    bool IsReady() const { return m_ready; }
    // The folder of the definitions (made inside the document folder).
    QString Directory() const { return m_files.Path(QStringLiteral("AssayDefinitions")); }
    // The shipped schema folder.
    QString SchemaDirectory() const { return ShippedSchemaDirectory(); }
    CDocumentFiles& Documents() { return m_files; }

    // Writes the definition through the real writer and signs it. dropSplitVolume takes the
    // master mix's split-volume pipetting out of the text before it is signed (the writer
    // always writes it for an internal control).
    bool Write(const QString& fileName, CAssayDefinition definition, bool dropSplitVolume = false, bool sign = true)
    {
        const QString name = QStringLiteral("AssayDefinitions/") + fileName;
        if (!m_files.Write(name, "AssayDefinition", &definition))
            return false;
        QString text = QString::fromUtf8(m_files.Content(name));
        if (dropSplitVolume) {
            static const QRegularExpression splitVolume(
                QStringLiteral("<PipettingInfoSplitVolumeMMX\\b.*?</PipettingInfoSplitVolumeMMX>\\s*"),
                QRegularExpression::DotMatchesEverythingOption);
            if (!text.contains(splitVolume))
                return false;
            text.remove(splitVolume);
        }
        CXMLChecksumSignature tool;
        CProcEvent event;
        if (sign && !tool.Sign(event, text))
            return false;
        m_files.SetContent(name, text.toUtf8());
        return true;
    }

    // Reads a definition file of the folder with the bare reader (no signature check).
    bool Read(const QString& fileName, CAssayDefinition& definition)
    {
        return m_files.Read(QStringLiteral("AssayDefinitions/") + fileName, "AssayDefinition", &definition);
    }

private:
    CDocumentFiles m_files;
    bool m_ready = false;
};

// The event nested in the parameter of an event.
inline CProcEvent Nested(const CProcEvent& event, int index)
{
    return ProcEventFromVariant(event.GetParameter(index));
}
} // namespace DefinitionFixtures
