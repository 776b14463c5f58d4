#pragma once

#include "CJobInstrumentToPc.h"

// A download of a bundle: the archive is unpacked into the local directory and removed, then
// the download ends as any other. A bundle that cannot be unpacked stays as an archive and is
// downloaded again in the next cycle.
class CJobInstrumentToPcZip : public CJobInstrumentToPc
{
public:
    using CJobInstrumentToPc::CJobInstrumentToPc;
    ~CJobInstrumentToPcZip() override;

    bool AfterDownload(const SJobContext& context, CRemoteFileManagerStub& stub, const FileInfo& info,
                       const QString& sessionId) override;
};
