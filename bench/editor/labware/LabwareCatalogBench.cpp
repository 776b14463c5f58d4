// Loading a labware folder of 2,000 signed labware files into the catalog
// (reading, signature check, checks, tables), against libxml2 parsing the
// same files into its own trees. The target ratio is stated in bench/README.md.

#include "bench/support/BenchCounters.h"
#include "bench/support/BenchRun.h"
#include "bench/support/Libxml2Baseline.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "editor/labware/catalog/CLabwareManager.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <libxml/parser.h>

#include <benchmark/benchmark.h>

#include <list>

namespace
{
// Builds labware XML as plain strings, signs it, writes it to a temporary folder and then times
// two readers over that folder. LabwareFolder creates the files on first use, so the benchmark
// that runs first pays for this before its timing loop, and the other one gets the same path. An
// empty path stands for a failed write, which the catalog benchmark reports as an error. The
// catalog is a shared instance that outlives a round, so it is cleared at the start of each one.
constexpr int FILES = 2000;

// The value goes in unescaped, so it must not hold characters such as & or <. Both arguments are
// replaced in one pass, so a percent sign followed by a digit in the value stays as it is.
QString Item(const char* name, const QString& value)
{
    return QStringLiteral("<%1>%2</%1>").arg(QLatin1String(name), value);
}

// The children are finished markup, joined by the caller; an element that holds only text is made
// with Item instead.
QString Object(const char* name, const QString& children)
{
    return QStringLiteral("<%1 Type=\"Object\">%2</%1>").arg(QLatin1String(name), children);
}

// A liquid container type with a curve of ten points.
QString LiquidContainerType(const QString& id)
{
    // Height rises while volume falls: i = 0 gives 0 and 1350, i = 9 gives 180 and 0. The ends
    // match the LiquidCapacity and MaxImmersionZ written below, so keep them in step.
    QString points;
    for (int i = 0; i < 10; ++i)
        points += Object("PointVZ",
                         Item("HeightZ", QString::number(i * 20)) + Item("VolumeV", QString::number((9 - i) * 150)));
    return Object("LiquidContainerType",
                  Item("Identification", id) + Item("Description", QStringLiteral("Tube ") + id)
                      + Item("Height", QStringLiteral("200")) + Item("LiquidCapacity", QStringLiteral("1350"))
                      + Item("TravelHeight", QStringLiteral("-10")) + Item("LldStartZ", QStringLiteral("40"))
                      + Item("MaxImmersionZ", QStringLiteral("180")) + Item("NofTipsAccess", QStringLiteral("2"))
                      + Object("VolumeAtZ", points)
                      + Object("AspirationModes", Item("AspirationMode", QStringLiteral("CLLD")))
                      + Object("ApplicableTipTypes",
                               Item("TipType", QStringLiteral("200")) + Item("TipType", QStringLiteral("1000"))));
}

QString RackType(const QString& id)
{
    // The rack embeds a complete container type. Its suffix keeps the identifications apart: rack
    // Labware0001 holds Labware0001-well.
    return Object("RectangularRackType",
                  Item("Identification", id) + Item("Description", QStringLiteral("Rack ") + id)
                      + Item("RackTypeIdentificationType", QStringLiteral("Barcode"))
                      + Item("ShapeIdentRackType", QStringLiteral("AtlBuffer")) + Item("Height", QStringLiteral("500"))
                      + Item("LabwareCategoryOutput", QStringLiteral("PCR"))
                      + Item("ContainerBaseHeight", QStringLiteral("15"))
                      + LiquidContainerType(id + QStringLiteral("-well")) + Item("NumberOfRows", QStringLiteral("8"))
                      + Item("NumberOfCols", QStringLiteral("12")) + Item("RowDistance", QStringLiteral("9"))
                      + Item("ColDistance", QStringLiteral("9")) + Item("RowLabeling", QStringLiteral("ALPHABETIC"))
                      + Item("ColLabeling", QStringLiteral("NUMERIC")));
}

bool WriteSigned(const QString& path, const QString& root)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n") + root + QLatin1Char('\n');
    CXMLChecksumSignature tool;
    CProcEvent event;
    QFile file(path);
    // The order of the chain matters: the text is signed before it is written, and a failed
    // signing never opens the file.
    return tool.Sign(event, text) && file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}

// The folder, written once: half rack types, half liquid container types.
const QString& LabwareFolder()
{
    // Static because the directory is deleted with this object; a local one would take the files
    // away before a benchmark reads them.
    static QTemporaryDir dir;
    static const QString folder = [] {
        // The trailing slash is needed, as file names are appended directly.
        const QString path = dir.path() + QStringLiteral("/Labware/AS/");
        QDir().mkpath(path);
        for (int i = 0; i < FILES; ++i) {
            const QString id = QStringLiteral("Labware%1").arg(i, 4, 10, QLatin1Char('0'));
            // Odd numbers become racks and even ones containers, which gives the 1,000 rack types
            // that the catalog benchmark counts.
            const QString definition = i % 2 ? RackType(id) : LiquidContainerType(id);
            const QString root = Object("LabwareType", Item("LabwareVersion", QStringLiteral("3")) + definition);
            if (!WriteSigned(path + id + QStringLiteral(".xml"), root))
                return QString();
        }
        // This empty map comes on top of the numbered files, so the libxml2 loop parses 2,001
        // files.
        WriteSigned(path + QStringLiteral("ProtocolLabwareMapping.xml"), Object("ProtocolLabwareMap", QString()));
        return path;
    }();
    return folder;
}

void BM_CatalogLoadsFolder(benchmark::State& state)
{
    const QString& folder = LabwareFolder();
    CLabwareManager& catalog = CLabwareManager::GetInstance();
    for (auto _ : state) {
        catalog.Clear();
        std::list<CProcEvent> events;
        // The empty path is tested first, so Initialize never sees it. The count catches a load
        // that reports success but lacks rack types.
        if (folder.isEmpty() || !catalog.Initialize(folder, folder, events)
            || catalog.GetRackTypeIds().size() != FILES / 2)
            state.SkipWithError("loading the folder failed");
    }
    SetDocumentBytes(state, FolderBytes(LabwareFolder()));
}
// A load takes a fraction of a second: several rounds keep the first, cold one from deciding the figure.
BENCHMARK(BM_CatalogLoadsFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));

void BM_Libxml2ParsesFolder(benchmark::State& state)
{
    const QString& folder = LabwareFolder();
    // Listing and encoding the names happens before the loop, so the baseline's time covers only
    // reading, parsing and freeing.
    QList<QByteArray> paths;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        paths << QFile::encodeName(file.absoluteFilePath());
    for (auto _ : state) {
        for (const QByteArray& path : paths) {
            xmlDocPtr doc = xmlReadFile(path.constData(), nullptr, kReaderParseOptions);
            if (!doc)
                state.SkipWithError("parsing failed");
            benchmark::DoNotOptimize(doc);
            // Freeing is part of the measured time. xmlFreeDoc accepts null, so a failed parse may
            // reach it.
            xmlFreeDoc(doc);
        }
    }
    SetDocumentBytes(state, FolderBytes(LabwareFolder()));
}
BENCHMARK(BM_Libxml2ParsesFolder)->Unit(benchmark::kMillisecond)->MinTime(BenchMinTime(2.0));
} // namespace
