/*
 * Provides an object tree for round trips and failure tests, together with handlers that log what
 * the loader does. One Serialize method serves both directions: it passes names and member
 * addresses, and the serializer either fills the members or writes them out. The root hands itself
 * to SerializeList as the factory, so list entries go through LoadElement when reading and
 * StoreElements when writing. Tests set the handler pointers and refusal flags before they start a
 * read.
 */
#pragma once

#include "core/serialize/CSerializeItemMetaData.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializedEventClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKNodeLineScope.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// A member object of the sample tree.
class CSampleNoteRecord : public ISerializedClass
{
public:
    CSampleNoteRecord() = default;
    CSampleNoteRecord(const QString& comment, int level) : m_comment(comment), m_level(level) {}

    const char* GetClassName() const override { return "SampleDetail"; }
    // The results of the single items are not looked at here, and the object itself always
    // accepts.
    bool Serialize(ISerializer* serializer) override
    {
        serializer->SerializeString("Comment", &m_comment);
        serializer->SerializeInt("Level", &m_level);
        return true;
    }
    bool operator==(const CSampleNoteRecord& other) const
    {
        return m_comment == other.m_comment && m_level == other.m_level;
    }

    QString m_comment;
    int m_level = 0;
};

// Records what the loader hands an error handler and answers as told.
class CRecordingErrorHandler : public ILoaderErrorHandler
{
public:
    bool HandleNode(const char* name, const char* value) override
    {
        m_calls << QString::fromUtf8(name) + QLatin1Char('=') + QString::fromUtf8(value) + QLatin1Char('@')
                       + QString::number(CKNodeLineScope::Current());
        return m_bAnswer;
    }

    bool m_bAnswer = false;
    QStringList m_calls;
};

// Reading hooks that answer as told and count their calls.
class CRecordingEventHandler : public ISerializedEventClass
{
public:
    bool OnBeginReading() override
    {
        // Counted before answering, so a refused reading shows up in the count too.
        ++m_nBegin;
        return m_bBeginAnswer;
    }
    bool OnEndReading() override
    {
        ++m_nEnd;
        return m_bEndAnswer;
    }

    bool m_bBeginAnswer = true;
    bool m_bEndAnswer = true;
    int m_nBegin = 0;
    int m_nEnd = 0;
};

// The root of the sample tree: one item of every kind, a member object and
// entries read through the object's own factory. The plain items keep item
// meta data with the record as their owner.
class CSampleRecord : public ISerializedClass, public ISerializerFactory
{
public:
    CSampleRecord()
    {
        // Each entry keeps the address of a member of this very record. The names match those used
        // in Serialize. Created and Detail get no entry, and Serialize passes no owner for them
        // either.
        GetItemMetaDataList().Add(new CSerializeItemMetaData<int>(QStringLiteral("Version"), &m_version));
        GetItemMetaDataList().Add(new CSerializeItemMetaData<unsigned int>(QStringLiteral("Count"), &m_count));
        GetItemMetaDataList().Add(new CSerializeItemMetaData<double>(QStringLiteral("Factor"), &m_factor));
        GetItemMetaDataList().Add(new CSerializeItemMetaData<bool>(QStringLiteral("Enabled"), &m_enabled));
        GetItemMetaDataList().Add(new CSerializeItemMetaData<CVolume>(QStringLiteral("Volume"), &m_volume));
        GetItemMetaDataList().Add(new CSerializeItemMetaData<QString>(QStringLiteral("Name"), &m_name));
    }
    // A copy would carry meta data that points into the original record, so copying is ruled out.
    CSampleRecord(const CSampleRecord&) = delete;
    CSampleRecord& operator=(const CSampleRecord&) = delete;

    const char* GetClassName() const override { return "SampleRecord"; }
    bool Serialize(ISerializer* serializer) override
    {
        // Set before the first item, so that the handler is in place for all of them. Without one
        // the serializer keeps the handler it has.
        if (m_pErrorHandler)
            serializer->SetErrorHandler(m_pErrorHandler);
        serializer->SerializeInt("Version", &m_version, this);
        serializer->SerializeUInt("Count", &m_count, this);
        serializer->SerializeDouble("Factor", &m_factor, this);
        serializer->SerializeBool("Enabled", &m_enabled, this);
        serializer->SerializeVolume("Volume", &m_volume, this);
        serializer->SerializeDateTime("Created", &m_created);
        serializer->SerializeString("Name", &m_name, this);
        serializer->SerializeObject("Detail", &m_detail);
        serializer->SerializeList("Child", this);
        // The refusal comes only after all items were passed to the serializer, so the members may
        // already be filled when false is returned.
        return !m_bRefuseEveryNode;
    }
    ISerializedEventClass* GetEventHandler() override { return m_pEventHandler; }
    bool IsSigned() const override { return m_bSigned; }

    // Reads one entry into a local object and appends it only when it was read and is not refused.
    // Nothing clears m_children first, so a second read into the same record adds to the entries
    // of the first.
    bool LoadElement(ISerializer* serializer, const char* /*className*/) override
    {
        CSampleNoteRecord child;
        if (!serializer->SerializeObject("Child", &child))
            return false;
        if (m_bRefuseChildren)
            return false;
        m_children.push_back(child);
        return true;
    }
    bool StoreElements(ISerializer* serializer, const char* name) override
    {
        bool result = true;
        // The call stands before the "&&", so the remaining children are still written after one
        // has failed, while the failure is kept in the result.
        for (CSampleNoteRecord& child : m_children)
            result = serializer->SerializeObject(name, &child) && result;
        return result;
    }

    // Factor is compared exactly, so a round trip must bring back 0.1 to the last bit. Handlers,
    // flags and call counts do not take part.
    bool operator==(const CSampleRecord& other) const
    {
        return m_version == other.m_version && m_count == other.m_count && m_factor == other.m_factor
               && m_enabled == other.m_enabled && m_volume.GetValue() == other.m_volume.GetValue()
               && m_created == other.m_created && m_name == other.m_name && m_detail == other.m_detail
               && m_children == other.m_children;
    }

    // A tree that uses every kind of item.
    void Fill()
    {
        m_version = 7;
        // Above 2147483647, the largest signed 32-bit value, so handling it as a signed number
        // would show.
        m_count = 4000000000u;
        m_factor = 0.1;
        m_enabled = true;
        m_volume = CVolume(-2.5);
        // A leap day with milliseconds, so losing either the date check or the fraction breaks the
        // comparison.
        m_created = QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58, 123));
        // The literal is split because the "e" is a hex digit and would otherwise be read as part
        // of \x9F. The text mixes characters of two and three UTF-8 bytes with the ones XML has to
        // escape.
        m_name = QString::fromUtf8("Gr\xC3\xBC\xC3\x9F"
                                   "e & <Tags> 'x' \"y\" \xE2\x82\xAC");
        m_detail = CSampleNoteRecord(QStringLiteral("nested"), -3);
        m_children = {CSampleNoteRecord(QStringLiteral("first"), 1), CSampleNoteRecord(QStringLiteral("second"), 2)};
    }

    // The defaults of the plain numbers and the switch differ from what Fill sets, so an item that
    // was not read back makes the comparison fail.
    int m_version = 1;
    unsigned int m_count = 0;
    double m_factor = 0.0;
    bool m_enabled = false;
    CVolume m_volume;
    QDateTime m_created;
    QString m_name;
    CSampleNoteRecord m_detail;
    std::vector<CSampleNoteRecord> m_children;

    // Both handlers are borrowed and not deleted here; they have to outlive the reading.
    ILoaderErrorHandler* m_pErrorHandler = nullptr;
    ISerializedEventClass* m_pEventHandler = nullptr;
    bool m_bSigned = false;
    bool m_bRefuseEveryNode = false;
    bool m_bRefuseChildren = false;
};
