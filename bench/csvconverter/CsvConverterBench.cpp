// Converting a rack file of 50,000 positions from CSV into signed XML, against reading
// the same CSV lines and writing the same XML text with libxml2 directly, both measured over
// the same count of runs (the target ratio is stated in bench/README.md). The converter writes its
// output through a temporary file that is flushed to the disk and renamed; the baseline
// stores its text the same way, so that the ratio measures the conversion, not the disk.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchRun.h"

#include "core/procevent/CProcEvent.h"
#include "csvconverter/converters/CCsvRackFileConverter.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

#include <libxml/xmlwriter.h>

#include <cstdio>
#include <unistd.h>

#include <benchmark/benchmark.h>

namespace
{
constexpr int POSITIONS = 50000;

// The rack file, written once into a folder of the process.
const QString& RackFile()
{
    // Removed with the process's static objects at its end.
    static QTemporaryDir dir;
    static const QString path = [] {
        const QString file = dir.filePath(QStringLiteral("rack.csv"));
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly))
            return QString();
        QTextStream text(&out);
        text << "FileType;RackFile;1\n\nTable;RackInfo\nRackId;RackLabware;DateTime;Usage\n"
                "BENCH-01;Tube rack 96;20240102 08:00:00.000;Sample\n\nTable;RackPosition\n"
                "SampleID;PositionName;PositionIndex;Labware;TotalVolume;InternalControlName;State;SampleType;"
                "Concentration\n";
        const char* states[] = {"valid", "unclear", "invalid", "empty"};
        const char* types[] = {"Sample", "NTC", "AssayControl", "QuantificationStandard"};
        for (int i = 0; i < POSITIONS; ++i) {
            text << "\"S-" << i << "\";" << char('A' + i % 8) << (i / 8 % 12 + 1) << ';' << i + 1 << ";Tube 2ml;"
                 << (i % 500) + 0.5 << ";IC " << i % 3 << ';' << states[i % 4] << ';' << types[i % 4] << ';'
                 << (i % 10 == 0 ? QString() : QString::number(i * 0.25)) << '\n';
        }
        return file;
    }();
    return path;
}

qint64 OutputSize(const QString& path)
{
    return QFileInfo(path).size();
}

void BM_ConvertRackCsvToXml(benchmark::State& state)
{
    const QString source = RackFile();
    // The name of the output, worked out once outside the measured loop.
    QString output;
    {
        CCsvRackFileConverter converter;
        CProcEvent event;
        converter.GetOutputFilePath(source, CCsvConverter::FormatCsv, output, event);
    }
    for (auto _ : state) {
        CCsvRackFileConverter converter;
        CProcEvent event;
        if (!converter.ConvertFile(source, CCsvConverter::FormatCsv, true, event)) {
            state.SkipWithError("conversion failed");
            break;
        }
    }
    SetDocumentBytes(state, OutputSize(output));
}
BENCHMARK(BM_ConvertRackCsvToXml)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));

// The baseline: the lines split at the delimiter, the same elements written by libxml2.
void BM_Libxml2WritesTheCsvLines(benchmark::State& state)
{
    const QString source = RackFile();
    const QString output = QFileInfo(source).dir().filePath(QStringLiteral("baseline.xml"));
    for (auto _ : state) {
        QFile in(source);
        if (!in.open(QIODevice::ReadOnly)) {
            state.SkipWithError("no source");
            break;
        }
        QTextStream lines(&in);
        xmlBufferPtr buffer = xmlBufferCreate();
        xmlTextWriterPtr writer = xmlNewTextWriterMemory(buffer, 0);
        xmlTextWriterSetIndent(writer, 1);
        xmlTextWriterSetIndentString(writer, BAD_CAST " ");
        xmlTextWriterStartDocument(writer, "1.0", "UTF-8", nullptr);
        xmlTextWriterStartElement(writer, BAD_CAST "Rack");
        xmlTextWriterWriteAttribute(writer, BAD_CAST "Type", BAD_CAST "Object");
        xmlTextWriterWriteAttribute(writer, BAD_CAST "Class", BAD_CAST "Rack");
        static const char* const names[] = {"SampleId", "PositionName",    "PositionIndex",
                                            "Labware",  "TotalVolumeInUl", "InternalControlName",
                                            "State",    "SampleType",      "Concentration"};
        static const char* const types[] = {"String", "String", "UInt",   "String", "Int",
                                            "String", "String", "String", "Double"};
        bool positions = false;
        QString line;
        while (lines.readLineInto(&line)) {
            if (line.startsWith(QLatin1String("SampleID"))) {
                positions = true;
                continue;
            }
            if (!positions || line.isEmpty())
                continue;
            const QStringList fields = line.split(QLatin1Char(';'));
            xmlTextWriterStartElement(writer, BAD_CAST "RackPosition");
            xmlTextWriterWriteAttribute(writer, BAD_CAST "Type", BAD_CAST "Object");
            xmlTextWriterWriteAttribute(writer, BAD_CAST "Class", BAD_CAST "RackPosition");
            for (int i = 0; i < 9 && i < fields.size(); ++i) {
                xmlTextWriterStartElement(writer, BAD_CAST names[i]);
                xmlTextWriterWriteAttribute(writer, BAD_CAST "Type", BAD_CAST types[i]);
                xmlTextWriterWriteString(writer, BAD_CAST fields.at(i).toUtf8().constData());
                xmlTextWriterEndElement(writer);
            }
            xmlTextWriterEndElement(writer);
        }
        xmlTextWriterEndDocument(writer);
        xmlFreeTextWriter(writer);
        const QString temporary = output + QStringLiteral(".part");
        QFile out(temporary);
        const qint64 length = xmlBufferLength(buffer);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)
            || out.write(reinterpret_cast<const char*>(xmlBufferContent(buffer)), length) != length || !out.flush()
            || ::fsync(out.handle()) != 0)
            state.SkipWithError("the baseline's output cannot be written");
        out.close();
        xmlBufferFree(buffer);
        if (std::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(output).constData()) != 0)
            state.SkipWithError("the baseline's output cannot be renamed");
    }
    SetDocumentBytes(state, OutputSize(output));
}
BENCHMARK(BM_Libxml2WritesTheCsvLines)->Unit(benchmark::kMillisecond)->Iterations(BenchIterations(3));
}
