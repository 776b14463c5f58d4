/*
 * Checks the binder that loads the reader library, creates the reader object and passes calls on
 * to it. The binder is itself the ILoader it hands out, but only once the reader object exists.
 * The last two tests pin the position of each interface method in its virtual table. Callers and
 * the library reach each other through these positions, so a moved method would make one side call
 * the wrong function without a compile error.
 */
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "NameItem.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ISerializedDecorator.h"
#include "core/xmlbinding/ISerializer.h"
#include "tests/support/TraceCapture.h"
#include "tests/support/VtableIndex.h"

#include <QTextStream>

#include <iterator>

#include <gtest/gtest.h>

namespace
{
// Its answers are fixed and do not matter: the test uses only its address, to see which decorator
// the reader object holds.
class CProbeDecorator : public ISerializedDecorator
{
public:
    const char* GetClassName() const override { return "Probe"; }
    bool Serialize(ISerializer*) override { return true; }
    bool SetDecoratedText(QTextStream*) override { return true; }
    bool GetDecoratedText(QTextStream*) override { return false; }
    const char* GetElementName() override { return "Probe"; }
};

}

TEST(CLoaderPlugIn, GetLoaderIsNullUntilTheReaderObjectExists)
{
    CLoaderPlugIn binder;
    EXPECT_EQ(binder.GetLoader(), nullptr);
    // Loading brings in the library only and creates no reader object. Other tests call
    // CreateLoader without this step, so it loads the library itself when needed.
    ASSERT_TRUE(binder.Load());
    EXPECT_EQ(binder.GetLoader(), nullptr);
    ASSERT_TRUE(binder.CreateLoader(false));
    EXPECT_EQ(binder.GetLoader(), static_cast<ILoader*>(&binder));
}

TEST(CLoaderPlugIn, CreatingTwiceKeepsTheFirstReaderObject)
{
    CLoaderPlugIn binder;
    ASSERT_TRUE(binder.CreateLoader(false));
    CProbeDecorator decorator;
    // SetDecorator returns the decorator that was set before, null on a new reader object. This
    // makes it a probe for whether the object has been replaced.
    EXPECT_EQ(binder.SetDecorator(&decorator), nullptr);
    // The second call succeeds though it creates nothing, and its different flag does not lead to
    // a new object.
    ASSERT_TRUE(binder.CreateLoader(true));
    // The decorator set before is still there: the same reader object answers.
    EXPECT_EQ(binder.SetDecorator(nullptr), &decorator);
}

TEST(CLoaderPlugIn, ForwardsReadingToTheReaderObject)
{
    CLoaderPlugIn binder;
    ASSERT_TRUE(binder.CreateLoader(false));

    // The entity &amp; has to arrive in the item as a plain &, so the name is compared in its
    // decoded form.
    QString text = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<Item Type=\"Object\" Class =\"Item\">\n <Name Type=\"String\">x &amp; y</Name>\n</Item>\n");
    QTextStream stream(&text);
    CNameItem item;
    CProcEvent event;
    ASSERT_TRUE(binder.Load(&stream, "Item", &item, event));
    EXPECT_EQ(item.m_name, QStringLiteral("x & y"));
    EXPECT_EQ(event.GetCode(), 0);

    // The first stream has already been read from; a new one starts again at the beginning of the
    // same text. The document is still valid, so only the root name Other makes this read fail.
    QTextStream again(&text);
    CNameItem other;
    EXPECT_FALSE(binder.Load(&again, "Other", &other)); // own event, dropped
}

TEST(CLoaderPlugIn, AFailedReadWithAFactoryIsTraced)
{
    CTraceCapture traces;
    CLoaderPlugIn binder;
    ASSERT_TRUE(binder.CreateLoader(false));
    QString text = QStringLiteral("<?xml version=\"1.0\"?><Item/>");
    QTextStream stream(&text);
    // The null factory has to end in false and a trace entry, not in a crash.
    EXPECT_FALSE(binder.LoadWithFactory(&stream, nullptr));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"), QStringLiteral("Error loading object with factory")));
}

// LoadWithFactory is at index 0, so no virtual destructor stands before it, unlike in the two
// interfaces below. A new method may only go after SetSchema; anywhere else it would shift the
// ones behind it.
TEST(ReaderInterfaces, LoaderOperationsKeepTheirSlots)
{
    using LoadWithEvent = bool (ILoader::*)(QTextStream*, const char*, ISerializedClass*, IProcEvent&, const char*);
    using LoadAlone = bool (ILoader::*)(QTextStream*, const char*, ISerializedClass*, const char*);
    EXPECT_EQ(VtableIndex(&ILoader::LoadWithFactory), 0);
    // Load is overloaded, so the casts choose which of the two is meant. The one with an event has
    // to come first.
    EXPECT_EQ(VtableIndex(static_cast<LoadWithEvent>(&ILoader::Load)), 1);
    EXPECT_EQ(VtableIndex(static_cast<LoadAlone>(&ILoader::Load)), 2);
    EXPECT_EQ(VtableIndex(&ILoader::ReadVerified), 3);
    EXPECT_EQ(VtableIndex(&ILoader::SetDecorator), 4);
    EXPECT_EQ(VtableIndex(&ILoader::SetSignatureTool), 5);
    EXPECT_EQ(VtableIndex(&ILoader::SetSchema), 6);
}

TEST(ReaderInterfaces, SerializerAndPersistedClassOperationsKeepTheirSlots)
{
    // Slot 0 is the destructor (two entries): slot N is at index N + 1.
    const std::ptrdiff_t serializer[] = {
        VtableIndex(&ISerializer::SetErrorHandler), VtableIndex(&ISerializer::SerializeList),
        VtableIndex(&ISerializer::SerializeDouble), VtableIndex(&ISerializer::SerializeUInt),
        VtableIndex(&ISerializer::SerializeInt),    VtableIndex(&ISerializer::SerializeBool),
        VtableIndex(&ISerializer::SerializeVolume), VtableIndex(&ISerializer::SerializeDateTime),
        VtableIndex(&ISerializer::SerializeString), VtableIndex(&ISerializer::SerializeObject),
        VtableIndex(&ISerializer::IsLoading)};
    // Element i is slot i + 1, and the two destructor entries move each slot up by one, hence i +
    // 2. SerializeInt is element 4, so slot 5, and is expected at index 6.
    for (std::size_t i = 0; i < std::size(serializer); ++i)
        EXPECT_EQ(serializer[i], static_cast<std::ptrdiff_t>(i) + 2) << "ISerializer slot " << i + 1;

    // The same shift applies here: GetClassName is the first method after the destructor and so
    // has index 2.
    EXPECT_EQ(VtableIndex(&ISerializedClass::GetClassName), 2);
    EXPECT_EQ(VtableIndex(&ISerializedClass::Serialize), 3);
    EXPECT_EQ(VtableIndex(&ISerializedClass::GetEventHandler), 4);
    EXPECT_EQ(VtableIndex(&ISerializedClass::IsSigned), 5);
}
