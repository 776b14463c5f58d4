// Reloading a folder of 2,000 signed assay parameter sets through the assay parameter set
// component (reading, signature check, the checks against a definition and the catalog, the
// panels), against libxml2 parsing the same files after the same signature check.
// Target: within 3 times the baseline.

#include "bench/support/BenchCounters.h"
#include "tests/editor/labware/support/LabwareTestFiles.h"
#include "tests/editor/managers/aps/ApsTestSupport.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/aps/CAssayParameterSetManager.h"
#include "services/registry/CComponentService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <list>

namespace
{
constexpr int FILES = 2000;

bool WriteSigned(const QString& path, QString text)
{
    CXMLChecksumSignature tool;
    CProcEvent event;
    QFile file(path);
    return tool.Sign(event, text) && file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

// The output plate of the sets: a rack type "Rack96" of the category "PCR".
bool WriteCatalog(const QString& folder)
{
    using namespace LabwareTestFiles;
    const QString rack = RectangularRackType(QStringLiteral("Rack96"), 8, 12,
                                             LiquidContainerType(QStringLiteral("Well")))
                             .replace(QStringLiteral("Output-Rack96"), QStringLiteral("PCR"));
    return QDir().mkpath(folder) && LabwareXml::WriteSigned(folder + QStringLiteral("Rack96.xml"), LabwareFile(rack));
}

// The folder, written once: sets of the definitions "Def0" to "Def9", each in a panel of its
// definition, with standards, controls and a history.
const QString& SetFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        CPersistenceLibraries libraries;
        const QString path = dir.path() + QStringLiteral("/AssayParameterSets/");
        if (!libraries.IsReady() || !QDir().mkpath(path) || !WriteCatalog(dir.path() + QStringLiteral("/Labware/AS/")))
            return QString();
        for (int i = 0; i < FILES; ++i) {
            const QString name = QStringLiteral("Set%1").arg(i, 4, 10, QLatin1Char('0'));
            CAssayParameterSet set = ApsTestSupport::Set(name, QStringLiteral("Def%1").arg(i % 10));
            set.SetPanels({QStringLiteral("Panel%1").arg(i % 10)});
            set.SetComment(QStringLiteral("Benchmark set %1 with a comment of some length").arg(i));
            const QString text = libraries.Write(&set, "AssayParameterSet");
            if (!libraries.LastWriteOk() || !WriteSigned(path + QStringLiteral("APS_") + name + ".xml", text))
                return QString();
        }
        return path;
    }();
    return folder;
}

void BM_ComponentReloadsFolder(benchmark::State& state)
{
    const QString& folder = SetFolder();
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    std::list<CProcEvent> catalogEvents;
    catalog.Clear();
    catalog.Initialize(folder + QStringLiteral("../Labware/AS/"), folder, catalogEvents);
    ApsTestSupport::CFakeAssayDefinitionManager definitions;
    for (int i = 0; i < 10; ++i)
        definitions.Add(ApsTestSupport::Definition(QStringLiteral("Def%1").arg(i)));
    CComponentService::Instance().SetAssayDefinitionManager(&definitions);
    AcsEditor::CAssayParameterSetManager manager;
    manager.SetDirectory(folder);
    if (folder.isEmpty() || !manager.Init())
        state.SkipWithError("writing the folder failed");
    for (auto _ : state) {
        std::list<CProcEvent> findings;
        if (!manager.Reload(findings) || manager.GetAssayParameterSetList().size() != FILES
            || manager.GetPanelNames().size() != 10)
            state.SkipWithError("reloading the folder failed");
    }
    CComponentService::Instance().SetAssayDefinitionManager(nullptr);
    SetDocumentBytes(state, FolderBytes(SetFolder()));
}
// A reload takes a fraction of a second: several rounds keep the first, cold one from deciding the figure.
BENCHMARK(BM_ComponentReloadsFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Libxml2ParsesAndChecksFolder(benchmark::State& state)
{
    const QString& folder = SetFolder();
    QList<QString> paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        paths << file.absoluteFilePath();
    for (auto _ : state) {
        for (const QString& path : paths) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                state.SkipWithError("reading failed");
            const QByteArray bytes = file.readAll();
            CXMLChecksumSignature tool;
            CProcEvent event;
            if (!tool.Verify(event, QString::fromUtf8(bytes)))
                state.SkipWithError("signature check failed");
            xmlDocPtr doc = xmlReadMemory(bytes.constData(), int(bytes.size()), nullptr, nullptr,
                                          XML_PARSE_NONET | XML_PARSE_NOBLANKS);
            if (!doc)
                state.SkipWithError("parsing failed");
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        }
    }
    SetDocumentBytes(state, FolderBytes(SetFolder()));
}
BENCHMARK(BM_Libxml2ParsesAndChecksFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace
