#pragma once

#include "CJob.h"

class CRemoteFileManagerStub;
class FileInfo;

// A download: the instrument's file is written into the local directory and then, unless it is
// kept on the instrument, removed there. The local file is written under a temporary name and
// put in place only when it is complete and as large as the instrument reported; only then is
// the instrument's copy removed. Downloads have no retry limit; only the first failure is logged.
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
    // The size the instrument's listing gave for the file; -1 when none is known.
    void SetAnnouncedSize(qint64 size) { m_nAnnouncedSize = size; }
    qint64 GetAnnouncedSize() const { return m_nAnnouncedSize; }

protected:
    bool m_bKeepOnInstrument;
    qint64 m_nAnnouncedSize = -1;
};
