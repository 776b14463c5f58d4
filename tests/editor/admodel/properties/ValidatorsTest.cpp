// Adding and switching validators of single-value and list properties.

#include "PropertyTestOwner.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>

using namespace AcsEditor;

namespace
{
// Written in mixed case and without blanks, so the cases can vary case and outer blanks
// separately.
const QString kRange = QStringLiteral("RangeForTimeFramesValidator");

// Connects one owner to a single-value and a list property. The owner is declared first and
// therefore destroyed last, because both properties are given its address; for the same reason a
// bench should not be copied.
struct CValidatorBench
{
    CValidatorBench()
    {
        // The whole setup happens in the constructor, before the test creates its spy, so signals
        // it might raise are not counted.
        count.BindGetter(&CTestOwner::GetCount);
        count.BindSetter(&CTestOwner::SetCount);
        count.SetOwner(&owner);
        list.BindGetter(&CTestOwner::GetLabware);
        list.BindSetter(&CTestOwner::SetLabwareSorted);
        list.SetOwner(&owner);
    }

    CTestOwner owner;
    CProperty<CTestOwner, int> count{QStringLiteral("Count")};
    CListProperty<CTestOwner, CLabwareForMM> list{QStringLiteral("List")};
};

// One operation on a fresh bench and the state expected after it. An empty message means that no
// validation result at all is expected.
struct ValidatorCase
{
    const char* name;
    // Selects the property that is spied on and checked; the operation must work on the same one.
    bool onList;
    // Runs after the spy is set; the owner's count is 1 and its list empty.
    std::function<void(CValidatorBench&)> operation;
    // Counts accepted records, enabled or not; a refused validator does not add to it.
    std::size_t entries;
    int statusSignals;
    int status;
    QString message;
    QString caption;
    // The validators that ran, in order.
    QStringList calls;
};

// Printed by name in failure messages.
void PrintTo(const ValidatorCase& c, std::ostream* os)
{
    *os << c.name;
}

const ValidatorCase kValidatorCases[] = {
    {"the same method under another name is refused",
     false,
     [](CValidatorBench& b) {
         b.count.AddValidator(&CTestOwner::IsPositive, QStringLiteral("A"), QStringLiteral("First"));
         // Refused because the method is already registered, although the name is new. Only the
         // first call validates, which explains the single signal and the single logged
         // IsPositive.
         b.count.AddValidator(&CTestOwner::IsPositive, QStringLiteral("B"), QStringLiteral("Second"));
     },
     1,
     1,
     PROPERTY_STATUS_VALID,
     {},
     {},
     {QStringLiteral("IsPositive")}},
    {"a name differing only in case is refused",
     false,
     [](CValidatorBench& b) {
         b.count.AddValidator(&CTestOwner::IsPositive, kRange, QStringLiteral("Range"));
         b.count.AddValidator(&CTestOwner::IsEven, QStringLiteral("rangefortimeframesvalidator"),
                              QStringLiteral("Even"));
     },
     1,
     1,
     PROPERTY_STATUS_VALID,
     {},
     {},
     {QStringLiteral("IsPositive")}},
    {"a name differing by blanks is accepted; both are switched by the trimmed name",
     false,
     [](CValidatorBench& b) {
         b.count.AddValidator(&CTestOwner::IsPositive, kRange, QStringLiteral("Range"));
         b.count.AddValidator(&CTestOwner::IsBelowFive, QStringLiteral(" RangeForTimeFramesValidator "),
                              QStringLiteral("Below five"));
         // Empties only the validator log. The spy keeps the two signals of the additions, so the
         // expected count is 2 for adding, 2 for disabling and 2 for enabling, while the expected
         // calls cover the switching alone.
         b.owner.m_validatorCalls.clear();
         // One re-validation per record whose flag changes, none for the others.
         b.count.DisableValidator(QStringLiteral(" rangefortimeframesvalidator "));
         // Both records are already off after the previous call, so this one changes no flag. The
         // last call of the case is without effect in the same way, as both are on again by then.
         b.count.DisableValidator(kRange);
         b.count.EnableValidator(QStringLiteral(" rangefortimeframesvalidator "));
         b.count.EnableValidator(QStringLiteral("RANGEFORTIMEFRAMESVALIDATOR"));
     },
     2,
     2 + 2 + 2,
     PROPERTY_STATUS_VALID,
     {},
     {},
     // Disabling the first record runs IsBelowFive, the second none; enabling
     // the first runs IsPositive, the second both.
     {QStringLiteral("IsBelowFive"), QStringLiteral("IsPositive"), QStringLiteral("IsPositive"),
      QStringLiteral("IsBelowFive")}},
    {"an unknown name changes nothing",
     false,
     [](CValidatorBench& b) {
         // The final false adds the record disabled. The addition still gives a status signal, but
         // no validator runs and the value counts as valid.
         b.count.AddValidator(&CTestOwner::IsPositive, kRange, QStringLiteral("Range"), false);
         // The name is only the beginning of the registered one, so this shows that a partial
         // match does not switch a validator.
         b.count.EnableValidator(QStringLiteral("RangeForTimeFrames"));
     },
     1,
     1,
     PROPERTY_STATUS_VALID,
     {},
     {},
     {}},
    {"of two failing validators only the first gives a result",
     false,
     [](CValidatorBench& b) {
         // Sets the field directly, without a setter or a signal. 7 is odd and not below five, so
         // it fails both validators that follow.
         b.owner.m_nCount = 7;
         b.count.AddValidator(&CTestOwner::IsEven, QStringLiteral("EvenValidator"), QStringLiteral("Even count"));
         // This addition validates again from the first record and stops at IsEven. That is why
         // IsEven is logged twice, IsBelowFive never, and the result carries the first caption.
         b.count.AddValidator(&CTestOwner::IsBelowFive, QStringLiteral("BelowFiveValidator"),
                              QStringLiteral("Small count"));
     },
     2,
     2,
     PROPERTY_STATUS_INVALID,
     QStringLiteral("Enter an even count."),
     QStringLiteral("Even count"),
     {QStringLiteral("IsEven"), QStringLiteral("IsEven")}},
    {"with every validator disabled the value is valid",
     false,
     [](CValidatorBench& b) {
         // 7 would fail both validators if they were enabled, so the valid status can only come
         // from skipping them.
         b.owner.m_nCount = 7;
         b.count.AddValidator(&CTestOwner::IsEven, QStringLiteral("EvenValidator"), QStringLiteral("Even"), false);
         b.count.AddValidator(&CTestOwner::IsBelowFive, QStringLiteral("BelowFive"), QStringLiteral("Small"), false);
     },
     2,
     2,
     PROPERTY_STATUS_VALID,
     {},
     {},
     {}},
    {"list validators are added without a signal",
     true,
     [](CValidatorBench& b) {
         b.list.AddValidator(&CTestOwner::IsListNotEmpty, QStringLiteral("NotEmpty"), QStringLiteral("Labware"));
         // Refused for a name that differs only in case; the next line is refused for a repeated
         // method. One entry remains, and the status stays initial because adding to a list does
         // not validate.
         b.list.AddValidator(&CTestOwner::HasAtMostThree, QStringLiteral("NOTEMPTY"), QStringLiteral("Three"));
         b.list.AddValidator(&CTestOwner::IsListNotEmpty, QStringLiteral("Other"), QStringLiteral("Other"));
     },
     1,
     0,
     PROPERTY_STATUS_INITIAL,
     {},
     {},
     {}},
    {"list validators differing by blanks are switched together",
     true,
     [](CValidatorBench& b) {
         b.list.AddValidator(&CTestOwner::IsListNotEmpty, kRange, QStringLiteral("Labware"));
         b.list.AddValidator(&CTestOwner::HasAtMostThree, QStringLiteral(" RangeForTimeFramesValidator "),
                             QStringLiteral("Three"));
         // Switching, unlike adding, does validate a list. Turning the first record off leaves
         // HasAtMostThree, which passes the empty list; turning off the second leaves none to run.
         // Each of the two enabling steps then stops at the failing IsListNotEmpty, which makes
         // four signals and three calls.
         b.list.DisableValidator(QStringLiteral(" rangefortimeframesvalidator "));
         b.list.EnableValidator(QStringLiteral(" rangefortimeframesvalidator "));
     },
     2,
     4,
     PROPERTY_STATUS_INVALID,
     QStringLiteral("Labware list should not be empty."),
     QStringLiteral("Labware"),
     {QStringLiteral("HasAtMostThree"), QStringLiteral("IsListNotEmpty"), QStringLiteral("IsListNotEmpty")}},
};

class ValidatorsTest : public ::testing::TestWithParam<ValidatorCase>
{};

TEST_P(ValidatorsTest, AddsAndSwitches)
{
    const ValidatorCase& c = GetParam();
    SCOPED_TRACE(c.name);
    CValidatorBench bench;
    // The two properties have different types, so one branch is cast to the shared base; the other
    // then converts to it and the result is a reference, not a copy.
    IPropertyChangedNotification& property = c.onList ? static_cast<IPropertyChangedNotification&>(bench.list)
                                                      : bench.count;
    // Has to exist before the operation, since a spy counts only signals emitted after its
    // creation.
    QSignalSpy status(&property, &IPropertyChangedNotification::PropertyStatuschanged);

    c.operation(bench);

    EXPECT_EQ(c.onList ? bench.list.GetValidators().GetEntries().size()
                       : bench.count.GetValidators().GetEntries().size(),
              c.entries);
    EXPECT_EQ(status.count(), c.statusSignals);
    EXPECT_EQ(property.GetStatus(), c.status);
    EXPECT_EQ(bench.owner.m_validatorCalls, c.calls);
    const QList<CValidationResult> results = property.GetValidationResults();
    if (c.message.isEmpty()) {
        EXPECT_TRUE(results.isEmpty());
    } else {
        // Fatal on purpose of the lines below: first() needs an entry. Exactly one result is
        // expected even when several validators would fail.
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.first().GetMessage(), c.message);
        EXPECT_EQ(results.first().GetCaption(), c.caption);
        EXPECT_EQ(results.first().GetPropertyName(), property.GetName());
        EXPECT_EQ(results.first().GetOwnerTypeName(), QStringLiteral("class CTestOwner"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ValidatorsTest, ::testing::ValuesIn(kValidatorCases));
}
