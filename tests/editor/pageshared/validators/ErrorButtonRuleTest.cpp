// The rule both builds of the validators share: nothing is Invalid to the edit,
// the error button shows exactly while the last check was not Acceptable, and
// the validator remembers the inner validator's own answer.

#include "editor/pageshared/validators/CZELValidator.h"

#include "ZELGUIControls/CErrorButton.h"
#include "tests/support/CMessageBoxRecorder.h"

#include <QIntValidator>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

using namespace VALIDATORS_NS;

namespace ErrorButtonRuleTests
{
struct SCase
{
    const char* name;
    bool withInner; // a QIntValidator from 1 to 50, else none
    bool withButton;
    const char* input;
    QValidator::State answer;
    // What GetLastState() must return: the inner validator's own answer, which differs from the
    // answer field when the inner one is Invalid.
    QValidator::State lastState;
    // Read only in rows with a button; in the others the test expects the unbound button to stay
    // shown.
    bool buttonShown;
};

// Each row pairs what the caller is told with what the validator remembers. For abc against 1 to
// 50 the inner answer is Invalid, the caller gets Intermediate and the button shows. Without an
// inner validator the same abc is Acceptable.
const SCase kCases[] = {
    {"no inner validator accepts anything", false, true, "abc", QValidator::Acceptable, QValidator::Acceptable, false},
    {"no inner validator, empty text", false, true, "", QValidator::Acceptable, QValidator::Acceptable, false},
    {"letters are Invalid inside, Intermediate outside", true, true, "abc", QValidator::Intermediate,
     QValidator::Invalid, true},
    {"an empty text is Intermediate", true, true, "", QValidator::Intermediate, QValidator::Intermediate, true},
    {"a number in range is Acceptable", true, true, "7", QValidator::Acceptable, QValidator::Acceptable, false},
    {"the top of the range is Acceptable", true, true, "50", QValidator::Acceptable, QValidator::Acceptable, false},
    {"without a button Invalid still maps", true, false, "abc", QValidator::Intermediate, QValidator::Invalid, false},
    {"without a button Acceptable stays", true, false, "12", QValidator::Acceptable, QValidator::Acceptable, false},
};

class ErrorButtonRule : public ::testing::TestWithParam<SCase>
{};

TEST_P(ErrorButtonRule, AnswerLastStateAndButton)
{
    const SCase& c = GetParam();
    QWidget page;
    auto* pButton = new CErrorButton(&page);
    // Shown first, so that the hidden state checked below comes from the binding, and so that an
    // unbound button has a shown state to keep.
    pButton->show();
    QIntValidator inner(1, 50);
    CZELValidator validator(&page, c.withInner ? &inner : nullptr, c.withButton ? pButton : nullptr);
    if (c.withButton) {
        EXPECT_TRUE(pButton->isHidden()) << "a bound button starts hidden";
    }
    EXPECT_EQ(validator.GetLastState(), QValidator::Acceptable) << "nothing checked yet counts as good";

    QString input = QString::fromLatin1(c.input);
    int pos = input.size();
    EXPECT_EQ(validator.validate(input, pos), c.answer) << c.name;
    EXPECT_EQ(validator.GetLastState(), c.lastState) << c.name;
    if (c.withButton) {
        EXPECT_EQ(!pButton->isHidden(), c.buttonShown) << c.name;
    } else {
        EXPECT_FALSE(pButton->isHidden()) << "an unbound button is left alone: " << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ErrorButtonRule, ::testing::ValuesIn(kCases));

// QLineEdit drops a keystroke whose result its validator calls Invalid. The inner validator finds
// 1x Invalid, but the edit is told Intermediate, so the x stays, the input is not acceptable and
// the button shows. Backspace leaves 1, which lies in 1 to 200, and the button hides again.
TEST(ErrorButtonRuleFollowsEveryCheck, TheButtonTracksTheLastCheckAndTheEditTakesEveryKeystroke)
{
    QWidget page;
    auto* pButton = new CErrorButton(&page);
    auto* pEdit = new QLineEdit(&page);
    auto* pInner = new QIntValidator(1, 200, &page);
    auto* pValidator = new CZELValidator(&page, pInner, pButton);
    pEdit->setValidator(pValidator);

    QTest::keyClicks(pEdit, QStringLiteral("1x"));
    EXPECT_EQ(pEdit->text(), QStringLiteral("1x")) << "an Invalid text is never refused";
    EXPECT_FALSE(pEdit->hasAcceptableInput());
    EXPECT_FALSE(pButton->isHidden());
    EXPECT_EQ(pValidator->GetLastState(), QValidator::Invalid);

    QTest::keyClick(pEdit, Qt::Key_Backspace);
    EXPECT_TRUE(pEdit->hasAcceptableInput());
    EXPECT_TRUE(pButton->isHidden());
    EXPECT_EQ(pValidator->GetLastState(), QValidator::Acceptable);
}

TEST(ErrorButtonRuleFollowsEveryCheck, SetValidatorAnswersThePreviousOneAndTheNewOneDecides)
{
    QWidget page;
    QIntValidator first(1, 5);
    QIntValidator second(10, 20);
    CZELValidator validator(&page, &first, nullptr);
    EXPECT_EQ(validator.SetValidator(&second), &first);
    // The text 3 fits the first range, 1 to 5, but not the second, 10 to 20, so Intermediate shows
    // that the new validator was asked. Once that one is removed too, the same text is Acceptable.
    QString text = QStringLiteral("3");
    int pos = 1;
    EXPECT_EQ(validator.validate(text, pos), QValidator::Intermediate);
    EXPECT_EQ(validator.SetValidator(nullptr), &second);
    EXPECT_EQ(validator.validate(text, pos), QValidator::Acceptable);
}

TEST(ErrorButtonRuleFollowsEveryCheck, ADestroyedValidatorNoLongerAnswersItsButtonAndADestroyedButtonIsForgotten)
{
    QWidget page;
    auto* pButton = new CErrorButton(&page);
    auto* pValidator = new CZELValidator(&page, nullptr, pButton);
    delete pValidator;
    CMessageBoxRecorder shown;
    // The spy confirms that the button did emit clicked, so an empty recorder means the signal
    // found no validator, not that the click was lost.
    QSignalSpy clicks(pButton, &QAbstractButton::clicked);
    pButton->click();
    EXPECT_EQ(clicks.size(), 1);
    EXPECT_TRUE(shown.Boxes().empty()) << "the click reaches no validator";

    auto* pOther = new CErrorButton(&page);
    CZELValidator survivor(&page, nullptr, pOther);
    // Here the button goes first and the validator lives on. A check updates the bound button, so
    // the validate() call below would touch a deleted object if the pointer were still kept. With
    // no inner validator the answer is Acceptable.
    delete pOther;
    QString text = QStringLiteral("x");
    int pos = 0;
    EXPECT_EQ(survivor.validate(text, pos), QValidator::Acceptable);
}
} // namespace ErrorButtonRuleTests
