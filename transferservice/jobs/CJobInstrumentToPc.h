#pragma once

#include "CJob.h"

#include "platform/sys/CFolder.h"
#include "platform/sys/CReportedOnce.h"
#include "platform/sys/StoreWithoutReplacing.h"

class CRemoteFileManagerStub;
class FileInfo;

// A download: the instrument's file is written into the local directory and then, unless it is
// kept on the instrument, removed there. The local file is written under a temporary name and
// put in place only when it is complete and as large as the instrument reported; only then is
// the instrument's copy removed. Downloads have no retry limit; only the first failure is logged.
//
// A download never replaces a local file: when the name is taken by a file of other content,
// the new file is kept beside it under a time-stamped name, with its event (310021); when that
// file, or one of its time-stamped copies, holds the same octets, nothing new is kept (so a
// download repeated after a failed removal adds no copy).
//
// A name taken by anything but a plain file (a symbolic link, wherever it leads, a folder, a
// FIFO) is neither written in place of nor through: the download waits, without asking the
// instrument, until the name is free, and says so (310027) once while it lasts.
//
// A download gives up as soon as the instrument sends more than the file's announced size (the
// size its listing gave, or else the size its first reply gives), sends an empty chunk that is
// not the last, or the process is asked to stop; the instrument's copy stays.
class CJobInstrumentToPc : public CJob
{
public:
    CJobInstrumentToPc(const QString& instrumentName, const QString& localDirectory, const QString& fileName,
                       EFileType fileType, bool keepOnInstrument);
    ~CJobInstrumentToPc() override;

    bool Execute(const SJobContext& context) override;
    bool OnFailure(const SJobContext& context) override;

    // Called when the whole file has arrived.
    virtual bool AfterDownload(const SJobContext& context, CRemoteFileManagerStub& stub, const FileInfo& info,
                               const QString& sessionId);

    bool IsKeptOnInstrument() const { return m_bKeepOnInstrument; }
    // The size and modification time the instrument's listing gave for the file; a size of -1
    // when none is known.
    void SetListed(qint64 size, const QDateTime& modified)
    {
        m_nAnnouncedSize = size;
        m_listedModified = modified;
    }
    qint64 GetAnnouncedSize() const { return m_nAnnouncedSize; }
    QDateTime GetListedModified() const { return m_listedModified; }

protected:
    // Whether something other than a plain file has the local name in the folder (reported once
    // while it lasts).
    bool IsNameTaken(const SJobContext& context, const platform::CFolder& folder);
    // The download itself, one attempt, into the folder the cycle opened.
    bool Download(const SJobContext& context, const platform::CFolder& folder);
    // Whether the downloaded file itself stays in the local directory (an archive that is
    // unpacked does not: its being kept beside a file of its name is not reported).
    virtual bool KeepsDownloadedFile() const { return true; }

    bool m_bKeepOnInstrument;
    // The lasting causes of failure reported (a name taken by a link, say), once while they last.
    platform::CReportedOnce m_causes{platform::CReportedOnce::EPolicy::WhileItLasts};
    // Where the last complete download is stored, and how (platform::StoreWithoutReplacing).
    QString m_strStoredPath;
    platform::EStored m_eStored = platform::EStored::Failed;
    qint64 m_nAnnouncedSize = -1;
    QDateTime m_listedModified;
};
