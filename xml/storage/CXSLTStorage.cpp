/*
 * Produces a transformed document in two stages: the inherited writer fills a string in memory,
 * then CXMLWrapper parses that string and applies the style sheet. The storage's current stream is
 * switched to the memory buffer for the first stage and switched back before the result is
 * written.
 */
#include "CXSLTStorage.h"

#include "platform/klog/KFileTrace.h"
#include "xml/common/CCriticalSectionLocker.h"
#include "xml/common/CXMLWrapper.h"

#include <QFileInfo>
#include <QIODevice>
#include <QTextStream>

KLOG_FILE_CATEGORY("CXSLTStorage")

namespace
{
const char* const DO_STORE = "CXSLTStorage::DoStore";
}

// A null path becomes an empty string, which DoStore refuses.
CXSLTStorage::CXSLTStorage(const char* stylesheetPath)
    : m_strStylesheetPath(stylesheetPath ? QString::fromUtf8(stylesheetPath) : QString())
{}

bool CXSLTStorage::WriteDocument(const char* name, ISerializedClass* object, const char* prefix)
{
    return DoStore(name, object, prefix);
}

bool CXSLTStorage::DoStore(const char* name, ISerializedClass* object, const char* prefix)
{
    KLOG_FILE_TRACER().Debug("%s started", DO_STORE);
    // Checked before serializing, so the object isn't touched when there is no style sheet file.
    if (m_strStylesheetPath.isEmpty() || !QFileInfo(m_strStylesheetPath).isFile())
        return false;

    QString document;
    bool serialized = false;
    {
        QTextStream buffer(&document, QIODevice::WriteOnly);
        QTextStream* caller = SwitchStream(&buffer);
        // The class name is needed: an unqualified call would come back to this class's override
        // and recurse without end.
        serialized = CXMLStorage::WriteDocument(name, object, prefix);
        // Moves pending text into the string, which is read after this block. The caller's stream
        // must be back in place before the buffer is destroyed.
        buffer.flush();
        SwitchStream(caller);
    }
    KLOG_FILE_TRACER().Debug("%s: Object is serialized", DO_STORE);

    bool transformed = false;
    {
        CXMLWrapper wrapper;
        // Declared after the wrapper it points to, so it is destroyed first; it spans all work
        // from Bind to FreeDocument.
        CCriticalSectionLocker locker(&wrapper);
        if (wrapper.Bind()) {
            const QByteArray text = document.toUtf8();
            HKXMLNODE root = wrapper.ReadMemory(text.constData(), static_cast<int>(text.size()), nullptr, false);
            KLOG_FILE_TRACER().Debug("%s: Parse object in memory done -> Start XSLT Transformation", DO_STORE);
            if (root) {
                HKXMLBUFFER result = wrapper.ApplyStylesheet(m_strStylesheetPath.toUtf8().constData());
                KLOG_FILE_TRACER().Debug("%s: XSLT Transformation done", DO_STORE);
                if (result) {
                    transformed = true;
                    const int size = wrapper.GetBufferUse(result);
                    // The size counts bytes, and decoding makes a copy, so the buffer can be freed
                    // right after.
                    if (size > 0)
                        *GetStream() << QString::fromUtf8(wrapper.GetBufferContent(result), size);
                    wrapper.FreeBuffer(result);
                }
            }
            // Also reached when parsing gave no root.
            wrapper.FreeDocument();
        }
    }
    KLOG_FILE_TRACER().Debug("%s stopped", DO_STORE);
    return serialized && transformed;
}
