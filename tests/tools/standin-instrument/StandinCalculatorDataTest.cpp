// The run data of the run command as the internal control calculator reads it: the sample protocols
// and assay control sets of the local root give the calculator a set with its protocol's volumes.
#include "RunSamples.h"

#include "iccalculator/calculation/CIcCalcDataModel.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
TEST(StandinCalculatorData, TheCalculatorOffersTheSetOfTheViralProtocolWithItsVolumes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString failure = RunSamples::Make(dir.filePath(QStringLiteral("samples")));
    ASSERT_TRUE(failure.isEmpty()) << qPrintable(failure);

    CIcCalcDataModel model;
    model.SetBioScriptDirPath(dir.filePath(QStringLiteral("samples/local/data/BioScripts")));
    model.SetAcsDirPath(dir.filePath(QStringLiteral("samples/local/data/AssayControlSets")));
    // Only the set with an internal control counts; its protocol pipettes one.
    EXPECT_EQ(model.GetAcsNames(), QStringList{QStringLiteral("Influenza")});
    EXPECT_FALSE(model.IsAcsMarkedInvalid(QStringLiteral("Influenza")));
    EXPECT_EQ(model.GetAddIcVolume(QStringLiteral("Influenza")), 60u);
    EXPECT_EQ(model.GetLabwares(QStringLiteral("Influenza")), (QStringList{"Tube1", "Tube2"}));
    EXPECT_EQ(model.GetTotalVolumeCapacity(QStringLiteral("Influenza"), QStringLiteral("Tube1")), 1200u);
    // The set lets the run choose among the protocol's elution volumes.
    EXPECT_EQ(model.GetEluateVolumes(QStringLiteral("Influenza")), (QList<float>{60.0f, 100.0f}));
    EXPECT_EQ(model.GetInitialElutionVolume(QStringLiteral("Influenza"), 100), 140u);
}
} // namespace
