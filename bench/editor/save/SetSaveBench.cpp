// A save of one set in a folder of 20 sets, in both editors: the parameter set editor's
// (CAssayParameterSetManagerEDT::SaveAssayParameterSet) and the control set editor's
// (CAssayControlSetManager::SaveAssayControlSet). Each round saves version 1 of the first set as
// version 2: the folder read before and after, the new file written, signed, read back and checked,
// the older version kept in the backup folder, the new file put in place. Between the rounds,
// outside the measured time, the set file at version 1 is put back, the backup folder emptied and
// the set opened and changed again. The baseline writes the same set's text, signs it and stores
// it through a temporary file flushed to the disk and renamed.
// The figures are stated in bench/README.md.

#include "bench/support/BenchDefinitionModel.h"
#include "bench/support/BenchRun.h"
#include "bench/support/SignedControlSetFolder.h"
#include "bench/support/SignedFile.h"
#include "bench/support/SignedSetFolder.h"
#include "tests/editor/managers/aps/ApsTestSupport.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/managers/apsedit/CAssayParameterSetManagerEDT.h"
#include "editor/managers/apsedit/IAssayDefinitionModel.h"
#include "editor/managers/log/CEditorLog.h"
#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/aps/COutputRackFormat.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <list>

namespace
{
constexpr int SETS = 20;

// The folder of all the benchmarks' files, and the editor log in it.
const QTemporaryDir& Root()
{
    static QTemporaryDir root;
    static const bool logSet = [] {
        CEditorLog::Instance().SetLogDirectory(root.path() + QStringLiteral("/log"));
        return true;
    }();
    (void)logSet;
    return root;
}

QByteArray ReadBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Puts the set file back as it was (its bytes and its time) and empties the backup folder.
bool PutBack(const QString& path, const QByteArray& bytes, const QDateTime& modified, const QString& backup)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size())
        return false;
    file.close();
    if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
        return false;
    QDir folder(backup);
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        folder.remove(name);
    return true;
}

// ---- The parameter set editor ----

// The support folder's signed output rack format list, as the work flow sets it before the set
// folder.
bool WriteOutputRackFormatList(const QString& supportFolder)
{
    COutputRackFormat pcr;
    pcr.SetOutputRackFormatName(QStringLiteral("PCR"));
    pcr.SetCyclerFileFormats({QStringLiteral("X"), QStringLiteral("Y")});
    COutPutRackFormatList list;
    list.Append(pcr);
    CPersistenceLibraries libraries;
    const QString text = libraries.Write(&list, "OutputRackFormatList");
    return libraries.LastWriteOk() && QDir().mkpath(supportFolder)
           && WriteSignedFile(supportFolder + QLatin1String(COutPutRackFormatList::FILE_NAME), text);
}

// The folder of 20 signed parameter sets at version 1, with one history entry each.
const QString& ParameterSetFolder()
{
    static const QString folder = [] {
        const QString path = Root().path() + QStringLiteral("/AssayParameterSets");
        const bool written = WriteSignedSetFolder(path, SETS, [](CAssayParameterSet& set, int) {
            set.SetAuthor(QStringLiteral("Maker"));
            CHistoryItem item;
            item.SetVersion(1);
            item.SetModificationDate(QStringLiteral("01.02.2024"));
            set.SetHistoryItems({item});
        });
        return written && WriteOutputRackFormatList(Root().path() + QStringLiteral("/support/")) ? path : QString();
    }();
    return folder;
}

void BM_ParameterSetEditorSavesSet(benchmark::State& state)
{
    const QString& folder = ParameterSetFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("writing the folder failed");
        return;
    }
    ApsTestSupport::LoadFixtureCatalog(QStringLiteral("setsave-bench"));
    CBenchDefinitionModel model;
    AcsEditor::SetAssayDefinitionModel(&model);
    AcsEditor::CAssayParameterSetManagerEDT* manager = AcsEditor::CAssayParameterSetManagerEDT::Instance();
    const QString support = Root().path() + QStringLiteral("/support/");
    std::list<CProcEvent> events;
    const QString path = folder + QStringLiteral("/APS_Set0000.xml");
    const QByteArray bytes = ReadBytes(path);
    const QDateTime modified = QFileInfo(path).lastModified().addSecs(-3600);
    const QString backup = folder + QStringLiteral("_backup");
    if (bytes.isEmpty() || !manager->InitAssayDefinitionManager(support, Root().path(), Root().path(), events)
        || !manager->SetAssayParameterSetDir(folder, events))
        state.SkipWithError("opening the folder failed");
    for (auto _ : state) {
        state.PauseTiming();
        CProcEvent event;
        const bool ready = PutBack(path, bytes, modified, backup) && manager->LoadAssayParameterSet(path, event);
        if (ready)
            manager->SetComment(QStringLiteral("Changed for the benchmark"));
        state.ResumeTiming();
        if (!ready || !manager->SaveAssayParameterSet(false)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    if (QDir(backup).entryList(QDir::Files).size() != 1 || QDir(folder).entryList(QDir::Files).size() != SETS)
        state.SkipWithError("the folders do not hold what the save leaves");
    AcsEditor::CAssayParameterSetManagerEDT::Shutdown();
    AcsEditor::SetAssayDefinitionModel(nullptr);
}
BENCHMARK(BM_ParameterSetEditorSavesSet)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

// ---- The control set editor ----

// The folder of 20 signed control sets at version 1 of the protocol "Protocol", and the
// protocol folder beside it.
const QString& ControlSetFolder()
{
    static const QString folder = [] {
        const QString path = Root().path() + QStringLiteral("/AssayControlSets");
        const QString scripts = Root().path() + QStringLiteral("/scripts");
        if (!QDir().mkpath(scripts))
            return QString();
        QFile protocol(scripts + QStringLiteral("/Protocol.xml"));
        if (!protocol.open(QIODevice::WriteOnly)
            || protocol.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript>\n <Header><ScriptVersion>1"
                              "</ScriptVersion></Header>\n <ScriptVersion>2</ScriptVersion>\n"
                              " <DisplayEluateVolumeOnScreen>EluateVolume</DisplayEluateVolumeOnScreen>\n"
                              " <Step><EluateVolume>50</EluateVolume></Step>\n"
                              " <Step><EluateVolume>100</EluateVolume></Step>\n <Step><AddIC/></Step>\n"
                              "</BioScript>\n")
                   < 0)
            return QString();
        const bool written = WriteSignedControlSetFolder(path, SETS, [](CAssayControlSet& set, int i) {
            set.SetScriptName(QStringLiteral("Protocol"));
            set.SetEluateVolume(50.0);
            CBioInternalControl ic;
            ic.SetName(QStringLiteral("IC%1").arg(i % 5));
            ic.SetInternalControlID(QStringLiteral("ID-%1").arg(i % 5));
            set.SetInternalControl(ic);
            set.AddHistoryItem(BenchHistoryItem(i, 1, QStringLiteral("Maker")));
        });
        return written ? path : QString();
    }();
    return folder;
}

void BM_ControlSetEditorSavesSet(benchmark::State& state)
{
    const QString& folder = ControlSetFolder();
    if (folder.isEmpty()) {
        state.SkipWithError("writing the folder failed");
        return;
    }
    AcsEditor::CAssayControlSetManager* manager = AcsEditor::CAssayControlSetManager::GetInstance();
    const QString path = folder + QStringLiteral("/ACS_Set0000.xml");
    const QByteArray bytes = ReadBytes(path);
    const QDateTime modified = QFileInfo(path).lastModified().addSecs(-3600);
    const QString backup = folder + QStringLiteral("_backup");
    // The benchmark runs more than once: the folders are set by the first run (a save that cannot
    // find the protocol fails the round).
    manager->SetScriptDirectory(Root().path() + QStringLiteral("/scripts"));
    if (bytes.isEmpty()
        || (!manager->SetAssayControlSetDirectory(folder) && manager->GetAssayControlSetDirectory() != folder))
        state.SkipWithError("opening the folder failed");
    for (auto _ : state) {
        state.PauseTiming();
        const bool ready = PutBack(path, bytes, modified, backup) && manager->LoadAssayControlSet(path);
        if (ready)
            manager->GetAssayControlSetEDT()->SetElutionVolume(100.0);
        state.ResumeTiming();
        if (!ready || !manager->SaveAssayControlSet(false)) {
            state.SkipWithError("the save failed");
            break;
        }
    }
    if (QDir(backup).entryList(QDir::Files).size() != 1 || QDir(folder).entryList(QDir::Files).size() != SETS)
        state.SkipWithError("the folders do not hold what the save leaves");
}
BENCHMARK(BM_ControlSetEditorSavesSet)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

// ---- Baseline ----

// The first parameter set written by the writer, signed, and stored through a temporary file
// flushed to the disk and renamed.
void BM_WriteSignAndStoreSet(benchmark::State& state)
{
    CPersistenceLibraries libraries;
    const QString path = Root().path() + QStringLiteral("/baseline.xml");
    CAssayParameterSet set = ApsTestSupport::Set(QStringLiteral("Set0000"), QStringLiteral("Def0"));
    set.SetPanels({QStringLiteral("Panel0")});
    set.SetComment(QStringLiteral("Benchmark set 0 with a comment of some length"));
    CXMLChecksumSignature tool;
    for (auto _ : state) {
        QString text = libraries.Write(&set, "AssayParameterSet");
        CProcEvent event;
        if (!libraries.LastWriteOk() || !tool.Sign(event, text)) {
            state.SkipWithError("signing the set failed");
            break;
        }
        const QByteArray bytes = text.toUtf8();
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
            state.SkipWithError("storing the set failed");
            break;
        }
    }
}
BENCHMARK(BM_WriteSignAndStoreSet)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
