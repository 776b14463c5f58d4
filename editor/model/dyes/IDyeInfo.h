#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"

// Details of a dye.
class IDyeInfo : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    enum EKind
    {
        KIND_ABI = 1
    };

    virtual int GetKind() const = 0;
    // A new copy, owned by the caller.
    virtual IDyeInfo* Clone() const = 0;
    virtual bool IsEqual(const IDyeInfo* other) const = 0;
};
