// The options page in a program directory without the writer library: OnApply stores the mode and
// leaves the dye lists as they were.
#include "tests/support/CFakeOptionMap.h"

#include "editor/frame/options/COptionsPage.h"

#include <QRadioButton>

#include <gtest/gtest.h>

TEST(OptionsPageWithoutWriter, TheModeIsStoredAndTheDyeListsStayAsTheyWere)
{
    CFakeOptionMap options;
    const QString dyes = QStringLiteral("<DyesList>as stored</DyesList>");
    options.SetOption(QStringLiteral("GuidedTour"), true);
    options.SetOption(QStringLiteral("DyesList"), dyes);
    AcsEditor::COptionsPage page(&options, nullptr);
    page.findChild<QRadioButton*>(QStringLiteral("m_rbQuickTour"))->setChecked(true);
    page.OnApply();
    EXPECT_EQ(options.GetOption(QStringLiteral("GuidedTour")), QVariant(false));
    EXPECT_EQ(options.GetOption(QStringLiteral("DyesList")), QVariant(dyes));
}
