#pragma once

#include "core/xmlbinding/ISerializer.h"

class ISerializedDecorator;

// Common base of the XML readers and writers: the optional decorator object
// that wraps the root element of a document (null by default; not owned).
class CDecorSerializer : public ISerializer
{
public:
    ISerializedDecorator* GetDecorator() const { return m_pDecorator; }

protected:
    // Sets the decorator and answers the previous one.
    ISerializedDecorator* ReplaceDecorator(ISerializedDecorator* decorator)
    {
        ISerializedDecorator* previous = m_pDecorator;
        m_pDecorator = decorator;
        return previous;
    }

private:
    ISerializedDecorator* m_pDecorator = nullptr;
};
