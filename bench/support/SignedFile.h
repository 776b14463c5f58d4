#pragma once

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"

#include <QFile>
#include <QString>

// Writes the text signed like the instrument's definition files.
inline bool WriteSignedFile(const QString& path, QString text)
{
    CXMLChecksumSignature tool;
    CProcEvent event;
    QFile file(path);
    return tool.Sign(event, text) && file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
}
