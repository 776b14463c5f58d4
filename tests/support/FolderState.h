#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QString>

// Files of the folders that tests write and compare.

inline QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
inline bool WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// Every entry under a folder (hidden ones and links included) with its content; a folder is
// recorded with a trailing "/", a link by its target.
inline QMap<QString, QByteArray> FolderState(const QString& root)
{
    QMap<QString, QByteArray> state;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        const QString key = QDir(root).relativeFilePath(info.filePath());
        if (info.isSymLink()) {
            state.insert(key, "link to " + info.symLinkTarget().toUtf8());
        } else if (info.isDir()) {
            state.insert(key + QLatin1Char('/'), QByteArray());
        } else {
            QFile file(info.filePath());
            state.insert(key, file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("unreadable"));
        }
    }
    return state;
}
