// The standards and external controls of an assay definition.

#include "tests/editor/model/assay/AssayRecordTesting.h"

#include "editor/model/assay/CExternalControlList.h"
#include "editor/model/assay/CStandardList.h"

#include "scriptmodel/parameters/CommandContexts.h"

using namespace assayrecordtest;

namespace StandardsAndControlsTests
{
// Adds nothing of its own to the base, from which the tests take the event m_event; the separate
// type gives them their own name in the test report.
class StandardsAndControls : public AssayRecordTest
{};

// Sets the name, concentration and labware and leaves the other fields at their defaults. The
// labware is the same for each standard, so a test can look for it in whatever FindStandard gives
// back.
CStandard Standard(const QString& name, double concentration)
{
    CStandard standard;
    standard.m_strName = name;
    standard.m_dConcentration = concentration;
    standard.m_strLabware = QStringLiteral("Tube 1.5ml");
    return standard;
}

// The concentration follows the kind: 1000.0 for a positive control, 0.0 for a negative one. The
// volume goes into the nested pipetting parameters, where GetVolume() finds it, so a test can tell
// whether the nested record was read or copied too.
CExternalControl Control(const QString& name, bool positive)
{
    CExternalControl control;
    control.m_strName = name;
    control.m_bIsPositive = positive;
    control.m_dConcentration = positive ? 1000.0 : 0.0;
    control.m_pipettingInfo.m_pipetParameters.m_volVolume = 5.0;
    return control;
}

// Builds a DilutionParameters element that holds just the name of a series, which is enough for a
// standard list to count as having dilution parameters.
QString DilutionElement(const QString& series)
{
    return Obj(QStringLiteral("DilutionParameters"), QStringLiteral("DilutionParameters"),
               Str(QStringLiteral("NameOfStandardSeries"), series));
}

// Pins the elements, their order and the default values of four records. The lists are written
// empty, so no Standard or ExternalControl element appears among their children.
TEST_F(StandardsAndControls, DefaultRecordsWriteTheirDefaults)
{
    CExternalControlList controls;
    QString text = Write(controls, "ExternalControlList");
    // Two ordered lists are compared, so an element that moved fails the test just as a missing or
    // an added one does.
    EXPECT_EQ(
        ChildNames(text),
        Names("ExternalControlListVersion DefaultNumberOfReplicatesPositive DefaultNumberOfReplicatesNegativeWithIC "
              "DefaultNumberOfReplicatesNegativeWithoutIC ConcentrationChangeable DistributionSchemeChangeable "
              "ExtraVolume AdditionalAssayControls"));
    QStringList values;
    // The first seven children hold plain values. The eighth, AdditionalAssayControls, holds
    // elements of its own and is checked by its child names below.
    for (const QString& name : ChildNames(text).mid(0, 7))
        values << ElementText(text, {name});
    // The values stand in the order of the names above: version 2, one positive replicate, none
    // for the two kinds of negatives, both changeable flags set and no extra volume.
    EXPECT_EQ(values, Names("2 1 0 0 1 1 0"));
    EXPECT_EQ(ChildNames(text, {QStringLiteral("AdditionalAssayControls")}),
              Names("AdditionalAssayControlsAllowed Labware SkipMiniInventoryScan"));

    CStandardList standards;
    text = Write(standards, "StandardList");
    EXPECT_EQ(ChildNames(text), Names("StandardListVersion DefaultNumberOfReplicates ConcentrationChangeable "
                                      "DistributionSchemeChangeable ExtraVolume PipettingInfo"));
    // The list is used again for each record; without the clear the seven values of the control
    // list would stand before these.
    values.clear();
    for (const QString& name : ChildNames(text).mid(0, 5))
        values << ElementText(text, {name});
    // Version 2, then 0 for the replicates, both changeable flags and the extra volume. The flags
    // differ from those of the control list, which start at 1.
    EXPECT_EQ(values, Names("2 0 0 0 0"));
    // GetContext() gives a C string, so EXPECT_STREQ compares the characters; EXPECT_EQ would
    // compare addresses.
    EXPECT_STREQ(standards.m_pipettingInfo.GetContext(), contexts::kStandardList);

    CExternalControl control;
    text = Write(control, "ExternalControl");
    EXPECT_EQ(ChildNames(text), Names("ExternalControlVersion Name Labware IsPositive IsOptional Concentration "
                                      "DistributeToAllOutputPlates SkipMiniInventoryScan PipettingInfo"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("IsPositive")}), QStringLiteral("1"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("DistributeToAllOutputPlates")}), QStringLiteral("1"));
    EXPECT_STREQ(control.m_pipettingInfo.GetContext(), contexts::kExternalControl);

    CStandard standard;
    text = Write(standard, "Standard");
    // A standard begins with its name: unlike the two lists and the external control it writes no
    // version element.
    EXPECT_EQ(ChildNames(text), Names("Name Concentration Labware IsOptional IsDefault DistributeToAllOutputPlates "
                                      "SkipMiniInventoryScan"));
    values.clear();
    for (const char* name : {"IsOptional", "IsDefault", "DistributeToAllOutputPlates"})
        values << ElementText(text, {QLatin1String(name)});
    EXPECT_EQ(values, Names("0 0 1"));
}

// Fills each list, writes it, reads it into a fresh object and compares the fields. The replicate
// counts 3 and 2 differ from the default 0, so a count lost on the way shows.
TEST_F(StandardsAndControls, ListsRoundTripWithTheirEntriesInOrder)
{
    CStandardList standards;
    standards.m_standards = {Standard(QStringLiteral("S1"), 1e6), Standard(QStringLiteral("S2"), 1e3)};
    standards.m_standards[1].m_bIsDefault = true;
    standards.m_nDefaultNumberOfReplicates = 3;
    standards.m_pipettingInfo.m_pipetParameters.m_volVolume = 10.0;
    CStandardList readStandards;
    const QString standardText = Write(standards, "StandardList");
    // filter() keeps the names that contain the text, so StandardListVersion comes through with
    // the two entries and mid(1) drops it.
    EXPECT_EQ(ChildNames(standardText).filter(QStringLiteral("Standard")).mid(1),
              Names("Standard Standard")); // after StandardListVersion
    ASSERT_TRUE(Read(standardText, "StandardList", readStandards));
    // An ASSERT, since the lines below index the list and would reach past its end if an entry
    // were lost.
    ASSERT_EQ(readStandards.m_standards.size(), 2);
    EXPECT_EQ(readStandards.m_standards[0].m_strName, QStringLiteral("S1"));
    EXPECT_DOUBLE_EQ(readStandards.m_standards[0].m_dConcentration, 1e6);
    EXPECT_TRUE(readStandards.m_standards[1].m_bIsDefault);
    EXPECT_EQ(readStandards.m_nDefaultNumberOfReplicates, 3);
    EXPECT_EQ(readStandards.m_pipettingInfo, standards.m_pipettingInfo);
    CStandard found;
    // The result only tells whether the name was found; the standard itself comes out through the
    // second argument.
    EXPECT_TRUE(readStandards.FindStandard(QStringLiteral("S2"), found));
    EXPECT_EQ(found.m_strLabware, QStringLiteral("Tube 1.5ml"));
    // The search heeds case: "s2" does not find "S2".
    EXPECT_FALSE(readStandards.FindStandard(QStringLiteral("s2"), found));

    CExternalControlList controls;
    controls.m_controls = {Control(QStringLiteral("PC"), true), Control(QStringLiteral("NTC"), false)};
    controls.m_nDefaultNumberOfReplicatesNegativeWithIC = 2;
    controls.m_additionalAssayControls.m_bAdditionalAssayControlsAllowed = true;
    CExternalControlList readControls;
    ASSERT_TRUE(Read(Write(controls, "ExternalControlList"), "ExternalControlList", readControls));
    ASSERT_EQ(readControls.m_controls.size(), 2);
    EXPECT_EQ(readControls.m_controls[1].m_strName, QStringLiteral("NTC"));
    EXPECT_FALSE(readControls.m_controls[1].m_bIsPositive);
    // The control's own version, from its ExternalControlVersion element, not the version of the
    // list around it.
    EXPECT_EQ(readControls.m_controls[1].GetVersion(), 2);
    EXPECT_DOUBLE_EQ(readControls.m_controls[0].m_pipettingInfo.GetVolume(), 5.0);
    EXPECT_EQ(readControls.m_nDefaultNumberOfReplicatesNegativeWithIC, 2);
    EXPECT_TRUE(readControls.m_additionalAssayControls.m_bAdditionalAssayControlsAllowed);
    CExternalControl control;
    EXPECT_TRUE(readControls.FindControl(QStringLiteral("NTC"), control));
    EXPECT_FALSE(control.m_bIsPositive);
    EXPECT_FALSE(readControls.FindControl(QStringLiteral("ntc"), control)); // names differ in case
    // The overload with one argument answers with a pointer, which is null when no control has the
    // name.
    EXPECT_EQ(readControls.FindControl(QStringLiteral("ntc")), nullptr);

    // Copies are deep.
    CExternalControlList copy(readControls);
    // The copy is changed and the source is checked afterwards, as two unchanged lists would look
    // equal even if they shared their data.
    copy.m_controls[0].m_pipettingInfo.m_pipetParameters.m_volVolume = 8.0;
    EXPECT_DOUBLE_EQ(readControls.m_controls[0].m_pipettingInfo.GetVolume(), 5.0);
}

// The dilution block is optional. The test takes a list read without it, one read with it, one
// that gets it by SetDilutionParameters and, last, the same list after its removal.
TEST_F(StandardsAndControls, DilutionParametersAreWrittenWhenTheyWereReadOrSet)
{
    const auto writes = [this](CStandardList& list) {
        return ChildNames(Write(list, "StandardList")).contains(QStringLiteral("DilutionParameters"));
    };
    CStandardList without;
    ASSERT_TRUE(ReadRecord(Int(QStringLiteral("DefaultNumberOfReplicates"), 2), "StandardList", without));
    EXPECT_FALSE(without.HasDilutionParameters());
    EXPECT_FALSE(writes(without));

    CStandardList with;
    ASSERT_TRUE(ReadRecord(DilutionElement(QStringLiteral("Std")), "StandardList", with));
    EXPECT_TRUE(with.HasDilutionParameters());
    EXPECT_TRUE(writes(with)); // unchanged, still written back
    EXPECT_EQ(with.GetDilutionParameters().m_strNameOfStandardSeries, QStringLiteral("Std"));

    // Parameters the editor sets on a list that had none are written too.
    CStandardList set;
    CDilutionParameters parameters;
    parameters.m_strNameOfStandardSeries = QStringLiteral("Series");
    set.SetDilutionParameters(parameters);
    ASSERT_TRUE(writes(set));
    CStandardList reread;
    ASSERT_TRUE(Read(Write(set, "StandardList"), "StandardList", reread));
    // The index counts from 0 and the number in the name from 1, so index 0 of "Series" gives
    // "Series-1".
    EXPECT_EQ(reread.GetDilutionParameters().GetStandardName(0), QStringLiteral("Series-1"));

    set.RemoveDilutionParameters();
    EXPECT_FALSE(writes(set));
}

// Tries versions 1, 2 and 3 on each of three records. 1 lies below the lowest loadable version and
// 3 above the version of the software, and each side has its own error text.
TEST_F(StandardsAndControls, OnlyVersionTwoOfAListOrControlIsLoaded)
{
    struct SCase
    {
        const char* element;
        const char* name;
    };
    const SCase records[] = {
        {"StandardListVersion", "StandardList"},
        {"ExternalControlListVersion", "ExternalControlList"},
        {"ExternalControlVersion", "ExternalControl"},
    };
    for (const SCase& record : records) {
        for (const int version : {1, 2, 3}) {
            CStandardList standards;
            CExternalControlList controls;
            CExternalControl control;
            // Starts at the control, so that only the two lists need a branch. The objects are new
            // on each turn, which keeps a refused read out of the next case.
            ISerializedClass* object = &control;
            // Compares characters by way of QLatin1String; == on two const char pointers would
            // compare addresses.
            if (QLatin1String(record.name) == QLatin1String("StandardList"))
                object = &standards;
            else if (QLatin1String(record.name) == QLatin1String("ExternalControlList"))
                object = &controls;
            CTraceCapture traces;
            EXPECT_EQ(ReadRecord(Int(QLatin1String(record.element), version), record.name, *object), version == 2)
                << record.name << " " << version;
            // Version 2 also takes the second text; the check below then expects not to find it in
            // the trace.
            const QString refusal =
                version < 2
                    ? QStringLiteral("Try to load %1 version 1, while lowest loadable version is: 2").arg(record.name)
                    : QStringLiteral("Try to load %1 version 3, while sw has version 2").arg(record.name);
            EXPECT_EQ(traces.Contains(QStringLiteral("ERROR"), refusal), version != 2) << record.name << " " << version;
        }
        // A record without the version element loads.
        CStandardList standards;
        EXPECT_TRUE(ReadRecord(Int(QStringLiteral("ExtraVolume"), 4), "StandardList", standards));
        // 0 means that the file named no version. The check for the lowest loadable version does
        // not refuse it, although 0 is less than 2.
        EXPECT_EQ(standards.GetVersion(), 0);
    }

    // A refused control fails the load; the other controls are still checked.
    CExternalControlList controls;
    CTraceCapture traces;
    const auto control = [](int version, const char* name) {
        return Obj(QStringLiteral("ExternalControl"), QStringLiteral("ExternalControl"),
                   Int(QStringLiteral("ExternalControlVersion"), version)
                       + Str(QStringLiteral("Name"), QLatin1String(name)));
    };
    // The loadable control stands last, so it is reached only if reading goes on after both
    // refusals.
    EXPECT_FALSE(ReadRecord(control(1, "A") + control(3, "B") + control(2, "C"), "ExternalControlList", controls));
    EXPECT_TRUE(
        traces.Contains(QStringLiteral("ERROR"),
                        QStringLiteral("Try to load ExternalControl version 1, while lowest loadable version is: 2")));
    EXPECT_TRUE(traces.Contains(QStringLiteral("ERROR"),
                                QStringLiteral("Try to load ExternalControl version 3, while sw has version 2")));
    // The list holds the loadable control although the load returned false, so a caller must go by
    // the result and not by what the list contains.
    ASSERT_EQ(controls.m_controls.size(), 1);
    EXPECT_EQ(controls.m_controls[0].m_strName, QStringLiteral("C"));
}

TEST_F(StandardsAndControls, AnEntryThatCannotBeReadFailsTheLoad)
{
    const QString good = Obj(QStringLiteral("Standard"), QStringLiteral("Standard"),
                             Str(QStringLiteral("Name"), QStringLiteral("S1")));
    // "high" is no number, so the Concentration of this entry cannot be read as a Double.
    const QString bad = Obj(QStringLiteral("Standard"), QStringLiteral("Standard"),
                            Element("Double", QStringLiteral("Concentration"), QStringLiteral("high")));
    CStandardList standards;
    // The bad entry comes first: finding S1 afterwards shows that reading did not stop at it.
    EXPECT_FALSE(ReadRecord(bad + good, "StandardList", standards));
    EXPECT_NE(m_event.GetCode(), 0);
    ASSERT_EQ(standards.m_standards.size(), 1); // the readable entries are still read
    EXPECT_EQ(standards.m_standards[0].m_strName, QStringLiteral("S1"));

    CExternalControlList controls;
    EXPECT_FALSE(ReadRecord(Obj(QStringLiteral("ExternalControl"), QStringLiteral("ExternalControl"),
                                Element("Bool", QStringLiteral("IsPositive"), QStringLiteral("maybe"))),
                            "ExternalControlList", controls));
    EXPECT_NE(m_event.GetCode(), 0);
    // The control whose IsPositive is neither true nor false is not kept half read; the list stays
    // empty.
    EXPECT_TRUE(controls.m_controls.isEmpty());
}
} // namespace StandardsAndControlsTests
