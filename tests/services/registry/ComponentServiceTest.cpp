/*
 * Tests a process-wide registry that keeps one pointer for each kind of component. A table of
 * getter and setter pairs, reduced to untyped pointers, lets the same rules run over the whole set
 * of slots: an empty slot raises and writes a fatal trace, a filled one answers the very pointer
 * it was given. The registry outlives each test, so a test that fills a slot empties it again
 * before its component or anchor goes out of scope. The last test turns to the event dispatcher
 * and checks that a destroyed component leaves no subscription behind.
 */
#include "tests/support/TraceCapture.h"

#include "services/dispatcher/CBaseEvent.h"
#include "services/dispatcher/CEventDispatcher.h"
#include "services/registry/CBaseComponent.h"
#include "services/registry/CComponentService.h"
#include "services/registry/CEmergencyException.h"
#include "services/sysconfig/CSystemConfigurationManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

namespace
{
using AcsEditor::IAssayDefinitionManager;
using AcsEditor::IAssayParameterSetManager;
using AcsEditor::INormalizationDefinitionManager;
using AcsEditor::IProcessConfigurationManager;
using AcsEditor::ISampleTrackerManager;

CComponentService& Registry()
{
    return CComponentService::Instance();
}

// A stand-in address for interfaces this test cannot construct: the registry
// only stores and answers the pointer.
template<typename T>
T* Fake(int& anchor)
{
    // The result may be compared and stored but never called through, as there is only an int
    // behind it.
    return reinterpret_cast<T*>(&anchor);
}

// One registry slot with its types erased. Two names are needed because the texts differ: the
// exception of the getter names the interface, such as ICatalogManager, while the trace of the
// setter says CatalogManager. The last two rows of the table use the interface name for both.
struct CSlot
{
    const char* getterName;
    const char* setterName;
    std::function<void*()> get;
    std::function<void(void*)> set;
};

// Builds a slot from three parts: Name is pasted onto Get and Set, Interface becomes both the cast
// type and the expected name in the exception, and SetterName is the text in the trace. Thus
// FileManager with IFileManager calls GetFileManager and SetFileManager. The interface has to be
// written without its namespace, since its spelling is compared with the message; the using
// declarations above make that possible.
#define DS_SLOT(Name, Interface, SetterName)                                                                           \
    CSlot                                                                                                              \
    {                                                                                                                  \
#Interface, SetterName, [] { return static_cast<void*>(Registry().Get##Name()); },                 \
            [](void* p) { Registry().Set##Name(static_cast<Interface*>(p)); }                   \
    }

// A new row here also needs a larger anchor array in the setter test, which has twelve elements
// for these twelve rows.
std::vector<CSlot> AllSlots()
{
    return {
        DS_SLOT(SystemConfigurationManager, ISystemConfigurationManager, "SystemConfigurationManager"),
        DS_SLOT(ProcessConfigurationManager, IProcessConfigurationManager, "ProcessConfigurationManager"),
        DS_SLOT(AssayParameterSetManager, IAssayParameterSetManager, "AssayParameterSetManager"),
        DS_SLOT(AssayDefinitionManager, IAssayDefinitionManager, "AssayDefinitionManager"),
        DS_SLOT(NormalizationDefinitionManager, INormalizationDefinitionManager, "NormalizationDefinitionManager"),
        DS_SLOT(CatalogManager, ICatalogManager, "CatalogManager"),
        DS_SLOT(SampleTrackerManager, ISampleTrackerManager, "SampleTrackerManager"),
        DS_SLOT(ResourcesMonitor, IResourcesMonitor, "ResourcesMonitor"),
        DS_SLOT(SessionManager, ISessionManager, "SessionManager"),
        DS_SLOT(FileManager, IFileManager, "FileManager"),
        DS_SLOT(SystemConfigurationUpdater, ISystemConfigurationUpdater, "ISystemConfigurationUpdater"),
        DS_SLOT(CompressDecompressFilesFolders, ICompressDecompressFilesFolders, "ICompressDecompressFilesFolders"),
    };
}

QString MissingText(const char* name)
{
    return QString::fromLatin1(name) + QStringLiteral(" interface is not (yet) provided.");
}

// A configuration manager with its built-in defaults (system type 1).
using CSystemConfiguration = CSystemConfigurationManager;

// The smallest component that can be created: it supplies Init and the tracer category, and leaves
// the answers about remoteness to the base class.
class CTestComponent : public CBaseComponent
{
public:
    bool Init() override { return true; }
    const char* GetTracerCategory() const override { return "Test.Component"; }
};
}

TEST(ComponentService, IsOnePerProcess)
{
    EXPECT_EQ(&CComponentService::Instance(), &CComponentService::Instance());
    EXPECT_EQ(&CComponentService::GetInstance(), &CComponentService::Instance());
}

TEST(ComponentService, EmptySlotsRaiseWithTheInterfaceNameAndAFatalTrace)
{
    CTraceCapture trace({"Core.ComponentService"});
    ASSERT_TRUE(trace.IsReady());
    for (const CSlot& slot : AllSlots()) {
        SCOPED_TRACE(slot.getterName);
        // Emptying the slot first makes the test independent of whatever ran before it in the same
        // process.
        slot.set(nullptr);
        try {
            slot.get();
            // Records the failure without leaving the loop, so the remaining slots are still
            // checked.
            ADD_FAILURE() << "no exception";
        } catch (const CEmergencyException& exception) {
            EXPECT_EQ(exception.GetMessage(), MissingText(slot.getterName));
        }
        EXPECT_TRUE(trace.Has(QStringLiteral("FATAL|Core.ComponentService|") + MissingText(slot.getterName)));
    }
}

TEST(ComponentService, SettersFillAndClearTheirSlotWithATrace)
{
    CTraceCapture trace({"Core.ComponentService"});
    // Each slot gets an address of its own. All slots are filled before the first is read, so a
    // setter that wrote into a neighbour's slot, or a getter that read from one, would show up as
    // a wrong address.
    int anchors[12] = {};
    const std::vector<CSlot> table = AllSlots();
    for (size_t i = 0; i < table.size(); ++i)
        table[i].set(&anchors[i]);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE(table[i].getterName);
        EXPECT_EQ(table[i].get(), &anchors[i]);
        EXPECT_TRUE(trace.Has(QStringLiteral("DEBUG|Core.ComponentService|Set %1 component interface")
                                  .arg(QLatin1String(table[i].setterName))));
    }
    for (const CSlot& slot : table) {
        SCOPED_TRACE(slot.getterName);
        slot.set(nullptr);
        EXPECT_TRUE(trace.Has(QStringLiteral("DEBUG|Core.ComponentService|Set %1 component interface to NULL")
                                  .arg(QLatin1String(slot.setterName))));
        // After clearing, the getter must raise again instead of answering the old pointer.
        EXPECT_THROW(slot.get(), CEmergencyException);
    }
}

// The optional partners are found without an exception or a trace: null for an empty slot.
TEST(ComponentService, FindAnswersTheSlotWithoutRaising)
{
    CTraceCapture trace({"Core.ComponentService"});
    int anchor = 0;
    struct Find
    {
        const char* name;
        std::function<void*()> find;
        std::function<void(void*)> set;
    };
    const Find finds[] = {
        {"AssayDefinitionManager", [] { return static_cast<void*>(Registry().FindAssayDefinitionManager()); },
         [](void* p) { Registry().SetAssayDefinitionManager(static_cast<IAssayDefinitionManager*>(p)); }},
        {"NormalizationDefinitionManager",
         [] { return static_cast<void*>(Registry().FindNormalizationDefinitionManager()); },
         [](void* p) {
             Registry().SetNormalizationDefinitionManager(static_cast<INormalizationDefinitionManager*>(p));
         }},
        {"CatalogManager", [] { return static_cast<void*>(Registry().FindCatalogManager()); },
         [](void* p) { Registry().SetCatalogManager(static_cast<ICatalogManager*>(p)); }},
        {"SampleTrackerManager", [] { return static_cast<void*>(Registry().FindSampleTrackerManager()); },
         [](void* p) { Registry().SetSampleTrackerManager(static_cast<ISampleTrackerManager*>(p)); }},
        {"ResourcesMonitor", [] { return static_cast<void*>(Registry().FindResourcesMonitor()); },
         [](void* p) { Registry().SetResourcesMonitor(static_cast<IResourcesMonitor*>(p)); }},
    };
    for (const Find& f : finds) {
        SCOPED_TRACE(f.name);
        f.set(nullptr);
        // This is the difference from the getters: an empty slot is a normal answer here, so a
        // caller has to test the result for null before using it.
        EXPECT_EQ(f.find(), nullptr);
        f.set(&anchor);
        EXPECT_EQ(f.find(), &anchor);
        f.set(nullptr);
    }
    // Each finder has met an empty slot once by now, so a finder that went through the raising
    // getter would have left a fatal trace.
    EXPECT_EQ(trace.Count(QStringLiteral("FATAL"), QString()), 0);
}

TEST(ComponentService, ConsoleSlots)
{
    CTraceCapture trace({"Core.ComponentService"});
    Registry().SetSystemConfigurationUpdater(nullptr);
    EXPECT_TRUE(trace.Has(
        QStringLiteral("DEBUG|Core.ComponentService|Set ISystemConfigurationUpdater component interface to NULL")));

    try {
        // The slot is not cleared here first; the test relies on the others having emptied it.
        Registry().GetFileManager();
        ADD_FAILURE() << "no exception";
    } catch (const CEmergencyException& exception) {
        EXPECT_EQ(exception.GetMessage(), QStringLiteral("IFileManager interface is not (yet) provided."));
    }

    int compression = 0;
    Registry().SetCompressDecompressFilesFolders(Fake<ICompressDecompressFilesFolders>(compression));
    EXPECT_EQ(Registry().GetCompressDecompressFilesFolders(), Fake<ICompressDecompressFilesFolders>(compression));
    Registry().SetCompressDecompressFilesFolders(nullptr);
    EXPECT_THROW(Registry().GetCompressDecompressFilesFolders(), CEmergencyException);

    CSystemConfiguration configuration;
    Registry().SetSystemConfigurationManager(&configuration);
    EXPECT_TRUE(
        trace.Has(QStringLiteral("DEBUG|Core.ComponentService|Set SystemConfigurationManager component interface")));
    // Unlike the fake addresses, this pointer leads to a real object, so the call goes through the
    // registry's answer to the configuration itself.
    EXPECT_EQ(Registry().GetSystemConfigurationManager()->GetSystemType(), 1);
    // The configuration lives on the stack, and the registry must not keep its address beyond this
    // scope.
    Registry().SetSystemConfigurationManager(nullptr);
}

TEST(ComponentService, PublishedComponentIsSeenFromOtherThreads)
{
    CSystemConfiguration configuration;
    Registry().SetSystemConfigurationManager(&configuration);
    ISystemConfigurationManager* pSeen = nullptr;
    bool raisedAfterClear = false;
    // Joining at once puts the read before the clearing below and makes the plain variable pSeen
    // readable here without a lock.
    std::thread reader([&] { pSeen = Registry().GetSystemConfigurationManager(); });
    reader.join();
    Registry().SetSystemConfigurationManager(nullptr);
    std::thread second([&] {
        // The exception has to be caught inside the thread; one that escaped from a thread
        // function would end the whole program.
        try {
            Registry().GetSystemConfigurationManager();
        } catch (const CEmergencyException&) {
            raisedAfterClear = true;
        }
    });
    second.join();
    EXPECT_EQ(pSeen, &configuration);
    EXPECT_TRUE(raisedAfterClear);
}

TEST(BaseComponent, DestroyingAComponentEndsItsSubscriptions)
{
    CTraceCapture trace({"Core.EventDispatcher"});
    auto component = std::make_unique<CTestComponent>();
    EXPECT_TRUE(component->Init());
    EXPECT_FALSE(component->IsRemoteComponent());
    EXPECT_FALSE(component->IsRemoteSubscriber());
    EXPECT_EQ(component->GetRemoteSystem(), 0);
    CEventDispatcher::Instance().Subscribe(component.get(), 1900);
    CEventDispatcher::Instance().Subscribe(component.get(), 1901);
    component.reset();
    // One trace is due for each of the two subscriptions. It names the base class, not
    // CTestComponent.
    EXPECT_EQ(trace.Count(QStringLiteral("INFO|Core.EventDispatcher|Unsubscribe 'CBaseComponent' ")), 2);

    // A minimal event with the number of the first subscription; Clone has to return a heap copy
    // of the same type.
    class CEvent : public CBaseEvent
    {
    public:
        CEvent() : CBaseEvent(1900) {}
        CBaseEvent* Clone() const override { return new CEvent(*this); }
    } event;
    CEventDispatcher::Instance().PostEvent(&event);
    // The dispatcher must find nobody for 1900. A subscription left behind would make it call a
    // component that no longer exists.
    EXPECT_TRUE(trace.Has(QStringLiteral("DEBUG|Core.EventDispatcher|Ignore event 1900, no subscriber registered")));
}
