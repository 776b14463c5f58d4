#pragma once

// The rows of the benchmarks of every reader of outside files over the costliest document types the
// bounds let through (XmlReadersBench.cpp, XmlCalculatorBench.cpp): the shapes of document types,
// documents of a size holding as many of one as the bounds allow, their twins with the document
// type replaced by a comment of the same size, and the timing of both in turn.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchRun.h"
#include "bench/support/SignedFile.h"
#include "tests/support/HostileXml.h"
#include "tests/support/XmlWorkShapes.h"

#include "platform/xmlbounds/XmlBounds.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <ctime>
#include <functional>
#include <iterator>
#include <string>

namespace XmlReaderRows
{
using HostileXml::EDeclaredNames;

// The iterations of every row (one in a smoke run).
inline const benchmark::IterationCount kIterations = BenchIterations(8);

// The shapes of document types: each gives the internal subset of 'count' of its kind, and, for
// those of defaults applied at elements, the elements at the end of the root element's content.
// Those of tokens of long shared prefixes are read in larger documents; one is read at a given
// count in a document of its own size, whether the bounds let it through or not.
struct SShape
{
    const char* name;
    std::function<QByteArray(const QByteArray& root, int count)> subset;
    bool large = false;
    std::function<QByteArray(int count)> elements = {};
    int fixedCount = 0;
};

// The internal subset of 128 attributes of a default value declared for the element "x", and
// 'count' such elements.
inline QByteArray DefaultedAttributes(const QByteArray&, int)
{
    return XmlWorkShapes::DefaultedAttributes("x", 128);
}
inline QByteArray DefaultedElements(int count)
{
    return QByteArray("<x/>").repeated(count);
}

// The characters of a token of the shapes of long shared prefixes, all but the last four shared.
constexpr int kLongTokenLength = 1600;

inline const SShape kShapes[] = {
    {"enumeration", [](const QByteArray& root,
                       int count) { return HostileXml::DeclaredNames(root, EDeclaredNames::Enumeration, count); }},
    {"notation type", [](const QByteArray& root,
                         int count) { return HostileXml::DeclaredNames(root, EDeclaredNames::NotationType, count); }},
    {"content model", [](const QByteArray& root,
                         int count) { return HostileXml::DeclaredNames(root, EDeclaredNames::ContentModel, count); }},
    {"100-byte declarations", [](const QByteArray&, int count) { return HostileXml::HundredByteDeclarations(count); }},
    {"smallest declarations",
     [](const QByteArray&, int count) { return QByteArray("<!ELEMENT q ANY>").repeated(count); }},
    // (libxml2 2.9.14 refuses a document that refers twice to a parameter entity of one
    // declaration alone.)
    {"parameter references",
     [](const QByteArray&, int count) {
         return "<!ENTITY % d '<!ELEMENT q ANY><!ELEMENT s ANY>'>" + QByteArray("%d;").repeated(count);
     }},
    {"comments", [](const QByteArray&, int count) { return QByteArray("<!---->").repeated(count); }},
    {"long-prefix enumeration",
     [](const QByteArray& root, int count) {
         return HostileXml::LongPrefixTokens(root, EDeclaredNames::Enumeration, count, kLongTokenLength);
     },
     true},
    {"long-prefix notation type",
     [](const QByteArray& root, int count) {
         return HostileXml::LongPrefixTokens(root, EDeclaredNames::NotationType, count, kLongTokenLength);
     },
     true},
    {"128 defaults at many elements", DefaultedAttributes, false, DefaultedElements},
    {"128 defaults at 7,800 elements", DefaultedAttributes, false, DefaultedElements, 7800},
};

// The documents each reader reads: its root element with what the reader looks for.
struct SReaderDocument
{
    QByteArray root;
    QByteArray body;
};

inline const SReaderDocument kProtocol{
    "BioScript", "<BioScript Type=\"Object\" Class=\"BioScript\">\n <Header Type=\"Object\" Class=\"ScriptHeader\">"
                 "<ScriptName>Bench</ScriptName><ScriptVersion>1</ScriptVersion></Header>\n"
                 " <ScriptVersion>2</ScriptVersion>\n</BioScript>\n"};
inline const SReaderDocument kControlSet{"AssayControlSet",
                                         "<AssayControlSet Type=\"Object\" Class=\"AssayControlSet\">\n"
                                         " <AssayControlSetName>Bench</AssayControlSetName>\n</AssayControlSet>\n"};

// The document of about 'bytes' bytes: the reader's document under the shape's document type of
// 'count', then comments that make up the size (each of at most 1 MB: libxml2 refuses a comment
// of more than 10 MB, which would make every reader refuse the document and its twin).
inline QByteArray Document(const SReaderDocument& reader, const SShape& shape, int count, qsizetype bytes)
{
    const QByteArray start = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    QByteArray body = reader.body;
    if (shape.elements) {
        const qsizetype end = body.lastIndexOf("</");
        body = body.left(end) + shape.elements(count) + body.mid(end);
    }
    QByteArray text = HostileXml::WithDocumentType(start + body, shape.subset(reader.root, count));
    if (text.size() + 8 < bytes)
        text += XmlWorkShapes::Comments(bytes - text.size() - 1) + "\n";
    return text;
}

// The readers whose work the bounds of a reader weigh: libxml2's alone (klibxml's and the readers
// over it), or both (the protocol catalogue's and Qt's stream reader's as the catalogue hands it).
using SReadBy = std::array<bool, kXmlReaders>;
inline constexpr SReadBy kLibxml2 = XmlReaderOnly(EXmlReader::Libxml2);
inline constexpr SReadBy kBoth = {true, true};

// Whether the bounds of the reader let the text through.
inline bool Within(const QByteArray& text, SReadBy readBy)
{
    const SXmlBounds bounds{.readBy = readBy};
    return CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())), bounds).within;
}

// The document of the size with as many of the shape as the bounds let it hold.
inline QByteArray MostWithin(const SReaderDocument& reader, const SShape& shape, qsizetype bytes, SReadBy readBy)
{
    int low = 0;
    int high = 1;
    while (Within(Document(reader, shape, high, bytes), readBy))
        low = high, high *= 2;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (Within(Document(reader, shape, middle, bytes), readBy) ? low : high) = middle;
    }
    return Document(reader, shape, low, bytes);
}

// A folder of one file holding the text, signed as the instrument's files are (the definition
// model reads only signed files).
struct SFolder
{
    QTemporaryDir dir;
    QString file;

    explicit SFolder(const QByteArray& text) : file(dir.filePath(QStringLiteral("d.xml")))
    {
        if (!WriteSignedFile(file, QString::fromUtf8(text)))
            file.clear();
    }
};

// The processor time of the calling thread, in seconds.
inline double ThreadSeconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

// Times the reading of the document and of its twin in turn (each read once untimed first, and
// the row given up when the reader does not read the twin, or the document the bounds let
// through: it would time a refusal): the row's time
// is the document's; the counters give the twin's and the ratios of wall and processor time (the
// readers read on this thread). A small document is read several times in
// every iteration (as many as make about 256 KB), so that a thread's wait for the processor on a
// busy machine weighs as little as with a large one; times are given for one reading.
inline void TimeWithTwin(benchmark::State& state, const QByteArray& document, SReadBy readBy,
                         const std::function<bool()>& readDocument, const std::function<bool()>& readTwin)
{
    using Clock = std::chrono::steady_clock;
    const int readings = int(std::max<qsizetype>(1, 256 * 1024 / std::max<qsizetype>(1, document.size())));
    const auto read = [readings](const std::function<bool()>& reading, double& cpu) {
        const double cpuStart = ThreadSeconds();
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < readings; ++i)
            reading();
        cpu += (ThreadSeconds() - cpuStart) / readings;
        return std::chrono::duration<double>(Clock::now() - start).count() / readings;
    };
    // (A document the bounds refuse, read at a given count, times its refusal.)
    if (!readDocument() && Within(document, readBy)) {
        state.SkipWithError("the reader refuses the document");
        return;
    }
    if (!readTwin()) {
        state.SkipWithError("the reader refuses the twin");
        return;
    }
    double documentSeconds = 0;
    double twinSeconds = 0;
    double documentCpu = 0;
    double twinCpu = 0;
    for (auto _ : state) {
        const double seconds = read(readDocument, documentCpu);
        documentSeconds += seconds;
        state.SetIterationTime(seconds);
        twinSeconds += read(readTwin, twinCpu);
    }
    SetDocumentBytes(state, document.size());
    state.counters["twin_ms"] = benchmark::Counter(1000 * twinSeconds / double(state.iterations()));
    state.counters["ratio"] = twinSeconds > 0 ? documentSeconds / twinSeconds : 0;
    state.counters["cpu_ratio"] = twinCpu > 0 ? documentCpu / twinCpu : 0;
}

// The row of a reader whose bounds weigh the readers of readBy: the shape (range 0) in a document
// of range 1 KB, and its twin.
template<typename Reader>
void ReaderRow(benchmark::State& state, const SReaderDocument& reader, SReadBy readBy, Reader read)
{
    const SShape& shape = kShapes[state.range(0)];
    const QByteArray document = shape.fixedCount > 0
                                    ? Document(reader, shape, shape.fixedCount, 0)
                                    : MostWithin(reader, shape, qsizetype(state.range(1)) * 1024, readBy);
    const SFolder documentFolder(document);
    const SFolder twinFolder(HostileXml::CommentTwin(document));
    if (documentFolder.file.isEmpty() || twinFolder.file.isEmpty()) {
        state.SkipWithError("cannot write the files");
        return;
    }
    state.SetLabel(Within(document, readBy) ? shape.name : shape.name + std::string(" (refused)"));
    read(state, document, documentFolder, twinFolder);
}

// Every shape at 16 KB, 256 KB and 2 MB; those of long shared prefixes at 1, 16 and 63 MB (the
// smoke run, which runs every row once, leaves out the two large sizes: their documents take
// seconds to make and to read); the one of a given count at its own size. withElements: also the
// shapes that add elements to the document.
inline void RowsOfShapes(benchmark::internal::Benchmark* benchmark, bool withElements)
{
    for (int shape = 0; shape < int(std::size(kShapes)); ++shape) {
        if (kShapes[shape].elements && !withElements)
            continue;
        if (kShapes[shape].fixedCount > 0) {
            benchmark->Args({shape, 0});
            continue;
        }
        if (!kShapes[shape].large) {
            for (const int kilobytes : {16, 256, 2048})
                benchmark->Args({shape, kilobytes});
            continue;
        }
        benchmark->Args({shape, 1024});
        if (!BenchSmokeRun()) {
            for (const int kilobytes : {16 * 1024, 63 * 1024})
                benchmark->Args({shape, kilobytes});
        }
    }
    benchmark->Iterations(kIterations)->UseManualTime()->Unit(benchmark::kMillisecond);
}
inline void Shapes(benchmark::internal::Benchmark* benchmark)
{
    RowsOfShapes(benchmark, true);
}
// The shapes whose documents hold no elements of their own: for a reader whose schema allows no
// element the shapes add (the definition model's).
inline void ShapesWithoutElements(benchmark::internal::Benchmark* benchmark)
{
    RowsOfShapes(benchmark, false);
}
} // namespace XmlReaderRows
