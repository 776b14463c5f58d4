#pragma once

#include "checksum/signature/SignatureToolForFile.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"
#include "tests/csvconverter/XmlLint.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Writes definition documents into files of a temporary folder through the
// real writer and reads them back through the real reader, optionally signed.
//
// One binding of the libraries serves the whole test program.
class CDocumentFiles
{
public:
    CDocumentFiles() : m_libraries(Libraries())
    {
        if (m_libraries.IsReady())
            UseSignatures(false);
    }

    bool IsReady() const { return m_dir.isValid() && m_libraries.IsReady(); }

    QString Path(const QString& name) const { return m_dir.filePath(name); }

    // Attaches the XML signature tool to writer and reader (or detaches it).
    void UseSignatures(bool use)
    {
        ISignatureTool* tool = use ? GetSignatureToolForFile(QFileInfo(QStringLiteral("document.xml"))) : nullptr;
        m_libraries.Storage()->SetSignatureTool(tool);
        m_libraries.Loader().SetSignatureTool(tool);
    }

    bool Write(const QString& name, const char* rootName, ISerializedClass* object)
    {
        CFileStorage storage(m_libraries.Storage(), false);
        return storage.Save(QFile::encodeName(Path(name)).constData(), rootName, object);
    }

    bool Read(const QString& name, const char* rootName, ISerializedClass* object, CProcEvent& event)
    {
        CFileLoader loader(m_libraries.Loader().GetLoader());
        return loader.LoadFileWithEvent(QFile::encodeName(Path(name)).constData(), rootName, object, event);
    }
    bool Read(const QString& name, const char* rootName, ISerializedClass* object)
    {
        CProcEvent event;
        return Read(name, rootName, object, event);
    }

    QByteArray Content(const QString& name) const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void SetContent(const QString& name, const QByteArray& content) const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    // A document of the root element (object class alike) with the given
    // children, as other or older writers left it.
    void WriteDocument(const QString& name, const QByteArray& root, const QByteArray& children) const
    {
        SetContent(name, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " Type=\"Object\" Class =\"" + root
                             + "\">\n" + children + "</" + root + ">\n");
    }

    // The XML linter's complaints about a file: empty when it is well-formed.
    QString Lint(const QString& name) const { return XmlLintComplaints(Path(name)); }

private:
    static CPersistenceLibraries& Libraries()
    {
        static auto* libraries = new CPersistenceLibraries(); // kept until the program ends
        return *libraries;
    }

    QTemporaryDir m_dir;
    CPersistenceLibraries& m_libraries;
};
