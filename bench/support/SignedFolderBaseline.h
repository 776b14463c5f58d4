#pragma once

#include "BenchCounters.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

// The baseline of the benchmarks that read folders of signed definition files: each "*.xml"
// file of the folder read, its signature checked and the text parsed by libxml2 into its own
// tree (the program links LibXml2 and the checksum library).
inline void ReadVerifyAndParseFolder(benchmark::State& state, const QString& folder)
{
    const QStringList names = QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
    CXMLChecksumSignature signature;
    for (auto _ : state) {
        for (const QString& name : names) {
            QFile file(folder + QLatin1Char('/') + name);
            if (!file.open(QIODevice::ReadOnly)) {
                state.SkipWithError("reading failed");
                return;
            }
            const QByteArray bytes = file.readAll();
            CProcEvent event;
            if (!signature.Verify(event, QString::fromUtf8(bytes)))
                state.SkipWithError("signature check failed");
            xmlDocPtr doc = xmlReadMemory(bytes.constData(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                          XML_PARSE_NONET | XML_PARSE_NOBLANKS);
            if (!doc)
                state.SkipWithError("parsing failed");
            benchmark::DoNotOptimize(doc);
            xmlFreeDoc(doc);
        }
    }
    SetDocumentBytes(state, FolderBytes(folder));
}
