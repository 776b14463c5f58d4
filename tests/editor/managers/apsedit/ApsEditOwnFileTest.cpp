// The edited set and the other sets of its folder: the set is checked against every other set of
// the folder, whatever was loaded, saved, cancelled or refused before, and never against its own
// file.

#include "ApsEditFilesFixture.h"

#include <functional>

namespace
{
using namespace ApsEditFiles;

// Drives the editor's manager through loads, saves, cancels and refusals in a small set folder,
// then checks which sets it lists and which UIDs it reports as taken. The single edited set in
// m_manager is the shared state: while it comes from a file of the folder, that file is left out
// of both the list and the UID check. Tests write their files first, open the folder next and edit
// last. The parameterised suite below runs a different history before the same final checks, and
// its steps work through the public helpers of this fixture.
class ApsEditOwnFileTest : public CApsEditFilesTest
{
public:
    // The folder with the sets "A" and "B" (UIDs "UID-A" and "UID-B").
    void OpenTwoSets()
    {
        WriteSet(QStringLiteral("APS_A.xml"), StoredSet(QStringLiteral("A")));
        WriteSet(QStringLiteral("APS_B.xml"), StoredSet(QStringLiteral("B")));
        OpenFolder();
    }
    bool Load(const QString& fileName)
    {
        CProcEvent event;
        const bool loaded = m_manager->LoadAssayParameterSet(SetPath(fileName), event);
        // Only EXPECT fits here: ASSERT leaves with a plain return, which a function returning
        // bool does not allow. The result goes back so that the caller can stop with ASSERT_TRUE.
        EXPECT_TRUE(loaded) << qPrintable(fileName) << ": " << qPrintable(event.GetLogText(false, 0));
        return loaded;
    }
    QStringList SortedNames() const
    {
        QStringList names = m_manager->GetNames();
        // Sorting makes the comparisons independent of the manager's order. Duplicates stay in, so
        // a set listed twice is seen as such.
        names.sort();
        return names;
    }
    // A new set that takes the UID: whether the editor refuses it.
    bool NewSetConflictsWith(const QString& uid)
    {
        // Every call starts another new set, so the UID tried before has no influence on the next
        // answer. Whatever was being edited is given up, and nothing is saved, so the folder stays
        // as it was.
        NewEditedSet(QStringLiteral("Fresh"));
        m_manager->SetUID(uid);
        return m_manager->HasUIDConflict();
    }
    void NewSet(const QString& name) { NewEditedSet(name); }
    // The steps of the suite are lambdas outside the class, so they reach the manager through this
    // accessor.
    Manager& EditingManager() { return *m_manager; }
    using CApsEditFilesTest::Root;
    using CApsEditFilesTest::SetPath;
};

TEST_F(ApsEditOwnFileTest, TheLoadedSetIsNotCheckedAgainstItsOwnFile)
{
    OpenTwoSets();
    ASSERT_TRUE(Load(QStringLiteral("APS_A.xml")));

    EXPECT_EQ(m_manager->GetOwnFileName(), QStringLiteral("APS_A.xml"));
    // The set being edited is missing from the list, which holds the other sets only.
    EXPECT_EQ(SortedNames(), QStringList{"B"});
    EXPECT_FALSE(m_manager->IsUIDInUse()) << "its own UID";
    // The exception covers the own file alone: UID-B belongs to APS_B.xml and still counts, and
    // the warning gives the name of that set, not of its file.
    m_manager->SetUID(QStringLiteral("UID-B"));
    EXPECT_TRUE(m_manager->IsUIDInUse());
    EXPECT_EQ(m_manager->GetUIDWarning(), QStringLiteral("UID already exists in 'B'"));
}

// A set that failed its checks when the folder was read is listed twice (read, and marked valid);
// once its definition is known it opens: neither entry of its file stands against it.
TEST_F(ApsEditOwnFileTest, ASetListedTwiceOpensOnceItPassesItsChecks)
{
    // The definition "Later" is not known yet when the folder is opened, so this set fails its
    // checks at that point.
    WriteSet(QStringLiteral("APS_A.xml"), ApsTestSupport::Set(QStringLiteral("A"), QStringLiteral("Later")));
    WriteSet(QStringLiteral("APS_B.xml"), StoredSet(QStringLiteral("B")));
    OpenFolder();
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    ASSERT_EQ(SortedNames(), (QStringList{"A", "A", "B"}));
    // Added after the folder was read, so the two entries for A are already there when the load
    // finds the definition.
    m_model.Definitions().Add(ApsTestSupport::Definition(QStringLiteral("Later")));

    ASSERT_TRUE(Load(QStringLiteral("APS_A.xml")));
    EXPECT_EQ(SortedNames(), QStringList{"B"});

    // Back in the list, as it reads now.
    m_manager->CreateNewAssayParameterSet();
    // A returns once, not twice: its file now passes the checks.
    EXPECT_EQ(SortedNames(), (QStringList{"A", "B"}));
    EXPECT_TRUE(NewSetConflictsWith(QStringLiteral("UID-A")));
}

// What happened before a new set: each time the new set is checked against every set of the
// folder, and the component lists them all.
struct SBefore
{
    // Becomes the last part of the test's name, so it has to be unique and made of letters and
    // digits only.
    const char* what;
    // The fixture is passed in because the parameters are built before any test object exists.
    std::function<void(ApsEditOwnFileTest&)> steps;
    // Kept in sorted order, as it is compared with SortedNames(). Each name also stands for a UID:
    // "C" means that UID-C must be taken.
    QStringList names; // the sets of the folder afterwards
};

class ApsEditOwnFileHistoryTest : public ApsEditOwnFileTest, public ::testing::WithParamInterface<SBefore>
{};

TEST_P(ApsEditOwnFileHistoryTest, ANewSetIsCheckedAgainstEverySetOfTheFolder)
{
    OpenTwoSets();
    // An ASSERT that fails inside the steps returns from the lambda only; this wrapper ends the
    // test as well.
    ASSERT_NO_FATAL_FAILURE(GetParam().steps(*this));

    for (const QString& name : GetParam().names)
        EXPECT_TRUE(NewSetConflictsWith(QStringLiteral("UID-") + name)) << qPrintable(name);
    // The counter-check: without it, a manager that reported a conflict for every UID would pass
    // the loop above.
    EXPECT_FALSE(NewSetConflictsWith(QStringLiteral("UID-Free")));
    // The set now edited is the new one from the line above. It has no file, so no set of the
    // folder may be left out of the list.
    EXPECT_EQ(m_manager->GetOwnFileName(), QString());
    EXPECT_EQ(SortedNames(), GetParam().names);
}

INSTANTIATE_TEST_SUITE_P(EveryPath, ApsEditOwnFileHistoryTest,
                         ::testing::Values(SBefore{"Nothing", [](ApsEditOwnFileTest&) {}, {"A", "B"}},
                                           SBefore{"LoadedThenCancelled",
                                                   [](ApsEditOwnFileTest& test) {
                                                       ASSERT_TRUE(test.Load(QStringLiteral("APS_A.xml")));
                                                       // Starting a new set is how the loaded one is
                                                       // cancelled here.
                                                       test.EditingManager().CreateNewAssayParameterSet();
                                                   },
                                                   {"A", "B"}},
                                           SBefore{"OneLoadedAfterTheOther",
                                                   [](ApsEditOwnFileTest& test) {
                                                       ASSERT_TRUE(test.Load(QStringLiteral("APS_A.xml")));
                                                       // The own file moves from A to B, so A has to count
                                                       // again although no new set was started in between.
                                                       ASSERT_TRUE(test.Load(QStringLiteral("APS_B.xml")));
                                                   },
                                                   {"A", "B"}},
                                           SBefore{"LoadedAndSavedAsItsNextVersion",
                                                   [](ApsEditOwnFileTest& test) {
                                                       ASSERT_TRUE(test.Load(QStringLiteral("APS_A.xml")));
                                                       test.EditingManager().SetAuthor(QStringLiteral("Tester"));
                                                       // Name and UID are unchanged, so the save replaces A
                                                       // and the folder still holds two sets.
                                                       ASSERT_TRUE(test.EditingManager().SaveAssayParameterSet(false))
                                                           << qPrintable(test.EditingManager().GetSaveFailureText());
                                                   },
                                                   {"A", "B"}},
                                           SBefore{"LoadedAndSavedAsACopy",
                                                   [](ApsEditOwnFileTest& test) {
                                                       ASSERT_TRUE(test.Load(QStringLiteral("APS_A.xml")));
                                                       test.EditingManager().SetAuthor(QStringLiteral("Tester"));
                                                       test.EditingManager().SetNameAndFileName(QStringLiteral("C"),
                                                                                                QString());
                                                       // Follows the "UID-" plus name pattern that the
                                                       // final loop relies on. A keeps its own file, so
                                                       // three sets are expected.
                                                       test.EditingManager().SetUID(QStringLiteral("UID-C"));
                                                       ASSERT_TRUE(test.EditingManager().SaveAssayParameterSet(false))
                                                           << qPrintable(test.EditingManager().GetSaveFailureText());
                                                   },
                                                   {"A", "B", "C"}},
                                           SBefore{"NewSetSaved",
                                                   [](ApsEditOwnFileTest& test) {
                                                       test.NewSet(QStringLiteral("N"));
                                                       ASSERT_TRUE(test.EditingManager().SaveAssayParameterSet(false))
                                                           << qPrintable(test.EditingManager().GetSaveFailureText());
                                                   },
                                                   {"A", "B", "N"}},
                                           SBefore{"LoadedThenAMissingFileRefused",
                                                   [](ApsEditOwnFileTest& test) {
                                                       ASSERT_TRUE(test.Load(QStringLiteral("APS_A.xml")));
                                                       CProcEvent event;
                                                       // The refused load follows a good one: A must not
                                                       // stay excluded as the own file.
                                                       EXPECT_FALSE(test.EditingManager().LoadAssayParameterSet(
                                                           test.SetPath(QStringLiteral("APS_Gone.xml")), event));
                                                   },
                                                   {"A", "B"}},
                                           // A file of another folder named like a set of this one.
                                           SBefore{"AFileOfAnotherFolderRefused",
                                                   [](ApsEditOwnFileTest& test) {
                                                       ASSERT_TRUE(test.Load(QStringLiteral("APS_B.xml")));
                                                       CProcEvent event;
                                                       EXPECT_FALSE(test.EditingManager().LoadAssayParameterSet(
                                                           test.Root() + QStringLiteral("/APS_A.xml"), event));
                                                       // Checked at once, because the new sets started by
                                                       // the final checks would hide an own file name left
                                                       // over from B or taken from the refused path.
                                                       EXPECT_EQ(test.EditingManager().GetOwnFileName(), QString());
                                                       EXPECT_EQ(test.SortedNames(), (QStringList{"A", "B"}));
                                                   },
                                                   {"A", "B"}}),
                         [](const ::testing::TestParamInfo<SBefore>& info) { return std::string(info.param.what); });
} // namespace
