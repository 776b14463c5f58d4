#pragma once

#include "FileTypeNumbers.h"

#include <QString>

class IProcEvent;

// What the instrument's file manager tells its observers before and after it acts
// on a file: the file type (EFileType), the kind of action (one of the action
// bits) and the file's name. Observers are the components that keep files of a
// type in memory (the editor's definition managers) and the language package
// installer.
class IFileManagerObserver
{
public:
    enum EKind : unsigned
    {
        KindUpload = ACTION_UPLOAD,
        KindDownload = ACTION_DOWNLOAD,
        KindRemove = ACTION_REMOVE,
        KindUpdate = ACTION_UPDATE
    };

    virtual ~IFileManagerObserver() = default;
    virtual bool NotifyBefore(int fileType, unsigned kind, const QString& fileName, IProcEvent& event) = 0;
    virtual bool NotifyAfter(int fileType, unsigned kind, const QString& fileName, IProcEvent& event) = 0;
};

// The default observer: hands each notification to one handler per kind; every
// handler agrees unless a derived class says otherwise. An unknown kind is
// refused.
class CFileManagerObserver : public IFileManagerObserver
{
public:
    bool NotifyBefore(int fileType, unsigned kind, const QString& fileName, IProcEvent& event) override
    {
        switch (kind) {
        case KindUpload: return OnNotifyBeforeUpload(fileType, fileName, event);
        case KindDownload: return OnNotifyBeforeDownload(fileType, fileName, event);
        case KindRemove: return OnNotifyBeforeRemove(fileType, fileName, event);
        case KindUpdate: return OnNotifyBeforeUpdate(fileType, fileName, event);
        default: return false;
        }
    }

    bool NotifyAfter(int fileType, unsigned kind, const QString& fileName, IProcEvent& event) override
    {
        switch (kind) {
        case KindUpload: return OnNotifyAfterUpload(fileType, fileName, event);
        case KindDownload: return OnNotifyAfterDownload(fileType, fileName, event);
        case KindRemove: return OnNotifyAfterRemove(fileType, fileName, event);
        case KindUpdate: return OnNotifyAfterUpdate(fileType, fileName, event);
        default: return false;
        }
    }

    virtual bool OnNotifyAfterUpdate(int, const QString&, IProcEvent&) { return true; }
    virtual bool OnNotifyAfterUpload(int, const QString&, IProcEvent&) { return true; }
    virtual bool OnNotifyBeforeRemove(int, const QString&, IProcEvent&) { return true; }
    virtual bool OnNotifyBeforeUpdate(int, const QString&, IProcEvent&) { return true; }
    virtual bool OnNotifyBeforeUpload(int, const QString&, IProcEvent&) { return true; }
    virtual bool OnNotifyBeforeDownload(int, const QString&, IProcEvent&) { return true; }
    virtual bool OnNotifyAfterRemove(int, const QString&, IProcEvent&) { return true; }
    virtual bool OnNotifyAfterDownload(int, const QString&, IProcEvent&) { return true; }
};

// The instrument's file manager as the language package installer needs it:
// a place to register for notifications.
class IFileManager
{
public:
    virtual ~IFileManager() = default;
    virtual void RegisterObserver(IFileManagerObserver* observer) = 0;
};
