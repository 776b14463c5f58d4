#pragma once

class ISerializedClass;
class ISerializedDecorator;
class ISignatureTool;
class QTextStream;

// The storage library's writer objects. Callers give them back through the
// library's DestroyStorage, never with delete.
class IStorageInterface
{
public:
    // Writes one document for the object; nsPrefix may be null.
    virtual bool Store(QTextStream* stream, const char* rootName, ISerializedClass* object,
                       const char* nsPrefix = nullptr) = 0;                          // slot 0
    virtual ISerializedDecorator* SetDecorator(ISerializedDecorator* decorator) = 0; // slot 1: previous one
    virtual void SetOmitTypeAttributes(bool omit) = 0;                               // slot 2
    // Tool that signs objects whose IsSigned is true; not owned.
    virtual void SetSignatureTool(ISignatureTool* tool) = 0; // slot 3
    virtual ~IStorageInterface() = default;                  // slot 4
};
