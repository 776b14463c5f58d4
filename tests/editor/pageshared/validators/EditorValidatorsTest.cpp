// The editor's validators: the titled warning box of CZELValidator, re-binding
// its button, the integer range validator and the output pattern validator.

#include "editor/pageshared/validators/CIntRangeValidator.h"
#include "editor/pageshared/validators/CPatternParamValidator.h"
#include "editor/pageshared/validators/CZELValidator.h"

#include "ZELGUIControls/CErrorButton.h"
#include "editor/model/aps/CPatternParameters.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QIntValidator>

#include <gtest/gtest.h>

using namespace validators_editor;

namespace EditorValidatorsTests
{
// Three clicks go through one validator, each after a different setup. The recorder keeps the
// boxes in order, so they are checked by index at the end: 0 for the defaults, 1 after
// SetErrorMessage, 2 after SetErrorText.
TEST(EditorValidator, TheBoxShowsTheTitleAndTextAPageSet)
{
    QWidget page;
    auto* pButton = new CErrorButton(&page);
    CZELValidator validator(&page, nullptr, pButton);
    CMessageBoxRecorder shown;

    pButton->click();
    // The doubled backslash puts the two characters backslash and n into the message, not a line
    // break. The box expected below has a real line break there, so the sequence has to be
    // converted before it is shown.
    validator.SetErrorMessage(QStringLiteral("Enter 1 to 9\\nand nothing else"));
    pButton->click();
    validator.SetErrorText(QStringLiteral("Number of replicates"), QStringLiteral("Too many"));
    pButton->click();

    ASSERT_EQ(shown.Boxes().size(), 3u);
    EXPECT_EQ(shown.Boxes()[0].title, QString()) << "no title until a page sets one";
    EXPECT_EQ(shown.Boxes()[0].text, QStringLiteral("Invalid Input"));
    EXPECT_EQ(shown.Boxes()[0].pParent, &page);
    // SetErrorMessage takes no title, yet the title that was empty in box 0 now holds this
    // default.
    EXPECT_EQ(shown.Boxes()[1].title, QStringLiteral("Invalid input"));
    EXPECT_EQ(shown.Boxes()[1].text, QStringLiteral("Enter 1 to 9\nand nothing else"));
    EXPECT_EQ(shown.Boxes()[2].title, QStringLiteral("Number of replicates"));
    EXPECT_EQ(shown.Boxes()[2].text, QStringLiteral("Too many"));
}

TEST(EditorValidator, RebindingTheSameButtonConnectsOnceAndANewButtonHidesUntilTheNextCheck)
{
    QObject notAWidget;
    QWidget page;
    auto* pFirst = new CErrorButton(&page);
    auto* pSecond = new CErrorButton(&page);
    QIntValidator inner(1, 9);
    CZELValidator validator(&notAWidget, &inner, pFirst);
    CMessageBoxRecorder shown;

    // The constructor already bound pFirst. A second connection here would make one click open two
    // boxes, which the count of 1 rules out.
    validator.SetErrorButton(pFirst);
    pFirst->click();
    ASSERT_EQ(shown.Boxes().size(), 1u) << "one connection, one box";
    EXPECT_EQ(shown.Boxes()[0].pParent, nullptr) << "a parent that is no widget gives no page widget";

    // The text x is no number from 1 to 9, so this check shows pFirst. The tests read isHidden(),
    // the button's own flag, because isVisible() would stay false while the page itself is never
    // shown.
    QString text = QStringLiteral("x");
    int pos = 1;
    validator.validate(text, pos);
    EXPECT_FALSE(pFirst->isHidden());
    // Shown by hand, so that the hidden state after binding can only come from SetErrorButton.
    pSecond->show();
    validator.SetErrorButton(pSecond);
    EXPECT_TRUE(pSecond->isHidden());
    EXPECT_FALSE(pFirst->isHidden()) << "the forgotten button keeps its visibility";
    pFirst->click();
    EXPECT_EQ(shown.Boxes().size(), 1u) << "the forgotten button is disconnected";
    // Binding left pSecond hidden although the last check had failed; it takes this new check to
    // show it.
    validator.validate(text, pos);
    EXPECT_FALSE(pSecond->isHidden());
    pSecond->click();
    EXPECT_EQ(shown.Boxes().size(), 2u);
}

struct SRangeCase
{
    const char* input;
    QValidator::State answer;
    bool buttonShown;
};

class IntRangeValidator : public ::testing::TestWithParam<SRangeCase>
{};

TEST_P(IntRangeValidator, OutOfRangeAndLettersAreIntermediateWithTheButton)
{
    const SRangeCase& c = GetParam();
    QWidget page;
    auto* pButton = new CErrorButton(&page);
    CIntRangeValidator validator(1, 50, &page, pButton);
    EXPECT_TRUE(pButton->isHidden());
    QString input = QString::fromLatin1(c.input);
    int pos = input.size();
    EXPECT_EQ(validator.validate(input, pos), c.answer) << c.input;
    EXPECT_EQ(!pButton->isHidden(), c.buttonShown) << c.input;
}

// Each row runs as its own test with a fresh page and validator. The rows probe 1 to 50 from both
// sides: 0 lies just below, 50 is the inclusive top, 5000 is far above. No row expects Invalid,
// not even the one with letters.
INSTANTIATE_TEST_SUITE_P(Table, IntRangeValidator,
                         ::testing::Values(SRangeCase{"abc", QValidator::Intermediate, true},
                                           SRangeCase{"", QValidator::Intermediate, true},
                                           SRangeCase{"0", QValidator::Intermediate, true},
                                           SRangeCase{"7", QValidator::Acceptable, false},
                                           SRangeCase{"50", QValidator::Acceptable, false},
                                           SRangeCase{"5000", QValidator::Intermediate, true}));

// The constructor receives the page, yet the box gets no parent, unlike the box of CZELValidator
// in the first test of this file.
TEST(IntRangeValidatorBox, TheBoxHasNoParentAndShowsTheTitleAndTextSet)
{
    QWidget page;
    auto* pButton = new CErrorButton(&page);
    CIntRangeValidator validator(1, 50, &page, pButton);
    CMessageBoxRecorder shown;
    pButton->click();
    validator.SetErrorText(QStringLiteral("Replicates"), QStringLiteral("1 to 50"));
    pButton->click();
    ASSERT_EQ(shown.Boxes().size(), 2u);
    EXPECT_EQ(shown.Boxes()[0].title, QStringLiteral("Invalid input"));
    EXPECT_EQ(shown.Boxes()[0].text, QStringLiteral("Invalid Input"));
    EXPECT_EQ(shown.Boxes()[0].pParent, nullptr);
    EXPECT_EQ(shown.Boxes()[1].title, QStringLiteral("Replicates"));
    EXPECT_EQ(shown.Boxes()[1].text, QStringLiteral("1 to 50"));
}

// Stands in for the editing manager: complete when the pattern has a block size.
class CPatternCheck : public IPatternParametersCheck
{
public:
    // The pattern is dereferenced without a null check, so the validator has to stop before this
    // call when it has no pattern.
    bool ValidatePatternParameters(CPatternParameters* pPattern) override
    {
        ++calls;
        return pPattern->GetEluatePatternSize() > 0;
    }
    // Counts the checks that got as far as this object, which tells an early Invalid from one that
    // the check itself caused.
    int calls = 0;
};

TEST(PatternParamValidator, AcceptableOnlyWithAPatternACheckAndACompletePattern)
{
    CPatternParamValidator validator(nullptr);
    QString text = QStringLiteral("anything");
    int pos = 3;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Invalid) << "no pattern, no manager";

    CPatternParameters pattern;
    validator.SetPatternParameters(&pattern);
    EXPECT_EQ(validator.validate(text, pos), QValidator::Invalid) << "no check";

    CPatternCheck check;
    validator.SetPatternCheck(&check);
    EXPECT_EQ(validator.validate(text, pos), QValidator::Invalid) << "an incomplete pattern";
    pattern.SetEluatePatternSize(4);
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
    EXPECT_EQ(text, QStringLiteral("anything"));

    validator.SetPatternParameters(nullptr);
    EXPECT_EQ(validator.validate(text, pos), QValidator::Invalid) << "no pattern";
    // Of the five validate() calls, only the two made with both a pattern and a check set got
    // here: one before the block size was set, one with it at 4. The last call ended early on the
    // null pattern.
    EXPECT_EQ(check.calls, 2);
}
} // namespace EditorValidatorsTests
