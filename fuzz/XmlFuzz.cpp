// XML from outside: parsed by klibxml (well-formed or not, entities, deep nesting), compared
// with libxml2's own tree (beyond the bounds, with the refusal), walked as its callers walk it,
// read by the reader library kXMLloader into an object (the meta information of a language package), and checked for its checksum
// signature both by the signature tool and by the reader's verified reading; read as the protocol
// catalogue reads it, by Qt's stream reader given the text as the bounds decoded it.

#include "FuzzSupport.h"

#include "checksum/crypto/CipherKey.h"
#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "core/translation/CLanguageMetaInformation.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "editor/model/common/BoundedXmlFile.h"
#include "platform/klibxml/klibxml.h"
#include "tests/support/KlibxmlTreeReference.h"

#include <QFile>
#include <QTextStream>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>

#include <vector>

namespace
{
CLoaderPlugIn* g_pLoader = nullptr;
const KlibxmlTreeReference::Handles g_handles{GetXMLNextNode, GetXMLChildNode,     GetXMLNodeName,  GetXMLNodeValue,
                                              GetXMLNodeLine, GetXMLActualDTDName, GetXMLAttribute, SelectXMLSection};

// Every element and attribute once, without recursion: nesting depth is the input's choice.
void Walk(HKXMLNODE root)
{
    std::vector<HKXMLNODE> pending{root};
    char value[256];
    int visited = 0;
    while (!pending.empty() && visited < 100000) {
        HKXMLNODE node = pending.back();
        pending.pop_back();
        for (; node; node = GetXMLNextNode(node), ++visited) {
            (void)GetXMLNodeName(node);
            (void)GetXMLNodeValue(node);
            GetXMLAttribute("Type", value, int(sizeof(value)), node);
            GetXMLAttribute("Class", value, 4, node);
            if (HKXMLNODE child = GetXMLChildNode(node))
                pending.push_back(child);
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    FuzzSupport::InitApplication(argc, argv);
    // The signature check needs a cipher key: a fixed one in the scratch folder.
    static const QString keyPath = FuzzSupport::ScratchFolder("xml-key") + QStringLiteral("/fuzz.key");
    QFile key(keyPath);
    if (key.open(QIODevice::WriteOnly))
        key.write("000102030405060708090a0b0c0d0e0f\n");
    qputenv(CipherKey::ENV_KEY_FILE, keyPath.toLocal8Bit());
    g_pLoader = new CLoaderPlugIn;
    if (!g_pLoader->CreateLoader(false))
        __builtin_trap(); // the reader library must be in the program folder
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray octets = FuzzSupport::Bytes(data, size);

    HKXMLDOC doc = nullptr;
    char errorText[512];
    HKXMLNODE root = ReadXMLMemory(octets.constData(), int(octets.size()), &doc, nullptr, 0, errorText,
                                   int(sizeof(errorText)));
    // Every answer is the one libxml2's own tree gives for the same text, within the bounds.
    const std::string whole(octets.constData(), size_t(octets.size()));
    const SXmlBoundsCheck check = KlibxmlTreeReference::CheckAsInMemory(whole);
    const KlibxmlTreeReference::Reference reference(KlibxmlTreeReference::TextToRead(whole, check));
    if (!reference.DifferenceOrRefusal(g_handles, doc, root, root ? std::string() : std::string(errorText), check)
             .empty())
        __builtin_trap();
    if (doc) {
        Walk(root);
        (void)GetXMLActualDTDName(doc);
        Walk(SelectXMLSection(doc, "/*/*", 0));
        FreeXMLDocument(doc);
    }

    {
        const SXmlBounds bounds;
        QString decoded;
        if (DecodeBoundedXml(octets, decoded, bounds)) {
            QXmlStreamReader reader(decoded);
            reader.setEntityExpansionLimit(int(std::min<std::size_t>(bounds.maxEntityText, INT_MAX)));
            while (!reader.atEnd()) {
                reader.readNext();
                (void)reader.text();
                (void)reader.attributes();
            }
        }
    }

    const QString text = QString::fromUtf8(octets);
    {
        QString copy = text;
        QTextStream stream(&copy);
        CLanguageMetaInformation info;
        CProcEvent event;
        g_pLoader->SetSignatureTool(nullptr);
        g_pLoader->Load(&stream, CLanguageMetaInformation::ELEMENT_NAME, &info, event);
    }
    {
        CXMLChecksumSignature tool;
        CProcEvent event;
        tool.Verify(event, text);
        tool.VerifyMd5(event, text);
        QString copy = text;
        QTextStream stream(&copy);
        QString verified;
        g_pLoader->SetSignatureTool(&tool);
        g_pLoader->ReadVerified(&stream, &verified);
        g_pLoader->SetSignatureTool(nullptr);
    }
    return 0;
}
