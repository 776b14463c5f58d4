/*
 * Binds both libraries in the constructor and then moves objects through QTextStreams over
 * strings. Check IsReady before anything else, because Write uses the storage pointer without a
 * test of its own.
 */
#pragma once

#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/IStorageInterface.h"

#include <QString>
#include <QTextStream>

// The real writer and reader libraries, bound at run time from the program
// directory, with helpers that write an object into a text and read it back.
class CPersistenceLibraries
{
public:
    explicit CPersistenceLibraries(bool validate = false)
    {
        // The loader is created only if the writer was, so one failure already leaves m_bReady
        // false.
        m_bReady = m_storage.CreateWriter(false) && m_loader.CreateLoader(validate);
    }

    bool IsReady() const { return m_bReady; }
    IStorageInterface* Storage() const { return m_storage.GetStorage(); }
    CLoaderPlugIn& Loader() { return m_loader; }

    QString Write(ISerializedClass* object, const char* rootName)
    {
        QString text;
        QTextStream stream(&text);
        // The text is returned even when storing fails, so callers that care ask LastWriteOk,
        // which tells about the latest Write only.
        m_bLastWriteOk = Storage()->Store(&stream, rootName, object, nullptr);
        stream.flush();
        return text;
    }
    bool LastWriteOk() const { return m_bLastWriteOk; }

    bool Read(const QString& text, const char* rootName, ISerializedClass* object, IProcEvent& event)
    {
        // The stream wants a string it may change, and the caller's text is const.
        QString copy = text;
        QTextStream stream(&copy);
        return m_loader.Load(&stream, rootName, object, event, nullptr);
    }
    bool Read(const QString& text, const char* rootName, ISerializedClass* object)
    {
        CProcEvent event;
        return Read(text, rootName, object, event);
    }

private:
    CStoragePlugIn m_storage;
    CLoaderPlugIn m_loader;
    bool m_bReady = false;
    bool m_bLastWriteOk = false;
};
