// Reloading a folder of 2,000 signed assay parameter sets through the generic definition file
// manager (listing, memory rule, reading with signature check, duplicate check), against
// reading the same files, checking their signatures and parsing them with libxml2 alone.
// Target: within 3 times the baseline.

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
    const QString id = QStringLiteral("%1").arg(index, 4, 10, QLatin1Char('0'));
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

// The folder, written once through the writer library and signed.
const QString& SetFolder()
{
    static QTemporaryDir dir;
    static const QString folder = [] {
        CStoragePlugIn storage;
        if (!dir.isValid() || !storage.CreateWriter(false))
            return QString();
        CXMLChecksumSignature signature;
        storage.GetStorage()->SetSignatureTool(&signature);
        CFileStorage writer(storage.GetStorage(), false);
        for (int i = 0; i < FILES; ++i) {
            CAssayParameterSet set = MakeSet(i);
            const QString path = dir.filePath(QStringLiteral("APS_%1.xml").arg(i, 4, 10, QLatin1Char('0')));
            if (!writer.Save(QFile::encodeName(path).constData(), "AssayParameterSet", &set))
                return QString();
        }
        storage.GetStorage()->SetSignatureTool(nullptr);
        return dir.path();
    }();
    return folder;
}

void BM_GenericManagerReloadsFolder(benchmark::State& state)
{
    const QString& folder = SetFolder();
    CSetFolder manager(folder);
    std::list<CProcEvent> events;
    if (folder.isEmpty() || !manager.CreateReader(events)) {
        state.SkipWithError("reader or writer library not available");
        return;
    }
    for (auto _ : state) {
        events.clear();
        if (!manager.ReloadDirectory(events) || !events.empty() || manager.GetNames().size() != FILES)
            state.SkipWithError("reloading the folder failed");
    }
    SetDocumentBytes(state, FolderBytes(SetFolder()));
}
// A reload takes a fraction of a second: several rounds keep the first, cold one from deciding.
BENCHMARK(BM_GenericManagerReloadsFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_Libxml2ReadsAndVerifiesFolder(benchmark::State& state)
{
    ReadVerifyAndParseFolder(state, SetFolder());
}
BENCHMARK(BM_Libxml2ReadsAndVerifiesFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
