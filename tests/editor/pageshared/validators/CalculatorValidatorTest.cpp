// The calculator's validator: its warning button shows a process event, or the
// plain warning box while no event is set.

#include "editor/pageshared/validators/CZELValidator.h"

#include "ZELGUIControls/CErrorButton.h"
#include "core/procevent/IProcEvent.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QIntValidator>

#include <gtest/gtest.h>

using namespace validators_calc;

namespace CalculatorValidatorTests
{
TEST(CalculatorValidator, WithoutAnEventTheButtonShowsThePlainWarningWithoutParent)
{
    QWidget page;
    auto* pButton = new CErrorButton(&page);
    CZELValidator validator(&page, nullptr, pButton);
    CMessageBoxRecorder shown;
    pButton->click();
    ASSERT_EQ(shown.Boxes().size(), 1u);
    EXPECT_EQ(shown.Boxes()[0].title, QStringLiteral("Invalid input"));
    EXPECT_EQ(shown.Boxes()[0].text, QStringLiteral("Invalid Input"));
    EXPECT_EQ(shown.Boxes()[0].pParent, nullptr);
    EXPECT_EQ(shown.Boxes()[0].icon, QMessageBox::Warning);
}

TEST(CalculatorValidator, WithAnEventTheButtonShowsTheEventOverThePage)
{
    QWidget page;
    auto* pButton = new CErrorButton(&page);
    QIntValidator inner(1, 200);
    CZELValidator validator(&page, &inner, pButton);
    validator.SetErrorEvent(410011, WARNING, QVariant(12.5));
    CMessageBoxRecorder shown;
    pButton->click();
    ASSERT_EQ(shown.Boxes().size(), 1u);
    EXPECT_TRUE(shown.Boxes()[0].text.endsWith(QStringLiteral("(410011)"))) << qPrintable(shown.Boxes()[0].text);
    EXPECT_EQ(shown.Boxes()[0].pParent, &page);
    EXPECT_EQ(shown.Boxes()[0].icon, QMessageBox::Warning);

    // Each click builds the event anew; -1 returns to the plain box.
    validator.SetErrorEvent(-1, WARNING);
    pButton->click();
    ASSERT_EQ(shown.Boxes().size(), 2u);
    EXPECT_EQ(shown.Boxes()[1].text, QStringLiteral("Invalid Input"));
}
} // namespace CalculatorValidatorTests
