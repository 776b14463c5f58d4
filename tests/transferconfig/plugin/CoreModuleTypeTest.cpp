// The single instrument type of the configuration page: its rows from the default table and
// the five switches, and the repair of the fixed values.

#include "transferconfig/plugin/CoreModuleType.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace CoreModuleType;

namespace
{
// Checks how the CoreModuleType functions build, change and repair the directory rows of a
// CFileTransferAgentConfiguration. The tests of the switches call FixConfiguration first, because
// it puts in the default rows; the Set functions then change them and the Get functions read the
// switches back. Names() shows the rows in their order: it looks up the type through a probe
// instrument that carries just the type name, and returns an empty list when the configuration has
// no such type.
QStringList Names(const CFileTransferAgentConfiguration& configuration)
{
    QStringList names;
    CInstrumentConfiguration probe;
    probe.SetInstrumentTypeName(QString::fromLatin1(TYPE_NAME));
    if (const CInstrumentTypeConfiguration* type = configuration.GetInstrumentTypeConfiguration(probe)) {
        for (const CDirectoryConfiguration& directory : type->GetDirectoryConfigurations())
            names << directory.GetDirectoryName();
    }
    return names;
}
} // namespace

TEST(CoreModuleType, AConfigurationWithoutTheTypeIsRepairedToSevenRows)
{
    CFileTransferAgentConfiguration configuration;
    // The printer name and the polling interval are set before the repair, so that the checks
    // below can show that it leaves both alone.
    configuration.SetPrinterName(QStringLiteral("Lab"));
    configuration.SetServiceSleepMs(5000);
    // There are no rows to read yet, but the getters still return an entry for each of these file
    // types: transfers and printing off, orientation 1.
    EXPECT_EQ(GetCurrentTransferSettings(configuration), (TransferSettings{{FT_PLATEFILE, {false, false}}}));
    EXPECT_EQ(GetCurrentHTMLPrinterSettings(configuration), (PrinterSettings{{FT_SAMPLETRACK, {false, 1}},
                                                                             {FT_RESULT_AS, {false, 1}},
                                                                             {FT_LOADING_INFORMATION_AS, {false, 1}}}));

    // The second argument becomes the read time-out, and the third gets "/instruments" added to
    // form the base directory: 7000 and /lab/data give 7000 and /lab/data/instruments.
    FixConfiguration(configuration, 7000, QStringLiteral("/lab/data"));
    // The lists are compared as a whole, so the order of the rows counts as much as their names.
    EXPECT_EQ(Names(configuration),
              (QStringList{QStringLiteral("export/Worklists"), QStringLiteral("import/Logfiles"),
                           QStringLiteral("import/StartBatchConfirmation/SP"), QStringLiteral("import/Results/SP"),
                           QStringLiteral("import/Results/AS"), QStringLiteral("import/CyclerExport"),
                           QStringLiteral("import/LoadingInformation")}));
    EXPECT_EQ(configuration.GetSentDirectory(), QStringLiteral("sent"));
    EXPECT_EQ(configuration.GetFailedDirectory(), QStringLiteral("failed"));
    EXPECT_EQ(configuration.GetNumberOfRetries(), 3);
    EXPECT_EQ(configuration.GetReadTimeoutMs(), 7000u);
    EXPECT_EQ(configuration.GetMaxTransferSize(), 102400);
    EXPECT_EQ(configuration.GetBaseDirectory(), QStringLiteral("/lab/data/instruments"));
    EXPECT_EQ(configuration.GetPrinterName(), QStringLiteral("Lab"));
    EXPECT_EQ(configuration.GetServiceSleepMs(), 5000u);

    // A second repair changes nothing.
    const CFileTransferAgentConfiguration once = configuration;
    FixConfiguration(configuration, 7000, QStringLiteral("/lab/data"));
    EXPECT_EQ(configuration, once);
}

TEST(CoreModuleType, TheSwitchesGiveTheNineRowsAndReadBackTheirValues)
{
    CFileTransferAgentConfiguration configuration;
    FixConfiguration(configuration, 5000, QStringLiteral("/d"));
    // The seven default rows and one row for each direction of the rack files make nine. The
    // printing switches and the orientation change rows that exist and add none.
    SetTransferFromPCToInstrumentEnabled(configuration, FT_PLATEFILE, true);
    SetTransferFromInstrumentToPCEnabled(configuration, FT_PLATEFILE, true);
    SetPrintingEnabled(configuration, FT_SAMPLETRACK, true);
    SetPrintingEnabled(configuration, FT_RESULT_AS, true);
    // Only the orientation is changed here and printing stays off; the {false, 0} expected below
    // shows that the two values do not depend on each other.
    SetPrinterOrientation(configuration, FT_LOADING_INFORMATION_AS, 0);
    const QStringList names = Names(configuration);
    ASSERT_EQ(names.size(), 9);
    // The two rack file rows go between Worklists and Logfiles, export before import.
    EXPECT_EQ(names.mid(0, 4), (QStringList{QStringLiteral("export/Worklists"), QStringLiteral("export/RackFiles"),
                                            QStringLiteral("import/RackFiles"), QStringLiteral("import/Logfiles")}));
    EXPECT_EQ(GetCurrentTransferSettings(configuration), (TransferSettings{{FT_PLATEFILE, {true, true}}}));
    EXPECT_EQ(GetCurrentHTMLPrinterSettings(configuration), (PrinterSettings{{FT_SAMPLETRACK, {true, 1}},
                                                                             {FT_RESULT_AS, {true, 1}},
                                                                             {FT_LOADING_INFORMATION_AS, {false, 0}}}));
    // The import row comes after the export row, so back() picks the one that leads to the PC.
    const CDirectoryConfiguration rackImport = GetDirectoryConfigurations(configuration, FT_PLATEFILE).back();
    EXPECT_FALSE(rackImport.IsFromPcToInstrument());
    EXPECT_TRUE(rackImport.GetKeepFilesOnInstrument());
    EXPECT_EQ(rackImport.GetPattern(), QStringLiteral("*.xml"));

    // Switching one direction off takes out its row alone, which leaves 8 of 9, and the other
    // direction stays enabled.
    SetTransferFromPCToInstrumentEnabled(configuration, FT_PLATEFILE, false);
    EXPECT_EQ(Names(configuration).size(), 8);
    EXPECT_FALSE(IsTransferToInstrumentEnabled(configuration, FT_PLATEFILE));
    EXPECT_TRUE(IsTransferToPCEnabled(configuration, FT_PLATEFILE));
}

TEST(CoreModuleType, OtherTypesKeepTheirRowsAndGetThePrintedName)
{
    CFileTransferAgentConfiguration configuration;
    CInstrumentTypeConfiguration other(QStringLiteral("Other"));
    // The last argument is the name of the printed subdirectory. It starts as "done", so that the
    // "printed" expected below can only come from the repair.
    other.AddDirectoryConfiguration(CDirectoryConfiguration(QStringLiteral("x"), FT_LOG, false, false,
                                                            QStringLiteral("*"), false, false, ORIENTATION_LANDSCAPE,
                                                            QStringLiteral("done")));
    configuration.SetInstrumentTypeConfiguration(other);
    configuration.AddInstrument(
        CInstrumentConfiguration(QStringLiteral("A"), QStringLiteral("Other"), 80, CCredential()));
    // This instrument names a type for which the configuration has no entry. The repair has to add
    // one and must not rename the instrument's type to CoreModule.
    configuration.AddInstrument(
        CInstrumentConfiguration(QStringLiteral("B"), QStringLiteral("Missing"), 80, CCredential()));
    FixConfiguration(configuration, 5000, QStringLiteral("/d"));
    const CInstrumentTypeConfiguration* fixed = configuration.GetInstrumentTypeConfiguration(
        configuration.GetInstruments().front());
    ASSERT_NE(fixed, nullptr);
    ASSERT_EQ(fixed->GetDirectoryConfigurations().size(), 1u);
    EXPECT_EQ(fixed->GetDirectoryConfigurations().front().GetPrintedSubDirectoryName(), QStringLiteral("printed"));
    // A type name without an entry gets an empty type.
    EXPECT_NE(configuration.GetInstrumentTypeConfiguration(configuration.GetInstruments().back()), nullptr);
    EXPECT_EQ(configuration.GetInstruments().back().GetInstrumentTypeName(), QStringLiteral("Missing"));
}
