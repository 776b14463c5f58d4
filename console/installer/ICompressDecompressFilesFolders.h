#pragma once

#include <QString>

class IProcEvent;

// The component that packs and unpacks archives. Keep the operations in this
// order. Objects are destroyed through their own class, never through this
// interface.
class ICompressDecompressFilesFolders
{
public:
    // Packing is not offered: both operations report failure.
    virtual bool CompressFile(const QString& fileName, const QString& folder, const QString& archive,
                              IProcEvent& event) = 0;
    virtual bool CompressFolder(const QString& folderName, const QString& folder, const QString& archive,
                                IProcEvent& event) = 0;
    // Unpacks the archive folder/fileName into destination.
    virtual bool DecompressFile(const QString& fileName, const QString& folder, const QString& destination,
                                IProcEvent& event) = 0;
    // Unpacks the archive folder/fileName into folder.
    virtual bool DecompressFile(const QString& fileName, const QString& folder, IProcEvent& event) = 0;

protected:
    ~ICompressDecompressFilesFolders() = default;
};
