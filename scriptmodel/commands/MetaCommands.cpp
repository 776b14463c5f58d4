/*
 * Reads, writes and compares the meta commands. Serialize lets the base class handle the shared
 * items first and stops if that fails; then the command becomes the error handler and passes its
 * own items by name, and the results of those calls do not change the true it returns. IsEqual
 * narrows the other entry to the same class before it compares shared items and own fields.
 * BatchLink also remembers, across one reading, whether an item was present, and
 * ParallelExecutionBegin turns its strategy into text through list callbacks.
 */
#include "MetaCommands.h"

#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

#include <cstring>

namespace SCRIPTMODEL_NS
{
bool CDataMCBioFBBegin::Serialize(ISerializer* serializer)
{
    if (!CDataItem::Serialize(serializer))
        return false;
    // Set after the base call, so that this object is the handler for the items below, whatever
    // the base has set.
    serializer->SetErrorHandler(this);
    serializer->SerializeString("Name", &m_strName);
    return true;
}

#if !SCRIPTMODEL_EDITOR_BUILD

bool CDataMCBioFBBegin::IsEqual(const IScriptItem* other) const
{
    const CDataMCBioFBBegin* command = SameCommandOf(other);
    // An entry of another class gives null and so false. The same object counts as equal without a
    // comparison.
    return command && (command == this || (IsEqualItem(command) && m_strName == command->m_strName));
}

// Drops the name passed in and leaves the check itself, with the caller's lowest version, to the
// base.
bool CDataMCBatchLink::CheckVersion(const QString& /*name*/, int lowestVersion)
{
    return CDataMetaCommand::CheckVersion(QStringLiteral("BatchLink"), lowestVersion);
}

bool CDataMCBatchLink::OnBeginReading()
{
    // Clears the mark of an earlier reading. Without this, a used object that reads an entry
    // lacking AsynchronousExecution would skip the repair and keep its old value.
    m_bAsynchronousExecutionRead = false;
    return CDataMetaCommand::OnBeginReading();
}

bool CDataMCBatchLink::Serialize(ISerializer* serializer)
{
    if (!CDataMetaCommand::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeInt("LinkedScriptItemNumber", &m_nLinkedScriptItemNumber);
    // The mark is for loading only: success while writing says nothing about what a document
    // contained.
    if (serializer->SerializeBool("AsynchronousExecution", &m_bAsynchronousExecution) && serializer->IsLoading())
        m_bAsynchronousExecutionRead = true;
    return true;
}

// Needs the version and the mark from the finished reading. A version 2 entry without the item
// gets false and a warning; a version 2 entry that does carry it keeps the value read, and from
// version 3 on nothing changes.
void CDataMCBatchLink::RepairOlderVersion()
{
    CDataMetaCommand::RepairOlderVersion();
    if (m_nScriptItemVersion >= 3 || m_bAsynchronousExecutionRead)
        return;
    m_bAsynchronousExecution = false;
    GetTracer().Warn("Setting missing parameter AsynchronousExecution to default value false");
}

bool CDataMCBatchLink::IsEqual(const IScriptItem* other) const
{
    const CDataMCBatchLink* command = SameCommandOf(other);
    return command
           && (command == this
               || (IsEqualItem(command) && m_nLinkedScriptItemNumber == command->m_nLinkedScriptItemNumber));
}

namespace
{
// Indexed by the numeric value of ESyncStrategy, so the order must follow the enum. A further
// strategy also means raising the bounds in LoadElement and StoreElements.
constexpr const char* kSyncStrategyTexts[] = {"NoStrategy", "Simple", "MoveConveyor"};
}

bool CDataMCParallelExecutionBegin::Serialize(ISerializer* serializer)
{
    if (!CDataMetaCommand::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    // The serializer comes back through LoadElement or StoreElements, where the enum is converted
    // from or to text.
    serializer->SerializeList("SyncStrategy", this);
    return true;
}

// For example, " simple " is trimmed, matches entry 1 and gives Simple. An unreadable item or an
// unknown text returns false and leaves m_eSyncStrategy as it was.
bool CDataMCParallelExecutionBegin::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString text;
    if (!serializer->SerializeString("SyncStrategy", &text))
        return false;
    text = text.trimmed();
    for (int value = 0; value < 3; ++value) {
        if (text.compare(QLatin1String(kSyncStrategyTexts[value]), Qt::CaseInsensitive) == 0) {
            m_eSyncStrategy = static_cast<ESyncStrategy>(value);
            return true;
        }
    }
    return false;
}

bool CDataMCParallelExecutionBegin::StoreElements(ISerializer* serializer, const char* name)
{
    if (std::strcmp(name, "SyncStrategy") != 0)
        return false;
    int value = static_cast<int>(m_eSyncStrategy);
    // Guards the table index below. A value of 5 is traced and written as "NoStrategy", while the
    // member itself keeps the 5.
    if (value < 0 || value > 2) {
        GetTracer().Error("invalid synch-strategy: %d", value);
        value = 0;
    }
    QString text = QString::fromLatin1(kSyncStrategyTexts[value]);
    return serializer->SerializeString(name, &text);
}

bool CDataMCParallelExecutionBegin::IsEqual(const IScriptItem* other) const
{
    const CDataMCParallelExecutionBegin* command = SameCommandOf(other);
    return command && (command == this || (IsEqualItem(command) && m_eSyncStrategy == command->m_eSyncStrategy));
}

// There are no own fields, so the class and the shared items alone decide.
bool CDataMCParallelExecutionEnd::IsEqual(const IScriptItem* other) const
{
    const CDataMCParallelExecutionEnd* command = SameCommandOf(other);
    return command && IsEqualItem(command);
}

bool CDataMCParallelExecutionSeparator::IsEqual(const IScriptItem* other) const
{
    const CDataMCParallelExecutionSeparator* command = SameCommandOf(other);
    return command && IsEqualItem(command);
}

bool CDataMCTimeSpanBegin::Serialize(ISerializer* serializer)
{
    if (!CDataMetaCommand::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeString("TimeSpanName", &m_strTimeSpanName);
    serializer->SerializeUInt("TimeSpan", &m_uTimeSpan);
    return true;
}

bool CDataMCTimeSpanBegin::IsEqual(const IScriptItem* other) const
{
    const CDataMCTimeSpanBegin* command = SameCommandOf(other);
    // Name and span must both match: two commands with the same name but spans of 10 and 20 are
    // not equal.
    return command
           && (command == this
               || (IsEqualItem(command) && m_strTimeSpanName == command->m_strTimeSpanName
                   && m_uTimeSpan == command->m_uTimeSpan));
}

// Stores the name only; the span belongs to the begin command.
bool CDataMCTimeSpanEnd::Serialize(ISerializer* serializer)
{
    if (!CDataMetaCommand::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeString("TimeSpanName", &m_strTimeSpanName);
    return true;
}

bool CDataMCTimeSpanEnd::IsEqual(const IScriptItem* other) const
{
    const CDataMCTimeSpanEnd* command = SameCommandOf(other);
    return command && (command == this || (IsEqualItem(command) && m_strTimeSpanName == command->m_strTimeSpanName));
}

bool CDataMCWaitBegin::Serialize(ISerializer* serializer)
{
    if (!CDataMetaCommand::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeString("TimerName", &m_strTimerName);
    serializer->SerializeUInt("WaitTime", &m_uWaitTime);
    return true;
}

bool CDataMCWaitBegin::IsEqual(const IScriptItem* other) const
{
    const CDataMCWaitBegin* command = SameCommandOf(other);
    return command
           && (command == this
               || (IsEqualItem(command) && m_strTimerName == command->m_strTimerName
                   && m_uWaitTime == command->m_uWaitTime));
}

// Stores the timer's name only; WaitTime is an item of WaitBegin.
bool CDataMCWaitEnd::Serialize(ISerializer* serializer)
{
    if (!CDataMetaCommand::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    serializer->SerializeString("TimerName", &m_strTimerName);
    return true;
}

bool CDataMCWaitEnd::IsEqual(const IScriptItem* other) const
{
    const CDataMCWaitEnd* command = SameCommandOf(other);
    return command && (command == this || (IsEqualItem(command) && m_strTimerName == command->m_strTimerName));
}

bool CDataMCWaitForTimer::Serialize(ISerializer* serializer)
{
    if (!CDataMetaCommand::Serialize(serializer))
        return false;
    serializer->SetErrorHandler(this);
    // The item is called Name here, not TimerName as in WaitBegin and WaitEnd; using the other
    // name would miss the item in stored documents.
    serializer->SerializeString("Name", &m_strName);
    serializer->SerializeUInt("WaitTime", &m_uWaitTime);
    return true;
}

bool CDataMCWaitForTimer::IsEqual(const IScriptItem* other) const
{
    const CDataMCWaitForTimer* command = SameCommandOf(other);
    return command
           && (command == this
               || (IsEqualItem(command) && m_strName == command->m_strName && m_uWaitTime == command->m_uWaitTime));
}

#endif
} // namespace SCRIPTMODEL_NS
