// The ten lists of the model, read and written whole through their properties.
#include "ModelTestSupport.h"

#include <QObject>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::CAvailableABIDyes;
using AcsEditor::CAvailableDyes;
using AcsEditor::CCustomizedPanel;
using AcsEditor::CExtraVolumeItemEdt;
using AcsEditor::CLabwareForMM;
using AcsEditor::CReagentForMM;

// Keeps the order of the names, so that a test can hand over an unsorted list.
QList<CLabwareForMM> Labware(const QStringList& names)
{
    QList<CLabwareForMM> labware;
    for (const QString& name : names)
        labware.append(CLabwareForMM(name));
    return labware;
}

QStringList Names(const QList<CLabwareForMM>& labware)
{
    QStringList names;
    for (const CLabwareForMM& item : labware)
        names.append(item.GetLabwareName());
    return names;
}

// Takes the definition's own reagent type, not the CReagentForMM of the lists, so it shows what
// was really written to the definition. Only names and their order are compared, not volumes.
QStringList ReagentNames(const QList<CReagent>& reagents)
{
    QStringList names;
    for (const CReagent& reagent : reagents)
        names.append(reagent.m_strName);
    return names;
}

CReagentForMM Reagent(const char* name, double volume)
{
    CReagentForMM reagent;
    reagent.SetReagentName(QLatin1String(name));
    reagent.SetReagentVolume(volume);
    return reagent;
}

// How often a property announced a change.
class CChangeCounter
{
public:
    // The lambda holds a pointer to this counter, and the connection has no receiver object that
    // would end it. The destructor therefore has to disconnect, or a later change would count into
    // a destroyed object.
    explicit CChangeCounter(IPropertyChangedNotification* property)
        : m_connection(QObject::connect(property, &IPropertyChangedNotification::PropertyChanged,
                                        [this](const QString&, const QString&) { ++m_nCount; }))
    {}
    // A copy would share the connection handle: destroying it would silence the original, while
    // its own count would never move.
    CChangeCounter(const CChangeCounter&) = delete;
    CChangeCounter& operator=(const CChangeCounter&) = delete;
    ~CChangeCounter() { QObject::disconnect(m_connection); }
    int Count() const { return m_nCount; }

private:
    int m_nCount = 0;
    QMetaObject::Connection m_connection;
};

class ListEditing : public ::testing::Test
{
protected:
    CAssayDefinition& Definition() { return *m_model.GetAssayDefinition(); }
    // Gives the property itself, so that SetList and GetList in the tests take the property's
    // route and announce changes. Tests that call the model's getters and setters directly check
    // the other route to the same data.
    template<typename Item>
    AcsEditor::CListProperty<AcsEditor::CAssayDefinitionManagerEDT, Item>& List(const char* key)
    {
        auto* property = m_model.GetListProperty<Item>(QLatin1String(key));
        EXPECT_NE(property, nullptr) << key;
        return *property;
    }

    CEditingModel m_model;
};

TEST_F(ListEditing, AFreshModelReadsEveryListEmpty)
{
    // Assigns an empty definition into the one the model holds, because several of these lists,
    // such as the standards and the reagents, are read from the definition and not from the model.
    Definition() = CAssayDefinition();
    EXPECT_TRUE(List<CAvailableDyes>("AvailableDyes").GetList().isEmpty());
    EXPECT_TRUE(List<CAvailableABIDyes>("AvailableABIDyes").GetList().isEmpty());
    EXPECT_TRUE(List<CLabwareForMM>("SelectedLabwareForMMList").GetList().isEmpty());
    EXPECT_TRUE(List<CLabwareForMM>("DeSelectedLabwareForMMList").GetList().isEmpty());
    EXPECT_TRUE(List<CStandard>("DefinedAssayStandardsList").GetList().isEmpty());
    EXPECT_TRUE(List<CReagentForMM>("ReagentForMMList").GetList().isEmpty());
    EXPECT_TRUE(List<CExtraVolumeItemEdt>("ExtraVolumeItemEdtList").GetList().isEmpty());
    EXPECT_TRUE(List<CExternalControl>("DefinedAssayControlsList").GetList().isEmpty());
    EXPECT_TRUE(List<CCustomizedPanel>("SelectedPanels").GetList().isEmpty());
    EXPECT_TRUE(List<CCustomizedPanel>("AvailablePanels").GetList().isEmpty());
}

TEST_F(ListEditing, SelectedLabwareIsStoredInItsOrderAndReadSorted)
{
    Definition() = FilledDefinition();
    auto& selected = List<CLabwareForMM>("SelectedLabwareForMMList");
    selected.SetList(Labware({QStringLiteral("B"), QStringLiteral("A")}));
    const CMasterMixDestinationInfo& destination = Definition().GetMasterMix().m_destinationInfo;
    EXPECT_EQ(destination.m_labwareList.GetStrings(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
    EXPECT_EQ(destination.m_nType, int(CMasterMixDestinationInfo::Schema1));
    EXPECT_EQ(Names(selected.GetList()), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    // Checked again after the read: sorting must work on the list handed out and leave the stored
    // order B, A alone.
    EXPECT_EQ(destination.m_labwareList.GetStrings(), (QStringList{QStringLiteral("B"), QStringLiteral("A")}));
}

TEST_F(ListEditing, DeselectedLabwareIsSortedWhenRead)
{
    auto& deselected = List<CLabwareForMM>("DeSelectedLabwareForMMList");
    // Names that differ only in case are separate entries: all three come back, with the capital
    // first. The model's getter and the property must agree on this order.
    deselected.SetList(Labware({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("a")}));
    const QStringList sorted{QStringLiteral("A"), QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(Names(m_model.GetDeSelectedLabwareForMMList()), sorted);
    EXPECT_EQ(Names(deselected.GetList()), sorted);
}

TEST_F(ListEditing, ReagentsMirrorTheDefinition)
{
    Definition() = FilledDefinition();
    auto& reagents = List<CReagentForMM>("ReagentForMMList");
    const QList<CReagentForMM> read = reagents.GetList();
    ASSERT_EQ(read.size(), 2);
    // Reading the property also refreshes the model's own copy of the reagents.
    EXPECT_EQ(m_model.m_reagentsForMM, read);

    // The same reagents in another order change nothing and announce nothing.
    CChangeCounter changes(&reagents);
    reagents.SetList({read.at(1), read.at(0)});
    EXPECT_EQ(changes.Count(), 0);
    EXPECT_EQ(ReagentNames(Definition().GetMasterMix().m_reagentList.m_reagents),
              (QStringList{QStringLiteral("Mix A"), QStringLiteral("IC")}));

    // Another list replaces the definition's reagents and the model's copy; the list's other
    // fields and the rest of the master mix stay.
    const int extraVolume = Definition().GetMasterMix().m_nExtraVolume;
    // Probe takes the place of Mix A, and IC is handed back as it was read. The counter has been
    // running since the reordered list, so a count of 1 means that this call alone announced a
    // change, and did so once.
    reagents.SetList({Reagent("Probe", 2.0), read.at(1)});
    EXPECT_EQ(changes.Count(), 1);
    EXPECT_EQ(ReagentNames(Definition().GetMasterMix().m_reagentList.m_reagents),
              (QStringList{QStringLiteral("Probe"), QStringLiteral("IC")}));
    EXPECT_EQ(Definition().GetMasterMix().m_nExtraVolume, extraVolume);
    EXPECT_EQ(m_model.m_reagentsForMM, (QList<CReagentForMM>{Reagent("Probe", 2.0), read.at(1)}));
}

TEST_F(ListEditing, TheModelsOwnReagentListChangesTheDefinitionAndStays)
{
    Definition() = FilledDefinition();
    // Called for its effect, not its result: it loads Mix A and IC from the definition into
    // m_reagentsForMM. Without it the append below could start from an empty list.
    m_model.GetReagentForMMList();
    m_model.m_reagentsForMM.append(Reagent("Probe", 2.0));
    const QList<CReagentForMM> own = m_model.m_reagentsForMM;
    // Here the argument is the very list that the setter updates. The setter must not empty its
    // copy before it has read the argument, and it must look for changes against the definition:
    // the model's copy already contains Probe, so a comparison with that copy would find nothing
    // to write. The separate list "own" keeps the expected content.
    m_model.SetReagentForMMList(m_model.m_reagentsForMM);
    EXPECT_EQ(m_model.m_reagentsForMM, own);
    EXPECT_EQ(ReagentNames(Definition().GetMasterMix().m_reagentList.m_reagents),
              (QStringList{QStringLiteral("Mix A"), QStringLiteral("IC"), QStringLiteral("Probe")}));
}

TEST_F(ListEditing, ExtraVolumesMirrorTheDefinition)
{
    Definition() = FilledDefinition();
    auto& extraVolumes = List<CExtraVolumeItemEdt>("ExtraVolumeItemEdtList");
    // This is a copy, so the definition still has its single item until SetList writes both back.
    QList<CExtraVolumeItemEdt> items = extraVolumes.GetList();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items.first().GetMaxReactions(), 24u);
    CExtraVolumeItemEdt added;
    added.SetMaxReactions(96);
    added.SetExtraVolume(8.0);
    items.append(added);
    extraVolumes.SetList(items);
    const QList<CExtraVolumeItem>& stored = Definition().GetMasterMix().m_extraVolumeList.m_items;
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored.at(1).m_uMaxNumberReactions, 96u);
    EXPECT_EQ(stored.at(1).m_dExtraVolumeForMastermixInMicroLitre, 8.0);
    EXPECT_EQ(extraVolumes.GetList(), items);
}

// The lists given here hold only the items. Replicates, dilution parameters, extra volume and
// additional controls belong to the surrounding list objects, so a write that replaced those
// objects whole would lose them.
TEST_F(ListEditing, StandardsAndControlsReplaceOnlyTheirItems)
{
    Definition() = FilledDefinition();
    CStandard standard;
    standard.SetName(QStringLiteral("S2"));
    List<CStandard>("DefinedAssayStandardsList").SetList({standard});
    EXPECT_EQ(Definition().GetStandardList().m_standards, QList<CStandard>{standard});
    EXPECT_EQ(Definition().GetStandardList().m_nDefaultNumberOfReplicates, 3);
    EXPECT_TRUE(Definition().GetStandardList().HasDilutionParameters());

    CExternalControl control;
    control.SetName(QStringLiteral("PC"));
    List<CExternalControl>("DefinedAssayControlsList").SetList({control});
    EXPECT_EQ(Definition().GetExternalControlList().m_controls, QList<CExternalControl>{control});
    EXPECT_EQ(Definition().GetExternalControlList().m_nExtraVolume, 3);
    EXPECT_EQ(Definition().GetExternalControlList().m_additionalAssayControls.m_strLabware, QStringLiteral("Tube 1ml"));
}

TEST_F(ListEditing, PanelsAndDyesOfTheModelAreKeptAsGiven)
{
    // P2 stands before P1 on purpose: unlike labware, panels are not sorted when read. P1 is then
    // also given as available, and the two lists do not take it from each other.
    const QList<CCustomizedPanel> panels{CCustomizedPanel(QStringLiteral("P2")),
                                         CCustomizedPanel(QStringLiteral("P1"))};
    List<CCustomizedPanel>("SelectedPanels").SetList(panels);
    List<CCustomizedPanel>("AvailablePanels").SetList({panels.at(1)});
    EXPECT_EQ(m_model.GetSelectedPanels(), panels);
    EXPECT_EQ(m_model.GetAvailablePanels(), QList<CCustomizedPanel>{panels.at(1)});
    CAvailableABIDyes dye;
    dye.SetReporter(QStringLiteral("FAM"));
    List<CAvailableABIDyes>("AvailableABIDyes").SetList({dye});
    EXPECT_EQ(m_model.GetAvailableABIDyes(), QList<CAvailableABIDyes>{dye});
}

// Other and the named dyes exclude each other; the latest choice wins.
TEST_F(ListEditing, TheOtherDyeAndTheNamedDyesExcludeEachOther)
{
    const auto dye = [](const char* name, bool used) { return CAvailableDyes(QLatin1String(name), used); };
    struct SCase
    {
        const char* m_pLabel;
        QList<CAvailableDyes> m_before;
        QList<CAvailableDyes> m_given;
        QList<CAvailableDyes> m_kept;
    };
    // The list before the change decides which choice is the latest. If Other was unused and is
    // now used, the named dyes are cleared; if it was already used and a named dye is used beside
    // it, Other is cleared. An unused dye beside Other, like B in the third case, is no conflict.
    // The name is matched with its exact case, and in the last case only the first of two Other
    // entries is cleared.
    const QList<SCase> cases{
        {"Other just chosen",
         {dye("Other", false), dye("A", true)},
         {dye("Other", true), dye("A", true)},
         {dye("Other", true), dye("A", false)}},
        {"a dye chosen beside Other",
         {dye("Other", true), dye("A", false)},
         {dye("Other", true), dye("A", true)},
         {dye("Other", false), dye("A", true)}},
        {"Other alone again",
         {dye("Other", true)},
         {dye("Other", true), dye("B", false)},
         {dye("Other", true), dye("B", false)}},
        {"other in lower case is a dye",
         {dye("A", true)},
         {dye("other", true), dye("A", true)},
         {dye("other", true), dye("A", true)}},
        {"only the first Other goes",
         {dye("Other", true)},
         {dye("Other", true), dye("Other", true), dye("B", true)},
         {dye("Other", false), dye("Other", true), dye("B", true)}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.m_pLabel);
        auto& dyes = List<CAvailableDyes>("AvailableDyes");
        // Sets the earlier state through the model before the counter exists, so that this step is
        // not counted. The cases share one model, so each has to set its own start.
        m_model.SetAvailableDyes(c.m_before);
        CChangeCounter changes(&dyes);
        dyes.SetList(c.m_given);
        EXPECT_EQ(m_model.GetAvailableDyes(), c.m_kept);
        // The list is corrected within the same write: listeners hear of one change, not of a
        // second one for the cleared dyes, and the property stays valid because a conflict is
        // settled and not reported as an error.
        EXPECT_EQ(changes.Count(), 1);
        EXPECT_EQ(dyes.GetStatus(), int(AcsEditor::PROPERTY_STATUS_VALID));
    }
}
} // namespace
