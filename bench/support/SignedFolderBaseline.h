#pragma once

#include "Libxml2Baseline.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

// The baseline of the benchmarks that read folders of signed definition files: each "*.xml"
// file of the folder read, its signature checked and the text parsed by libxml2 into its own tree
// (the program links LibXml2 and the checksum library).
inline void ReadVerifyAndParseFolder(benchmark::State& state, const QString& folder)
{
    CXMLChecksumSignature signature;
    ParseFolderWithLibxml2(
        state, folder,
        [&signature](const QByteArray& bytes) {
            CProcEvent event;
            return signature.Verify(event, QString::fromUtf8(bytes));
        },
        "signature check failed");
}
