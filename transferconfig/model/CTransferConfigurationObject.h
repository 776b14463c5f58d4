#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

#include <vector>

// A node of a configuration file that was not read into the configuration: its element name
// ("" when not known), its line (0 when not known) and why, where that is known ("" otherwise),
// in words that quote nothing of the file. Its value is never kept.
struct SUnreadNode
{
    QString name;
    int line = 0;
    QString reason = {};
    friend bool operator==(const SUnreadNode&, const SUnreadNode&) = default;
};

// What the five classes of the transfer configuration share: persisted objects without
// signature or reading hooks, list factories that hold no list, and the report of nodes that
// were not read: an element no item takes, an item whose value cannot be read, a list entry of
// another class. Such a node is traced by its name and line (never its value), kept in the list
// of what was not read, and skipped: the reading goes on, and the caller learns that the file
// was not read whole.
class CTransferConfigurationObject : public ISerializedClass,
                                     public ISerializerFactory,
                                     public CKTracerSupport,
                                     public ILoaderErrorHandler
{
public:
    ~CTransferConfigurationObject() override;

    // ISerializedClass
    ISerializedEventClass* GetEventHandler() override { return nullptr; }
    bool IsSigned() const override { return false; }

    // ISerializerFactory: nothing to read or write in a class without lists.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // ILoaderErrorHandler: traces "Could not load node '<name>', line <line>", keeps the node
    // as not read and accepts it.
    bool HandleNode(const char* name, const char* value) override;

    // The nodes that this object, and the objects read into it, did not read since it was made
    // or since the last TakeUnreadNodes, in the order their reading ended.
    const std::vector<SUnreadNode>& GetUnreadNodes() const { return m_unread; }
    std::vector<SUnreadNode> TakeUnreadNodes();

protected:
    // Whether the current node of a list is an entry of the class: its class attribute names
    // the class, or it has none and is an object element of the entry's element name.
    static bool IsEntryOf(ISerializer* serializer, const char* className, const char* element, const char* entryClass);
    // Adds what an object read into this one did not read.
    void KeepUnreadNodesOf(CTransferConfigurationObject& part);
    // Why the node this object fails next is not read (the reader reports it after the failure).
    void SetReasonOfFailedNode(const QString& reason) { m_strFailedNodeReason = reason; }

    CTransferConfigurationObject() = default;
    CTransferConfigurationObject(const CTransferConfigurationObject& other) = default;
    CTransferConfigurationObject& operator=(const CTransferConfigurationObject& other) = default;

private:
    std::vector<SUnreadNode> m_unread;
    QString m_strFailedNodeReason;
};
