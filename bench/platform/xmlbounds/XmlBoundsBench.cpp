// The look at an outside document's bounds, and klibxml reading the widest documents within them
// (elements of as many attributes as allowed, as many of them as allowed), at growing sizes; each
// against libxml2 parsing a document of the suite's form of the same size. Constant ratios over the
// sizes show the reading linear in the size. Targets: the look within 0.2 times the parse; the
// widest documents within 5 times it at every size.

#include "bench/support/BenchCounters.h"
#include "bench/support/Libxml2Baseline.h"

#include "platform/klibxml/klibxml.h"
#include "platform/sys/SharedLibrary.h"
#include "platform/xmlbounds/XmlBounds.h"

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace
{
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

void ParseWithLibxml2(benchmark::State& state, const std::string& text)
{
    for (auto _ : state) {
        xmlDocPtr document = xmlReadMemory(text.data(), int(text.size()), nullptr, "UTF-8", kReaderParseOptions);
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
    for (auto _ : state) {
        const SXmlBoundsCheck check = CheckXmlBounds(text);
        if (!check.within)
            state.SkipWithError("refused");
        benchmark::DoNotOptimize(check);
    }
    SetDocumentBytes(state, qint64(text.size()));
}
BENCHMARK(BM_LookAtSuiteDocument)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_Libxml2ParsesSuiteDocument(benchmark::State& state)
{
    ParseWithLibxml2(state, SuiteDocument(int(state.range(0))));
}
BENCHMARK(BM_Libxml2ParsesSuiteDocument)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Arg(16)->Unit(benchmark::kMillisecond);

void BM_KlibxmlReadsWidestDocument(benchmark::State& state)
{
    platform::CSharedLibrary library;
    const auto read = library.Load(QStringLiteral("klibxml.dll"))
                          ? library.ResolveFunction<PFN_ReadXMLMemory>("ReadXMLMemory")
                          : nullptr;
    const auto release = read ? library.ResolveFunction<PFN_FreeXMLDocument>("FreeXMLDocument") : nullptr;
    if (!release) {
        state.SkipWithError("klibxml not available");
        return;
    }
    const std::string& text = WidestDocument(int(state.range(0)));
    char error[256];
    for (auto _ : state) {
        HKXMLDOC document = nullptr;
        if (!read(text.data(), int(text.size()), &document, nullptr, 0, error, int(sizeof(error))))
            state.SkipWithError(error);
        release(document);
    }
    SetDocumentBytes(state, qint64(text.size()));
}
// 6 MB of such elements hold nearly as many attributes as a document may.
BENCHMARK(BM_KlibxmlReadsWidestDocument)->Arg(1)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMillisecond);
} // namespace
