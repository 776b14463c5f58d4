#pragma once

#include "CJobInstrumentToPc.h"
#include "CRememberedBundles.h"

// A download of a bundle: the archive is unpacked into the local directory from a private name
// and removed once every entry is in place, then the download ends as any other (the
// instrument's copy is removed only now). A bundle whose archive unpacking refuses (for what it
// holds, one holding an entry of its own name among them, or for what stands on an entry's way in
// the local directory) stays as an archive there and on the instrument, is named with the cause
// (310040), and is not downloaded again until the instrument lists it changed
// (CRememberedBundles). One that cannot be unpacked for any other cause stays as an archive and is
// downloaded again in the next cycle. A bundle kept on the instrument that was unpacked is not
// downloaded again either until it changes there: its archive is gone, and no local copy tells
// that it was transferred.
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
    // Whether the instrument's list gave the bundle's size and modification time.
    bool IsListed() const;
    CRememberedBundles::SDirectory Directory() const;

    // An archive this job left behind when it could not be unpacked.
    QString m_strLeftArchive;
};
