#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QByteArray>
#include <QString>

class ISerializedClass;
class IStorageInterface;

// Writes one document file (UTF-8 with a byte-order mark) through a writer.
// The file is written under a temporary name and renamed into place, so a
// failed write leaves an existing file as it was.
class CFileStorage : public CKTracerSupport
{
public:
    // The writer is not owned; omitTypeAttributes is passed to it before every file.
    CFileStorage(IStorageInterface* storage, bool omitTypeAttributes);

    // The document as Save writes it (UTF-8 with a byte-order mark), in memory; false, with the
    // reason in ErrorString, when the writer cannot make it.
    bool Make(QByteArray& document, const char* rootName, ISerializedClass* object, const char* nsPrefix = nullptr);
    // path and rootName are 8-bit texts (the path in the local encoding).
    bool Save(const char* path, const char* rootName, ISerializedClass* object, const char* nsPrefix = nullptr);
    // The permission bits Save writes the file with (0600 for a file that holds enciphered
    // passwords); 0, the default: those of the file replaced, or the usual ones.
    void SetPermissions(quint32 permissions) { m_permissions = permissions; }
    // Why the last Save failed, for the user ("no space left on the disk"); empty after a save
    // that succeeded.
    QString ErrorString() const { return m_strError; }

    const char* GetTracerCategory() const override { return "FileStorage"; }

private:
    IStorageInterface* m_pStorage;
    bool m_bOmitTypeAttributes;
    QString m_strError;
    quint32 m_permissions = 0;
};
