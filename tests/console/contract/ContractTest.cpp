/*
 * Pins down what separately built plug-ins rely on in the console's interfaces: the vtable index
 * of the listed operations, the interface identifier and the numeric type of each event. A virtual
 * function that is inserted or moved would still compile, but a plug-in built earlier would then
 * call the wrong entry. The event test clones each event in two ways and compares dynamic types,
 * then reads the fields back from further clones.
 */
#include "console/contract/ConsoleEvents.h"
#include "console/contract/IPlugin.h"
#include "console/contract/IPluginManager.h"
#include "console/contract/IPluginManagerObserver.h"
#include "console/contract/PluginIds.h"
#include "tests/support/VtableIndex.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A virtual destructor takes two entries (complete and deleting), so the slot numbers of an
// interface with one are one below the vtable index.
constexpr std::ptrdiff_t kDestructorExtra = 1;
}

// The array follows the order of the vtable, with IPlugin's operations continuing behind the four
// of IOption. GetOption at i = 0 is slot 1 and index 0 + 1 + 1 = 2, because the destructor entries
// take 0 and 1. Deactivate at i = 20 is slot 21 and index 22. A new operation belongs at the end,
// as anywhere else it shifts those behind it.
TEST(PluginContract, OptionAndPluginOperationsKeepTheirSlots)
{
    const std::ptrdiff_t indices[] = {VtableIndex(&IOption::GetOption),
                                      VtableIndex(&IOption::SetOption),
                                      VtableIndex(&IOption::WriteSettings),
                                      VtableIndex(&IOption::ReadSettings),
                                      VtableIndex(&IPlugin::GetName),
                                      VtableIndex(&IPlugin::GetId),
                                      VtableIndex(&IPlugin::GetVersion),
                                      VtableIndex(&IPlugin::GetFeatures),
                                      VtableIndex(&IPlugin::GetCaption),
                                      VtableIndex(&IPlugin::GetShortcut),
                                      VtableIndex(&IPlugin::GetToolTip),
                                      VtableIndex(&IPlugin::GetIcon),
                                      VtableIndex(&IPlugin::GetMainWindow),
                                      VtableIndex(&IPlugin::GetOptionsPage),
                                      VtableIndex(&IPlugin::IsStartPlugin),
                                      VtableIndex(&IPlugin::AcceptsEvent),
                                      VtableIndex(&IPlugin::GetInfoText),
                                      VtableIndex(&IPlugin::CanClose),
                                      VtableIndex(&IPlugin::GetCommandLineOptions),
                                      VtableIndex(&IPlugin::SetCommandLineArguments),
                                      VtableIndex(&IPlugin::Deactivate)};
    for (std::size_t i = 0; i < std::size(indices); ++i)
        EXPECT_EQ(indices[i], static_cast<std::ptrdiff_t>(i) + 1 + kDestructorExtra) << "slot " << i + 1;
}

// Both interfaces start at index 0, so no virtual destructor stands before their operations; one
// declared in front would move each index here by two.
TEST(PluginContract, ManagerAndObserverOperationsKeepTheirSlots)
{
    EXPECT_EQ(VtableIndex(&IPluginManager::IsEventAccepted), 0);
    EXPECT_EQ(VtableIndex(&IPluginManager::ActivatePlugin), 1);
    EXPECT_EQ(VtableIndex(&IPluginManager::PostEvent), 2);
    EXPECT_EQ(VtableIndex(&IPluginManager::GetPluginOption), 3);
    EXPECT_EQ(VtableIndex(&IPluginManagerObserver::OnAddPlugin), 0);
    EXPECT_EQ(VtableIndex(&IPluginManagerObserver::OnPluginAccepted), 1);
    EXPECT_EQ(VtableIndex(&IPluginManagerObserver::OnActivatePlugin), 2);
}

TEST(PluginContract, InterfaceIdentifierIsDeclared)
{
    // Qt matches this text when it casts an object to the interface, so a changed text, version
    // number included, makes the cast fail for plug-ins built with the old one.
    EXPECT_STREQ(qobject_interface_iid<IPlugin*>(), "com.Kelmora.DeskSuite.IPlugin/1.1");
}

TEST(ConsoleEvents, CloneCopiesClassTypeAndFields)
{
    const QUuid id(PluginIds::kFileTransfer);
    const QUuid sender = QUuid::createUuid();

    // The position matters twice: the event at index i must have type 1000 + i, and the field
    // checks below pick events by index. The call event at index 5, for instance, must report
    // 1005.
    std::unique_ptr<CEvent> events[] = {
        std::make_unique<COptionChangedEvent>(),
        std::make_unique<CSessionChangedEvent>(),
        std::make_unique<CPluginActivatedEvent>(id),
        std::make_unique<CDeviceChangedEvent>(CDeviceChangedEvent::kDeviceRemoveComplete, 'F',
                                              QStringLiteral("/media/stick")),
        std::make_unique<CPluginAcceptedEvent>(id),
        std::make_unique<CCallEvent>(sender, QStringLiteral("OpenAPS"), QVariant(34), QVariant(QStringLiteral("r"))),
        std::make_unique<CLogoutEvent>(),
    };
    for (int i = 0; i < 7; ++i) {
        const CEvent& original = *events[i];
        EXPECT_EQ(static_cast<int>(original.type()), 1000 + i);
        std::unique_ptr<CEvent> copy(original.Clone());
        // Clone hands the caller a new object to own; returning the original would give it two
        // owners.
        ASSERT_NE(copy.get(), &original);
        EXPECT_EQ(copy->type(), original.type());
        EXPECT_EQ(typeid(*copy), typeid(original));
        // The lower-case clone is QEvent's own virtual function. A class that fails to override it
        // would come back as one of its base classes, which typeid reveals because it looks at the
        // dynamic type.
        std::unique_ptr<QEvent> qtCopy(original.clone());
        EXPECT_EQ(typeid(*qtCopy), typeid(original));
    }

    // Equal types say nothing about the data, so the events that carry fields are cloned again and
    // read through their own class.
    std::unique_ptr<CEvent> activated(events[2]->Clone());
    EXPECT_EQ(static_cast<CPluginActivatedEvent&>(*activated).GetId(), id);
    std::unique_ptr<CEvent> device(events[3]->Clone());
    EXPECT_EQ(static_cast<CDeviceChangedEvent&>(*device).GetKind(), CDeviceChangedEvent::kDeviceRemoveComplete);
    EXPECT_EQ(static_cast<CDeviceChangedEvent&>(*device).GetDrive(), 'F');
    EXPECT_EQ(static_cast<CDeviceChangedEvent&>(*device).GetRoot(), QStringLiteral("/media/stick"));
    EXPECT_FALSE(static_cast<CDeviceChangedEvent&>(*device).IsArrival());
    std::unique_ptr<CEvent> accepted(events[4]->Clone());
    EXPECT_EQ(static_cast<CPluginAcceptedEvent&>(*accepted).GetId(), id);
    std::unique_ptr<CEvent> call(events[5]->Clone());
    const auto& callCopy = static_cast<CCallEvent&>(*call);
    EXPECT_EQ(callCopy.GetSender(), sender);
    EXPECT_EQ(callCopy.GetMethod(), QStringLiteral("OpenAPS"));
    EXPECT_EQ(callCopy.GetArgument(), QVariant(34));
    EXPECT_EQ(callCopy.GetResult(), QVariant(QStringLiteral("r")));
}
