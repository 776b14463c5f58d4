#pragma once

#include "DefinitionFileCodes.h"
#include "DefinitionFilePath.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/CoreCodes.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CUnreadableFiles.h"
#include "editor/model/common/FolderFiles.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CKTracerSupport.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <list>
#include <memory>

namespace AcsEditor
{
// Reads definition files of one kind (T, a persisted definition class) through the XML reader
// library, validating against the kind's schema when it has one and verifying the checksum
// signature of every file whose class asks for one. The owner names the folder, the kind, the
// schema and the objects, and checks what was read; the traces go to the owner's category.
template<typename T>
class CGenericFileLoader : public virtual CKTracerSupport
{
public:
    CGenericFileLoader() = default;
    ~CGenericFileLoader() override = default;
    CGenericFileLoader(const CGenericFileLoader&) = delete;
    CGenericFileLoader& operator=(const CGenericFileLoader&) = delete;

    // The folder of the definition files.
    virtual QString GetDirectory() const = 0;
    // The words that name the kind in traces and event parameters ("normalization definition").
    virtual QString GetTypeName() const = 0;
    // The absolute path of the schema the reader validates against; empty: no schema.
    virtual QString GetSchemaFile() const { return QString(); }
    // The name under which an object is known.
    virtual QString GetObjectName(const T& object) const = 0;
    // The element name of a file's root: the element name of the class.
    virtual const char* GetRootElementName() const { return ClassElementName().constData(); }
    // The check of an object before it is taken in; a refusal is described in the event.
    virtual bool ValidateObject(T& object, IProcEvent& event) = 0;
    // Called after a file was read and accepted, with the file's absolute path.
    virtual void OnObjectLoaded(const QString& absolutePath, T& object)
    {
        Q_UNUSED(absolutePath);
        Q_UNUSED(object);
    }
    // May refuse an object that was read; the reason goes into the event.
    virtual bool CheckLoadedObject(const QString& fileName, T& object, IProcEvent& event)
    {
        Q_UNUSED(fileName);
        Q_UNUSED(object);
        Q_UNUSED(event);
        return true;
    }

    // Makes the XML reader (validating when the kind has a schema) and gives it the schema and
    // a new signature tool. A failure appends 200300 to the events.
    bool CreateReader(std::list<CProcEvent>& events)
    {
        if (!m_loaderPlugIn.CreateLoader(HasSchemaFile())) {
            GetTracer().Error("Loader plugin cannot create XML reader");
            events.push_back(CProcEvent(DefinitionFileCodes::ReaderNotCreated, ERROR, GetTypeName()));
            return false;
        }
        if (HasSchemaFile())
            m_loaderPlugIn.SetSchema(GetSchemaFile());
        auto signature = std::make_unique<CXMLChecksumSignature>();
        m_loaderPlugIn.SetSignatureTool(signature.get());
        m_pSignature = std::move(signature);
        return true;
    }

    // Reads one file of the folder into the object. An unreadable file sets 200303 with the
    // reader's event, an object the owner refuses 200308 with the owner's reason. A named file is
    // taken as the folder's listing takes it: a link is not read (200303, as a file that cannot
    // be opened), it may lead out of the folder.
    bool LoadObject(const QString& fileName, T& out, IProcEvent& event)
    {
        return LoadObjectFrom(GetAbsoluteFileName(fileName), fileName, out, event);
    }
    // The same for the content that is to be stored under that name in the folder, held by the
    // file at path (elsewhere until then): read as the folder's file would be.
    bool LoadObjectFrom(const QString& path, const QString& fileName, T& out, IProcEvent& event)
    {
        m_loaderPlugIn.SetSchema(GetSchemaFile());
        CProcEvent inner;
        if (!IsFolderFile(QFileInfo(path))) {
            inner.Set(XmlBindingCode::CannotOpenFile, ERROR, path);
            event.Set(DefinitionFileCodes::FileUnreadable, WARNING, GetTypeName(), fileName, ProcEventToVariant(inner));
            return false;
        }
        CFileLoader loader(m_loaderPlugIn.GetLoader());
        return TakeRead(
            loader.LoadFileWithEvent(QFile::encodeName(path).constData(), GetRootElementName(), &out, inner), fileName,
            path, out, inner, event);
    }
    // The same for the file of the name in the folder a listing opened once for all its files:
    // opened there by its name, a plain file only (a link or a FIFO at the name sets 200303 as a
    // file that cannot be opened).
    bool LoadObjectIn(const platform::CFolder& folder, const QString& fileName, T& out, IProcEvent& event)
    {
        m_loaderPlugIn.SetSchema(GetSchemaFile());
        const QString path = GetAbsoluteFileName(fileName);
        CProcEvent inner;
        CFileLoader loader(m_loaderPlugIn.GetLoader());
        return TakeRead(loader.LoadFileInFolderWithEvent(folder, fileName, QFile::encodeName(path).constData(),
                                                         GetRootElementName(), &out, inner),
                        fileName, path, out, inner, event);
    }
    // The same for the file fileName of a folder, opened for reading (through the folder the
    // caller listed); path names it.
    bool LoadObjectFromFile(QFile& file, const QString& path, const QString& fileName, T& out, IProcEvent& event)
    {
        m_loaderPlugIn.SetSchema(GetSchemaFile());
        CProcEvent inner;
        CFileLoader loader(m_loaderPlugIn.GetLoader());
        return TakeRead(
            loader.LoadOpenFileWithEvent(file, QFile::encodeName(path).constData(), GetRootElementName(), &out, inner),
            fileName, path, out, inner, event);
    }
    // The same for the bytes of a file read before (what a save wrote, read back through its own
    // descriptor); path names the file.
    bool LoadObjectFromBytes(const QByteArray& bytes, const QString& path, T& out, IProcEvent& event)
    {
        m_loaderPlugIn.SetSchema(GetSchemaFile());
        CProcEvent inner;
        CFileLoader loader(m_loaderPlugIn.GetLoader());
        return TakeRead(loader.LoadFileBytesWithEvent(bytes, QFile::encodeName(path).constData(), GetRootElementName(),
                                                      &out, inner),
                        path, path, out, inner, event);
    }

    QString GetAbsoluteFileName(const QString& fileName) const { return GetAbsoluteFilePath(GetDirectory(), fileName); }
    bool HasSchemaFile() const { return !GetSchemaFile().isEmpty(); }

protected:
    // What follows a read of the file fileName (at path) into out: a failure sets 200303 with the
    // reader's event, an object the owner refuses 200308 with the owner's reason.
    bool TakeRead(bool read, const QString& fileName, const QString& path, T& out, CProcEvent& inner, IProcEvent& event)
    {
        if (!read) {
            // Without a reader (the manager was never initialised) the reader says nothing: its
            // absence is the reason the file stays unread.
            if (inner.GetCode() == 0)
                inner.Set(DefinitionFileCodes::ReaderNotCreated, ERROR, GetTypeName());
            event.Set(DefinitionFileCodes::FileUnreadable, WARNING, GetTypeName(), fileName, ProcEventToVariant(inner));
            return false;
        }
        if (!CheckLoadedObject(fileName, out, inner)) {
            event.Set(DefinitionFileCodes::LoadedObjectRefused, WARNING, GetTypeName(), GetObjectName(out), fileName,
                      ProcEventToVariant(inner));
            return false;
        }
        OnObjectLoaded(path, out);
        return true;
    }

    // The element name of T ("NormalizationDefinition").
    static const QByteArray& ClassElementName()
    {
        static const QByteArray name(T().GetClassName());
        return name;
    }

    // The files found unreadable, reported once until they change: in the owner's traces, and
    // in the editor's log by the owners that list the folder for it.
    CUnreadableFiles m_unreadableTraced;
    CUnreadableFiles m_unreadableLogged;
    // Binder of the XML reader library; holds the reader once CreateReader has run.
    CLoaderPlugIn m_loaderPlugIn;
    // The signature tool the reader verifies with; destroyed before the binder.
    std::unique_ptr<CXMLChecksumSignature> m_pSignature;
};
} // namespace AcsEditor
