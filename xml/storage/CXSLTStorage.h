#pragma once

#include "CXMLStorage.h"

#include <QString>

// Writes the XML document through an XSLT style sheet file: the document is
// written to memory, parsed and transformed by klibxml, and the result goes
// to the caller's stream. A missing style sheet, a failed parse or
// transformation and an unavailable klibxml fail Store with nothing written;
// an empty transformation result writes nothing and succeeds.
class CXSLTStorage : public CXMLStorage
{
public:
    explicit CXSLTStorage(const char* stylesheetPath);

    bool WriteDocument(const char* name, ISerializedClass* object, const char* prefix) override;

private:
    bool DoStore(const char* name, ISerializedClass* object, const char* prefix);

    QString m_strStylesheetPath;
};
