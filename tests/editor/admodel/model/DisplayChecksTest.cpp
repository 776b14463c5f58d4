/*
 * Checks the width rules for display texts: which texts fit on one line, which fit when split at a
 * blank, and which message names the part that is too wide. The two tables run on a model whose
 * ruler gives each character ten pixels, so their results do not depend on a font. The last test
 * measures with the ruler that the shared model has by default, so it uses a short name and forty
 * wide letters.
 */
#include "editor/admodel/model/CAssayDefinitionManagerEDT.h"

#include "editor/model/common/ITextWidth.h"

#include <QString>

#include <gtest/gtest.h>

namespace
{
using AcsEditor::CAssayDefinitionManagerEDT;

// Ten pixels a character: thirteen characters fill one display line.
class CTenPixels : public ITextWidth
{
public:
    int Width(const QString& text) const override { return int(text.size()) * 10; }
};

// The tests compare whole messages, so a new wording in the model has to be repeated here.
const QString kBeforeAndAfter = QStringLiteral(
    "The text before and after the first space is too long to be correctly displayed on the Ondrivo. "
    "Enter a shorter text before and after the first space.");
const QString kBefore = QStringLiteral("The text before the first space is too long to be correctly displayed on "
                                       "the Ondrivo. Enter a shorter text before the first space.");
const QString kAfter = QStringLiteral("The text after the first space is too long to be correctly displayed on the "
                                      "Ondrivo. Enter a shorter text after the first space.");
const QString kWhole = QStringLiteral(
    "The text is too long to be correctly displayed on the Ondrivo. Enter a shorter text.");

class CDisplayModel : public CAssayDefinitionManagerEDT
{
public:
    // The ruler is a member, so it is already built when the constructor body hands out its
    // address.
    CDisplayModel() { SetTextWidth(&m_width); }

private:
    CTenPixels m_width;
};

TEST(DisplayChecks, MeasureLinesAndSplitAtBlanks)
{
    struct SCase
    {
        const char* label;
        QString text;
        bool line;
        bool twoLines;
        bool display;
    };
    // Thirteen characters take 130 pixels and fit; fourteen take 140 and do not. A text without a
    // blank between words never counts as two lines, even if it fits on one. With three words
    // every blank is a candidate: after "abcd" a tail of 17 characters would remain, but after
    // "abcd efgh" only 12.
    const SCase cases[] = {
        {"13 characters", QStringLiteral("abcdefghijklm"), true, false, true},
        {"14 characters", QStringLiteral("abcdefghijklmn"), false, false, false},
        {"two words on two lines", QStringLiteral("abcdefghij klmnopqrs"), false, true, true},
        {"three words, split after the second", QStringLiteral("abcd efgh ijklmnopqrst"), false, true, true},
        {"blanks run together", QStringLiteral("abcdefghij   klmnopqrst"), false, true, true},
        {"a tail too wide", QStringLiteral("ab cdefghijklmnopqrs"), false, false, false},
        {"one word only", QStringLiteral("  abcdefghijklmnopq  "), false, false, false},
    };
    const CDisplayModel model;
    for (const SCase& item : cases) {
        EXPECT_EQ(model.FitsDisplayLine(item.text), item.line) << item.label;
        EXPECT_EQ(model.FitsOnTwoDisplayLines(item.text), item.twoLines) << item.label;
        EXPECT_EQ(model.FitsDisplay(item.text), item.display) << item.label;
    }
}

TEST(DisplayChecks, NameThePartThatIsTooWide)
{
    struct SCase
    {
        const char* label;
        QString text;
        QString message;
    };
    // In the last case 18 characters follow the first blank, too many for one line. The text still
    // passes, because the second blank splits it into 11 and 9 characters.
    const SCase cases[] = {
        {"fits", QStringLiteral("abcdefghijklm"), QString()},
        {"empty", QString(), QString()},
        {"one word too wide", QStringLiteral("abcdefghijklmn"), kWhole},
        {"long word before the first blank", QStringLiteral("abcdefghijklmnop xy"), kBefore},
        {"long word after the first blank", QStringLiteral("xy abcdefghijklmnop"), kAfter},
        {"both parts too wide", QStringLiteral("abcdefghijklmnop abcdefghijklmnop"), kBeforeAndAfter},
        {"the part after fits on two lines", QStringLiteral("ab cdefghij klmnopqrs"), QString()},
    };
    const CDisplayModel model;
    for (const SCase& item : cases) {
        // The old content shows that a passing check empties the message.
        QString message = QStringLiteral("left over");
        EXPECT_EQ(model.CheckDisplayWidth(item.text, message), item.message.isEmpty()) << item.label;
        EXPECT_EQ(message, item.message) << item.label;
    }
}

TEST(DisplayChecks, MeasureInTheDisplayFontByDefault)
{
    const CAssayDefinitionManagerEDT& model = *CAssayDefinitionManagerEDT::GetInstance();
    QString message;
    EXPECT_TRUE(model.CheckDisplayWidth(QStringLiteral("HIV-1 Quant"), message));
    EXPECT_TRUE(message.isEmpty());
    // Without a blank there is no part to name, so the message speaks of the whole text.
    EXPECT_FALSE(model.CheckDisplayWidth(QString(40, u'W'), message));
    EXPECT_EQ(message, kWhole);
}
} // namespace
