#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QFile>

namespace FileTransfer
{
// A temporary transfer file: the file of its name is removed when it gets another name and
// when the object goes.
class CTempFile : public QFile, public CKTracerSupport
{
    Q_OBJECT

public:
    CTempFile();
    ~CTempFile() override;

    // Removes the file of the previous name, then takes the new name.
    void setFileName(const QString& name);
    // Removes the named file from the disk, if there is a name; errors are ignored.
    void Cleanup();

    const char* GetTracerCategory() const override { return "PluginFileTransfer"; }
};

} // namespace FileTransfer
