// Reading a 10 MB definition-style document into objects through the reader
// library (bound at run time, as the programs do), against libxml2 parsing the
// same file into its own tree (both warm, parsing with the reader's options). The target
// ratio is stated in bench/README.md.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchRun.h"
#include "bench/support/Libxml2Baseline.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int STEPS = 16000; // about 10 MB of XML

// The mixing parameters of one step.
struct CMixParameters : ISerializedClass
{
    int Cycles = 0;
    CVolume Volume;
    double Speed = 0.0;

    const char* GetClassName() const override { return "MixParameters"; }
    bool Serialize(ISerializer* s) override
    {
        s->SerializeInt("Cycles", &Cycles);
        s->SerializeVolume("MixVolume", &Volume);
        s->SerializeDouble("Speed", &Speed);
        return true;
    }
};

// One pipetting step of a definition.
struct CStep : ISerializedClass
{
    int StepVersion = 3;
    QString Name;
    QString Source;
    QString Target;
    CVolume Volume;
    double Factor = 0.0;
    unsigned int Channel = 0;
    bool Enabled = false;
    QDateTime Modified;
    QString Comment;
    CMixParameters Mix;

    const char* GetClassName() const override { return "Step"; }
    bool Serialize(ISerializer* s) override
    {
        s->SerializeInt("StepVersion", &StepVersion);
        s->SerializeString("Name", &Name);
        s->SerializeString("Source", &Source);
        s->SerializeString("Target", &Target);
        s->SerializeVolume("Volume", &Volume);
        s->SerializeDouble("Factor", &Factor);
        s->SerializeUInt("Channel", &Channel);
        s->SerializeBool("Enabled", &Enabled);
        s->SerializeDateTime("Modified", &Modified);
        s->SerializeString("Comment", &Comment);
        s->SerializeObject("Mix", &Mix);
        return true;
    }
};

// The document: a header and the steps, read through the definition's own factory.
struct CDefinition : ISerializedClass, ISerializerFactory
{
    int DefinitionVersion = 2;
    QString Name;
    QString Author;
    QDateTime Created;
    std::vector<CStep> Steps;

    const char* GetClassName() const override { return "AssayDefinition"; }
    bool Serialize(ISerializer* s) override
    {
        s->SerializeInt("AssayDefinitionVersion", &DefinitionVersion);
        s->SerializeString("Name", &Name);
        s->SerializeString("Author", &Author);
        s->SerializeDateTime("Created", &Created);
        s->SerializeList("Step", this); // a failed entry fails the writer or the node itself
        return true;
    }
    bool LoadElement(ISerializer* s, const char*) override
    {
        CStep step;
        if (!s->SerializeObject("Step", &step))
            return false;
        Steps.push_back(std::move(step));
        return true;
    }
    bool StoreElements(ISerializer* s, const char* name) override
    {
        bool all = true;
        for (CStep& step : Steps)
            all = s->SerializeObject(name, &step) && all;
        return all;
    }
};

// Writes the document once with the real writer library.
QString DocumentPath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        CDefinition definition;
        definition.Name = QStringLiteral("Benchmark definition");
        definition.Author = QStringLiteral("bench");
        definition.Created = QDateTime(QDate(2024, 1, 1), QTime(8, 0));
        definition.Steps.resize(STEPS);
        for (int i = 0; i < STEPS; ++i) {
            CStep& step = definition.Steps[static_cast<size_t>(i)];
            step.Name = QStringLiteral("Transfer %1").arg(i);
            step.Source = QStringLiteral("Rack1$A%1").arg(i % 96 + 1);
            step.Target = QStringLiteral("Plate2$#%1").arg(i % 384 + 1);
            step.Volume = CVolume(i % 200 + 0.5);
            step.Factor = i * 0.125 + 0.1;
            step.Channel = static_cast<unsigned int>(i % 8);
            step.Enabled = i % 3 != 0;
            step.Modified = definition.Created.addSecs(i);
            step.Comment = QStringLiteral("Dilute 1:%1 & mix <gently>").arg(i % 10);
            step.Mix.Cycles = i % 5;
            step.Mix.Volume = CVolume(50.0);
            step.Mix.Speed = 1.5;
        }
        const QString file = dir.filePath(QStringLiteral("definition.xml"));
        CStoragePlugIn writer;
        if (!writer.CreateWriter(false))
            return QString();
        CFileStorage storage(writer.GetStorage(), false);
        return storage.Save(QFile::encodeName(file).constData(), "AssayDefinition", &definition) ? file : QString();
    }();
    return path;
}

void BM_LoaderReadsObjects(benchmark::State& state)
{
    const QByteArray path = QFile::encodeName(DocumentPath());
    CLoaderPlugIn binder;
    if (path.isEmpty() || !binder.CreateLoader(false)) {
        state.SkipWithError("writer or reader library not available");
        return;
    }
    CFileLoader loader(binder.GetLoader());
    // One untimed read first, as the baseline does: the figure is that of a reader at work, not of
    // the process's first touch of the memory it needs.
    {
        CDefinition definition;
        CProcEvent event;
        loader.LoadFileWithEvent(path.constData(), "AssayDefinition", &definition, event);
    }
    for (auto _ : state) {
        CDefinition definition;
        CProcEvent event;
        if (!loader.LoadFileWithEvent(path.constData(), "AssayDefinition", &definition, event)
            || definition.Steps.size() != STEPS)
            state.SkipWithError("reading failed");
        benchmark::DoNotOptimize(definition.Steps.data());
    }
    const qint64 size = QFileInfo(QFile::decodeName(path)).size();
    SetDocumentBytes(state, size);
}
BENCHMARK(BM_LoaderReadsObjects)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_Libxml2ParsesTree(benchmark::State& state)
{
    ParseFileWithLibxml2(state, QFile::encodeName(DocumentPath()));
}
BENCHMARK(BM_Libxml2ParsesTree)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
}
