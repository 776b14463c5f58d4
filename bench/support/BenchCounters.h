#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

// Counts the bytes of a document handled once per iteration and shows its size in MB.
inline void SetDocumentBytes(benchmark::State& state, qint64 size)
{
    state.SetBytesProcessed(state.iterations() * size);
    state.counters["MB"] = static_cast<double>(size) / (1024.0 * 1024.0);
}

// The bytes of the files directly inside a folder.
inline qint64 FolderBytes(const QString& folder)
{
    qint64 size = 0;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files))
        size += file.size();
    return size;
}
