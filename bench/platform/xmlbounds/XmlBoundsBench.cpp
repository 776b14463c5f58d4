// The look at an outside document's bounds, and klibxml reading the widest documents within them
// (elements of as many attributes as allowed, as many of them as allowed; as many namespace
// look-ups per byte as allowed, in the parser and in libxml2's tree; as much entity text as
// allowed), at growing sizes; each against libxml2 parsing a document of the suite's form of the
// same size. Qt's stream reader, which reads the protocol catalogue, reads the widest documents of
// namespaces and entity text against itself reading the suite's form. Constant ratios over the
// sizes show the reading linear in the size. Targets: the look within 0.2 times the parse, in
// UTF-8 and in UTF-16; the widest documents within 5 times it at every size. A document type of as
// many declarations that nothing uses as the bounds allow a document of its size costs klibxml and
// Qt's stream reader about what a plain document of its size costs them, and a document of a
// million of them is refused after a look at a small part of it. (XmlReadersBench.cpp holds the
// rows of every reader over the costliest document types.)
//
// Every row is timed warm (one untimed pass first) over the same number of iterations, so that
// the rows of one size compare: a first, cold parse of a large document is many times slower per
// megabyte than the next ones.

#include "bench/support/BenchCounters.h"
#include "bench/support/Libxml2Baseline.h"

#include "platform/klibxml/klibxml.h"
#include "platform/xmlbounds/XmlBounds.h"
#include "tests/support/KlibxmlLibrary.h"

#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace
{
// The iterations of every row: large documents take long enough for a few to tell.
constexpr benchmark::IterationCount kIterations = 8;

// One untimed pass of the work before the timed ones, so that every row is timed warm.
template<typename Work>
void WarmUp(Work work)
{
    work();
}

// A document of the suite's form (one value element per line, each with its type attribute) of
// about the size in MB.
const std::string& SuiteDocument(int megabytes)
{
    static std::map<int, std::string> documents;
    std::string& text = documents[megabytes];
    if (text.empty()) {
        text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root Type=\"Object\" Class =\"Root\">\n";
        for (int i = 0; text.size() < std::size_t(megabytes) * 1024 * 1024; ++i)
            text += " <Value" + std::to_string(i % 16) + " Type=\"Int\">" + std::to_string(i) + "</Value"
                    + std::to_string(i % 16) + ">\n";
        text += "</Root>\n";
    }
    return text;
}

// The widest document within the default bounds of the size in MB: elements of as many attributes
// as one element may carry (short names and empty values, the most attributes per byte).
const std::string& WidestDocument(int megabytes)
{
    static std::map<int, std::string> documents;
    std::string& text = documents[megabytes];
    if (text.empty()) {
        const SXmlBounds bounds;
        text = "<R>";
        while (text.size() < std::size_t(megabytes) * 1024 * 1024) {
            text += "<e";
            for (int i = 0; i < bounds.maxAttributesPerElement; ++i)
                text += " a" + std::to_string(i) + "=\"\"";
            text += "/>";
        }
        text += "</R>";
    }
    return text;
}

// A document of about the size in MB made of the start, then the element as often as it fits,
// then the end; made once per size.
const std::string& Document(std::map<int, std::string>& documents, int megabytes, const std::string& start,
                            const std::string& element, const std::string& end)
{
    std::string& text = documents[megabytes];
    if (text.empty()) {
        text = start;
        const std::size_t size = std::size_t(megabytes) * 1024 * 1024;
        text.reserve(size + element.size() + end.size());
        while (text.size() < size)
            text += element;
        text += end;
    }
    return text;
}

// The document with as many namespace look-up steps per byte as the bounds allow for the parser:
// fourteen prefixes declared on the root, then empty elements, each looked up through all of
// them (fifteen steps in four bytes).
const std::string& MostNamespacesDocument(int megabytes)
{
    static std::map<int, std::string> documents;
    std::string start = "<R";
    for (int i = 0; i < 14; ++i)
        start += " xmlns:p" + std::to_string(i) + "=\"urn:p\"";
    return Document(documents, megabytes, start + ">", "<a/>", "</R>");
}

// The document with as many steps per byte as the bounds allow for libxml2's tree: the names of
// one prefix under twenty elements of another, which the tree looks up through all of them.
const std::string& DeepestPrefixesDocument(int megabytes)
{
    static std::map<int, std::string> documents;
    std::string start = "<p:R xmlns:p=\"urn:p\" xmlns:q=\"urn:q\">";
    std::string end;
    for (int i = 0; i < 20; ++i) {
        start += "<q:a>";
        end += "</q:a>";
    }
    return Document(documents, megabytes, start, "<p:x/>", end + "</p:R>");
}

// The document of the suite's form with as much entity text as the bounds allow, in an attribute
// value (which both readers expand): 255 references to an entity of 4,096 characters.
const std::string& MostEntityTextDocument(int megabytes)
{
    static std::map<int, std::string> documents;
    std::string start = "<!DOCTYPE Root [<!ENTITY t \"" + std::string(4096, 'x')
                        + "\">]>\n<Root Type=\"Object\" Text=\"";
    for (int i = 0; i < 255; ++i)
        start += "&t;";
    return Document(documents, megabytes, start + "\">\n", " <Value3 Type=\"Int\">1234</Value3>\n", "</Root>\n");
}

// The document of the suite's form of about the size in MB under a document type of 'count'
// declarations that nothing uses (entities, elements and notations in turn).
std::string DeclarationsDocument(int megabytes, std::size_t count)
{
    std::string declarations;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        declarations += i % 3 == 0   ? "<!ENTITY e" + n + " \"unused\">\n"
                        : i % 3 == 1 ? "<!ELEMENT e" + n + " EMPTY>\n"
                                     : "<!NOTATION n" + n + " SYSTEM \"unused\">\n";
    }
    const std::string& suite = SuiteDocument(megabytes);
    const std::size_t root = suite.find("<Root");
    std::string text = suite.substr(0, root) + "<!DOCTYPE Root [\n" + declarations + "]>\n"
                       + suite.substr(root, suite.size() - root - std::min(suite.size() - root, declarations.size()));
    // The suite's elements cut where the declarations made room, and closed.
    text.resize(text.rfind('\n') + 1);
    return text + "</Root>\n";
}

// The document of the suite's form under a document type of as many declarations that nothing
// uses as the bounds allow a document of about the size in MB.
const std::string& MostDeclarationsDocument(int megabytes)
{
    static std::map<int, std::string> documents;
    std::string& text = documents[megabytes];
    if (text.empty()) {
        std::size_t low = 0;
        std::size_t high = SXmlBounds().maxDeclarations + 1;
        while (high - low > 1) {
            const std::size_t middle = low + (high - low) / 2;
            (CheckXmlBounds(DeclarationsDocument(megabytes, middle)).within ? low : high) = middle;
        }
        text = DeclarationsDocument(megabytes, low);
    }
    return text;
}

// A document of a million entity declarations that nothing uses (about 25 MB), which the bounds
// refuse.
const std::string& MillionDeclarationsDocument()
{
    static std::string text;
    if (text.empty()) {
        text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE Root [\n";
        for (int i = 0; i < 1000000; ++i)
            text += "<!ENTITY e" + std::to_string(i) + " \"unused\">\n";
        text += "]>\n<Root/>\n";
    }
    return text;
}

// The document of the suite's form in UTF-16.
const std::string& SuiteDocumentInUtf16(int megabytes)
{
    static std::map<int, std::string> documents;
    std::string& text = documents[megabytes];
    if (text.empty()) {
        const QString utf16 = QString::fromStdString(SuiteDocument(megabytes / 2));
        text.assign(reinterpret_cast<const char*>(utf16.utf16()), std::size_t(utf16.size()) * 2);
    }
    return text;
}

void ParseWithLibxml2(benchmark::State& state, const std::string& text)
{
    const auto parse = [&] {
        return xmlReadMemory(text.data(), int(text.size()), nullptr, "UTF-8", kReaderParseOptions);
    };
    WarmUp([&] { xmlFreeDoc(parse()); });
    for (auto _ : state) {
        xmlDocPtr document = parse();
        if (!document)
            state.SkipWithError("parsing failed");
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
    }
    SetDocumentBytes(state, qint64(text.size()));
}

void BM_LookAtSuiteDocument(benchmark::State& state)
{
    const std::string& text = SuiteDocument(int(state.range(0)));
    WarmUp([&] { benchmark::DoNotOptimize(CheckXmlBounds(text)); });
    for (auto _ : state) {
        const SXmlBoundsCheck check = CheckXmlBounds(text);
        if (!check.within)
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(check);
    }
    SetDocumentBytes(state, qint64(text.size()));
}
BENCHMARK(BM_LookAtSuiteDocument)->Arg(1)->Arg(4)->Arg(16)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// The look at a document of a million unused declarations stops after the first past the bound.
void BM_LookRefusesMillionDeclarations(benchmark::State& state)
{
    const std::string& text = MillionDeclarationsDocument();
    WarmUp([&] { benchmark::DoNotOptimize(CheckXmlBounds(text)); });
    for (auto _ : state) {
        const SXmlBoundsCheck check = CheckXmlBounds(text);
        if (check.within)
            state.SkipWithError("not refused");
        benchmark::DoNotOptimize(check);
    }
    SetDocumentBytes(state, qint64(text.size()));
}
BENCHMARK(BM_LookRefusesMillionDeclarations)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// The look at the document type of the most declarations the bounds allow.
void BM_LookAtMostDeclarations(benchmark::State& state)
{
    const std::string& text = MostDeclarationsDocument(int(state.range(0)));
    WarmUp([&] { benchmark::DoNotOptimize(CheckXmlBounds(text)); });
    for (auto _ : state) {
        const SXmlBoundsCheck check = CheckXmlBounds(text);
        if (!check.within)
            state.SkipWithError(check.reason.c_str());
        benchmark::DoNotOptimize(check);
    }
    SetDocumentBytes(state, qint64(text.size()));
}
BENCHMARK(BM_LookAtMostDeclarations)->Arg(1)->Arg(4)->Arg(16)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// The look reads UTF-16 a unit at a time; the document is of the size given.
void BM_LookAtSuiteDocumentInUtf16(benchmark::State& state)
{
    const std::string& text = SuiteDocumentInUtf16(int(state.range(0)));
    WarmUp([&] { benchmark::DoNotOptimize(CheckXmlBounds(text)); });
    for (auto _ : state) {
        const SXmlBoundsCheck check = CheckXmlBounds(text);
        if (!check.within || check.encoding != EXmlEncoding::Utf16LE)
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(check);
    }
    SetDocumentBytes(state, qint64(text.size()));
}
BENCHMARK(BM_LookAtSuiteDocumentInUtf16)
    ->Arg(2)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

void BM_Libxml2ParsesSuiteDocument(benchmark::State& state)
{
    ParseWithLibxml2(state, SuiteDocument(int(state.range(0))));
}
// Every size a row of this benchmark is paired with.
BENCHMARK(BM_Libxml2ParsesSuiteDocument)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(4)
    ->Arg(5)
    ->Arg(6)
    ->Arg(16)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

// klibxml reading the text in memory, or with 'file' set from a file (into libxml2's tree).
void ReadWithKlibxml(benchmark::State& state, const std::string& text, bool file = false)
{
    CKlibxmlLibrary klibxml;
    if (!klibxml.Load()) {
        state.SkipWithError(qPrintable(klibxml.Error()));
        return;
    }
    const SKlibxmlApi& api = klibxml.Api();
    const auto read = api.ReadXMLMemory;
    const auto parse = api.ParseXMLFile;
    const auto release = api.FreeXMLDocument;
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("d.xml")));
    QFile output(dir.filePath(QStringLiteral("d.xml")));
    if (file
        && (!output.open(QIODevice::WriteOnly)
            || output.write(text.data(), qint64(text.size())) != qint64(text.size()))) {
        state.SkipWithError("cannot write the file");
        return;
    }
    output.close();
    char error[256];
    const auto readOnce = [&](HKXMLDOC& document) {
        return file ? parse(path.constData(), &document, nullptr, 0, error, int(sizeof(error)))
                    : read(text.data(), int(text.size()), &document, nullptr, 0, error, int(sizeof(error)));
    };
    WarmUp([&] {
        HKXMLDOC document = nullptr;
        readOnce(document);
        release(document);
    });
    for (auto _ : state) {
        HKXMLDOC document = nullptr;
        if (!readOnce(document))
            state.SkipWithError(error);
        release(document);
    }
    SetDocumentBytes(state, qint64(text.size()));
}

void BM_KlibxmlReadsWidestDocument(benchmark::State& state)
{
    ReadWithKlibxml(state, WidestDocument(int(state.range(0))));
}
// 6 MB of such elements hold nearly as many attributes as a document may.
BENCHMARK(BM_KlibxmlReadsWidestDocument)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

void BM_KlibxmlReadsMostNamespaces(benchmark::State& state)
{
    ReadWithKlibxml(state, MostNamespacesDocument(int(state.range(0))));
}
// 4 MB of such elements come near the bound of elements.
BENCHMARK(BM_KlibxmlReadsMostNamespaces)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

void BM_KlibxmlParsesFileOfDeepestPrefixes(benchmark::State& state)
{
    ReadWithKlibxml(state, DeepestPrefixesDocument(int(state.range(0))), true);
}
BENCHMARK(BM_KlibxmlParsesFileOfDeepestPrefixes)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(5)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

void BM_KlibxmlReadsMostEntityText(benchmark::State& state)
{
    ReadWithKlibxml(state, MostEntityTextDocument(int(state.range(0))));
}
BENCHMARK(BM_KlibxmlReadsMostEntityText)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

void BM_KlibxmlReadsMostDeclarations(benchmark::State& state)
{
    ReadWithKlibxml(state, MostDeclarationsDocument(int(state.range(0))));
    state.counters["declarations"] = double(CheckXmlBounds(MostDeclarationsDocument(int(state.range(0)))).declarations);
}
BENCHMARK(BM_KlibxmlReadsMostDeclarations)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

// The baseline of the row above: klibxml reading a document of the suite's form of the same size.
void BM_KlibxmlReadsSuiteDocument(benchmark::State& state)
{
    ReadWithKlibxml(state, SuiteDocument(int(state.range(0))));
}
BENCHMARK(BM_KlibxmlReadsSuiteDocument)
    ->Arg(1)
    ->Arg(4)
    ->Arg(16)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

// A document of about the size in MB of empty elements of as many distinct names as a document may
// hold, in turn, or (one) of one name: libxml2 keeps every name in its dictionary.
const std::string& NamesDocument(int megabytes, bool one)
{
    static std::map<std::pair<int, bool>, std::string> documents;
    std::string& text = documents[{megabytes, one}];
    if (text.empty()) {
        const std::size_t names = SXmlBounds().maxNames - 1;
        text = "<R>";
        char name[16];
        for (std::size_t i = 0; text.size() < std::size_t(megabytes) * 1024 * 1024; ++i) {
            std::snprintf(name, sizeof(name), "<n%05zu/>", one ? 0 : i % names);
            text += name;
        }
        text += "</R>";
    }
    return text;
}

void BM_KlibxmlReadsMostNames(benchmark::State& state)
{
    ReadWithKlibxml(state, NamesDocument(int(state.range(0)), false));
}
BENCHMARK(BM_KlibxmlReadsMostNames)->Arg(1)->Arg(4)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// The baseline of the row above: the same document of one name.
void BM_KlibxmlReadsOneName(benchmark::State& state)
{
    ReadWithKlibxml(state, NamesDocument(int(state.range(0)), true));
}
BENCHMARK(BM_KlibxmlReadsOneName)->Arg(1)->Arg(4)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// klibxml refusing a document of a million unused declarations.
void BM_KlibxmlRefusesMillionDeclarations(benchmark::State& state)
{
    CKlibxmlLibrary klibxml;
    if (!klibxml.Load()) {
        state.SkipWithError(qPrintable(klibxml.Error()));
        return;
    }
    const auto read = klibxml.Api().ReadXMLMemory;
    const std::string& text = MillionDeclarationsDocument();
    char error[256];
    const auto readOnce = [&] {
        HKXMLDOC document = nullptr;
        return read(text.data(), int(text.size()), &document, nullptr, 0, error, int(sizeof(error)));
    };
    WarmUp(readOnce);
    for (auto _ : state) {
        if (readOnce())
            state.SkipWithError("not refused");
    }
    SetDocumentBytes(state, qint64(text.size()));
}
BENCHMARK(BM_KlibxmlRefusesMillionDeclarations)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

// Qt's stream reader reading the text as the protocol catalogue does: decoded, with entities
// bringing as much text as the bounds let them.
void ReadWithQt(benchmark::State& state, const std::string& text)
{
    const QString decoded = QString::fromStdString(text);
    const auto readOnce = [&] {
        QXmlStreamReader reader(decoded);
        reader.setEntityExpansionLimit(int(std::min<std::size_t>(SXmlBounds().maxEntityText, INT_MAX)));
        qsizetype characters = 0;
        while (!reader.atEnd()) {
            reader.readNext();
            characters += reader.text().size();
            for (const QXmlStreamAttribute& attribute : reader.attributes())
                characters += attribute.value().size();
        }
        benchmark::DoNotOptimize(characters);
        return reader.hasError() ? reader.errorString() : QString();
    };
    WarmUp(readOnce);
    for (auto _ : state) {
        const QString error = readOnce();
        if (!error.isEmpty())
            state.SkipWithError(qPrintable(error));
    }
    SetDocumentBytes(state, qint64(text.size()));
}

void BM_QtReadsSuiteDocument(benchmark::State& state)
{
    ReadWithQt(state, SuiteDocument(int(state.range(0))));
}
BENCHMARK(BM_QtReadsSuiteDocument)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->Arg(6)
    ->Iterations(kIterations)
    ->Unit(benchmark::kMillisecond);

void BM_QtReadsMostNamespaces(benchmark::State& state)
{
    ReadWithQt(state, MostNamespacesDocument(int(state.range(0))));
}
BENCHMARK(BM_QtReadsMostNamespaces)->Arg(1)->Arg(2)->Arg(3)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

void BM_QtReadsMostEntityText(benchmark::State& state)
{
    ReadWithQt(state, MostEntityTextDocument(int(state.range(0))));
}
BENCHMARK(BM_QtReadsMostEntityText)->Arg(1)->Arg(2)->Arg(6)->Iterations(kIterations)->Unit(benchmark::kMillisecond);

void BM_QtReadsMostDeclarations(benchmark::State& state)
{
    ReadWithQt(state, MostDeclarationsDocument(int(state.range(0))));
}
BENCHMARK(BM_QtReadsMostDeclarations)->Arg(1)->Arg(2)->Arg(6)->Iterations(kIterations)->Unit(benchmark::kMillisecond);
} // namespace
