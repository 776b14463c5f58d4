/*
 * Each class here plugs into TCommand, which derives the class name, the type name and the clone
 * from it. Serialize moves data between a document and the public fields. IsEqual compares two
 * commands in detail, while IsCompatible asks only whether they are of the same class. Clone uses
 * the copy constructor, so a new field must copy correctly by value. Begin and end markers are
 * separate classes without pointers to each other.
 */
#pragma once

// Meta commands: entries of the script item list that structure the run rather
// than move liquid or hardware (parallel blocks, time spans, timers, batch
// links, function blocks). The editor's build holds only the function-block
// marker.

#include "CDataItem.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"

#if !SCRIPTMODEL_EDITOR_BUILD
#include "CDataMetaCommand.h"

#include "core/xmlbinding/ISerializerFactory.h"
#endif

#include <QString>

namespace SCRIPTMODEL_NS
{
// Marks the start of a function block.
class CDataMCBioFBBegin : public TCommand<CDataMCBioFBBegin, CDataItem>
{
public:
    // TCommand returns this text from both GetClassName and GetTypeName, so a change here alters
    // both.
    static constexpr const char* kElementName = "BioFBBegin";

    // The base is CDataItem, not CDataMetaCommand, whose header is included only outside the
    // editor's build.
    bool Serialize(ISerializer* serializer) override;
#if !SCRIPTMODEL_EDITOR_BUILD
    bool IsEqual(const IScriptItem* other) const override;
    // Two function-block starts are compatible even when their names differ.
    bool IsCompatible(const IScriptItem* other) const override
    {
        return SameCommandOf(other) != nullptr;
    }
#endif

    QString m_strName;
};

#if !SCRIPTMODEL_EDITOR_BUILD

// Links a batch to a script item. Version 2 lacks AsynchronousExecution.
class CDataMCBatchLink : public TCommand<CDataMCBatchLink, CDataMetaCommand>
{
public:
    static constexpr const char* kElementName = "BatchLink";

    // Checks the version under the name "BatchLink".
    bool CheckVersion(const QString& name, int lowestVersion) override;
    bool Serialize(ISerializer* serializer) override;
    // Compares LinkedScriptItemNumber, not AsynchronousExecution.
    bool IsEqual(const IScriptItem* other) const override;
    // The linked number plays no part, so links that IsEqual tells apart are still compatible.
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }
    // Must run before Serialize, since it resets m_bAsynchronousExecutionRead for the new reading.
    bool OnBeginReading() override;

    int m_nLinkedScriptItemNumber = 0;
    // RepairOlderVersion sets this to false when an entry below version 3 lacks the item, whatever
    // the field held before.
    bool m_bAsynchronousExecution = false;

protected:
    // Relies on the mark set in Serialize, so it has to run after the items are read.
    void RepairOlderVersion() override;

private:
    // Tells a stored false from a missing item. It is a note about the last reading and is not
    // written to the document.
    bool m_bAsynchronousExecutionRead = false;
};

// How the branches of a parallel block are synchronised.
enum class ESyncStrategy : int
{
    // The values index the table of texts used for storing, so they must stay consecutive from 0.
    NoStrategy = 0,
    Simple = 1,
    MoveConveyor = 2
};

// Opens a parallel block; its SyncStrategy is written as text.
class CDataMCParallelExecutionBegin : public TCommand<CDataMCParallelExecutionBegin, CDataMetaCommand>,
                                      public ISerializerFactory
{
public:
    static constexpr const char* kElementName = "ParallelExecutionBegin";

    // Hands this object to the serializer as the factory for the SyncStrategy list, which leads to
    // the two callbacks below.
    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    // ISerializerFactory: the text is trimmed and compared in lower case.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    ESyncStrategy m_eSyncStrategy = ESyncStrategy::NoStrategy;
};

// Adds no field and no Serialize, so the base stores everything this marker has.
class CDataMCParallelExecutionEnd : public TCommand<CDataMCParallelExecutionEnd, CDataMetaCommand>
{
public:
    static constexpr const char* kElementName = "ParallelExecutionEnd";

    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }
};

// Like the end marker it adds no data; only its class and element name tell the two apart.
class CDataMCParallelExecutionSeparator : public TCommand<CDataMCParallelExecutionSeparator, CDataMetaCommand>
{
public:
    static constexpr const char* kElementName = "ParallelExecutionSeparator";

    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }
};

// Carries a TimeSpanName just as TimeSpanEnd does; neither class looks up the other.
class CDataMCTimeSpanBegin : public TCommand<CDataMCTimeSpanBegin, CDataMetaCommand>
{
public:
    static constexpr const char* kElementName = "TimeSpanBegin";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    QString m_strTimeSpanName;
    // Stored as TimeSpan and compared exactly by IsEqual.
    unsigned int m_uTimeSpan = 0;
};

// Holds only the name, so the span has to be taken from a TimeSpanBegin.
class CDataMCTimeSpanEnd : public TCommand<CDataMCTimeSpanEnd, CDataMetaCommand>
{
public:
    static constexpr const char* kElementName = "TimeSpanEnd";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    QString m_strTimeSpanName;
};

// Carries the timer's name and the time, while WaitEnd repeats only the name.
class CDataMCWaitBegin : public TCommand<CDataMCWaitBegin, CDataMetaCommand>
{
public:
    static constexpr const char* kElementName = "WaitBegin";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    QString m_strTimerName;
    unsigned int m_uWaitTime = 0;
};

// Two ends are equal when their shared items and timer names match; there is no time to compare.
class CDataMCWaitEnd : public TCommand<CDataMCWaitEnd, CDataMetaCommand>
{
public:
    static constexpr const char* kElementName = "WaitEnd";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    QString m_strTimerName;
};

// Holds name and time in one command, unlike the pair WaitBegin and WaitEnd, and stores the name
// under Name.
class CDataMCWaitForTimer : public TCommand<CDataMCWaitForTimer, CDataMetaCommand>
{
public:
    static constexpr const char* kElementName = "WaitForTimer";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    QString m_strName;
    unsigned int m_uWaitTime = 0;
};

#endif
} // namespace SCRIPTMODEL_NS
