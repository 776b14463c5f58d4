#pragma once

#include "CBioScriptObject.h"

#include "core/xmlbinding/CUnreadableFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfoList>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace AcsEditor
{

// The catalogue of the protocols in the local script directory: one CBioScriptObject per readable
// file, in the order of the directory listing (by name, ignoring case). The directory is read
// again only when its own time or one of its files' times changed. A file that cannot be read is
// left out and written once to the editor log (with the bound it exceeds, when it does), until the
// directory is set anew; so is a file whose name is no UTF-8 text, which no listing shows. GUI
// thread only.
class CBioScriptManager : public QObject
{
public:
    explicit CBioScriptManager(QObject* parent = nullptr);
    ~CBioScriptManager() override;

    // Sets the script directory and reads it. False, with nothing changed, for an empty path or the
    // path already set (compared letter for letter).
    bool SetDirectory(const QString& dir);
    QString GetDirectory() const { return m_strDirectory; }

    // Reads every file of the directory anew. Always true.
    bool Rescan();
    // Reads the directory anew when it or one of its files changed since the last reading.
    void UpdateIfModified();

    // The protocol of that name (the last in listing order when several have it); a default object
    // when there is none.
    CBioScriptObject GetScript(const QString& name) const;
    int GetScriptVersion(const QString& name) const;
    bool HasInternalControl(const QString& name) const;
    QStringList GetElutionVolumes(const QString& name) const;

    // The protocols' names and their internal-control flags, in listing order.
    QStringList& GetScriptNames() { return m_names; }
    QList<bool>& GetScriptICFlags() { return m_internalControlFlags; }

    // How many files the catalogue has read since it was made (each reading of each file counts).
    int GetFilesRead() const { return m_nFilesRead; }

private:
    Q_DISABLE_COPY_MOVE(CBioScriptManager)

    QFileInfoList List() const;
    // One line for a file that cannot be read, with the reason when one is known.
    static void LogUnreadable(const QString& printableName, const QString& why);
    QDateTime DirectoryTime() const;

    QList<CBioScriptObject> m_protocols;
    QStringList m_names;
    QList<bool> m_internalControlFlags;
    mutable QDir m_scriptDir;
    QString m_strDirectory;
    // The protocol files found unreadable, logged once until they change (or the folder is set again).
    CUnreadableFiles m_unreadableFiles;
    QDateTime m_directoryTime;
    QFileInfoList m_listing;
    // The files' last-modified times at the last scan, in listing order.
    QList<QDateTime> m_listingTimes;
    int m_nFilesRead = 0;
};

}
