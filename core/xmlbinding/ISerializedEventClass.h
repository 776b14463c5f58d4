#pragma once

// Reading hooks of a persisted object: called by the loader around the
// children of the object's element.
class ISerializedEventClass
{
public:
    virtual ~ISerializedEventClass() = default;
    // Before the children are read; false: the object is not read and fails.
    virtual bool OnBeginReading() = 0;
    // After the children were read; false fails the object.
    virtual bool OnEndReading() = 0;
};
