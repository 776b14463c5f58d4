#pragma once

#include "CJob.h"

class CRemoteFileManagerStub;
class FileInfo;

// A download: the instrument's file is written into the local directory and then, unless it is
// kept on the instrument, removed there. The local file is written under a temporary name and
// put in place only when it is complete and as large as the instrument reported; only then is
// the instrument's copy removed. Downloads have no retry limit; only the first failure is logged.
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

protected:
    bool m_bKeepOnInstrument;
};
