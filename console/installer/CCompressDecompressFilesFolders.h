#pragma once

#include "ICompressDecompressFilesFolders.h"
#include "platform/klog/CKTracerSupport.h"

// The console's archive component: unpacks zip archives through kZip. It
// publishes itself in the component registry while it exists; the registry
// always names the helper made last. Unpacking works in the console only;
// packing is not offered.
class CCompressDecompressFilesFolders : public ICompressDecompressFilesFolders, public CKTracerSupport
{
public:
    CCompressDecompressFilesFolders();
    ~CCompressDecompressFilesFolders() override;

    CCompressDecompressFilesFolders(const CCompressDecompressFilesFolders&) = delete;
    CCompressDecompressFilesFolders& operator=(const CCompressDecompressFilesFolders&) = delete;

    bool CompressFile(const QString& fileName, const QString& folder, const QString& archive,
                      IProcEvent& event) override;
    bool CompressFolder(const QString& folderName, const QString& folder, const QString& archive,
                        IProcEvent& event) override;
    // The destination must be an absolute folder: a relative one would land
    // wherever the process happens to run.
    bool DecompressFile(const QString& fileName, const QString& folder, const QString& destination,
                        IProcEvent& event) override;
    bool DecompressFile(const QString& fileName, const QString& folder, IProcEvent& event) override;

    const char* GetTracerCategory() const override { return "FileManager"; }
};
