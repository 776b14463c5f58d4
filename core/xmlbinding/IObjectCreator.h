#pragma once

class ISerializedClass;
class QString;

// Makes the objects of a document read through ILoader::LoadWithFactory: the
// loader asks for one object per top-level object element (by its class
// name), reads the element into it and releases it again.
class IObjectCreator
{
public:
    // Makes the object for the class name; false skips the element.
    virtual bool Create(const QString& className) = 0; // slot 0
    // The loader is done with the object made by the last Create.
    virtual void Release() = 0; // slot 1
    // The object made by the last Create.
    virtual ISerializedClass* GetObject() = 0; // slot 2
    virtual ~IObjectCreator() = default;
};
