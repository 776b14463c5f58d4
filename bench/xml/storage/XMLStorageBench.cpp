// Writing a 10 MB object tree with the XML writer, against libxml2 serialising
// an equivalent document tree. The target ratio is stated in bench/README.md.

#include "bench/support/BenchCounters.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "xml/storage/CXMLStorage.h"

#include <QBuffer>
#include <QDateTime>
#include <QTextStream>

#include <libxml/tree.h>

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int RECORDS = 32000; // about 10 MB of XML

// The field order and element names are repeated by hand in BuildLibxmlTree, so a field added or
// renamed here has to change there too, or the two benchmarks no longer write equivalent
// documents.
struct CRecord : ISerializedClass
{
    QString Name;
    int Index = 0;
    double Value = 0.0;
    bool Flag = false;
    CVolume Volume;
    QDateTime When;
    QString Note;

    const char* GetClassName() const override { return "Record"; }
    bool Serialize(ISerializer* s) override
    {
        // The chain stops at the first value that fails, so the values after it are not written.
        return s->SerializeString("Name", &Name) && s->SerializeInt("Index", &Index)
               && s->SerializeDouble("Value", &Value) && s->SerializeBool("Flag", &Flag)
               && s->SerializeVolume("Volume", &Volume) && s->SerializeDateTime("When", &When)
               && s->SerializeString("Note", &Note);
    }
};

struct CBatch : ISerializedClass
{
    std::vector<CRecord> Records;

    const char* GetClassName() const override { return "Batch"; }
    bool Serialize(ISerializer* s) override
    {
        bool all = true;
        // The call stands left of && all, so a failed record does not keep the later ones from
        // being written; the failure still reaches the result. An empty batch gives true.
        for (CRecord& record : Records)
            all = s->SerializeObject("Record", &record) && all;
        return all;
    }
};

// Builds the records on the first call and hands the same ones to both benchmarks. The batch is
// held by pointer and never deleted, so no time goes into destroying it at exit.
const CBatch& Batch()
{
    static CBatch* batch = [] {
        auto* b = new CBatch;
        b->Records.resize(RECORDS);
        const QDateTime start(QDate(2024, 1, 1), QTime(8, 0));
        for (int i = 0; i < RECORDS; ++i) {
            CRecord& r = b->Records[static_cast<size_t>(i)];
            r.Name = QStringLiteral("Sample %1").arg(i);
            r.Index = i;
            r.Value = i * 0.125 + 0.1;
            r.Flag = i % 2 == 0;
            r.Volume = CVolume(i % 1000 + 0.5);
            // Steps of 1001 ms change the millisecond part as well as the seconds: record 2 gets
            // 08:00:02.002.
            r.When = start.addMSecs(i * 1001LL);
            // The markup characters in the note give both writers escaping to do in every record.
            r.Note = QStringLiteral("Dilution 1:%1 <checked> & \"approved\"").arg(i % 7);
        }
        return b;
    }();
    return *batch;
}

// The same document as a libxml2 tree, values already as text.
xmlDocPtr BuildLibxmlTree()
{
    const CBatch& batch = Batch();
    xmlDocPtr doc = xmlNewDoc(BAD_CAST "1.0");
    xmlNodePtr root = xmlNewNode(nullptr, BAD_CAST "Batch");
    xmlNewProp(root, BAD_CAST "Type", BAD_CAST "Object");
    xmlNewProp(root, BAD_CAST "Class", BAD_CAST "Batch");
    xmlDocSetRootElement(doc, root);
    auto value = [](xmlNodePtr parent, const char* name, const char* type, const QString& text) {
        // xmlNewTextChild takes the text literally and escapes it on output; xmlNewChild would
        // read the & of a note as the start of an entity reference. The node keeps its own copy,
        // so the temporary UTF-8 text may go.
        xmlNodePtr node = xmlNewTextChild(parent, nullptr, BAD_CAST name, BAD_CAST text.toUtf8().constData());
        xmlNewProp(node, BAD_CAST "Type", BAD_CAST type);
    };
    for (const CRecord& r : batch.Records) {
        xmlNodePtr record = xmlNewChild(root, nullptr, BAD_CAST "Record", nullptr);
        xmlNewProp(record, BAD_CAST "Type", BAD_CAST "Object");
        xmlNewProp(record, BAD_CAST "Class", BAD_CAST "Record");
        value(record, "Name", "String", r.Name);
        value(record, "Index", "Int", QString::number(r.Index));
        value(record, "Value", "Double", CXMLStorage::DoubleText(r.Value));
        value(record, "Flag", "Bool", r.Flag ? QStringLiteral("1") : QStringLiteral("0"));
        value(record, "Volume", "CVolume", r.Volume.ToString());
        value(record, "When", "DateTime", CStorage::DateTimeText(r.When));
        value(record, "Note", "String", r.Note);
    }
    // The caller owns the tree and releases it with xmlFreeDoc.
    return doc;
}

void BM_XMLStorageStore(benchmark::State& state)
{
    // Serialize is not const because it takes pointers to the fields, hence the cast. Fetching the
    // batch here also keeps its construction out of the timed loop.
    CBatch& batch = const_cast<CBatch&>(Batch());
    CXMLStorage storage;
    qint64 size = 0;
    for (auto _ : state) {
        QByteArray bytes;
        // Room for the whole document up front, so that regrowing the array is not part of the
        // figure.
        bytes.reserve(12 * 1024 * 1024);
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QTextStream stream(&buffer);
        if (!storage.Store(&stream, "Batch", &batch, nullptr))
            state.SkipWithError("Store failed");
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.data());
    }
    SetDocumentBytes(state, size);
}
BENCHMARK(BM_XMLStorageStore)->Unit(benchmark::kMillisecond);

void BM_Libxml2Serialise(benchmark::State& state)
{
    xmlDocPtr doc = BuildLibxmlTree();
    qint64 size = 0;
    for (auto _ : state) {
        xmlChar* memory = nullptr;
        int length = 0;
        // The last argument asks for indented output. Each round gets a newly allocated buffer,
        // which xmlFree has to release before the next.
        xmlDocDumpFormatMemoryEnc(doc, &memory, &length, "UTF-8", 1);
        size = length;
        benchmark::DoNotOptimize(memory);
        xmlFree(memory);
    }
    xmlFreeDoc(doc);
    SetDocumentBytes(state, size);
}
BENCHMARK(BM_Libxml2Serialise)->Unit(benchmark::kMillisecond);
}
