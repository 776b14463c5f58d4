// The property type registry, construction, Qt class names and value type codes.

#include "PropertyTestOwner.h"

#include "editor/admodel/properties/CPropertyTypeRegistry.h"
#include "editor/admodel/properties/PropertyInstances.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>

using namespace AcsEditor;

namespace
{
// Owner types that only these tests register.
class CFirstRegistryOwner
{};
// Needs no members, as it serves only as a template argument. Separate types keep the registry
// entries under test free of properties that other tests create.
class CSecondRegistryOwner
{};
}

namespace AcsEditor
{
// A specialisation has to stand in the namespace of its template, which is why the unnamed
// namespace is closed and reopened around these two. It must also come before the first property
// of that owner type is instantiated.
template<>
struct PropertyTypeName<CFirstRegistryOwner>
{
    // The text under which the registry files the owner type; lookups must match it in full, with
    // the leading "class" and in the same case.
    static constexpr const char* kText = "class CFirstRegistryOwner";
};
template<>
struct PropertyTypeName<CSecondRegistryOwner>
{
    static constexpr const char* kText = "class CSecondRegistryOwner";
};
}

namespace
{
// Flattens an entry into "name:type" texts in the entry's own order, so one comparison checks
// names, value types and order together.
QStringList Records(const CPropertyOwnerTypeEntry& entry)
{
    QStringList records;
    for (const CPropertyTypeDetails& details : entry.GetProperties())
        records.append(details.GetPropertyName() + QLatin1Char(':') + details.GetValueTypeName());
    return records;
}

// Index of the owner type in the registry's list, or -1 when it isn't there.
qsizetype PositionOf(const QString& ownerTypeName)
{
    const QList<CPropertyOwnerTypeEntry>& entries = CPropertyTypeRegistry::GetOwnerTypes();
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries[i].GetOwnerTypeName() == ownerTypeName)
            return i;
    }
    return -1;
}

// Creates properties of two owner types in turn and reads back what their constructors left in the
// registry.
TEST(PropertyRegistryTest, RecordsOwnerTypesAndPropertiesInOrderOfRegistration)
{
    const QString first = QStringLiteral("class CFirstRegistryOwner");
    const QString second = QStringLiteral("class CSecondRegistryOwner");
    // The registry is shared by the whole program, so nothing may create a property of this owner
    // type before this point.
    ASSERT_EQ(CPropertyTypeRegistry::FindOwnerType(first), nullptr);

    // Constructing a property is what registers it. The first type is met at a, the second at
    // list, and b then joins the first type's existing entry.
    CProperty<CFirstRegistryOwner, double> a(QStringLiteral("A"));
    CListProperty<CSecondRegistryOwner, CLabwareForMM> list(QStringLiteral("L"));
    CProperty<CFirstRegistryOwner, QString> b(QStringLiteral("B"));
    // Uses the name A a second time with another value type. The entry keeps the first one, so A
    // stays a double below.
    CProperty<CFirstRegistryOwner, bool> again(QStringLiteral("A"));

    const CPropertyOwnerTypeEntry* entry = CPropertyTypeRegistry::FindOwnerType(first);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(Records(*entry), (QStringList{QStringLiteral("A:double"), QStringLiteral("B:class QString")}));
    EXPECT_TRUE(entry->HasProperty(QStringLiteral("B")));
    EXPECT_FALSE(entry->HasProperty(QStringLiteral("b")));
    // PositionOf answers -1 for a missing type, which would pass as the smaller position; the
    // check of entry above rules that out for the first type.
    EXPECT_LT(PositionOf(first), PositionOf(second));
    EXPECT_EQ(Records(*CPropertyTypeRegistry::FindOwnerType(second)),
              QStringList{QStringLiteral("L:class CLabwareForMM")});
    EXPECT_EQ(CPropertyTypeRegistry::FindOwnerType(QStringLiteral("class cfirstregistryowner")), nullptr);
}

// Works on an entry of its own, outside the registry. The second X is refused, and its type does
// not replace int.
TEST(PropertyRegistryTest, OwnerTypeEntryAddsANameOnce)
{
    CPropertyOwnerTypeEntry entry(QStringLiteral("class COwner"));
    EXPECT_TRUE(entry.AddProperty(QStringLiteral("X"), QStringLiteral("int")));
    EXPECT_FALSE(entry.AddProperty(QStringLiteral("X"), QStringLiteral("double")));
    EXPECT_EQ(Records(entry), QStringList{QStringLiteral("X:int")});
}

// Covers both ends of a property's life without an owner, a value or a validator.
TEST(PropertyRegistryTest, ConstructionEmitsNothingAndLeavesTheStatusInitial)
{
    // Held by pointer so that the property can be destroyed while the spies are still there.
    auto property = std::make_unique<CProperty<CTestOwner, int>>(QStringLiteral("Constructed"));
    auto list = std::make_unique<CListProperty<CTestOwner, CLabwareForMM>>(QStringLiteral("ConstructedList"));
    EXPECT_EQ(property->GetStatus(), PROPERTY_STATUS_INITIAL);
    EXPECT_EQ(list->GetStatus(), PROPERTY_STATUS_INITIAL);
    EXPECT_TRUE(property->GetValidationResults().isEmpty());
    // A spy can only watch an existing object, so these two cover the destruction; the initial
    // status and the empty results above speak for the construction.
    QSignalSpy changed(property.get(), &IPropertyChangedNotification::PropertyChanged);
    QSignalSpy status(property.get(), &IPropertyChangedNotification::PropertyStatuschanged);
    property.reset();
    EXPECT_EQ(changed.count() + status.count(), 0) << "destruction emits nothing";
}

// Every property, whatever its templates, reports the Qt class name of the base.
TEST(PropertyRegistryTest, EveryPropertyHasTheQtClassNameOfTheBase)
{
    // Qt's meta-object compiler does not handle class templates, so the property templates have no
    // meta object of their own and the virtual metaObject() answers with that of their base class.
    // Code that inspects className() can't tell the property types apart.
    CProperty<CTestOwner, int> value(QStringLiteral("V"));
    CListProperty<CTestOwner, CLabwareForMM> list(QStringLiteral("L"));
    CProperty<CAvailableDyes, bool> item(QStringLiteral("IsDyeUsed"));
    for (const QObject* property : std::initializer_list<const QObject*>{&value, &list, &item})
        EXPECT_STREQ(property->metaObject()->className(), "IPropertyChangedNotification");
}

// An item class has one name: the owner type of its properties and the item
// type of a list of it.
TEST(PropertyRegistryTest, AnItemClassHasOneTypeName)
{
    // The same class is named from two sides, as the owner of a property and as the item of a
    // list. Were the two texts to differ, a list's value type could not be used to find the item's
    // properties in the registry.
    CProperty<CAvailableDyes, QString> dyeName(QStringLiteral("DyeName"));
    CListProperty<CTestOwner, CAvailableDyes> dyes(QStringLiteral("AvailableDyes"));
    EXPECT_EQ(dyeName.GetOwnerTypeName(), dyes.GetValueTypeName());
    CProperty<CExtraVolumeItemEdt, double> extraVolume(QStringLiteral("ExtraVolume"));
    CListProperty<CTestOwner, CExtraVolumeItemEdt> extraVolumes(QStringLiteral("ExtraVolumeItemEdtList"));
    EXPECT_EQ(extraVolume.GetOwnerTypeName(), extraVolumes.GetValueTypeName());
    EXPECT_EQ(extraVolume.GetOwnerTypeName(), QStringLiteral("class CExtraVolumeItemEdt"));
}

// One row for each value type: how to make such a property and what it must report about itself.
struct TypeCase
{
    const char* name;
    // A factory instead of a finished property, so the table creates no QObject during static
    // initialisation and each test gets a new one.
    std::function<std::unique_ptr<IAtomicDataProperty>()> make;
    const char* valueTypeName;
    int code;
    // Doubles as the text expected after an attempt to write without an owner.
    const char* defaultText;
};

// Printed by name in failure messages.
void PrintTo(const TypeCase& c, std::ostream* os)
{
    *os << c.name;
}

// The expected names are exact texts: class types carry the prefix "class", built-in types don't.
// The last row uses CUserDefinedProperty with an item class, which gets the catch-all code.
const TypeCase kTypes[] = {
    {"int", [] { return std::make_unique<CProperty<CTestOwner, int>>(QStringLiteral("I")); }, "int", PROPERTY_TYPE_INT,
     "0"},
    {"text", [] { return std::make_unique<CProperty<CTestOwner, QString>>(QStringLiteral("S")); }, "class QString",
     PROPERTY_TYPE_STRING, ""},
    {"bool", [] { return std::make_unique<CProperty<CTestOwner, bool>>(QStringLiteral("B")); }, "bool",
     PROPERTY_TYPE_BOOL, "FALSE"},
    {"double", [] { return std::make_unique<CProperty<CTestOwner, double>>(QStringLiteral("D")); }, "double",
     PROPERTY_TYPE_DOUBLE, "0"},
    {"unsigned", [] { return std::make_unique<CProperty<CTestOwner, unsigned int>>(QStringLiteral("U")); },
     "unsigned int", PROPERTY_TYPE_UINT, "0"},
    // Without a converting text form, the text is empty.
    {"other", [] { return std::make_unique<CUserDefinedProperty<CTestOwner, CLabwareForMM>>(QStringLiteral("O")); },
     "class CLabwareForMM", PROPERTY_TYPE_OTHER, ""},
};

class PropertyValueTypeTest : public ::testing::TestWithParam<TypeCase>
{};

// Checks type names and code, then the text before and after an attempt to write.
TEST_P(PropertyValueTypeTest, NamesAndCodesTheValueType)
{
    const TypeCase& c = GetParam();
    SCOPED_TRACE(c.name);
    const std::unique_ptr<IAtomicDataProperty> property = c.make();
    EXPECT_EQ(property->GetValueTypeName(), QString::fromLatin1(c.valueTypeName));
    EXPECT_EQ(property->GetOwnerTypeName(), QStringLiteral("class CTestOwner"));
    EXPECT_EQ(property->GetValueType(), c.code);
    EXPECT_EQ(property->GetValueText(), QString::fromLatin1(c.defaultText)) << "no owner: the default value";
    // For the int row "1" is a readable value, yet the text stays "0": with no owner there is
    // nowhere to store it, and the property keeps no value of its own.
    property->SetValueText(QStringLiteral("1"));
    EXPECT_EQ(property->GetValueText(), QString::fromLatin1(c.defaultText)) << "no owner: nothing written";
}

INSTANTIATE_TEST_SUITE_P(Types, PropertyValueTypeTest, ::testing::ValuesIn(kTypes));
}
