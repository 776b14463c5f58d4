#pragma once

class IObjectCreator;
class IProcEvent;
class ISerializedClass;
class ISerializedDecorator;
class ISignatureTool;
class QString;
class QTextStream;

// The reader objects of the loader library kXMLloader (and the binder's
// forwarding face, CLoaderPlugIn). Objects made by the library are given back
// through its destroy export, never with delete.
class ILoader
{
public:
    // Reads every top-level object element of the document through the creator.
    virtual bool LoadWithFactory(QTextStream* stream, IObjectCreator* creator,
                                 const char* nsPrefix = nullptr) = 0; // slot 0
    // Reads one document into the object; failures of the document (parse,
    // schema, signature, missing root) are reported in the event.
    virtual bool Load(QTextStream* stream, const char* rootName, ISerializedClass* object, IProcEvent& event,
                      const char* nsPrefix = nullptr) = 0; // slot 1
    // The same with an event of its own that is dropped.
    virtual bool Load(QTextStream* stream, const char* rootName, ISerializedClass* object,
                      const char* nsPrefix = nullptr) = 0; // slot 2
    // Reads the rest of the stream into the text and checks its signature.
    virtual bool ReadVerified(QTextStream* stream, QString* text) = 0; // slot 3
    // The decorator that wraps documents; answers the previous one.
    virtual ISerializedDecorator* SetDecorator(ISerializedDecorator* decorator) = 0; // slot 4
    // Verifies the text of objects whose IsSigned is true; not owned.
    virtual void SetSignatureTool(ISignatureTool* tool) = 0; // slot 5
    // The XML schema documents are validated against (validating readers only).
    virtual void SetSchema(const QString& schemaPath) = 0; // slot 6
    virtual ~ILoader() = default;                          // slot 7
};
