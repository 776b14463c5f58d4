#pragma once

// The tables of xmlbounds_weigh (XmlBoundsWeigh.cpp) as files: the rows of a table made before, to
// measure again, and the tables of several runs made one.

#include "XmlWeighReadings.h"
#include "tests/support/XmlWorkShapes.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>
#include <QStringList>

#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace XmlWeigh
{
using XmlWorkShapes::SShape;

// The rows of a table made before (its shapes, sizes and counts), to measure again; false when
// it cannot be read.
inline bool RowsOf(const QString& path, std::vector<std::pair<const SShape*, qsizetype>>& wanted,
                   std::vector<std::vector<int>>& counts)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split('\t');
        const SShape* shape = fields.size() >= 11 && !fields[0].startsWith('#')
                                  ? XmlWorkShapes::FindShape(fields[0].toStdString())
                                  : nullptr;
        if (!shape)
            continue;
        const std::pair<const SShape*, qsizetype> at(shape, fields[1].toLongLong());
        if (wanted.empty() || wanted.back() != at) {
            wanted.push_back(at);
            counts.emplace_back();
        }
        counts.back().push_back(fields[2].toInt());
    }
    return true;
}

// The tables of several runs as one: every reading (and the floor) the median of the runs' readings
// of the same document; the rows every run has, in the first run's order.
inline int MedianOfRuns(const QStringList& arguments)
{
    std::vector<QList<QList<QByteArray>>> runs;
    for (int i = 0; i + 1 < arguments.size(); ++i) {
        if (arguments[i] != u"--table")
            continue;
        QFile file(arguments[i + 1]);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(arguments[i + 1]));
            return 1;
        }
        QList<QList<QByteArray>>& lines = runs.emplace_back();
        while (!file.atEnd()) {
            const QByteArray line = file.readLine();
            lines.append(line.chopped(line.endsWith('\n') ? 1 : 0).split('\t'));
        }
    }
    if (runs.empty())
        return 1;
    // A row's key: its shape, size and count; the floor's, its name.
    const auto key = [](const QList<QByteArray>& fields) {
        return fields.value(0) == "# floor" ? fields.value(0) : fields.mid(0, 3).join('\t');
    };
    std::vector<std::map<QByteArray, const QList<QByteArray>*>> byKey(runs.size());
    for (std::size_t run = 0; run < runs.size(); ++run) {
        for (const QList<QByteArray>& fields : runs[run])
            byKey[run][key(fields)] = &fields;
    }
    QByteArray table;
    int rows = 0;
    for (QList<QByteArray> fields : runs.front()) {
        const bool floor = fields.value(0) == "# floor";
        if (fields.value(0).startsWith('#') && !floor) {
            table += fields.join('\t') + '\n';
            continue;
        }
        std::vector<const QList<QByteArray>*> same;
        for (const auto& run : byKey) {
            if (const auto found = run.find(key(fields)); found != run.end())
                same.push_back(found->second);
        }
        if (same.size() != runs.size())
            continue;
        // The readings: the floor's three, a row's six.
        for (qsizetype column = floor ? 1 : 4; column < (floor ? 4 : 10); ++column) {
            std::vector<double> values;
            for (const QList<QByteArray>* other : same)
                values.push_back(other->value(column).toDouble());
            fields[column] = QByteArray::number(Median(values), 'f', 0);
        }
        table += fields.join('\t') + '\n';
        rows += floor ? 0 : 1;
    }
    std::fputs(table.constData(), stdout);
    std::fprintf(stderr, "%d rows in every run\n", rows);
    return 0;
}

} // namespace XmlWeigh
