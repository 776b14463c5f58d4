#pragma once

#include "platform/klog/CKTracerSupport.h"

class ILoader;
class IProcEvent;
class ISerializedClass;
class QByteArray;
class QIODevice;

// Reads one document file (UTF-8) into an object through a reader.
class CFileLoader : public CKTracerSupport
{
public:
    // The reader is not owned.
    explicit CFileLoader(ILoader* loader);

    // path and rootName are 8-bit texts (the path in the local encoding).
    // A file that cannot be opened sets code 240000 with the path.
    bool LoadFileWithEvent(const char* path, const char* rootName, ISerializedClass* object, IProcEvent& event,
                           const char* nsPrefix = nullptr);
    // The same with an event of its own that is dropped.
    bool LoadFile(const char* path, const char* rootName, ISerializedClass* object, const char* nsPrefix = nullptr);
    // The same for the bytes of a file read before (a caller that looked into it first reads it
    // once); path names the file in the traces.
    bool LoadFileBytes(const QByteArray& bytes, const char* path, const char* rootName, ISerializedClass* object,
                       const char* nsPrefix = nullptr);

    const char* GetTracerCategory() const override { return "FileLoader"; }

private:
    bool LoadDevice(QIODevice& device, const char* path, const char* rootName, ISerializedClass* object,
                    IProcEvent& event, const char* nsPrefix);

    ILoader* m_pLoader;
};
