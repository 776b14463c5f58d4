// Signals, status and results of single-value and list properties, one row per
// operation and case.

#include "PropertyTestOwner.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <limits>

using namespace AcsEditor;

namespace
{
// These patterns must match the texts that CSignalRecorder writes. They have to be defined before
// the table of cases, which calls Status() and Changed() while it is being initialised.
const QString kStatus = QStringLiteral("PropertyStatuschanged(%1)");
const QString kChanged = QStringLiteral("PropertyChanged(%1,class CTestOwner)");

// The recorded text of a status signal; it names the property only.
QString Status(const char* name)
{
    return kStatus.arg(QLatin1String(name));
}
// The recorded text of a change signal, which also carries the owner type name.
QString Changed(const char* name)
{
    return kChanged.arg(QLatin1String(name));
}

// The owner and its properties, bound the way the model binds them: getter,
// setter, validators, owner last.
struct CBench
{
    // Sets up one property for each situation the cases need. The owner is set after the
    // validators because adding a validator to a single-value property that already has an owner
    // validates at once, and the status would no longer be the initial one that many rows expect.
    CBench()
    {
        count.BindGetter(&CTestOwner::GetCount);
        count.BindSetter(&CTestOwner::SetCount);
        count.AddValidator(&CTestOwner::IsPositive, QStringLiteral("PositiveValidator"), QStringLiteral("Count"));
        count.SetOwner(&owner);

        // No setter and no validator: SetValue(9) returns the owner's 1, and with nothing to
        // object the status becomes valid.
        readOnly.BindGetter(&CTestOwner::GetCount);
        readOnly.SetOwner(&owner);

        // Setter and validator are chosen to disagree: 50 is cut to 10 by the setter, and 10 is
        // not below five. The result shows that the stored value is judged.
        clamped.BindGetter(&CTestOwner::GetCount);
        clamped.BindSetter(&CTestOwner::SetCountClamped);
        clamped.AddValidator(&CTestOwner::IsBelowFive, QStringLiteral("BelowFiveValidator"), QStringLiteral("Count"));
        clamped.SetOwner(&owner);

        // Fully bound except for the owner. Reads give the default 0, so SetValue(5) returns 0 and
        // the setter isn't called, while Apply(0) counts as equal and only announces the change.
        ownerless.BindGetter(&CTestOwner::GetCount);
        ownerless.BindSetter(&CTestOwner::SetCount);
        ownerless.AddValidator(&CTestOwner::IsPositive, QStringLiteral("PositiveValidator"), QStringLiteral("Count"));

        // A double, so that NaN can be used as a value; the validator turns it down with a
        // message.
        real.BindGetter(&CTestOwner::GetReal);
        real.BindSetter(&CTestOwner::SetReal);
        real.AddValidator(&CTestOwner::IsFiniteReal, QStringLiteral("FiniteValidator"), QStringLiteral("Real"));
        real.SetOwner(&owner);

        flag.BindGetter(&CTestOwner::GetFlag);
        flag.BindSetter(&CTestOwner::SetFlag);
        flag.SetOwner(&owner);

        // The setter sorts, and the validator wants Z first. A given [Z, A, B] passes, but the
        // stored [A, B, Z] would not, so the status tells which of the two lists was validated.
        list.BindGetter(&CTestOwner::GetLabware);
        list.BindSetter(&CTestOwner::SetLabwareSorted);
        list.AddValidator(&CTestOwner::IsFirstLabwareZ, QStringLiteral("FirstLabwareValidator"),
                          QStringLiteral("Labware"));
        list.SetOwner(&owner);

        // Without validators as well, so whatever list is given ends up valid.
        listWithoutSetter.BindGetter(&CTestOwner::GetLabware);
        listWithoutSetter.SetOwner(&owner);

        // Written straight into the owner, past the properties, so it causes no signal.
        owner.m_labware = Labware({QStringLiteral("A"), QStringLiteral("B")});
        // The recorder is connected after the setup, so its record starts with the operation of
        // the case. The element type is spelled out because the pointers have different types.
        for (IPropertyChangedNotification* property : std::initializer_list<IPropertyChangedNotification*>{
                 &count, &readOnly, &clamped, &ownerless, &real, &flag, &list, &listWithoutSetter, &ownerlessList})
            recorder.Watch(*property);
    }

    // Members are destroyed in reverse order, so the recorder and the owner, declared first,
    // outlive the properties that refer to them.
    CSignalRecorder recorder;
    // The rows count on its starting values: count 1, real 1.5 and a false flag. Its lists of
    // setter and validator calls show what the properties really called.
    CTestOwner owner;
    CProperty<CTestOwner, int> count{QStringLiteral("Count")};
    CProperty<CTestOwner, int> readOnly{QStringLiteral("ReadOnly")};
    CProperty<CTestOwner, int> clamped{QStringLiteral("Clamped")};
    CProperty<CTestOwner, int> ownerless{QStringLiteral("Ownerless")};
    CProperty<CTestOwner, double> real{QStringLiteral("Real")};
    CProperty<CTestOwner, bool> flag{QStringLiteral("Flag")};
    CListProperty<CTestOwner, CLabwareForMM> list{QStringLiteral("List")};
    CListProperty<CTestOwner, CLabwareForMM> listWithoutSetter{QStringLiteral("ListWithoutSetter")};
    // Gets neither getter nor owner; it reads as an empty list.
    CListProperty<CTestOwner, CLabwareForMM> ownerlessList{QStringLiteral("OwnerlessList")};
};

// One row of the signal table. The check at the end has a default that does nothing, so rows may
// leave it out.
struct SignalCase
{
    const char* name;
    // The property whose status and results are checked.
    std::function<IPropertyChangedNotification&(CBench&)> property;
    // The action under test; it may hold expectations of its own, such as the value that SetValue
    // returns.
    std::function<void(CBench&)> operation;
    // The complete record for the bench, in order; an empty list means that no watched property
    // may emit.
    QStringList signalsInOrder;
    int status;
    // The message of the one result; none when empty.
    QString message;
    // Further checks of the owner after the operation.
    std::function<void(CBench&)> check = [](CBench&) {};
};

// Printed by name in failure messages.
void PrintTo(const SignalCase& c, std::ostream* os)
{
    *os << c.name;
}

// Shorthand for rows about count. The other rows use a lambda with a written return type, because
// without it the lambda would return by value, and a QObject can't be copied.
IPropertyChangedNotification& Count(CBench& b)
{
    return b.count;
}

// Must equal the messages that the validators of CTestOwner give. Like the patterns above, they
// are defined ahead of the table that copies them.
const QString kPositive = QStringLiteral("Enter a positive count.");
const QString kNotZ = QStringLiteral("The first labware is not Z.");

// For a single value, the rows fix this order: compare with the owner's value, write through the
// setter, validate, then announce. SetValue(1) stops at the comparison because the owner already
// holds 1; SetValue(4) goes on to the end. Validation follows the write and does not prevent it:
// Apply(-1) reaches the setter once and ends invalid. Apply differs from SetValue only for an
// equal value, where it skips the setter but still validates and announces. Text that can't be
// read, such as "12abc", stops before all of this.
const SignalCase kSignalCases[] = {
    {"SetValue with the owner's value emits nothing",
     Count,
     [](CBench& b) { b.count.SetValue(1); },
     {},
     PROPERTY_STATUS_INITIAL,
     {}},
    {"SetValue with another valid value: status first, then the change",
     Count,
     [](CBench& b) { EXPECT_EQ(b.count.SetValue(4), 4); },
     {Status("Count"), Changed("Count")},
     PROPERTY_STATUS_VALID,
     {},
     [](CBench& b) { EXPECT_EQ(b.owner.m_nCount, 4); }},
    {"SetValue with an invalid value gives the one result",
     Count,
     [](CBench& b) { b.count.SetValue(-3); },
     {Status("Count"), Changed("Count")},
     PROPERTY_STATUS_INVALID,
     kPositive},
    {"SetValue on a read-only property keeps the value but emits both",
     [](CBench& b) -> IPropertyChangedNotification& { return b.readOnly; },
     [](CBench& b) { EXPECT_EQ(b.readOnly.SetValue(9), 1); },
     {Status("ReadOnly"), Changed("ReadOnly")},
     PROPERTY_STATUS_VALID,
     {},
     [](CBench& b) { EXPECT_EQ(b.owner.m_nCount, 1); }},
    {"SetValue through a clamping setter validates what the owner holds",
     [](CBench& b) -> IPropertyChangedNotification& { return b.clamped; },
     [](CBench& b) { EXPECT_EQ(b.clamped.SetValue(50), 10); },
     {Status("Clamped"), Changed("Clamped")},
     PROPERTY_STATUS_INVALID,
     QStringLiteral("Enter a count below five."),
     [](CBench& b) { EXPECT_EQ(b.owner.m_validatorCalls.last(), QStringLiteral("IsBelowFive")); }},
    {"SetValue without owner: no write, the update of the default value and the change",
     [](CBench& b) -> IPropertyChangedNotification& { return b.ownerless; },
     [](CBench& b) { EXPECT_EQ(b.ownerless.SetValue(5), 0); },
     {Status("Ownerless"), Changed("Ownerless")},
     PROPERTY_STATUS_VALID,
     {},
     [](CBench& b) { EXPECT_TRUE(b.owner.m_setterCalls.isEmpty()); }},
    {"SetValueText that is not read emits nothing",
     Count,
     [](CBench& b) { b.count.SetValueText("12abc"); },
     {},
     PROPERTY_STATUS_INITIAL,
     {},
     [](CBench& b) { EXPECT_EQ(b.owner.m_nCount, 1); }},
    {"SetValueText that is read sets the value",
     Count,
     [](CBench& b) { b.count.SetValueText("12"); },
     {Status("Count"), Changed("Count")},
     PROPERTY_STATUS_VALID,
     {},
     [](CBench& b) { EXPECT_EQ(b.owner.m_nCount, 12); }},
    {"SetValueText TRUE on a false flag sets it",
     [](CBench& b) -> IPropertyChangedNotification& { return b.flag; },
     [](CBench& b) { b.flag.SetValueText("TRUE"); },
     {Status("Flag"), Changed("Flag")},
     PROPERTY_STATUS_VALID,
     {},
     [](CBench& b) { EXPECT_TRUE(b.owner.m_bFlag); }},
    {"SetValueText yes on a flag changes nothing",
     [](CBench& b) -> IPropertyChangedNotification& { return b.flag; },
     [](CBench& b) { b.flag.SetValueText("yes"); },
     {},
     PROPERTY_STATUS_INITIAL,
     {},
     [](CBench& b) { EXPECT_FALSE(b.owner.m_bFlag); }},
    {"Apply with the owner's value validates and announces without the setter",
     Count,
     [](CBench& b) { b.count.Apply(1); },
     {Status("Count"), Changed("Count")},
     PROPERTY_STATUS_VALID,
     {},
     [](CBench& b) { EXPECT_TRUE(b.owner.m_setterCalls.isEmpty()); }},
    {"Apply with the owner's value without owner only announces",
     [](CBench& b) -> IPropertyChangedNotification& { return b.ownerless; },
     [](CBench& b) { b.ownerless.Apply(0); },
     {Changed("Ownerless")},
     PROPERTY_STATUS_INITIAL,
     {}},
    {"Apply with another value goes through SetValue",
     Count,
     [](CBench& b) { b.count.Apply(-1); },
     {Status("Count"), Changed("Count")},
     PROPERTY_STATUS_INVALID,
     kPositive,
     [](CBench& b) { EXPECT_EQ(b.owner.m_setterCalls, QStringList{QStringLiteral("reference")}); }},
    {"Apply of a double equal to the owner's calls no setter",
     [](CBench& b) -> IPropertyChangedNotification& { return b.real; },
     [](CBench& b) { b.real.Apply(1.5); },
     {Status("Real"), Changed("Real")},
     PROPERTY_STATUS_VALID,
     {},
     [](CBench& b) { EXPECT_TRUE(b.owner.m_setterCalls.isEmpty()); }},
    {"Apply of NaN always calls the setter, NaN never equals itself",
     [](CBench& b) -> IPropertyChangedNotification& { return b.real; },
     [](CBench& b) {
         // The second call finds NaN already stored, but NaN compares unequal to itself, so it
         // takes the path of a new value again. Two calls give two setter calls and four signals.
         b.real.Apply(std::numeric_limits<double>::quiet_NaN());
         b.real.Apply(std::numeric_limits<double>::quiet_NaN());
     },
     {Status("Real"), Changed("Real"), Status("Real"), Changed("Real")},
     PROPERTY_STATUS_INVALID,
     QStringLiteral("Enter a number."),
     [](CBench& b) { EXPECT_EQ(b.owner.m_setterCalls.size(), 2); }},
    {"SetValue of NaN counts as a change every time",
     [](CBench& b) -> IPropertyChangedNotification& { return b.real; },
     [](CBench& b) {
         // SetValue's early exit for an unchanged value can't apply to NaN, so the second call
         // emits both signals again.
         b.real.SetValue(std::numeric_limits<double>::quiet_NaN());
         b.real.SetValue(std::numeric_limits<double>::quiet_NaN());
     },
     {Status("Real"), Changed("Real"), Status("Real"), Changed("Real")},
     PROPERTY_STATUS_INVALID,
     QStringLiteral("Enter a number.")},
    {"UpdateStatus with owner emits the status every time",
     Count,
     [](CBench& b) {
         // The count stays 1 and the status valid, yet the second call emits too: the signal
         // reports a validation, not a changed status.
         b.count.UpdateStatus();
         b.count.UpdateStatus();
     },
     {Status("Count"), Status("Count")},
     PROPERTY_STATUS_VALID,
     {}},
    {"UpdateStatus without owner does nothing",
     [](CBench& b) -> IPropertyChangedNotification& { return b.ownerless; },
     [](CBench& b) { b.ownerless.UpdateStatus(); },
     {},
     PROPERTY_STATUS_INITIAL,
     {}},
    {"DisableValidator of an enabled validator validates once",
     Count,
     [](CBench& b) { b.count.DisableValidator(QStringLiteral("PositiveValidator")); },
     {Status("Count")},
     PROPERTY_STATUS_VALID,
     {}},
    {"EnableValidator of an enabled validator emits nothing",
     Count,
     [](CBench& b) { b.count.EnableValidator(QStringLiteral("PositiveValidator")); },
     {},
     PROPERTY_STATUS_INITIAL,
     {}},
    {"AddValidator with an owner validates",
     Count,
     [](CBench& b) {
         // Changed directly in the owner, so the one expected signal can only come from
         // AddValidator. The value 3 is positive but odd: the existing validator passes, and the
         // new one gives the single result.
         b.owner.m_nCount = 3;
         b.count.AddValidator(&CTestOwner::IsEven, QStringLiteral("EvenValidator"), QStringLiteral("Even count"));
     },
     {Status("Count")},
     PROPERTY_STATUS_INVALID,
     QStringLiteral("Enter an even count.")},
    {"AddValidator without owner leaves the status initial",
     [](CBench& b) -> IPropertyChangedNotification& { return b.ownerless; },
     [](CBench& b) {
         // With no owner there is nothing to validate, so adding is silent; the status waits for a
         // later operation.
         b.ownerless.AddValidator(&CTestOwner::IsEven, QStringLiteral("EvenValidator"), QStringLiteral("Even"));
     },
     {},
     PROPERTY_STATUS_INITIAL,
     {}},
    // Lists: the change is announced first, and the given list is validated.
    {"SetList with the owner's list in another order emits nothing",
     [](CBench& b) -> IPropertyChangedNotification& { return b.list; },
     [](CBench& b) {
         // The owner holds [A, B]. The same items in another order count as the same list, so the
         // call ends before any validator runs.
         b.list.SetList(Labware({QStringLiteral("B"), QStringLiteral("A")}));
     },
     {},
     PROPERTY_STATUS_INITIAL,
     {},
     [](CBench& b) { EXPECT_EQ(b.owner.m_validatorCalls, QStringList()); }},
    {"SetList with one more item: change first, then the status of the given list",
     [](CBench& b) -> IPropertyChangedNotification& { return b.list; },
     [](CBench& b) {
         // The validator sees the given list with Z in front and passes it, while the return value
         // is the owner's list after sorting. The order of signals is the reverse of a single
         // value's: first the change, then the status.
         const auto stored = b.list.SetList(Labware({QStringLiteral("Z"), QStringLiteral("A"), QStringLiteral("B")}));
         EXPECT_EQ(stored, Labware({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("Z")}));
     },
     {Changed("List"), Status("List")},
     PROPERTY_STATUS_VALID,
     {},
     [](CBench& b) { EXPECT_EQ(b.list.GetList().first().GetLabwareName(), QStringLiteral("A")); }},
    {"UpdateStatus of a list validates the owner's sorted list",
     [](CBench& b) -> IPropertyChangedNotification& { return b.list; },
     [](CBench& b) {
         // SetList judges the given [Z, A] and finds it valid; UpdateStatus then reads the owner's
         // sorted [A, Z] and finds it invalid. The same contents can therefore change status
         // without another edit.
         b.list.SetList(Labware({QStringLiteral("Z"), QStringLiteral("A")}));
         b.list.UpdateStatus();
     },
     {Changed("List"), Status("List"), Status("List")},
     PROPERTY_STATUS_INVALID,
     kNotZ},
    {"SetList without a setter still announces and judges the given list",
     [](CBench& b) -> IPropertyChangedNotification& { return b.listWithoutSetter; },
     [](CBench& b) {
         // With no setter the owner keeps [A, B], which is what the call returns, although the
         // change is announced and the status set for the given [C].
         EXPECT_EQ(b.listWithoutSetter.SetList(Labware({QStringLiteral("C")})),
                   Labware({QStringLiteral("A"), QStringLiteral("B")}));
     },
     {Changed("ListWithoutSetter"), Status("ListWithoutSetter")},
     PROPERTY_STATUS_VALID,
     {}},
    {"List AddValidator never emits, even with an owner",
     [](CBench& b) -> IPropertyChangedNotification& { return b.list; },
     [](CBench& b) {
         // Unlike a single-value property, a list doesn't validate when a validator is added. The
         // count of two, the bench's own and this one, shows that it was added all the same.
         b.list.AddValidator(&CTestOwner::HasAtMostThree, QStringLiteral("AtMostThree"), QStringLiteral("Three"));
     },
     {},
     PROPERTY_STATUS_INITIAL,
     {},
     [](CBench& b) { EXPECT_EQ(b.list.GetValidators().GetEntries().size(), 2u); }},
    {"List EnableValidator of a disabled validator validates once",
     [](CBench& b) -> IPropertyChangedNotification& { return b.list; },
     [](CBench& b) {
         // Disabling leaves no active validator, so the first status is valid; enabling brings the
         // check for Z back, and [A, B] fails it. The name is written in lower case here to show
         // that validators are found regardless of case.
         b.list.DisableValidator(QStringLiteral("FirstLabwareValidator"));
         b.list.EnableValidator(QStringLiteral("firstlabwarevalidator"));
     },
     {Status("List"), Status("List")},
     PROPERTY_STATUS_INVALID,
     kNotZ},
    {"List UpdateStatus without owner does nothing",
     [](CBench& b) -> IPropertyChangedNotification& { return b.ownerlessList; },
     [](CBench& b) {
         // Reading is allowed without getter and owner and gives an empty list, which is the same
         // as another empty list.
         b.ownerlessList.UpdateStatus();
         EXPECT_TRUE(b.ownerlessList.GetList().isEmpty());
         EXPECT_TRUE(b.ownerlessList.IsSameList({}));
     },
     {},
     PROPERTY_STATUS_INITIAL,
     {}},
};

class PropertySignalsTest : public ::testing::TestWithParam<SignalCase>
{};

// Builds a new bench for each row, runs the operation, and then checks signals, status and results
// from the outside before the row's own check.
TEST_P(PropertySignalsTest, SignalsStatusAndResults)
{
    const SignalCase& c = GetParam();
    SCOPED_TRACE(c.name);
    CBench bench;
    // Refers to a member of the bench, so it is valid only as long as the bench is.
    IPropertyChangedNotification& property = c.property(bench);
    // Attached after the bench is complete, so the spies count what the operation emits and
    // nothing from the setup.
    QSignalSpy changed(&property, &IPropertyChangedNotification::PropertyChanged);
    QSignalSpy status(&property, &IPropertyChangedNotification::PropertyStatuschanged);

    c.operation(bench);

    // The recorder listens to all watched properties and keeps their order, which two separate
    // spies can't show.
    EXPECT_EQ(bench.recorder.GetSignals(), c.signalsInOrder);
    // The spies listen to this property alone. Equal totals mean that each recorded signal came
    // from it.
    EXPECT_EQ(changed.count() + status.count(), c.signalsInOrder.size());
    // A spy is a list with one entry of arguments per emission; a row without change signals skips
    // the loop.
    for (const QList<QVariant>& arguments : changed) {
        EXPECT_EQ(arguments.at(0).toString(), property.GetName());
        EXPECT_EQ(arguments.at(1).toString(), QStringLiteral("class CTestOwner"));
    }
    EXPECT_EQ(property.GetStatus(), c.status);
    // Results must agree with the row's message: none when it is empty, otherwise exactly one that
    // names this property and its owner type.
    const QList<CValidationResult> results = property.GetValidationResults();
    if (c.message.isEmpty()) {
        EXPECT_TRUE(results.isEmpty());
    } else {
        // An assertion, since first() may not be called on an empty list.
        ASSERT_EQ(results.size(), 1);
        EXPECT_EQ(results.first().GetPropertyName(), property.GetName());
        EXPECT_EQ(results.first().GetOwnerTypeName(), QStringLiteral("class CTestOwner"));
        EXPECT_EQ(results.first().GetMessage(), c.message);
    }
    // Runs while the bench still exists, because the checks look into its owner and properties.
    c.check(bench);
}

INSTANTIATE_TEST_SUITE_P(Operations, PropertySignalsTest, ::testing::ValuesIn(kSignalCases));

// Every getter form reads and every setter form writes; the property uses the
// form bound last.
struct FormCase
{
    // Says which getter and setter forms are combined.
    const char* name;
    // Receives a property without an owner and only binds; the test sets the owner afterwards.
    std::function<void(CProperty<CTestOwner, int>&)> bind;
    // The word that the owner's setter notes when it is called, which tells the setter forms
    // apart.
    const char* setterCall;
};

// Printed by name in failure messages.
void PrintTo(const FormCase& c, std::ostream* os)
{
    *os << c.name;
}

// The rows combine four getter forms, by value or by reference and const or not, with three setter
// forms. A generic lambda is enough, since the bind field fixes the type of its parameter.
const FormCase kForms[] = {
    {"getter by value, setter by reference",
     [](auto& p) {
         p.BindGetter(&CTestOwner::GetCount);
         p.BindSetter(&CTestOwner::SetCount);
     },
     "reference"},
    {"mutable getter by value, mutable reference setter",
     [](auto& p) {
         // Both members are non-const, and the setter takes a mutable reference, so the property
         // has to hand it a variable and not a temporary.
         p.BindGetter(&CTestOwner::GetCountMutable);
         p.BindSetter(&CTestOwner::SetCountMutable);
     },
     "mutable reference"},
    {"getter by reference, setter by value",
     [](auto& p) {
         // The getter returns a reference to the owner's own field, while the setter takes a copy.
         p.BindGetter(&CTestOwner::GetCountReference);
         p.BindSetter(&CTestOwner::SetCountByValue);
     },
     "value"},
    {"mutable getter by reference, a rebound setter",
     [](auto& p) {
         // Two setters are bound one after the other. The expected record holds "reference" alone,
         // so the second binding replaces the first instead of adding to it.
         p.BindGetter(&CTestOwner::GetCountMutableReference);
         p.BindSetter(&CTestOwner::SetCountByValue);
         p.BindSetter(&CTestOwner::SetCount);
     },
     "reference"},
};

class PropertyFormsTest : public ::testing::TestWithParam<FormCase>
{};

// Reads before and after the owner is set, writes once, and then asks the owner which setter was
// used.
TEST_P(PropertyFormsTest, ReadsAndWritesThroughTheBoundForm)
{
    const FormCase& c = GetParam();
    SCOPED_TRACE(c.name);
    // Declared before the property, which keeps its address, so that it is destroyed after it.
    CTestOwner owner;
    CProperty<CTestOwner, int> property(QStringLiteral("FormCount"));
    c.bind(property);
    // The answer 0 is the default of int; the owner's count is 1, so the two can't be mixed up.
    EXPECT_EQ(property.GetValue(), 0) << "no owner yet";
    property.SetOwner(&owner);
    EXPECT_EQ(property.GetValue(), 1);
    EXPECT_EQ(property.GetValueText(), QStringLiteral("1"));
    EXPECT_EQ(property.SetValue(6), 6);
    EXPECT_EQ(owner.m_nCount, 6);
    // Exactly one entry: the write went through the bound form once, and neither reading nor
    // validating called a setter.
    EXPECT_EQ(owner.m_setterCalls, QStringList{QString::fromLatin1(c.setterCall)});
}

INSTANTIATE_TEST_SUITE_P(Forms, PropertyFormsTest, ::testing::ValuesIn(kForms));
}
