// The page's printing module: making the page loads neither Qt Print Support nor CUPS; the first
// test page does, through the module beside the plug-in.

#include "PageFixture.h"
#include "tests/support/MappedLibraries.h"

#include "transferconfig/plugin/PrintingModule.h"

#include <QPushButton>

#include <cstdio>
#include <cstdlib>

namespace PrintingModuleTests
{
class PrintingModuleDeathTest : public CPageFixture
{};

TEST_F(PrintingModuleDeathTest, PrintingIsLoadedWithTheFirstTestPageAndNotWithThePage)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // In a fresh process, as this one may have printed already.
    EXPECT_EXIT(
        {
            Page().show();
            QCoreApplication::processEvents();
            const QString before = MappedOf(ProcessMaps(), PrintingLibraries());
            QSettings service(ServiceSettingsPath(), QSettings::IniFormat);
            service.setValue(QLatin1String(TransferServiceNames::PDF_OUTPUT_DIR_KEY), Path(QStringLiteral("pdf")));
            service.sync();
            QDir().mkpath(Path(QStringLiteral("pdf")));
            m_boxes.Clear();
            Page().m_pBtnPrintTestPage->click();
            const bool saved = QFile::exists(Path(QStringLiteral("pdf/Testpage.pdf")));
            const QString after = MappedOf(ProcessMaps(), PrintingLibraries());
            std::fprintf(stderr, "before: [%s] saved: %d after: [%s] error: [%s]\n", qPrintable(before), int(saved),
                         qPrintable(after), qPrintable(TransferConfig::PrintingModule::Error()));
            m_pPage.reset();
            // The exit unwinds nothing: the process's folders go first.
            m_tmp.remove();
            m_key.Remove();
            std::exit(0);
        },
        testing::ExitedWithCode(0),
        "before: \\[\\] saved: 1 after: \\[libkTransferPrinting.so, libQt6PrintSupport.so, libcups.so\\] error: "
        "\\[\\]");
}
}
