#pragma once

#include <QString>

class IProcEvent;

// What a file manager tells its observers before and after it acts on a file.
// The kind is one of the manager's action bits.
class IFileManagerObserver
{
public:
    enum EKind : unsigned
    {
        KindUpload = 1,
        KindDownload = 2,
        KindRemove = 4,
        KindUpdate = 8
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
