#include "SignatureToolForFile.h"

#include "CLUAChecksumSignature.h"
#include "CXMLChecksumSignature.h"

#include <QFileInfo>

ISignatureTool* GetSignatureToolForFile(const QFileInfo& file)
{
    // Function-local statics: made once, also when first asked from several threads.
    if (file.suffix().compare(QLatin1String("lua"), Qt::CaseInsensitive) == 0) {
        static CLUAChecksumSignature luaTool;
        return &luaTool;
    }
    static CXMLChecksumSignature xmlTool;
    return &xmlTool;
}
