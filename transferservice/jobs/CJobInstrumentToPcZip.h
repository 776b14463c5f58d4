#pragma once

#include "CJobInstrumentToPc.h"

// A download of a bundle: the archive is unpacked into the local directory from a private name
// and removed once every entry is in place, then the download ends as any other (the
// instrument's copy is removed only now). A bundle that cannot be unpacked, one holding an entry
// of its own name among them, stays as an archive and is downloaded again in the next cycle.
class CJobInstrumentToPcZip : public CJobInstrumentToPc
{
public:
    using CJobInstrumentToPc::CJobInstrumentToPc;
    ~CJobInstrumentToPcZip() override;

    bool AfterDownload(const SJobContext& context, CRemoteFileManagerStub& stub, const FileInfo& info,
                       const QString& sessionId) override;
};
