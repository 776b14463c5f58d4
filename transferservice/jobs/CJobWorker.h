#pragma once

#include "platform/klog/CKTracerSupport.h"

class CRememberedBundles;
class CFileTransferAgentConfiguration;
class CJobQueue;
class CKLogger;
class CPendingMoves;
class CTransferFolders;

// Runs the queued jobs once per cycle; jobs that are to be tried again go to the other queue.
class CJobWorker : public CKTracerSupport
{
public:
    static constexpr int DefaultReadTimeoutMs = 30000;

    // Sets the broker's read time-out from the configuration.
    CJobWorker(const CFileTransferAgentConfiguration& configuration, const CKLogger& log);
    ~CJobWorker() override;

    const char* GetTracerCategory() const override;

    // A remote call of the service lasts at most this many read time-outs as a whole.
    static constexpr int CallTimeoutInReadTimeouts = 2;

    // The configuration's ReadTimeoutMs, or 30000 ms when it is not positive.
    static void SetReadTimeout(const CFileTransferAgentConfiguration& configuration);
    // The broker's call time-out: CallTimeoutInReadTimeouts times the read time-out the
    // configuration gives (30000 ms when it gives none), so that no instrument holds a call,
    // and with it the cycle, for longer.
    static void SetCallTimeout(const CFileTransferAgentConfiguration& configuration);

    // Every job of the current queue runs with its instrument of the configuration; the jobs of
    // an instrument the configuration no longer holds are dropped. Once the process is asked to
    // stop, the jobs not yet run wait in the other queue. The jobs work in the folders the cycle
    // opened; the bundles they refuse, or unpack and keep on the instrument, are remembered in
    // bundles.
    void Run(CJobQueue& current, CJobQueue& other, const CFileTransferAgentConfiguration& configuration,
             CPendingMoves& pendingMoves, const CTransferFolders& folders, CRememberedBundles& bundles);

private:
    const CKLogger& m_log;
};
