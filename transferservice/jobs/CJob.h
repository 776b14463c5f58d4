#pragma once

#include "filetransfer/shared/filetypes/FileTypes.h"
#include "platform/klog/CKTracerSupport.h"

#include <QDateTime>
#include <QString>

class CInstrumentConfiguration;
class CKLogger;
class CPendingMoves;
class CRememberedBundles;
class CTransferFolders;
class CUploadListings;

// What a job is given when it runs: its instrument as the configuration of the current cycle
// holds it (host name and session id of this cycle), the log, the files whose move is pending,
// the folders the cycle opened, through which the job reaches its files, what the instrument
// holds of each file type as the batch of uploads listed it, and the bundles not to download
// again while the instrument lists them unchanged.
struct SJobContext
{
    const CInstrumentConfiguration& instrument;
    const CKLogger& log;
    CPendingMoves& pendingMoves;
    const CTransferFolders& folders;
    CUploadListings& uploadListings;
    CRememberedBundles& bundles;
};

// The transfer of one file between one instrument and one PC directory. A job refers to its
// instrument by name only; the agent looks the instrument up in the configuration of the cycle
// that runs the job.
class CJob : public CKTracerSupport
{
public:
    CJob(const QString& instrumentName, const QString& localDirectory, const QString& fileName, EFileType fileType);
    ~CJob() override;

    const char* GetTracerCategory() const override;

    // Performs the transfer; true when the job is finished and may be deleted, false when it is
    // to be tried again in the next cycle.
    virtual bool Execute(const SJobContext& context) = 0;
    // The instrument cannot be reached in this cycle; the same meaning of the result.
    virtual bool OnFailure(const SJobContext& context) = 0;

    QString GetInstrumentName() const { return m_strInstrumentName; }
    QString GetFileName() const { return m_strFileName; }
    QString GetLocalDirectory() const { return m_strLocalDirectory; }
    QString GetLocalPath() const { return m_strLocalDirectory + QLatin1Char('/') + m_strFileName; }
    EFileType GetFileType() const { return m_eFileType; }
    quint32 GetAttempts() const { return m_nAttempts; }

protected:
    // Logs the event (code, error, file name, local directory) at the job's first failure only;
    // counts the attempt; false.
    bool ReportFailure(int code, const CKLogger& log);
    // A received file was kept beside a local file of its name (logged and traced).
    void ReportKeptBeside(const QString& existing, const QString& storedAs, const CKLogger& log) const;

    QString m_strInstrumentName;
    quint32 m_nAttempts = 0;
    QDateTime m_time;
    QString m_strFileName;
    EFileType m_eFileType;
    QString m_strLocalDirectory;
};
