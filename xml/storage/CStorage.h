#pragma once

#include "core/xmlbinding/IStorageInterface.h"
#include "xml/common/CDecorSerializer.h"

#include <QString>

class QDateTime;
class QTextStream;

// Base of the writers: turns the item operations of a persisted object into
// calls of the typed writers (slots 15 to 21) and signs documents of signed
// objects when a signature tool is set.
//
// Every item failure marks the object element being written as failed; the
// failure travels up to Store, while writing goes on to the end of the
// element. Store also fails when the caller's stream could not be written.
class CStorage : public CDecorSerializer, public IStorageInterface
{
public:
    CStorage() = default;
    ~CStorage() override = default;

    CStorage(const CStorage&) = delete;
    CStorage& operator=(const CStorage&) = delete;

    // IStorageInterface
    bool Store(QTextStream* stream, const char* rootName, ISerializedClass* object,
               const char* nsPrefix = nullptr) override;
    ISerializedDecorator* SetDecorator(ISerializedDecorator* decorator) override;
    void SetSignatureTool(ISignatureTool* tool) override;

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
    bool IsLoading() override;

    virtual void SetSkipEmptyStrings(bool skip);                                                         // slot 12
    virtual bool WriteObjectElement(const char* name, ISerializedClass* object, const char* prefix) = 0; // 13
    virtual bool WriteDocument(const char* name, ISerializedClass* object, const char* prefix) = 0;      // 14
    virtual bool WriteDouble(const char* name, double value) = 0;                                        // 15
    virtual bool WriteUInt(const char* name, unsigned int value) = 0;                                    // 16
    virtual bool WriteInt(const char* name, int value) = 0;                                              // 17
    virtual bool WriteBool(const char* name, bool value) = 0;                                            // 18
    virtual bool WriteVolume(const char* name, const CVolume& value) = 0;                                // 19
    virtual bool WriteDateTime(const char* name, const QDateTime& value) = 0;                            // 20
    virtual bool WriteString(const char* name, const QString& value) = 0;                                // 21
    virtual QTextStream* GetStream();                                                                    // 22

    // Text forms shared by the writers (C locale whatever the user's locale).
    static QString DateTimeText(const QDateTime& value);
    // The number as printf's %.<precision>g prints it in the C locale.
    static QString GeneralNumberText(double value, int precision);

protected:
    // The root element, wrapped by the decorator when one is set: the root is
    // written to a buffer at the current depth and prefix, handed to the
    // decorator, and the decorator is written as the root.
    bool WriteRoot(const char* name, ISerializedClass* object, const char* prefix);
    // The object's Serialize under a fresh error mark; the enclosing element's
    // mark is kept. True when Serialize and all the object's items succeeded.
    bool SerializeMembers(ISerializedClass* object);
    // Makes another stream current and answers the previous one.
    QTextStream* SwitchStream(QTextStream* stream);

    bool IsSkippingEmptyStrings() const { return m_bSkipEmptyStrings; }

private:
    bool Fail();

    QTextStream* m_pStream = nullptr;
    bool m_bSkipEmptyStrings = false;
    bool m_bError = false;
    ISignatureTool* m_pSignatureTool = nullptr;
};
