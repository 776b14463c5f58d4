#pragma once

// The readings xmlbounds_weigh measures (XmlBoundsWeigh.cpp): one reading of a text by each reader,
// and the counting of the instructions of many readings under callgrind (or their timing), kept
// by the hash of the text.

#include "tests/support/KlibxmlLibrary.h"

#include "platform/xmlbounds/XmlBounds.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QXmlStreamReader>

#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace XmlWeigh
{
// The options the reader library parses documents with (klibxml.cpp).
inline constexpr int kReaderParseOptions = XML_PARSE_NONET | XML_PARSE_NOBLANKS | XML_PARSE_NOCDATA | XML_PARSE_NOERROR
                                           | XML_PARSE_NOWARNING | XML_PARSE_COMPACT;

enum class EReader
{
    Libxml2,
    Klibxml,
    Qt
};
inline constexpr EReader kReaders[] = {EReader::Libxml2, EReader::Klibxml, EReader::Qt};

inline const char* ReaderName(EReader reader)
{
    switch (reader) {
    case EReader::Libxml2: return "libxml2";
    case EReader::Klibxml: return "klibxml";
    case EReader::Qt: return "qt";
    }
    return "";
}

inline std::optional<EReader> ReaderNamed(const QString& name)
{
    for (const EReader reader : kReaders) {
        if (name == QLatin1String(ReaderName(reader)))
            return reader;
    }
    return std::nullopt;
}

inline void DropStructured(void*, xmlErrorPtr) {}
inline void DropMessage(void*, const char*, ...) {}

// One reading of the text by the reader; false when the reader refuses it.
inline bool ReadOnce(EReader reader, const QByteArray& text)
{
    switch (reader) {
    case EReader::Libxml2: {
        // Its messages are dropped, as the reader library drops them: writing them is no reading.
        xmlSetStructuredErrorFunc(nullptr, DropStructured);
        xmlSetGenericErrorFunc(nullptr, DropMessage);
        xmlDocPtr document = xmlReadMemory(text.constData(), int(text.size()), nullptr, "UTF-8", kReaderParseOptions);
        const bool read = document != nullptr;
        xmlFreeDoc(document);
        return read;
    }
    case EReader::Klibxml: {
        static CKlibxmlLibrary klibxml;
        static const bool loaded = klibxml.Load();
        if (!loaded)
            return false;
        HKXMLDOC document = nullptr;
        char error[256];
        const bool read = klibxml.Api().ReadXMLMemory(text.constData(), int(text.size()), &document, nullptr, 0, error,
                                                      int(sizeof(error)))
                          != nullptr;
        klibxml.Api().FreeXMLDocument(document);
        return read;
    }
    case EReader::Qt: {
        QXmlStreamReader stream(QString::fromUtf8(text));
        stream.setEntityExpansionLimit(int(SXmlBounds().maxEntityText));
        qsizetype characters = 0;
        while (!stream.atEnd()) {
            stream.readNext();
            characters += stream.text().size();
            for (const QXmlStreamAttribute& attribute : stream.attributes())
                characters += attribute.value().size();
        }
        return !stream.hasError() && characters >= 0;
    }
    }
    return false;
}

inline bool WriteFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The measured costs, kept by reader and the hash of the text, so that a row measured once is not
// measured again (a file of lines "reader hash cost").
class CCostCache
{
public:
    explicit CCostCache(QString path) : m_path(std::move(path))
    {
        QFile file(m_path);
        if (m_path.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
            return;
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(u'\t');
            if (fields.size() == 3)
                m_costs[Key(fields[0], fields[1].toLatin1())] = fields[2].toDouble();
        }
    }

    std::optional<double> Find(EReader reader, const QByteArray& hash)
    {
        const std::lock_guard lock(m_mutex);
        const auto found = m_costs.find(Key(QLatin1String(ReaderName(reader)), hash));
        return found == m_costs.end() ? std::nullopt : std::optional<double>(found->second);
    }

    void Keep(EReader reader, const QByteArray& hash, double cost)
    {
        const std::lock_guard lock(m_mutex);
        m_costs[Key(QLatin1String(ReaderName(reader)), hash)] = cost;
        QFile file(m_path);
        if (!m_path.isEmpty() && file.open(QIODevice::Append | QIODevice::Text))
            file.write(QByteArray(ReaderName(reader)) + '\t' + hash + '\t' + QByteArray::number(cost, 'f', 0) + '\n');
    }

private:
    static QString Key(const QString& reader, const QByteArray& hash) { return reader + u' ' + QLatin1String(hash); }

    QString m_path;
    std::mutex m_mutex;
    std::map<QString, double> m_costs;
};

// How a reading is measured.
struct SMeasure
{
    bool time = false;
    // The order the readings are timed in (runs of the table side by side each take their own).
    unsigned seed = 20261218;
    QString self;
    QString folder;
};

// The instructions of one reading of each file by the reader, under callgrind, in one run of it
// (callgrind writes what each reading took at its end); -1 for a reading that was not counted.
inline std::vector<double> CountInstructions(const SMeasure& measure, EReader reader, const QStringList& files)
{
    const QString output = files.front() + QStringLiteral(".callgrind");
    const QString command = QStringLiteral("valgrind --tool=callgrind --callgrind-out-file=%1 --collect-atstart=no "
                                           "--toggle-collect=DsWeighMeasuredRead --dump-after=DsWeighMeasuredRead "
                                           "%2 read %3 %4 >/dev/null 2>&1")
                                .arg(output, measure.self, QLatin1String(ReaderName(reader)), files.join(u' '));
    const int status = std::system(command.toLocal8Bit().constData());
    std::vector<double> costs(std::size_t(files.size()), -1);
    for (qsizetype i = 0; i < files.size(); ++i) {
        const QString part = output + u'.' + QString::number(i + 1);
        for (const QByteArray& line : ReadFile(part).split('\n')) {
            if (line.startsWith("totals:"))
                costs[std::size_t(i)] = line.mid(line.indexOf(':') + 1).trimmed().toDouble();
        }
        QFile::remove(part);
    }
    QFile::remove(output);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        std::fprintf(stderr, "\n%s: a reading was refused or failed (status %d)\n", ReaderName(reader), status);
    return costs;
}

// The time of one reading, in nanoseconds.
inline double TimeOnce(EReader reader, const QByteArray& text)
{
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    ReadOnce(reader, text);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

inline double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? -1 : values[values.size() / 2];
}

// The median time of a reading of the text and of the twin (when there is one), in nanoseconds:
// after a first, unkept reading of each, the two are read in turn, each first every other time,
// so that what slows a busy machine down for a while slows both; at least nine readings of each,
// more for short ones (for a fifth of a second).
inline std::pair<double, double> TimeReadings(EReader reader, const QByteArray& text, const QByteArray* twin)
{
    using Clock = std::chrono::steady_clock;
    ReadOnce(reader, text);
    if (twin)
        ReadOnce(reader, *twin);
    std::vector<double> times;
    std::vector<double> twinTimes;
    const auto until = Clock::now() + std::chrono::milliseconds(200);
    for (int i = 0; i < 9 || (i < 41 && Clock::now() < until); ++i) {
        const bool twinFirst = twin && i % 2 == 1;
        if (twinFirst)
            twinTimes.push_back(TimeOnce(reader, *twin));
        times.push_back(TimeOnce(reader, text));
        if (twin && !twinFirst)
            twinTimes.push_back(TimeOnce(reader, *twin));
    }
    return {Median(times), Median(twinTimes)};
}

// The key of the twin of a text in the cache when they are timed together: each document's twin
// is timed with it.
inline QByteArray TimedTwinKey(const QByteArray& hash)
{
    return hash + "-twin";
}

// One reading to measure: the text, and where its cost goes; when timed, the twin timed with it.
struct STask
{
    EReader reader;
    QByteArray text;
    QByteArray hash;
    QByteArray twin = {};
};

// Measures every task not yet in the cache, on 'jobs' threads: callgrind runs the program once
// for a batch of readings by one reader.
inline void MeasureAll(const SMeasure& measure, CCostCache& cache, std::vector<STask> tasks, int jobs)
{
    std::erase_if(tasks, [&](const STask& task) {
        return cache.Find(task.reader, task.hash).has_value()
               && (task.twin.isEmpty() || cache.Find(task.reader, TimedTwinKey(task.hash)).has_value());
    });
    // Each text once per reader.
    std::sort(tasks.begin(), tasks.end(), [](const STask& a, const STask& b) {
        return std::pair(int(a.reader), a.hash) < std::pair(int(b.reader), b.hash);
    });
    tasks.erase(std::unique(tasks.begin(), tasks.end(),
                            [](const STask& a, const STask& b) { return a.reader == b.reader && a.hash == b.hash; }),
                tasks.end());
    // Timed in an order of their own, so that a slow spell of the machine falls on no shape alone.
    if (measure.time)
        std::shuffle(tasks.begin(), tasks.end(), std::mt19937(measure.seed));
    // Batches of one reader, of at most 48 readings and 48 MB.
    std::vector<std::pair<std::size_t, std::size_t>> batches;
    for (std::size_t at = 0; at < tasks.size();) {
        std::size_t end = at;
        qsizetype bytes = 0;
        while (end < tasks.size() && tasks[end].reader == tasks[at].reader && end - at < 48
               && (end == at || bytes + tasks[end].text.size() <= 48 << 20))
            bytes += tasks[end++].text.size();
        batches.emplace_back(at, end);
        at = end;
    }
    std::fprintf(stderr, "%zu readings to measure in %zu runs\n", tasks.size(), batches.size());
    std::atomic<std::size_t> next = 0;
    std::atomic<std::size_t> done = 0;
    const auto work = [&] {
        for (std::size_t batch = next++; batch < batches.size(); batch = next++) {
            const auto [from, to] = batches[batch];
            const EReader reader = tasks[from].reader;
            if (measure.time) {
                for (std::size_t at = from; at < to; ++at) {
                    const STask& task = tasks[at];
                    const auto [cost, twin] = TimeReadings(reader, task.text,
                                                           task.twin.isEmpty() ? nullptr : &task.twin);
                    cache.Keep(reader, task.hash, cost);
                    if (!task.twin.isEmpty())
                        cache.Keep(reader, TimedTwinKey(task.hash), twin);
                }
            } else {
                QStringList files;
                for (std::size_t at = from; at < to; ++at) {
                    files.append(QDir(measure.folder)
                                     .filePath(QString::fromLatin1(tasks[at].hash) + u'-'
                                               + QLatin1String(ReaderName(reader)) + QStringLiteral(".xml")));
                    WriteFile(files.back(), tasks[at].text);
                }
                const std::vector<double> costs = CountInstructions(measure, reader, files);
                for (std::size_t at = from; at < to; ++at) {
                    if (costs[at - from] >= 0)
                        cache.Keep(reader, tasks[at].hash, costs[at - from]);
                    QFile::remove(files[qsizetype(at - from)]);
                }
            }
            done += to - from;
            std::fprintf(stderr, "\r%zu of %zu measured", done.load(), tasks.size());
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < std::max(1, measure.time ? 1 : jobs); ++i)
        threads.emplace_back(work);
    for (std::thread& thread : threads)
        thread.join();
    std::fprintf(stderr, "\n");
}
} // namespace XmlWeigh
