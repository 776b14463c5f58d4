#pragma once

#include "platform/klog/CKTracerSupport.h"

class ILoader;
class IProcEvent;
namespace platform
{
class CFolder;
}
class ISerializedClass;
class QByteArray;
class QIODevice;
class QString;

// Reads one document file (UTF-8) into an object through a reader. The path reaches the traces
// in their printable form. A file that cannot be opened or read is traced once until it changes
// (a memory of the process, shared by every loader): the unchanged file is read again with the
// traces of its thread quiet, the reader's own included, so that a folder of junk read again and
// again does not fill the trace. The event of every read is set as before.
class CFileLoader : public CKTracerSupport
{
public:
    // The reader is not owned.
    explicit CFileLoader(ILoader* loader);

    // path and rootName are 8-bit texts (the path in the local encoding).
    // A file that cannot be opened sets code 240000 with the path.
    bool LoadFileWithEvent(const char* path, const char* rootName, ISerializedClass* object, IProcEvent& event,
                           const char* nsPrefix = nullptr);
    // The same for the file of the name in a folder the caller opened once for a whole listing:
    // opened there by its name, a plain file only (a link or a FIFO at the name is not opened, and
    // the opening never blocks); path names it in the traces and the event.
    bool LoadFileInFolderWithEvent(const platform::CFolder& folder, const QString& name, const char* path,
                                   const char* rootName, ISerializedClass* object, IProcEvent& event,
                                   const char* nsPrefix = nullptr);
    // The same for a file the caller opened (in a folder it checked, say): read as it is open,
    // path naming it in the traces.
    bool LoadOpenFileWithEvent(QIODevice& file, const char* path, const char* rootName, ISerializedClass* object,
                               IProcEvent& event, const char* nsPrefix = nullptr);
    // The same with an event of its own that is dropped.
    bool LoadFile(const char* path, const char* rootName, ISerializedClass* object, const char* nsPrefix = nullptr);
    // The same for the bytes of a file read before (a caller that looked into it first reads it
    // once); path names the file in the traces.
    bool LoadFileBytes(const QByteArray& bytes, const char* path, const char* rootName, ISerializedClass* object,
                       const char* nsPrefix = nullptr);
    // The same, with the event of the read.
    bool LoadFileBytesWithEvent(const QByteArray& bytes, const char* path, const char* rootName,
                                ISerializedClass* object, IProcEvent& event, const char* nsPrefix = nullptr);

    const char* GetTracerCategory() const override { return "FileLoader"; }

private:
    bool LoadDevice(QIODevice& device, const char* rootName, ISerializedClass* object, IProcEvent& event,
                    const char* nsPrefix);
    // A file that cannot be opened: traced once until it changes; 240000 with the path.
    bool CannotOpen(const QString& path, IProcEvent& event) const;
    // Traces the result of reading the file: a success, or a failure not traced before.
    void TraceResult(const QString& path, bool result) const;
    // Whether the failure to read the file is traced: it was not traced before, or the file
    // changed since.
    static bool TraceFailure(const QString& path);
    // The file was read: a later failure is traced again.
    static void ForgetFailure(const QString& path);

    ILoader* m_pLoader;
};
