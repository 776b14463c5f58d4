#pragma once

class CDirectoryConfiguration;
class CFileTransferAgentConfiguration;
class CInstrumentConfiguration;
class CJobQueue;

// Makes the jobs of one configured directory of one instrument.
class IJobFactory
{
public:
    // Adds a job per file to the queue (counting the added ones and those already queued). True
    // when the directory was scanned, also without a job; false when the instrument could not
    // be asked (it counts as offline for this cycle).
    virtual bool CreateJobs(const CFileTransferAgentConfiguration& configuration,
                            const CInstrumentConfiguration& instrument, const CDirectoryConfiguration& directory,
                            CJobQueue& queue, int& alreadyQueued, int& added) = 0;
    virtual ~IJobFactory() = default;
};
