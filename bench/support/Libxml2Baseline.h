#pragma once

#include "BenchCounters.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

// The baseline of the reading benchmarks: libxml2 parsing the document file
// into its own tree (the program links LibXml2).
inline void ParseFileWithLibxml2(benchmark::State& state, const QByteArray& path)
{
    if (path.isEmpty()) {
        state.SkipWithError("writer library not available");
        return;
    }
    for (auto _ : state) {
        xmlDocPtr document = xmlReadFile(path.constData(), nullptr, XML_PARSE_NONET | XML_PARSE_NOBLANKS);
        if (!document)
            state.SkipWithError("parsing failed");
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
    }
    SetDocumentBytes(state, QFileInfo(QFile::decodeName(path)).size());
}
