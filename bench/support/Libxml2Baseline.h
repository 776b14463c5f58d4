#pragma once

#include "BenchCounters.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <functional>

// The options the reader library parses documents with: no network, blank text between
// elements dropped, CDATA as text, no messages of its own, short texts kept inside their nodes.
// The baselines parse with the same ones, so that both sides do the same parsing work.
constexpr int kReaderParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_NOERROR
                                    | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;

// The baseline of the reading benchmarks: libxml2 parsing the document file
// into its own tree (the program links LibXml2).
inline void ParseFileWithLibxml2(benchmark::State& state, const QByteArray& path)
{
    if (path.isEmpty()) {
        state.SkipWithError("writer library not available");
        return;
    }
    // One untimed parse first, as the measured side does: both are measured warm.
    xmlFreeDoc(xmlReadFile(path.constData(), nullptr, kReaderParseOptions));
    for (auto _ : state) {
        xmlDocPtr document = xmlReadFile(path.constData(), nullptr, kReaderParseOptions);
        if (!document)
            state.SkipWithError("parsing failed");
        benchmark::DoNotOptimize(document);
        xmlFreeDoc(document);
    }
    SetDocumentBytes(state, QFileInfo(QFile::decodeName(path)).size());
}

// The baseline of the benchmarks that read a folder of document files: each "*.xml" file of the
// folder read and parsed by libxml2 into its own tree. When a check is given, each file's bytes
// must pass it before they are parsed (a file that fails stops the benchmark with checkError).
inline void ParseFolderWithLibxml2(benchmark::State& state, const QString& folder,
                                   const std::function<bool(const QByteArray&)>& check = {},
                                   const char* checkError = "check failed")
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        state.SkipWithError("no files");
    const auto readFolder = [&] {
        for (const QString& name : names) {
            QFile file(folder + QLatin1Char('/') + name);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("reading failed");
                return false;
            }
            const QByteArray bytes = file.readAll();
            if (check && !check(bytes))
                state.SkipWithError(checkError);
            xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                          kReaderParseOptions);
            if (!doc)
                state.SkipWithError("parsing failed");
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        }
        return true;
    };
    // One pass that is not timed: the folder is read warm, as the suite's side reads it.
    if (!readFolder())
        return;
    for (auto _ : state) {
        if (!readFolder())
            return;
    }
    SetDocumentBytes(state, FolderBytes(folder));
}
