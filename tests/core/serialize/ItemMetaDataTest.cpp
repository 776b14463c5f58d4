/*
 * Checks the bookkeeping that decides which items of an object get written. An item ties a name to
 * the address of a member and keeps a saved value to compare it with, plus defined and forced
 * marks. CVersioned and COwner register their items on construction; the tests then alter members
 * directly and query the items. A version item also depends on the other items of its list, and
 * asking it ShouldWrite can change the version member. An object item passes its forced mark down
 * to the items of the object it describes.
 */
#include "core/serialize/CSerializeItemMetaData.h"
#include "core/serialize/CSerializeItemObjectMetaData.h"
#include "core/serialize/CSerializeOptionalVersionItemMetaData.h"
#include "core/serialize/CSerializeVersionItemMetaData.h"
#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A versioned class with item meta data: the version item and two plain items.
class CVersioned : public ISerializedClass
{
public:
    static constexpr int CURRENT_VERSION = 5;

    // The member initializers run before this body, so the items are created with 5, "default" and
    // 10.0 as the values to compare with. Creating an item before its member has a value would
    // make the saved value meaningless.
    explicit CVersioned(bool optionalVersion = false)
    {
        // Both kinds of version item receive the list itself, since their answer depends on
        // whether other items in it have changed.
        if (optionalVersion)
            m_pVersionItem = new CSerializeOptionalVersionItemMetaData(QStringLiteral("VersionedVersion"), &m_version,
                                                                       &GetItemMetaDataList());
        else
            m_pVersionItem = new CSerializeVersionItemMetaData(QStringLiteral("VersionedVersion"), &m_version,
                                                               &GetItemMetaDataList());
        // The list takes over the items it accepts; m_pVersionItem merely gives the tests quick
        // access to one of them.
        GetItemMetaDataList().Add(m_pVersionItem);
        GetItemMetaDataList().Add(new CSerializeItemMetaData<QString>(QStringLiteral("Text"), &m_text));
        GetItemMetaDataList().Add(new CSerializeItemMetaData<CVolume>(QStringLiteral("Volume"), &m_volume));
    }
    // Delegating to the default constructor gives the copy its own items, aimed at its own
    // members, before the values are assigned. The copy gets the ordinary version item, whichever
    // kind the source has.
    CVersioned(const CVersioned& other) : CVersioned() { *this = other; }
    CVersioned& operator=(const CVersioned& other)
    {
        m_version = other.m_version;
        m_text = other.m_text;
        m_volume = other.m_volume;
        // Carries over the marks of the items. m_pVersionItem is deliberately not assigned, as it
        // must keep pointing at this object's own item.
        AssignItemStates(other.GetItemMetaDataList());
        return *this;
    }
    // Compares values only, so an object that was read can equal one that was not.
    bool operator==(const CVersioned& other) const
    {
        return m_version == other.m_version && m_text == other.m_text && m_volume == other.m_volume;
    }

    const char* GetClassName() const override { return "Versioned"; }
    bool Serialize(ISerializer*) override { return true; }

    // What the loader does for an item found in a document.
    void Read(const QString& name)
    {
        // SaveValue makes the member's present value the one to compare with, so the member must
        // be set before Read is called. The name has to be a registered one, because the result of
        // FindItem is used unchecked.
        FindItem(name)->SaveValue();
        FindItem(name)->MarkDefined();
    }

    int m_version = CURRENT_VERSION;
    QString m_text = QStringLiteral("default");
    CVolume m_volume = CVolume(10.0);
    CSerializeVersionItemMetaData* m_pVersionItem = nullptr;
};

class COwner : public ISerializedClass
{
public:
    COwner()
    {
        // m_member is fully constructed by now, with its own items in place.
        m_pMemberItem = new CSerializeItemObjectMetaData<CVersioned>(QStringLiteral("Member"), &m_member);
        GetItemMetaDataList().Add(m_pMemberItem);
    }
    const char* GetClassName() const override { return "Owner"; }
    bool Serialize(ISerializer*) override { return true; }

    CVersioned m_member;
    CSerializeItemObjectMetaData<CVersioned>* m_pMemberItem = nullptr;
};
}

TEST(ItemMetaData, AnItemMadeForAMemberReportsNoChangeUntilTheMemberIsAltered)
{
    int member = 3;
    CSerializeItemMetaData<int> item(QStringLiteral("Value"), &member);
    EXPECT_FALSE(item.IsChanged());
    EXPECT_FALSE(item.ShouldWrite());
    EXPECT_EQ(item.GetKind(), ISerializeItemMetaData::KIND_PLAIN);

    member = 4;
    EXPECT_TRUE(item.IsChanged());
    EXPECT_TRUE(item.ShouldWrite());
    // Puts back the value saved at construction, turning 4 into 3 again.
    item.RestoreValue();
    EXPECT_EQ(member, 3);

    item.SetForced(1);
    EXPECT_TRUE(item.ShouldWrite());
    item.SetForced(0);
    member = 9;
    // The member went from 3 to 9, yet a defined item reports no change. With the force withdrawn,
    // the defined mark alone makes ShouldWrite true.
    item.MarkDefined();
    EXPECT_TRUE(item.IsDefined());
    EXPECT_FALSE(item.IsChanged());
    EXPECT_TRUE(item.ShouldWrite());

    // An item without a name or member starts with no marks; Assign gives it the name and the
    // defined mark of the other.
    CSerializeItemMetaData<int> fresh;
    EXPECT_TRUE(fresh.GetElementName().isEmpty());
    EXPECT_FALSE(fresh.IsDefined() || fresh.IsForced() || fresh.IsChanged());
    fresh.Assign(item);
    EXPECT_EQ(fresh.GetElementName(), QStringLiteral("Value"));
    EXPECT_TRUE(fresh.IsDefined());
}

TEST(ItemMetaData, VolumesCompareWithinATenth)
{
    CVolume volume(10.0);
    CSerializeItemMetaData<CVolume> item(QStringLiteral("Volume"), &volume);
    // A difference of 0.05 counts as equal and one of 0.2 as a change, so tiny edits to a volume
    // do not cause it to be written.
    volume = CVolume(10.05);
    EXPECT_FALSE(item.IsChanged());
    volume = CVolume(10.2);
    EXPECT_TRUE(item.IsChanged());
}

TEST(ItemMetaData, TheListRefusesASecondItemOfTheSameName)
{
    CSerializeItemMetaDataList list;
    int a = 0;
    EXPECT_TRUE(list.Add(new CSerializeItemMetaData<int>(QStringLiteral("A"), &a)));
    // A refused item stays with the caller, so the unique_ptr frees it. The first Add can take a
    // bare new because the accepted item passes to the list.
    auto duplicate = std::make_unique<CSerializeItemMetaData<int>>(QStringLiteral("A"), &a);
    EXPECT_FALSE(list.Add(duplicate.get())); // the caller keeps it
    EXPECT_EQ(list.Items().size(), 1u);
    EXPECT_NE(list.Find(QStringLiteral("A")), nullptr);
    // Names are compared with regard to case.
    EXPECT_EQ(list.Find(QStringLiteral("a")), nullptr);
}

TEST(ItemMetaData, CopiesCarryTheDefinedMarks)
{
    CVersioned source;
    source.m_text = QStringLiteral("read");
    source.Read(QStringLiteral("Text"));

    CVersioned copy;
    copy = source;
    EXPECT_TRUE(copy.FindItem(QStringLiteral("Text"))->IsDefined());
    // The copy's item was created with "default" saved while its member now holds "read". Without
    // the transferred state it would report a change.
    EXPECT_FALSE(copy.FindItem(QStringLiteral("Text"))->IsChanged());
    EXPECT_FALSE(copy.FindItem(QStringLiteral("Volume"))->IsDefined());
    EXPECT_FALSE(copy.FindItem(QStringLiteral("VersionedVersion"))->IsDefined());
}

TEST(ItemMetaData, AnUnchangedReadObjectKeepsTheVersionItWasReadWith)
{
    CVersioned object;
    object.m_version = 3; // as read from an older document
    object.Read(QStringLiteral("VersionedVersion"));
    object.m_version = CVersioned::CURRENT_VERSION; // the object was brought up to date
    EXPECT_EQ(object.m_pVersionItem->GetKind(), ISerializeItemMetaData::KIND_VERSION);

    // The call has a side effect: with no other item changed, it sets the version member from 5
    // back to the 3 that was read. Code that needs the current version must therefore not rely on
    // the member after this query.
    EXPECT_TRUE(object.m_pVersionItem->ShouldWrite());
    EXPECT_EQ(object.m_version, 3);

    // The previous query left 3 in the member, so it is raised again. With the text changed, the
    // version stays at 5.
    object.m_version = CVersioned::CURRENT_VERSION;
    object.m_text = QStringLiteral("changed");
    EXPECT_TRUE(object.m_pVersionItem->ShouldWrite());
    EXPECT_EQ(object.m_version, CVersioned::CURRENT_VERSION);
}

TEST(ItemMetaData, AnOptionalVersionIsLeftOutOfAnUnchangedObjectNeverRead)
{
    CVersioned built(true);
    // Nothing was read and nothing differs from the constructed values, so the version is omitted;
    // changing the volume from 10 to 20 brings it in.
    EXPECT_FALSE(built.m_pVersionItem->ShouldWrite());
    built.m_volume = CVolume(20.0);
    EXPECT_TRUE(built.m_pVersionItem->ShouldWrite());

    CVersioned read(true);
    read.m_version = 2;
    read.Read(QStringLiteral("VersionedVersion"));
    read.m_version = 4;
    // Once read, the optional item acts like the ordinary one: it is written, and 4 goes back to
    // 2.
    EXPECT_TRUE(read.m_pVersionItem->ShouldWrite());
    EXPECT_EQ(read.m_version, 2);
}

TEST(ItemMetaData, AChangedMemberObjectIsWrittenWhole)
{
    COwner owner;
    EXPECT_EQ(owner.m_pMemberItem->GetKind(), ISerializeItemMetaData::KIND_OBJECT);
    EXPECT_FALSE(owner.m_pMemberItem->IsChanged());
    EXPECT_FALSE(owner.m_pMemberItem->ShouldWrite());

    owner.m_member.m_text = QStringLiteral("changed");
    EXPECT_TRUE(owner.m_pMemberItem->IsChanged());
    EXPECT_TRUE(owner.m_pMemberItem->ShouldWrite());
    // One altered text is enough to force the version and volume items too, although their values
    // are unchanged.
    for (ISerializeItemMetaData* item : owner.m_member.GetItemMetaDataList().Items())
        EXPECT_TRUE(item->IsForced()) << qPrintable(item->GetElementName());

    // Withdrawing the force also reaches the items of the member object.
    owner.m_pMemberItem->SetForced(0);
    for (ISerializeItemMetaData* item : owner.m_member.GetItemMetaDataList().Items())
        EXPECT_FALSE(item->IsForced()) << qPrintable(item->GetElementName());

    owner.m_pMemberItem->RestoreValue();
    EXPECT_EQ(owner.m_member.m_text, QStringLiteral("default"));
}
