#pragma once

#include "ISerializedClass.h"

class QTextStream;

// An object that wraps the root element of a document: writers hand it the
// written root text and write the decorator as the root instead; the loader
// reads the decorator and asks it for the wrapped text.
class ISerializedDecorator : public ISerializedClass
{
public:
    virtual bool SetDecoratedText(QTextStream* text) = 0;
    virtual bool GetDecoratedText(QTextStream* text) = 0;
    virtual const char* GetElementName() = 0;
};
