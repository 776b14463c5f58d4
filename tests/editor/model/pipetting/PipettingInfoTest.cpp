// The pipetting information of the definition documents.

#include "tests/editor/model/assay/AssayRecordTesting.h"

#include "editor/model/pipetting/CPipettingInfo.h"

#include "scriptmodel/parameters/CommandContexts.h"

#include <memory>

using namespace assayrecordtest;

namespace PipettingInfoTests
{
// An empty fixture: it lends its name to the test names, while the reading and writing helpers and
// m_event come from AssayRecordTest.
class PipettingInfo : public AssayRecordTest
{};

// The loadable versions run from 3 to 5, and the cases stand on both sides of each bound. Version
// 2 is refused under the name PipettingInfo and version 6 under ScriptItem, so the two limits are
// told apart by their trace.
TEST_F(PipettingInfo, LoadsFromScriptItemVersionThreeOn)
{
    struct SCase
    {
        int version;
        const char* refusal; // traced at error level, or null when the element loads
    };
    const SCase cases[] = {
        {2, "Try to load PipettingInfo version 2, while lowest loadable version is: 3"},
        {3, nullptr},
        {5, nullptr},
        {6, "Try to load ScriptItem version 6, while sw has version 5"},
    };
    for (const SCase& c : cases) {
        CPipettingInfo info;
        CTraceCapture traces;
        // A null refusal makes !c.refusal true, so the same line expects success for 3 and 5 and
        // failure for 2 and 6. The record holds just the version, so the parameter sets may be
        // absent from an element that loads.
        EXPECT_EQ(ReadRecord(Int(QStringLiteral("ScriptItemVersion"), c.version), "PipettingInfo", info), !c.refusal)
            << c.version;
        if (c.refusal) {
            EXPECT_EQ(traces.Count(QStringLiteral("ERROR"), QLatin1String(c.refusal)), 1) << c.version;
            EXPECT_NE(m_event.GetCode(), 0) << c.version;
        }
    }
}

TEST_F(PipettingInfo, TheOwnersContextDecidesWhatEverySetWrites)
{
    CPipettingInfo info;
    info.SetContext(contexts::kEluateTransfer);
    const QString text = Write(info, "PipettingInfo");
    EXPECT_EQ(ChildNames(text),
              Names("ScriptItemVersion PipetParamSet TipUsageParamSet AspirateParamSet DispenseParamSet"));
    EXPECT_EQ(ElementText(text, {QStringLiteral("ScriptItemVersion")}), QStringLiteral("5"));

    // Each set writes what a set of that context writes on its own.
    CPipettingInfo sets;
    // A second object under the same context supplies the expected children. Its sets are written
    // one by one, so the items of a context needn't be spelled out here and may change without
    // touching this test.
    sets.SetContext(contexts::kEluateTransfer);
    EXPECT_EQ(ChildNames(text, {QStringLiteral("PipetParamSet")}),
              ChildNames(Write(sets.m_pipetParameters, "PipetParamSet")));
    EXPECT_EQ(ChildNames(text, {QStringLiteral("TipUsageParamSet")}),
              ChildNames(Write(sets.m_tipUsageParameters, "TipUsageParamSet")));
    EXPECT_EQ(ChildNames(text, {QStringLiteral("AspirateParamSet")}),
              ChildNames(Write(sets.m_aspirateParameters, "AspirateParamSet")));
    EXPECT_EQ(ChildNames(text, {QStringLiteral("DispenseParamSet")}),
              ChildNames(Write(sets.m_dispenseParameters, "DispenseParamSet")));
    // The context is a C string, so the characters are compared and not the pointers. It was set
    // on the owner alone and has to show up in all four sets.
    for (const char* context : {info.m_pipetParameters.GetContext(), info.m_tipUsageParameters.GetContext(),
                                info.m_aspirateParameters.GetContext(), info.m_dispenseParameters.GetContext()})
        EXPECT_STREQ(context, contexts::kEluateTransfer);

    // Reading takes every item a set knows and leaves the context alone.
    CPipettingInfo read;
    // This context differs from the one the text was written under, so a load that changed it
    // would be noticed.
    read.SetContext(contexts::kMasterMix);
    ASSERT_TRUE(Read(text, "PipettingInfo", read));
    EXPECT_STREQ(read.GetContext(), contexts::kMasterMix);
}

TEST_F(PipettingInfo, CopiesClonesAndWhatIsReadBackCompareEqual)
{
    CPipettingInfo info;
    info.SetContext(contexts::kSampleOptions);
    info.m_pipetParameters.m_volVolume = 12.5;
    info.m_aspirateParameters.m_volSpitbackVolume = 1.5;
    EXPECT_DOUBLE_EQ(info.GetVolume(), 12.5);

    // Read back under the owner's context, it writes the same again.
    const QString text = Write(info, "PipettingInfo");
    CPipettingInfo read;
    // The context has to be set here as well, since loading doesn't bring it along and the second
    // writing depends on it.
    read.SetContext(contexts::kSampleOptions);
    ASSERT_TRUE(Read(text, "PipettingInfo", read));
    EXPECT_DOUBLE_EQ(read.GetVolume(), 12.5);
    EXPECT_EQ(Write(read, "PipettingInfo"), text);

    const CPipettingInfo copy(info);
    EXPECT_EQ(copy, info);
    CPipettingInfo assigned;
    assigned.SetContext(contexts::kSampleOptions); // the owner's, kept by assignment
    assigned = info;
    EXPECT_EQ(assigned, info);
    EXPECT_DOUBLE_EQ(assigned.GetVolume(), 12.5);
    // The caller owns what Clone returns, hence the unique_ptr. The cast proves the concrete type
    // behind the interface, and the ASSERT stops the test before a null pointer is dereferenced.
    const std::unique_ptr<SCRIPTMODEL_NS::IScriptItem> clone(info.Clone());
    const auto* cloned = dynamic_cast<const CPipettingInfo*>(clone.get());
    ASSERT_NE(cloned, nullptr);
    EXPECT_EQ(*cloned, info);
    EXPECT_STREQ(cloned->GetClassName(), "PipettingInfo");

    // Until here assigned equals info. Negating info's own flag gives a difference whatever the
    // default is, so this one member of the last set must be enough to make the two unequal.
    assigned.m_dispenseParameters.m_bPostMix = !info.m_dispenseParameters.m_bPostMix;
    EXPECT_NE(assigned, info);
}
} // namespace PipettingInfoTests
