// xmlbounds_weigh: what the readers of outside XML documents spend on every shape of document
// (tests/support/XmlWorkShapes.h) at sizes from 20 KB to 16 MB, against the shape's twin (the
// same document with its document type replaced by a comment of the same size), and the bounds'
// answer for each document. The table it writes (XmlWorkCosts.tsv) is what the weights of
// SXmlWork were derived from (command "fit") and what the tests hold the bounds' answers against.
//
// The readers: libxml2 parsing into its tree with the reader library's options; klibxml reading
// the text in memory (the reader library's path, with its own look at the bounds); Qt's stream
// reader reading the decoded text (the protocol catalogue's). A reading's cost is its time (with
// --clock time, as the table is recorded: taskset -c N xmlbounds_weigh table --clock time ...):
// the median of readings of the document and of its twin in turn, run on one core, the allocator
// keeping its memory and libxml2's messages dropped. Without it, the number of instructions it
// retires, counted by valgrind's callgrind, which gives the same count on a busy machine as on a
// quiet one but misses what declarations cost: a comment is read at about six instructions a
// cycle, a declaration at one or two.
//
//   xmlbounds_weigh table [--sizes 20K,256K,1M,4M,16M] [--shapes text] [--jobs 3] [--clock time]
//                         [--seed N] [--rows table.tsv] [--cache file] [--out XmlWorkCosts.tsv] [--readme rows.md]
//   xmlbounds_weigh median --table run1.tsv --table run2.tsv --table run3.tsv  (each reading the median
//                          of the runs': runs side by side, each on a core of its own and with a seed of
//                          its own, so that a slow spell of the machine weighs on one run's reading alone)
//   xmlbounds_weigh fit --table XmlWorkCosts.tsv [--table more.tsv ...] [--rounds 1]
//                       [--min-size 1M] [--margin 1.05]
//   xmlbounds_weigh answers --table XmlWorkCosts.tsv  (the table with today's answers)
//   xmlbounds_weigh check FILE...        (the bounds' answer and the work they count)
//   xmlbounds_weigh read READER FILE...  (one reading of each, as the table measures it)
//
// For every shape and size the rows are the documents of as many of the shape as the bounds let a
// document of that size hold (given to both readers they weigh: libxml2, Qt's stream reader), of
// half, four fifths, five quarters and twice as many; with --rows, those of a table made before,
// measured again. Each row gives the bounds' answer for a
// document given to both readers and to each alone: a document read may cost each reader it is
// given to at most twice its twin (or its twin and a comment of the bounds' floor of work, for a
// small document), and every document refused costs one of them more.

#include "XmlWeighReadings.h"
#include "XmlWeighTables.h"
#include "tests/support/XmlWorkShapes.h"

#include "platform/xmlbounds/XmlBounds.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cmath>

#include <malloc.h>

using XmlWorkShapes::SShape;
using namespace XmlWeigh;

// The reading callgrind counts (by this name): the one after a first, uncounted one.
extern "C" __attribute__((noinline)) int DsWeighMeasuredRead(int reader, const QByteArray* text)
{
    return ReadOnce(EReader(reader), *text) ? 0 : 1;
}

namespace
{
// The exit status of a reading the reader refused.
constexpr int kRefused = 3;

// "20K", "1M", "16M" in bytes.
qsizetype ParseSize(const QString& text)
{
    const QChar unit = text.isEmpty() ? QChar() : text.back().toUpper();
    const qsizetype factor = unit == u'K' ? 1024 : unit == u'M' ? 1024 * 1024 : 1;
    return (factor == 1 ? text : text.chopped(1)).toLongLong() * factor;
}

QString SizeName(qsizetype bytes)
{
    return bytes % (1024 * 1024) == 0 ? QStringLiteral("%1 MB").arg(bytes / (1024 * 1024))
                                      : QStringLiteral("%1 KB").arg(bytes / 1024);
}

// The bounds' answer for a document given to both readers the bounds weigh, or to one alone.
SXmlBoundsCheck Check(const QByteArray& text, std::array<bool, kXmlReaders> readBy = {true, true})
{
    return CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())), SXmlBounds{.readBy = readBy});
}

// The readers the bounds weigh, each alone, and the column of the table that gives its costs.
struct SWeighed
{
    EXmlReader parser;
    EReader reader;
};
constexpr SWeighed kWeighed[] = {{EXmlReader::Libxml2, EReader::Libxml2}, {EXmlReader::StreamReader, EReader::Qt}};

// The most of the shape a document of the size holds (its content without the padding within the
// size), at most 'limit'.
int MostThatFits(const SShape& shape, qsizetype bytes, int limit = 1 << 26)
{
    if (!XmlWorkShapes::Fits(shape, 1, bytes))
        return 0;
    int low = 1;
    int high = 2;
    while (high <= limit && XmlWorkShapes::Fits(shape, high, bytes))
        low = high, high *= 2;
    high = std::min(high, limit + 1);
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (XmlWorkShapes::Fits(shape, middle, bytes) ? low : high) = middle;
    }
    return low;
}

// The most of the shape the bounds let a document of the size hold, at most 'most'.
int MostWithin(const SShape& shape, qsizetype bytes, int most)
{
    if (most < 1 || !Check(XmlWorkShapes::Document(shape, 1, bytes)).within)
        return 0;
    int low = 1;
    int high = 2;
    while (high <= most && Check(XmlWorkShapes::Document(shape, high, bytes)).within)
        low = high, high *= 2;
    high = std::min(high, most + 1);
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (Check(XmlWorkShapes::Document(shape, middle, bytes)).within ? low : high) = middle;
    }
    return low;
}

// The counts of the rows of a shape and size: around the most the bounds let through to both
// readers (in large documents, whose readings take long to count, the most and the next a quarter
// more). (Around the most they let through to one reader alone, the other may be far beyond
// anything it reads in time linear in the size.)
std::vector<int> RowCounts(const SShape& shape, qsizetype bytes)
{
    const int fits = MostThatFits(shape, bytes);
    const int most = MostWithin(shape, bytes, fits);
    std::vector<int> counts;
    if (most == 0) {
        if (fits > 0)
            counts.push_back(1);
        return counts;
    }
    const std::vector<double> factors = bytes >= 16 * 1024 * 1024  ? std::vector<double>{1.0, 1.25}
                                        : bytes >= 4 * 1024 * 1024 ? std::vector<double>{0.8, 1.0, 1.25}
                                                                   : std::vector<double>{0.5, 0.8, 1.0, 1.25, 2.0};
    for (const double factor : factors) {
        const int count = std::max(1, int(std::lround(most * factor)));
        if (count <= fits && (counts.empty() || counts.back() != count))
            counts.push_back(count);
    }
    return counts;
}

QByteArray Hash(const QByteArray& text)
{
    return QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex();
}

// A row of the table: a document of the shape, its answers (given to both readers the bounds weigh,
// and to each alone) and what each reader spent.
struct SRow
{
    const SShape* shape;
    qsizetype size;
    int count;
    qsizetype bytes;
    SXmlBoundsCheck check;
    std::array<SXmlBoundsCheck, kXmlReaders> alone{};
    // By reader: the document's cost and its twin's; -1 where not measured.
    double cost[3] = {-1, -1, -1};
    double twin[3] = {-1, -1, -1};
};

// The comment of the floor of work in a document: what a reading may always take.
QByteArray FloorDocument()
{
    const qsizetype bytes = qsizetype(SXmlBounds().workFloor);
    return "<r/><!--" + QByteArray(bytes - 11, 'x') + "-->";
}

// The most a reading of the row's document may cost the reader: twice its twin, or its twin and
// the floor.
double Allowed(const SRow& row, int reader, const double floor[3])
{
    return row.twin[reader] + std::max(row.twin[reader], floor[reader]);
}

QString Answer(const SXmlBoundsCheck& check)
{
    return check.within ? QStringLiteral("read") : QString::fromStdString(check.reason);
}

QString Ratio(double cost, double twin)
{
    return cost < 0 || twin <= 0 ? QStringLiteral("-") : QString::number(cost / twin, 'f', 2);
}

// The row's answers: given to both, to libxml2 alone, to Qt's stream reader alone.
void CheckRow(SRow& row, const QByteArray& text)
{
    row.check = Check(text);
    for (const SWeighed& weighed : kWeighed)
        row.alone[std::size_t(weighed.parser)] = Check(text, XmlReaderOnly(weighed.parser));
}

// Whether the row agrees with the rule: read only where no reader the document is given to (of
// those the bounds weigh: libxml2, Qt's stream reader) costs more than allowed, refused only where
// one does; given to both and to each alone. (klibxml, which reads through libxml2 after its own
// look at the bounds, is shown beside them.)
bool Agrees(const SRow& row, const double floor[3])
{
    bool overAny = false;
    bool agrees = true;
    for (const SWeighed& weighed : kWeighed) {
        const int reader = int(weighed.reader);
        const bool over = row.cost[reader] >= 0 && row.twin[reader] > 0
                          && row.cost[reader] > Allowed(row, reader, floor);
        agrees = agrees && row.alone[std::size_t(weighed.parser)].within != over;
        overAny = overAny || over;
    }
    return agrees && row.check.within != overAny;
}

int Table(const QStringList& arguments)
{
    QStringList sizes = {QStringLiteral("20K"), QStringLiteral("256K"), QStringLiteral("1M"), QStringLiteral("4M"),
                         QStringLiteral("16M")};
    QString shapesWanted;
    QString cachePath;
    QString outPath;
    QString readmePath;
    QString rowsPath;
    int jobs = 3;
    SMeasure measure;
    measure.self = QCoreApplication::applicationFilePath();
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (argument == u"--sizes")
            sizes = value.split(u','), ++i;
        else if (argument == u"--shapes")
            shapesWanted = value, ++i;
        else if (argument == u"--cache")
            cachePath = value, ++i;
        else if (argument == u"--out")
            outPath = value, ++i;
        else if (argument == u"--readme")
            readmePath = value, ++i;
        else if (argument == u"--rows")
            rowsPath = value, ++i;
        else if (argument == u"--seed")
            measure.seed = value.toUInt(), ++i;
        else if (argument == u"--jobs")
            jobs = value.toInt(), ++i;
        else if (argument == u"--clock" && value == u"time")
            measure.time = true, ++i;
    }
    if (measure.time) {
        // The allocator keeps what it was given (as it does in a long-running reader once it has
        // freed a large document): otherwise the large buffers of a reading are mapped and unmapped
        // afresh at one reading and not at the next, and a reading's time varies by up to ten
        // times with what came before it, not with what it reads.
        mallopt(M_MMAP_THRESHOLD, 32 << 20);
        mallopt(M_TRIM_THRESHOLD, 1 << 30);
    }
    QTemporaryDir folder;
    measure.folder = folder.path();
    CCostCache cache(cachePath);

    // The counts of the rows of every shape and size, found on 'jobs' threads (a document of 16 MB
    // takes a while to make and to look at).
    std::vector<std::pair<const SShape*, qsizetype>> wanted;
    for (const SShape& shape : XmlWorkShapes::kShapes) {
        if (shapesWanted.isEmpty() || QString::fromLatin1(shape.name).contains(shapesWanted)) {
            for (const QString& sizeName : sizes)
                wanted.emplace_back(&shape, ParseSize(sizeName));
        }
    }
    std::vector<std::vector<int>> counts(wanted.size());
    if (!rowsPath.isEmpty()) {
        wanted.clear();
        counts.clear();
        if (!RowsOf(rowsPath, wanted, counts)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(rowsPath));
            return 1;
        }
    } else {
        std::atomic<std::size_t> next = 0;
        std::vector<std::thread> threads;
        for (int i = 0; i < std::max(1, jobs); ++i) {
            threads.emplace_back([&] {
                for (std::size_t at = next++; at < wanted.size(); at = next++)
                    counts[at] = RowCounts(*wanted[at].first, wanted[at].second);
            });
        }
        for (std::thread& thread : threads)
            thread.join();
    }
    std::vector<SRow> rows;
    std::vector<STask> tasks;
    for (std::size_t at = 0; at < wanted.size(); ++at) {
        const SShape& shape = *wanted[at].first;
        {
            const qsizetype size = wanted[at].second;
            const QString sizeName = SizeName(size);
            for (const int count : counts[at]) {
                const QByteArray text = XmlWorkShapes::Document(shape, count, size);
                SRow row{&shape, size, count, text.size(), {}};
                CheckRow(row, text);
                rows.push_back(row);
                for (const EReader reader : kReaders) {
                    // klibxml refuses what the bounds refuse to libxml2: its reading of those is not
                    // measured, nor that of documents of 4 MB and more (it is shown beside the others).
                    if (reader == EReader::Klibxml
                        && (!row.alone[std::size_t(EXmlReader::Libxml2)].within || size >= 4 * 1024 * 1024))
                        continue;
                    const QByteArray twin = XmlWorkShapes::Twin(text);
                    if (measure.time) {
                        tasks.push_back({reader, text, Hash(text), twin});
                    } else {
                        tasks.push_back({reader, text, Hash(text)});
                        tasks.push_back({reader, twin, Hash(twin)});
                    }
                }
            }
            std::fprintf(stderr, "%s at %s: %zu rows\n", shape.name, qPrintable(sizeName), rows.size());
        }
    }
    const QByteArray floorText = FloorDocument();
    for (const EReader reader : kReaders)
        tasks.push_back({reader, floorText, Hash(floorText)});
    MeasureAll(measure, cache, std::move(tasks), jobs);

    double floor[3];
    for (const EReader reader : kReaders)
        floor[int(reader)] = cache.Find(reader, Hash(floorText)).value_or(-1);
    QByteArray table = "# The cost of every reader (" + QByteArray(measure.time ? "nanoseconds" : "instructions")
                       + ") over the shapes of XmlWorkShapes.h and their twins; made by xmlbounds_weigh table.\n"
                         "# floor\t"
                       + QByteArray::number(floor[0], 'f', 0) + '\t' + QByteArray::number(floor[1], 'f', 0) + '\t'
                       + QByteArray::number(floor[2], 'f', 0)
                       + "\n# shape\tsize\tcount\tbytes\tlibxml2\tlibxml2 twin\tklibxml\tklibxml twin\tqt\tqt "
                         "twin\tanswer\tlibxml2 answer\tqt answer\n";
    int disagreeing = 0;
    for (SRow& row : rows) {
        const QByteArray text = XmlWorkShapes::Document(*row.shape, row.count, row.size);
        const QByteArray twin = XmlWorkShapes::Twin(text);
        for (const EReader reader : kReaders) {
            row.cost[int(reader)] = cache.Find(reader, Hash(text)).value_or(-1);
            row.twin[int(reader)] =
                cache.Find(reader, measure.time ? TimedTwinKey(Hash(text)) : Hash(twin)).value_or(-1);
        }
        table += QByteArray(row.shape->name) + '\t' + QByteArray::number(row.size) + '\t'
                 + QByteArray::number(row.count) + '\t' + QByteArray::number(row.bytes);
        for (int reader = 0; reader < 3; ++reader)
            table += '\t' + QByteArray::number(row.cost[reader], 'f', 0) + '\t'
                     + QByteArray::number(row.twin[reader], 'f', 0);
        table += '\t' + Answer(row.check).toUtf8();
        for (const SXmlBoundsCheck& alone : row.alone)
            table += '\t' + Answer(alone).toUtf8();
        table += '\n';
        if (!Agrees(row, floor)) {
            ++disagreeing;
            std::fprintf(stderr, "disagrees: %s %s %d: %s, libxml2 %s, klibxml %s, qt %s\n", row.shape->name,
                         qPrintable(SizeName(row.size)), row.count, qPrintable(Answer(row.check)),
                         qPrintable(Ratio(row.cost[0], row.twin[0])), qPrintable(Ratio(row.cost[1], row.twin[1])),
                         qPrintable(Ratio(row.cost[2], row.twin[2])));
        }
    }
    if (!outPath.isEmpty())
        WriteFile(outPath, table);
    else
        std::fputs(table.constData(), stdout);
    std::fprintf(stderr, "%zu rows, %d disagreeing\n", rows.size(), disagreeing);
    if (!readmePath.isEmpty())
        WriteFile(readmePath, QByteArray());
    return disagreeing == 0 ? 0 : 2;
}

// Reads each file once, counted (after a first, uncounted reading of the first): 0 when the
// reader read every one.
int Read(const QStringList& arguments)
{
    const std::optional<EReader> reader = arguments.size() >= 2 ? ReaderNamed(arguments[0]) : std::nullopt;
    if (!reader)
        return 1;
    int refused = 0;
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QByteArray text = ReadFile(arguments[i]);
        // A first reading loads and warms what every reading after it uses.
        if (i == 1)
            ReadOnce(*reader, text);
        refused += DsWeighMeasuredRead(int(*reader), &text);
    }
    return refused == 0 ? 0 : kRefused;
}
// Bounds that let every document through, so that the look counts all of its work.
SXmlBounds Unbounded()
{
    SXmlBounds bounds;
    bounds.maxBytes = std::size_t(1) << 40;
    bounds.maxAttributesPerElement = 1 << 30;
    bounds.maxElements = bounds.maxAttributes = bounds.maxEntityText = std::size_t(1) << 40;
    bounds.maxNamespaceStepsPerByte = std::size_t(1) << 20;
    bounds.maxDeclarations = bounds.maxDeclarationText = bounds.maxNames = std::size_t(1) << 40;
    bounds.maxWorkPerByte = std::size_t(1) << 20;
    bounds.workFloor = std::size_t(1) << 50;
    return bounds;
}

// Reads the table: its rows (with their documents' work counted) and the costs of the floor.
bool ReadTable(const QString& path, std::vector<SRow>& rows, double floor[3])
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
        if (fields.size() == 4 && fields[0] == "# floor") {
            for (int reader = 0; reader < 3; ++reader)
                floor[reader] = fields[reader + 1].toDouble();
            continue;
        }
        if (fields.size() < 11 || fields[0].startsWith('#'))
            continue;
        const SShape* shape = XmlWorkShapes::FindShape(fields[0].toStdString());
        if (!shape)
            continue;
        SRow row{shape, fields[1].toLongLong(), fields[2].toInt(), fields[3].toLongLong(), {}};
        for (int reader = 0; reader < 3; ++reader) {
            row.cost[reader] = fields[4 + 2 * reader].toDouble();
            row.twin[reader] = fields[5 + 2 * reader].toDouble();
        }
        rows.push_back(row);
    }
    return true;
}

// Non-negative least squares by coordinate descent: the weights x >= 0 for which the rows a (with
// their results b) fit best.
std::vector<double> FitNonNegative(const std::vector<std::vector<double>>& a, const std::vector<double>& b)
{
    const std::size_t kinds = a.empty() ? 0 : a.front().size();
    std::vector<double> x(kinds, 0.0);
    std::vector<double> residual = b;
    for (int sweep = 0; sweep < 20000; ++sweep) {
        double change = 0;
        for (std::size_t k = 0; k < kinds; ++k) {
            double numerator = 0;
            double denominator = 0;
            for (std::size_t row = 0; row < a.size(); ++row) {
                numerator += a[row][k] * residual[row];
                denominator += a[row][k] * a[row][k];
            }
            if (denominator <= 0)
                continue;
            const double next = std::max(0.0, x[k] + numerator / denominator);
            const double step = next - x[k];
            if (step == 0)
                continue;
            for (std::size_t row = 0; row < a.size(); ++row)
                residual[row] -= step * a[row][k];
            change = std::max(change, std::abs(step) / std::max(1e-9, std::abs(next)));
            x[k] = next;
        }
        if (change < 1e-9)
            break;
    }
    return x;
}

// The weights of work each reader's costs in the table give (each in bytes of that reader's
// comment), and what reading an element and an attribute costs each.
int Fit(const QStringList& arguments)
{
    // Every table given, their rows together.
    std::vector<SRow> rows;
    double floor[3] = {-1, -1, -1};
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u"--table" && !ReadTable(arguments[i + 1], rows, floor)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments[i + 1]));
            return 1;
        }
    }
    // The rows fitted: those of documents of at least that size (where twice the twin is more than
    // the floor, the rows the weights decide).
    const qsizetype minSize = arguments.contains(QStringLiteral("--min-size"))
                                  ? ParseSize(arguments.value(arguments.indexOf(QStringLiteral("--min-size")) + 1))
                                  : 0;
    const SXmlBounds unbounded = Unbounded();
    const double floorBytes = double(FloorDocument().size());
    std::printf("%-44s", "kind");
    for (const EReader reader : kReaders)
        std::printf(" %10s", ReaderName(reader));
    std::printf("\n");
    std::vector<std::array<std::size_t, kXmlWorkKinds>> counts;
    std::vector<std::pair<double, double>> elements;
    for (SRow& row : rows) {
        const QByteArray text = XmlWorkShapes::Document(*row.shape, row.count, row.size);
        const SXmlBoundsCheck check = CheckXmlBounds(std::string_view(text.constData(), std::size_t(text.size())),
                                                     unbounded);
        counts.push_back(check.workCounts);
        // The twin's own elements and attributes: those of the document without what entities bring.
        const QByteArray twin = XmlWorkShapes::Twin(text);
        const SXmlBoundsCheck twinCheck = CheckXmlBounds(std::string_view(twin.constData(), std::size_t(twin.size())),
                                                         unbounded);
        elements.emplace_back(double(twinCheck.elements), double(twinCheck.attributes));
    }
    double weights[3][kXmlWorkKinds] = {};
    double elementCost[3] = {};
    double attributeCost[3] = {};
    for (int reader = 0; reader < 3; ++reader) {
        const double unit = floor[reader] / floorBytes;
        // The twins: their bytes, elements and attributes.
        std::vector<std::vector<double>> a;
        std::vector<double> b;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].twin[reader] <= 0)
                continue;
            const double scale = rows[i].twin[reader] / unit;
            a.push_back({elements[i].first / scale, elements[i].second / scale});
            b.push_back((rows[i].twin[reader] / unit - double(rows[i].bytes)) / scale);
        }
        const std::vector<double> reading = FitNonNegative(a, b);
        elementCost[reader] = reading.empty() ? 0 : reading[0];
        attributeCost[reader] = reading.empty() ? 0 : reading[1];
        // The documents: their work beyond their twin's, relative to what they may cost.
        a.clear();
        b.clear();
        std::vector<std::size_t> fitted;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].cost[reader] <= 0 || rows[i].twin[reader] <= 0 || rows[i].size < minSize)
                continue;
            fitted.push_back(i);
            const double scale = Allowed(rows[i], reader, floor) / unit;
            std::vector<double> line;
            for (std::size_t kind = 0; kind < kXmlWorkKinds; ++kind)
                line.push_back(double(counts[i][kind]) / scale);
            a.push_back(line);
            b.push_back((rows[i].cost[reader] - rows[i].twin[reader]) / unit / scale);
        }
        // Fitted from above (in rounds, 60 unless --rounds says): a row whose work the weights count
        // short of what was measured weighs more in the next round, until no row's is short by more
        // than a hundredth. Times, which vary by a fifth from one reading to the next and grow
        // faster than the counts in large documents, are fitted in one round: from above, the
        // weights would count a small document's work at twice what it costs.
        std::vector<double> rowWeights(a.size(), 1.0);
        std::vector<double> x;
        const int rounds = arguments.contains(QStringLiteral("--rounds"))
                               ? arguments.value(arguments.indexOf(QStringLiteral("--rounds")) + 1).toInt()
                               : 60;
        for (int round = 0; round < std::max(1, rounds); ++round) {
            std::vector<std::vector<double>> weighted = a;
            std::vector<double> results = b;
            for (std::size_t row = 0; row < a.size(); ++row) {
                for (double& value : weighted[row])
                    value *= rowWeights[row];
                results[row] *= rowWeights[row];
            }
            x = FitNonNegative(weighted, results);
            bool short_ = false;
            for (std::size_t row = 0; row < a.size(); ++row) {
                double counted = 0;
                for (std::size_t kind = 0; kind < x.size(); ++kind)
                    counted += a[row][kind] * x[kind];
                if (round + 1 < rounds && b[row] > 0.1 && b[row] > 1.01 * counted) {
                    rowWeights[row] *= 1.5;
                    short_ = true;
                }
            }
            if (!short_)
                break;
        }
        for (std::size_t kind = 0; kind < x.size(); ++kind)
            weights[reader][kind] = x[kind];
        // How far the measured work is from what the weights give, by shape: the least and the most
        // of measured over counted, on the rows where the work is a tenth of what they may cost.
        std::map<std::string, std::pair<double, double>> spread;
        for (std::size_t row = 0; row < fitted.size(); ++row) {
            double counted = 0;
            for (std::size_t kind = 0; kind < x.size(); ++kind)
                counted += a[row][kind] * x[kind];
            if (b[row] < 0.1 || counted <= 0)
                continue;
            auto& [least, most] = spread.try_emplace(rows[fitted[row]].shape->name, 1e300, 0).first->second;
            least = std::min(least, b[row] / counted);
            most = std::max(most, b[row] / counted);
        }
        const QString shown = arguments.value(arguments.indexOf(QStringLiteral("--rows")) + 1);
        for (std::size_t row = 0; row < fitted.size() && arguments.contains(QStringLiteral("--rows")); ++row) {
            const SRow& r = rows[fitted[row]];
            if (!QString::fromLatin1(r.shape->name).contains(shown))
                continue;
            double counted = 0;
            for (std::size_t kind = 0; kind < x.size(); ++kind)
                counted += a[row][kind] * x[kind];
            std::printf("  %s %s %s %d: measured %.3f counted %.3f (of what it may cost)\n",
                        ReaderName(EReader(reader)), r.shape->name, qPrintable(SizeName(r.size)), r.count, b[row],
                        counted);
        }
        std::printf("%s: measured work over counted work, by shape\n", ReaderName(EReader(reader)));
        for (const auto& [shape, range] : spread)
            std::printf("  %-56s %6.2f .. %6.2f\n", shape.c_str(), range.first, range.second);
    }
    for (std::size_t kind = 0; kind < kXmlWorkKinds; ++kind) {
        std::printf("%-44s", XmlWorkName(EXmlWork(kind)));
        for (int reader = 0; reader < 3; ++reader)
            std::printf(" %10.3f", weights[reader][kind]);
        std::printf("\n");
    }
    std::printf("%-44s %10.3f %10.3f %10.3f\n", "reading an element", elementCost[0], elementCost[1], elementCost[2]);
    std::printf("%-44s %10.3f %10.3f %10.3f\n", "reading an attribute", attributeCost[0], attributeCost[1],
                attributeCost[2]);
    std::printf("%-44s %10.3f %10.3f %10.3f\n", "instructions per byte of a comment", floor[0] / floorBytes,
                floor[1] / floorBytes, floor[2] / floorBytes);
    // The weights of SXmlWork (XmlBounds.h): the work of each kind a margin more than fitted, the
    // reading of elements and attributes as much less, so that a document the bounds read stays
    // within twice its twin where the fit is short by a little.
    const double margin = arguments.contains(QStringLiteral("--margin"))
                              ? arguments.value(arguments.indexOf(QStringLiteral("--margin")) + 1).toDouble()
                              : 1.05;
    const auto rounded = [](double value) {
        char text[32];
        std::snprintf(text, sizeof(text), "%.3g", value);
        return std::string(value <= 0 ? "0" : text);
    };
    std::printf("\nSXmlWork (margin %.2f):\n", margin);
    for (const EReader reader : {EReader::Libxml2, EReader::Qt}) {
        std::printf("        SXmlReaderWork{{");
        for (std::size_t kind = 0; kind < kXmlWorkKinds; ++kind)
            std::printf("%s%s", kind ? ", " : "", rounded(weights[int(reader)][kind] * margin).c_str());
        std::printf("},\n                       %s, %s},\n", rounded(elementCost[int(reader)] * (2 - margin)).c_str(),
                    rounded(attributeCost[int(reader)] * (2 - margin)).c_str());
    }
    return 0;
}

// The rows of the tables whose document or twin a reader refuses (read once, not counted).
int Refusals(const QStringList& arguments)
{
    std::vector<SRow> rows;
    double floor[3];
    for (qsizetype i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] == u"--table")
            ReadTable(arguments[i + 1], rows, floor);
    }
    for (const SRow& row : rows) {
        const QByteArray text = XmlWorkShapes::Document(*row.shape, row.count, row.size);
        for (const EReader reader : kReaders) {
            for (const bool twin : {false, true}) {
                if (!ReadOnce(reader, twin ? XmlWorkShapes::Twin(text) : text))
                    std::printf("%s refuses the %s of %s at %s, %d\n", ReaderName(reader), twin ? "twin" : "document",
                                row.shape->name, qPrintable(SizeName(row.size)), row.count);
            }
        }
    }
    return 0;
}

// The table again with each row's answer given by the bounds as they are now (its measured costs
// kept), written to standard output; the rows that disagree with the rule are named on standard
// error, as "table" names them.
int Answers(const QStringList& arguments)
{
    const QString path = arguments.value(arguments.indexOf(QStringLiteral("--table")) + 1);
    QFile file(path);
    if (!arguments.contains(QStringLiteral("--table")) || !file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        std::fprintf(stderr, "cannot read the table\n");
        return 1;
    }
    double floor[3] = {-1, -1, -1};
    int disagreeing = 0;
    QByteArray table;
    while (!file.atEnd()) {
        const QByteArray line = file.readLine();
        QList<QByteArray> fields = line.chopped(line.endsWith('\n') ? 1 : 0).split('\t');
        if (fields.size() == 4 && fields[0] == "# floor") {
            for (int reader = 0; reader < 3; ++reader)
                floor[reader] = fields[reader + 1].toDouble();
        }
        // (A table of before the answers for each reader alone is given them.)
        if (fields.size() == 11 && fields[0] == "# shape")
            fields << "libxml2 answer"
                   << "qt answer";
        const SShape* shape = fields.size() >= 11 ? XmlWorkShapes::FindShape(fields[0].toStdString()) : nullptr;
        if (!shape || fields[0].startsWith('#')) {
            table += fields.size() == 13 ? fields.join('\t') + '\n' : line;
            continue;
        }
        fields.resize(13);
        SRow row{shape, fields[1].toLongLong(), fields[2].toInt(), fields[3].toLongLong(), {}};
        CheckRow(row, XmlWorkShapes::Document(*shape, row.count, row.size));
        for (int reader = 0; reader < 3; ++reader) {
            row.cost[reader] = fields[4 + 2 * reader].toDouble();
            row.twin[reader] = fields[5 + 2 * reader].toDouble();
        }
        fields[10] = Answer(row.check).toUtf8();
        for (std::size_t reader = 0; reader < kXmlReaders; ++reader)
            fields[11 + qsizetype(reader)] = Answer(row.alone[reader]).toUtf8();
        table += fields.join('\t') + '\n';
        if (!Agrees(row, floor)) {
            ++disagreeing;
            std::fprintf(stderr, "disagrees: %s %s %d: %s, libxml2 %s, qt %s\n", shape->name,
                         qPrintable(SizeName(row.size)), row.count, qPrintable(Answer(row.check)),
                         qPrintable(Ratio(row.cost[0], row.twin[0])), qPrintable(Ratio(row.cost[2], row.twin[2])));
        }
    }
    std::fputs(table.constData(), stdout);
    std::fprintf(stderr, "%d disagreeing\n", disagreeing);
    return 0;
}

// The bounds' answer for each file, with the reading and the work of every kind counted.
int CheckFiles(const QStringList& files)
{
    for (const QString& file : files) {
        const SXmlBoundsCheck check = Check(ReadFile(file));
        std::printf("%s: %s (line %zu), libxml2 reading %.0f work %.0f, Qt reading %.0f work %.0f\n", qPrintable(file),
                    qPrintable(Answer(check)), check.line, check.reading[0], check.work[0], check.reading[1],
                    check.work[1]);
        for (std::size_t kind = 0; kind < kXmlWorkKinds; ++kind) {
            if (check.workCounts[kind] > 0)
                std::printf("  %s: %zu\n", XmlWorkName(EXmlWork(kind)), check.workCounts[kind]);
        }
    }
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    xmlInitParser();
    QStringList arguments = app.arguments().mid(1);
    const QString command = arguments.isEmpty() ? QString() : arguments.takeFirst();
    if (command == u"read")
        return Read(arguments);
    if (command == u"table")
        return Table(arguments);
    if (command == u"check")
        return CheckFiles(arguments);
    if (command == u"fit")
        return Fit(arguments);
    if (command == u"median")
        return MedianOfRuns(arguments);
    if (command == u"answers")
        return Answers(arguments);
    if (command == u"refusals")
        return Refusals(arguments);
    std::fprintf(stderr, "usage: xmlbounds_weigh table|median|fit|answers|check|read ... (see XmlBoundsWeigh.cpp)\n");
    return 1;
}
