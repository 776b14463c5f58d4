// Reloading a folder of 2,000 signed assay parameter sets through the generic definition file
// manager (listing, memory rule, reading with signature check, duplicate check), against
// reading the same files, checking their signatures and parsing them with libxml2 alone.
// The target ratios are stated in bench/README.md.
//
// The same at 1,000 and 10,000 files shows how a reload grows with the folder: the ratio to the
// baseline at 10,000 files against the ratio at 1,000 (linear growth keeps them alike). Both sides
// are timed warm, after a first pass that is not timed.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchRun.h"
#include "bench/support/SignedFolderBaseline.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/IStorageInterface.h"
#include "editor/managers/files/CGenericFileManager.h"
#include "editor/model/aps/CAssayParameterSet.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <list>
#include <map>
#include <memory>

namespace
{
constexpr int FILES = 2000;

// The generic manager for assay parameter sets, without the component's checks.
class CSetFolder : public AcsEditor::CGenericFileManager<CAssayParameterSet>
{
public:
    explicit CSetFolder(QString directory) : m_directory(std::move(directory)) {}
    QString GetDirectory() const override { return m_directory; }
    QString GetTypeName() const override { return QStringLiteral("assay parameter set"); }
    QString GetObjectName(const CAssayParameterSet& set) const override { return set.GetAssayParameterSetName(); }
    bool ValidateObject(CAssayParameterSet&, IProcEvent&) override { return true; }
    int GetFileType() const override { return FT_ASSAYPARAMETERSET_AS; }
    const char* GetTracerCategory() const override { return "Bench.DefinitionFolder"; }

private:
    QString m_directory;
};

CAssayParameterSet MakeSet(int index)
{
    CAssayParameterSet set;
    const QString id = QStringLiteral("%1").arg(index, 5, 10, QLatin1Char('0'));
    set.SetAssayParameterSetName(QStringLiteral("Set ") + id);
    set.SetAssayDefinitionName(QStringLiteral("Definition ") + QString::number(index % 50));
    set.SetUID(QStringLiteral("UID-") + id);
    set.SetAuthor(QStringLiteral("bench"));
    set.SetComment(QStringLiteral("A set of the benchmark folder"));
    set.SetAssayControlSetName(QStringLiteral("Controls"));
    set.SetPanels({QStringLiteral("Panel A"), QStringLiteral("Panel B")});
    for (int i = 0; i < 4; ++i)
        set.AddQuantificationStandard(
            CQuantificationStandard(QStringLiteral("QS-%1").arg(i + 1), 10.0 * (i + 1), true));
    for (int i = 0; i < 3; ++i)
        set.InsertAssayControl(CAssayControl(QStringLiteral("Control %1").arg(i), 2.5, false), -1);
    return set;
}

// A folder of count sets, written once per count through the writer library and signed; empty
// when it cannot be written.
const QString& SetFolder(int count)
{
    struct SFolder
    {
        QTemporaryDir dir;
        QString path;
    };
    static std::map<int, std::unique_ptr<SFolder>> folders;
    std::unique_ptr<SFolder>& folder = folders[count];
    if (folder)
        return folder->path;
    folder = std::make_unique<SFolder>();
    CStoragePlugIn storage;
    if (!folder->dir.isValid() || !storage.CreateWriter(false))
        return folder->path;
    CXMLChecksumSignature signature;
    storage.GetStorage()->SetSignatureTool(&signature);
    CFileStorage writer(storage.GetStorage(), false);
    bool written = true;
    for (int i = 0; i < count && written; ++i) {
        CAssayParameterSet set = MakeSet(i);
        const QString path = folder->dir.filePath(QStringLiteral("APS_%1.xml").arg(i, 5, 10, QLatin1Char('0')));
        written = writer.Save(QFile::encodeName(path).constData(), "AssayParameterSet", &set);
    }
    storage.GetStorage()->SetSignatureTool(nullptr);
    if (written)
        folder->path = folder->dir.path();
    return folder->path;
}

// Reloads the folder of count sets through the generic manager in every round, after a first
// reload that is not timed (a first, cold reload of 10,000 files takes more than twice a warm one,
// and with the larger folders it would be the only round timed).
void ReloadThroughManager(benchmark::State& state, int count)
{
    const QString& folder = SetFolder(count);
    CSetFolder manager(folder);
    std::list<CProcEvent> events;
    if (folder.isEmpty() || !manager.CreateReader(events)) {
        state.SkipWithError("reader or writer library not available");
        return;
    }
    manager.ReloadDirectory(events);
    for (auto _ : state) {
        events.clear();
        if (!manager.ReloadDirectory(events) || !events.empty() || manager.GetNames().size() != count)
            state.SkipWithError("reloading the folder failed");
    }
    SetDocumentBytes(state, FolderBytes(folder));
}

void BM_GenericManagerReloadsFolder(benchmark::State& state)
{
    ReloadThroughManager(state, FILES);
}
// A reload takes a fraction of a second: several rounds keep the first, cold one from deciding.
BENCHMARK(BM_GenericManagerReloadsFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_Libxml2ReadsAndVerifiesFolder(benchmark::State& state)
{
    ReadVerifyAndParseFolder(state, SetFolder(FILES));
}
BENCHMARK(BM_Libxml2ReadsAndVerifiesFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

// The growth with the folder: the manager and the baseline at 1,000 and at 10,000 files.
void BM_GenericManagerReloadGrowth(benchmark::State& state)
{
    ReloadThroughManager(state, static_cast<int>(state.range(0)));
}
BENCHMARK(BM_GenericManagerReloadGrowth)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(BenchMinTime(2.0));

void BM_Libxml2ReadsAndVerifiesGrowth(benchmark::State& state)
{
    ReadVerifyAndParseFolder(state, SetFolder(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_Libxml2ReadsAndVerifiesGrowth)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->MinTime(BenchMinTime(2.0));
} // namespace
