#pragma once

#include "CJobInstrumentToPc.h"

// A download of a bundle: the archive is unpacked into the local directory from a private name
// and removed once every entry is in place, then the download ends as any other (the
// instrument's copy is removed only now). A bundle that cannot be unpacked, one holding an entry
// of its own name among them, stays as an archive and is downloaded again in the next cycle.
// Entries never replace local files: an entry whose name is taken by a file of other content is
// kept beside it under a time-stamped name, with its event (310021).
class CJobInstrumentToPcZip : public CJobInstrumentToPc
{
public:
    using CJobInstrumentToPc::CJobInstrumentToPc;
    ~CJobInstrumentToPcZip() override;

    bool AfterDownload(const SJobContext& context, CRemoteFileManagerStub& stub, const FileInfo& info,
                       const QString& sessionId) override;

protected:
    bool KeepsDownloadedFile() const override { return false; }

private:
    // An archive this job left behind when it could not be unpacked.
    QString m_strLeftArchive;
};
