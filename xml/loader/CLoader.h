#pragma once

#include "core/xmlbinding/ILoader.h"
#include "platform/klog/CKTracerSupport.h"
#include "xml/common/CDecorSerializer.h"

class ISerializeItemMetaData;
class QDateTime;
class QString;
class QTextStream;

// The reading half of the document format: walks the child nodes of an
// object's element and calls the object's Serialize once per node; the item
// operation whose name matches the node takes its value. How the document is
// parsed and walked is left to the derived reader.
class CLoader : public CDecorSerializer, public ILoader, public CKTracerSupport
{
public:
    // Node states while one child node is processed.
    enum ENodeState
    {
        NODE_UNCLAIMED = 0, // no item took the node (yet)
        NODE_READ = 1,      // an item took and read the node
        NODE_FAILED = 2     // an item matched the node and could not read it
    };

    CLoader() = default;
    ~CLoader() override = default;

    CLoader(const CLoader&) = delete;
    CLoader& operator=(const CLoader&) = delete;

    // ISerializer
    void SetErrorHandler(ILoaderErrorHandler* handler) override;
    bool SerializeList(const char* name, ISerializerFactory* factory, ISerializedClass* owner = nullptr) override;
    bool SerializeDouble(const char* name, double* value, ISerializedClass* owner = nullptr) override;
    bool SerializeUInt(const char* name, unsigned int* value, ISerializedClass* owner = nullptr) override;
    bool SerializeInt(const char* name, int* value, ISerializedClass* owner = nullptr) override;
    bool SerializeBool(const char* name, bool* value, ISerializedClass* owner = nullptr) override;
    bool SerializeVolume(const char* name, CVolume* value, ISerializedClass* owner = nullptr) override;
    bool SerializeDateTime(const char* name, QDateTime* value, ISerializedClass* owner = nullptr) override;
    bool SerializeString(const char* name, QString* value, ISerializedClass* owner = nullptr) override;
    bool SerializeObject(const char* name, ISerializedClass* object, ISerializedClass* owner = nullptr) override;
    bool IsLoading() override { return true; }

    // Reads the rest of the stream into the text and verifies its signature.
    virtual bool ReadAndVerify(QTextStream* stream, QString* text, IProcEvent& event); // slot 12
    // Finds the top-level object element of the name and reads its children into the object.
    virtual bool LoadObjectElement(const char* name, ISerializedClass* object, const char* nsPrefix) = 0; // 13
    // Parses, unwraps a decorator if one is set, reads the root.
    virtual bool LoadRoot(const char* name, ISerializedClass* object, const char* nsPrefix, IProcEvent& event); // 14
    virtual bool LoadRoot(const char* name, ISerializedClass* object, const char* nsPrefix);                    // 15
    // Parses the rest of the current stream.
    virtual bool ParseDocument(IProcEvent& event) = 0; // 16
    virtual bool OpenDocument() = 0;                   // 17
    // Convert the current node's value (the name is not used).
    virtual bool ReadDouble(const char* name, double* value) = 0;            // 18
    virtual bool ReadUInt(const char* name, unsigned int* value) = 0;        // 19
    virtual bool ReadInt(const char* name, int* value) = 0;                  // 20
    virtual bool ReadBool(const char* name, bool* value) = 0;                // 21
    virtual bool ReadVolume(const char* name, CVolume* value) = 0;           // 22
    virtual bool ReadDateTime(const char* name, QDateTime* value) = 0;       // 23
    virtual bool ReadString(const char* name, QString* value) = 0;           // 24
    virtual bool ReadObject(const char* name, ISerializedClass* object) = 0; // 25
    virtual const char* GetNodeName() = 0;                                   // 26
    // The Class attribute of the current node when it is an object element, else empty.
    virtual void GetNodeClass(QString* className) = 0;            // 27
    virtual const char* GetNodeValue() = 0;                       // 28
    virtual void SuspendValidation() {}                           // 29
    virtual void ResumeValidation() {}                            // 30
    virtual bool IsNested() { return m_bNested; }                 // 31
    virtual bool LoadAllWithCreator(IObjectCreator* creator) = 0; // 32
    // The current node's line in its document; 0 when not known.
    virtual int GetNodeLine() = 0; // 33

    // ILoader
    bool LoadWithFactory(QTextStream* stream, IObjectCreator* creator, const char* nsPrefix = nullptr) override;
    bool Load(QTextStream* stream, const char* rootName, ISerializedClass* object, IProcEvent& event,
              const char* nsPrefix = nullptr) override;
    bool Load(QTextStream* stream, const char* rootName, ISerializedClass* object,
              const char* nsPrefix = nullptr) override;
    bool ReadVerified(QTextStream* stream, QString* text) override;
    ISerializedDecorator* SetDecorator(ISerializedDecorator* decorator) override;
    void SetSignatureTool(ISignatureTool* tool) override;

    const char* GetTracerCategory() const override { return "Serializer.Loader"; }

protected:
    // Processes the current node for the object: one Serialize call, then the
    // error handler, the node state or the unknown-node warning decide.
    bool ProcessNode(ISerializedClass* object);
    // Runs the reading step on a stream over the text unwrapped from the
    // decorator: validation suspended, decorator taken away, nested flag set.
    template<typename Step>
    bool ReadNested(const QString& text, Step step);
    // Tries to read the decorator and take the wrapped text from it.
    bool UnwrapDecorator(const char* nsPrefix, QString* text);

    // Whether the stream's text is read from the bytes of its file (or buffer), in the encoding the
    // bounds decide for them: a stream over a device that can seek, in UTF-8 (the encoding a reader
    // opens a file in, which the bounds' decision then replaces). A stream over a text, or in an
    // encoding its caller chose, is read as it decodes.
    static bool ReadsBytes(const QTextStream* stream);
    // The rest of a stream that ReadsBytes, as UTF-8: its file's bytes decoded in the encoding the
    // bounds decide for them, nothing replaced (a declaration that the decision overrules is
    // traced). False with the refusal as "<line>: <cause>" when the file is in an encoding that is
    // not read or holds bytes that do not decode in its own.
    bool ReadBytesAsUtf8(QTextStream* stream, QByteArray& text, QString& refusal);
    // The refusal of the document read, traced as an error that names its file (m_strSource).
    void TraceRefusal(const IProcEvent& event);
    // The trace's words for the file the document is read from (", file '<name>'"), empty when
    // the document is no file's.
    QByteArray SourceText() const;

    QTextStream* m_pStream = nullptr;
    // The file the document is read from, as its stream's device names it when the reading
    // begins (a file read into memory first is named by the device's object name); empty for a
    // text. The signature check and a wrapped document read it from a text of their own.
    QString m_strSource;
    ISignatureTool* m_pSignatureTool = nullptr;
    int m_nNodeState = NODE_UNCLAIMED;
    // The node processed is the last child of its element (a reader that does not tell keeps
    // this true).
    bool m_bLastNode = true;
    bool m_bNested = false;
    ILoaderErrorHandler* m_pErrorHandler = nullptr;

private:
    // The common steps of every item read; 'read' converts the node's value.
    template<typename T, typename Read>
    bool ReadItem(const char* name, T* value, ISerializedClass* owner, Read read);
    // The item meta data of the owner named like the item, or null.
    static ISerializeItemMetaData* FindOwnerItem(ISerializedClass* owner, const char* name);
    // True when the current node is unclaimed and carries the name.
    bool IsNodeFor(const char* name);
    // Keeps the member's value in the item meta data where a later visit would not.
    void KeepItemValue(ISerializeItemMetaData* item, bool claims);
};
