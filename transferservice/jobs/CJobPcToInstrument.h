#pragma once

#include "CJob.h"

class CProcEvent;

// An upload: the PC file is sent in chunks and then moved into the sent directory with a time
// stamp. Only the instrument's explicit refusal of the file (an invalid file or file type) moves
// it into the failed directory at once; any other failure (connection, session, transfer) is
// tried again in the next cycles up to the retry limit (-1: no limit), after which the file goes
// to the failed directory too.
class CJobPcToInstrument : public CJob
{
public:
    CJobPcToInstrument(const QString& instrumentName, const QString& localDirectory, const QString& fileName,
                       EFileType fileType, const QString& sentDirectory, const QString& failedDirectory,
                       qint32 chunkSize, qint32 retryLimit);
    ~CJobPcToInstrument() override;

    bool Execute(const SJobContext& context) override;
    bool OnFailure(const SJobContext& context) override;

    // The instrument refused the file itself (as opposed to a failure of the transfer).
    static bool IsRefusal(int code);

private:
    bool OnSuccess(const SJobContext& context, const QString& host);
    bool OnInvalidFile(const SJobContext& context, const QString& host);
    bool OnFailedTransfer(const SJobContext& context, const QString& host);
    // Moves the file into the directory (time-stamped); a failed move is traced and left pending.
    void MoveInto(const SJobContext& context, const QString& directory);

    QString m_strSentDirectory;
    QString m_strFailedDirectory;
    qint32 m_nChunkSize;
    qint32 m_nRetryLimit;
};
