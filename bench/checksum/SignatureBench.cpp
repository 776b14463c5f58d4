// Signing and verifying a 10 MB XML text, against bare MD5 of the same bytes.
// The target ratios are stated in bench/README.md.

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"

#include <QCryptographicHash>

#include <benchmark/benchmark.h>

namespace
{
const QString& Document()
{
    static const QString text = [] {
        QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                     "<AssayParameterSet Type=\"Object\" Class =\"AssayParameterSet\">\n");
        int i = 0;
        while (xml.size() < 10 * 1024 * 1024) {
            xml += QStringLiteral(
                       " <Entry Type=\"Object\" Class =\"Entry\">\n  <Name Type=\"String\">Sample %1 µl</Name>\n"
                       "  <Volume Type=\"CVolume\">%2.5</Volume>\n </Entry>\n")
                       .arg(i)
                       .arg(i % 997);
            ++i;
        }
        xml += QStringLiteral("</AssayParameterSet>\n");
        return xml;
    }();
    return text;
}

const QString& SignedDocument()
{
    static const QString text = [] {
        QString signedText = Document();
        CProcEvent event;
        CXMLChecksumSignature().Sign(event, signedText);
        return signedText;
    }();
    return text;
}

void BM_Md5OfTheBytes(benchmark::State& state)
{
    const QByteArray bytes = Document().toUtf8();
    for (auto _ : state)
        benchmark::DoNotOptimize(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
    state.SetBytesProcessed(state.iterations() * bytes.size());
}
BENCHMARK(BM_Md5OfTheBytes)->Unit(benchmark::kMillisecond);

void BM_Verify(benchmark::State& state)
{
    const QString& text = SignedDocument();
    CXMLChecksumSignature tool;
    for (auto _ : state) {
        CProcEvent event;
        if (!tool.Verify(event, text))
            state.SkipWithError("signature does not verify");
    }
    state.SetBytesProcessed(state.iterations() * Document().toUtf8().size());
}
BENCHMARK(BM_Verify)->Unit(benchmark::kMillisecond);

void BM_Sign(benchmark::State& state)
{
    const QString& text = SignedDocument();
    CXMLChecksumSignature tool;
    for (auto _ : state) {
        QString copy = text;
        CProcEvent event;
        tool.Sign(event, copy);
        benchmark::DoNotOptimize(copy);
    }
    state.SetBytesProcessed(state.iterations() * Document().toUtf8().size());
}
BENCHMARK(BM_Sign)->Unit(benchmark::kMillisecond);
}
