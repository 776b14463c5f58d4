/*
 * MakeDefinition derives a definition from its index, Folders() saves FILES of them with a
 * signature tool attached and duplicates the results file by file, and ReadFolderWithBareReader
 * times loading them back. Function-local statics hold the temporary directory and the paths, so
 * the first call pays for all the writing and later calls return the same paths. When a step of
 * the set-up fails, the paths come back empty, so a caller has to test definitions.isEmpty()
 * before using them.
 */
#pragma once

// A folder of 300 signed assay definitions, written once per benchmark program, and the baseline
// of the benchmarks that read it.

#include "bench/support/BenchCounters.h"
#include "tests/editor/admodel/definitions/FolderManager.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/IStorageInterface.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace AssayDefinitionBench
{
// Also the count a benchmark can expect back from a reader. File names pad the index to three
// digits, so name order equals index order up to 1000 files.
constexpr int FILES = 300;

// A definition with something in most parts: reagents, controls, standards, dyes and coolings.
inline CAssayDefinition MakeDefinition(int index)
{
    // The content depends on the index alone, so every run writes the same definitions.
    CAssayDefinition definition;
    definition.GetHeader().SetScriptName(QStringLiteral("Assay %1").arg(index, 3, 10, QLatin1Char('0')));
    // Seven package names over 300 files: packages 0 to 5 get 43 definitions each, package 6 gets
    // 42.
    definition.GetHeader().SetApplication(QStringLiteral("Package %1").arg(index % 7));
    definition.SetLabwareOutputPlate(QStringLiteral("PCR plate 96"));
    definition.SetLabwareCategoryOutput(index % 2 ? QStringLiteral("Plates") : QStringLiteral("Tubes"));
    definition.GetCoolingList().ReagentCooling().SetTarget(40 + index % 5);
    definition.GetOptions().SetConcentrationUnit(QStringLiteral("copies/ml"));
    definition.GetSampleOptions().SetDefaultNumberOfReplicates(2);
    definition.GetMasterMix().m_destinationInfo.m_nType = CMasterMixDestinationInfo::Schema1;
    definition.GetMasterMix().m_destinationInfo.m_labwareList.Append(QStringLiteral("Tube 2ml"));
    for (int i = 0; i < 4; ++i) {
        CReagent reagent;
        reagent.m_strName = QStringLiteral("Reagent %1").arg(i);
        // Of the four reagents only the last, "Reagent 3", is an internal control.
        reagent.m_bIsInternalControl = i == 3;
        definition.GetMasterMix().m_reagentList.m_reagents.append(reagent);
    }
    for (int i = 0; i < 2; ++i) {
        CExternalControl control;
        // The first pass adds the positive control "PC", the second the negative "NTC".
        control.m_strName = i ? QStringLiteral("NTC") : QStringLiteral("PC");
        control.m_bIsPositive = i == 0;
        definition.GetExternalControlList().m_controls.append(control);
    }
    definition.GetExternalControlList().m_nDefaultNumberOfReplicatesNegativeWithIC = 1;
    for (int i = 0; i < 4; ++i) {
        CStandard standard;
        standard.m_strName = QStringLiteral("S%1").arg(i + 1);
        // Concentrations rise in steps of ten, from 10 for S1 to 40 for S4.
        standard.m_dConcentration = 10.0 * (i + 1);
        definition.GetStandardList().m_standards.append(standard);
    }
    QList<CDye> dyes;
    for (const char* name : {"FAM", "HEX", "ROX"}) {
        CDye dye;
        dye.SetName(QLatin1String(name));
        dyes << dye;
    }
    definition.GetMasterMix().m_dyeList.SetDyes(dyes);
    CHistoryItem entry;
    entry.SetAuthor(QStringLiteral("bench"));
    definition.AddHistoryItem(entry);
    return definition;
}

struct SFolders
{
    // Empty when the set-up failed; this is the field callers test.
    QString definitions;
    // A second folder with copies of the same files.
    QString copies;
    QString schemas;
};

// The folders, written once: the definitions through the writer library, signed, a copy of them;
// the schema is the one the build ships.
inline const SFolders& Folders()
{
    // Static because the directory is deleted with this object: it must outlive every benchmark
    // that uses the paths. It is also constructed before the initializer below, which reads it
    // without a capture.
    static QTemporaryDir dir;
    static const SFolders folders = []() -> SFolders {
        CStoragePlugIn storage;
        const QString definitions = dir.filePath(QStringLiteral("AssayDefinitions"));
        const QString schemas = DefinitionFixtures::ShippedSchemaDirectory();
        // The writer must exist before GetStorage() is used below. Returning {} leaves all three
        // paths empty.
        if (!dir.isValid() || !QDir().mkpath(definitions) || !storage.CreateWriter(false))
            return {};
        CXMLChecksumSignature signature;
        storage.GetStorage()->SetSignatureTool(&signature);
        CFileStorage writer(storage.GetStorage(), false);
        for (int i = 0; i < FILES; ++i) {
            CAssayDefinition definition = MakeDefinition(i);
            const QString path =
                QDir(definitions).filePath(QStringLiteral("AD_%1.xml").arg(i, 3, 10, QLatin1Char('0')));
            if (!writer.Save(QFile::encodeName(path).constData(), "AssayDefinition", &definition))
                return {};
        }
        storage.GetStorage()->SetSignatureTool(nullptr);
        const QString copies = dir.filePath(QStringLiteral("AssayDefinitionsCopy"));
        if (!QDir().mkpath(copies))
            return {};
        // QFile::copy does not overwrite, so it relies on the target folder being new.
        for (const QString& name : QDir(definitions).entryList(QDir::Files)) {
            if (!QFile::copy(QDir(definitions).filePath(name), QDir(copies).filePath(name)))
                return {};
        }
        return {definitions, copies, schemas};
    }();
    return folders;
}

// The baseline: the same files read in the same order with the bare reader and its signature
// check into assay definitions.
inline void ReadFolderWithBareReader(benchmark::State& state)
{
    // Fetched before the timed loop, so writing the files on a first call is not measured.
    const SFolders& folders = Folders();
    CLoaderPlugIn plugIn;
    CXMLChecksumSignature signature;
    if (folders.definitions.isEmpty() || !plugIn.CreateLoader(false)) {
        state.SkipWithError("reader or writer library not available");
        return;
    }
    plugIn.SetSignatureTool(&signature);
    const QDir dir(folders.definitions);
    for (auto _ : state) {
        // The listing is inside the loop and counts towards the measured time; sorting by name
        // gives AD_000.xml, AD_001.xml and so on.
        const QStringList names = dir.entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            // A new definition, event and loader for each file, so nothing read from one file
            // carries over into the next.
            CAssayDefinition definition;
            CProcEvent event;
            CFileLoader loader(plugIn.GetLoader());
            if (!loader.LoadFileWithEvent(QFile::encodeName(dir.filePath(name)).constData(), "AssayDefinition",
                                          &definition, event))
                state.SkipWithError("reading failed");
            benchmark::DoNotOptimize(definition);
        }
    }
    // Locals are destroyed in reverse order, so the signature goes before the plug-in; detaching
    // it keeps the plug-in from holding a pointer to a dead object.
    plugIn.SetSignatureTool(nullptr);
    SetDocumentBytes(state, FolderBytes(folders.definitions));
}
} // namespace AssayDefinitionBench
