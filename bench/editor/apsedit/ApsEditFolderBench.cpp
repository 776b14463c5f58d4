// Setting a folder of 2,000 signed assay parameter sets in the editing manager (the component's
// reload with its checks, then every file read once more for the file entries), against
// libxml2 parsing the same files after the same signature check.
// Target: within 4 times the baseline.

#include "bench/support/BenchCounters.h"
#include "bench/support/SignedFolderBaseline.h"
#include "tests/editor/managers/aps/ApsTestSupport.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <list>

namespace
{
constexpr int FILES = 2000;

// The assay definitions "Def0" to "Def9".
class CBenchDefinitionModel : public AcsEditor::IAssayDefinitionModel
{
public:
    CBenchDefinitionModel()
    {
        for (int i = 0; i < 10; ++i)
            m_definitions.Add(ApsTestSupport::Definition(QStringLiteral("Def%1").arg(i)));
    }
    AcsEditor::IAssayDefinitionManager* GetAssayDefinitionManager() override { return &m_definitions; }
    bool SetSchemaDirectory(const QString&) override { return true; }
    bool SetAssayDefinitionDirectory(const QString&, std::list<CProcEvent>&) override { return true; }

private:
    ApsTestSupport::CFakeAssayDefinitionManager m_definitions;
};

bool WriteSigned(const QString& path, QString text)
{
    CXMLChecksumSignature tool;
    CProcEvent event;
    QFile file(path);
    return tool.Sign(event, text) && file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

// The folder, written once: sets of the definitions "Def0" to "Def9", each in a panel of its
// definition, with a standard, a control and a history item.
const QString& SetFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        CPersistenceLibraries libraries;
        const QString path = dir.path() + QStringLiteral("/AssayParameterSets");
        if (!libraries.IsReady() || !QDir().mkpath(path))
            return QString();
        for (int i = 0; i < FILES; ++i) {
            const QString name = QStringLiteral("Set%1").arg(i, 4, 10, QLatin1Char('0'));
            CAssayParameterSet set = ApsTestSupport::Set(name, QStringLiteral("Def%1").arg(i % 10));
            set.SetPanels({QStringLiteral("Panel%1").arg(i % 10)});
            set.SetGUICategory(QStringLiteral("Category%1").arg(i % 7));
            set.SetComment(QStringLiteral("Benchmark set %1 with a comment of some length").arg(i));
            CHistoryItem item;
            item.SetVersion(1 + i % 3);
            item.SetModificationDate(QStringLiteral("01.02.2024"));
            set.SetHistoryItems({item});
            const QString text = libraries.Write(&set, "AssayParameterSet");
            if (!libraries.LastWriteOk()
                || !WriteSigned(path + QStringLiteral("/APS_") + name + QStringLiteral(".xml"), text))
                return QString();
        }
        return path;
    }();
    return folder;
}

void BM_EditingManagerSetsFolder(benchmark::State& state)
{
    const QString& folder = SetFolder();
    ApsTestSupport::LoadFixtureCatalog(QStringLiteral("apsedit-bench"));
    CBenchDefinitionModel model;
    AcsEditor::SetAssayDefinitionModel(&model);
    AcsEditor::CAssayParameterSetManagerEDT* manager = AcsEditor::CAssayParameterSetManagerEDT::Instance();
    if (folder.isEmpty())
        state.SkipWithError("writing the folder failed");
    // Two spellings of the folder, taken in turn, so that every round reads it completely.
    const QString spellings[] = {folder, folder + QLatin1Char('/')};
    int round = 0;
    for (auto _ : state) {
        std::list<CProcEvent> events;
        if (!manager->SetAssayParameterSetDir(spellings[round++ % 2], events)
            || manager->GetFileEntries().size() != FILES || manager->GetNames().size() != FILES)
            state.SkipWithError("setting the folder failed");
    }
    AcsEditor::CAssayParameterSetManagerEDT::Shutdown();
    AcsEditor::SetAssayDefinitionModel(nullptr);
    SetDocumentBytes(state, FolderBytes(folder));
}
// A folder takes a fraction of a second: several rounds keep the first, cold one from deciding
// the figure.
BENCHMARK(BM_EditingManagerSetsFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_Libxml2ParsesAndChecksFolder(benchmark::State& state)
{
    ReadVerifyAndParseFolder(state, SetFolder());
}
BENCHMARK(BM_Libxml2ParsesAndChecksFolder)->Unit(benchmark::kMillisecond)->MinTime(2.0);
} // namespace
