/*
 * Checks the converters between enumeration values and their fixed texts. Texts walks a converter
 * upward from 0, so a whole table is compared at once, gaps included. The read-back test goes the
 * other way through FromText, which reports success as its result and writes the value through a
 * pointer. The last test covers the shared converter behind SampleStateConverter().
 */
#include "editor/sampleinfo/SampleInformation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace SampleInformation;

namespace
{
// Every value of a converter from 0 to last, as its text ("" without one). Values beyond the
// enumerators are taken only within the range the enumeration can hold.
template<typename Converter, typename E>
std::vector<std::string> Texts(const Converter& converter, int last)
{
    // E appears in no parameter, so callers must name the template arguments. Storing std::string
    // makes the later comparison one of content, not of pointers.
    std::vector<std::string> texts;
    for (int value = 0; value <= last; ++value)
        texts.emplace_back(converter.ToText(E(value)));
    return texts;
}
}

TEST(SampleInformation, EachConverterHoldsItsTable)
{
    // The sample and processing states' four values fill their whole range: no value lacks a text.
    EXPECT_EQ((Texts<CSampleStateConverter, ESampleState>(CSampleStateConverter(), 3)),
              (std::vector<std::string>{"valid", "unclear", "invalid", "empty"}));
    EXPECT_EQ((Texts<CProcessingStateConverter, EProcessingState>(CProcessingStateConverter(), 3)),
              (std::vector<std::string>{"n/a", "unprocessed", "in process", "processed"}));
    // Values 3 and 5 are gaps inside the table, and 14 lies just past "RES"; all three give an
    // empty text.
    EXPECT_EQ((Texts<CSampleTypeConverter, ESampleType>(CSampleTypeConverter(), 14)),
              (std::vector<std::string>{"?", "S", "IC", "", "Std", "", "EC+", "EC-", "AC", "NTC", "R", "MM+IC", "MM-IC",
                                        "RES", ""}));
    EXPECT_EQ((Texts<CAssayPointStateConverter, EAssayPointState>(CAssayPointStateConverter(), 5)),
              (std::vector<std::string>{"valid", "unclear", "invalid", "empty", "removed", ""}));
}

TEST(SampleInformation, TextsAreReadBackExactly)
{
    ESampleType type = SampleTypeNone;
    EXPECT_TRUE(CSampleTypeConverter().FromText("MM-IC", &type));
    EXPECT_EQ(type, SampleTypeMasterMixWithoutInternalControl);
    EXPECT_TRUE(CSampleTypeConverter().FromText("EC+", &type));
    EXPECT_EQ(type, SampleTypeExtractionControlPositive);

    ESampleState state = SampleStateValid;
    // Matching is case-sensitive, and a failed read leaves the caller's value as it was.
    EXPECT_FALSE(CSampleStateConverter().FromText("Empty", &state));
    EXPECT_EQ(state, SampleStateValid);
    EXPECT_FALSE(CSampleStateConverter().FromText("", &state));
    EXPECT_TRUE(SampleStateConverter().FromText("empty", &state));
    EXPECT_EQ(state, SampleStateEmpty);

    // The start value differs from the expected one, so a success that wrote nothing would show.
    EAssayPointState point = AssayPointStateValid;
    EXPECT_TRUE(CAssayPointStateConverter().FromText("removed", &point));
    EXPECT_EQ(point, AssayPointStateRemoved);
    EProcessingState processing = ProcessingStateProcessed;
    EXPECT_TRUE(CProcessingStateConverter().FromText("n/a", &processing));
    EXPECT_EQ(processing, ProcessingStateNotApplicable);
}

TEST(SampleInformation, TheProcessWideSampleStateConverterIsOne)
{
    EXPECT_EQ(&SampleStateConverter(), &SampleStateConverter());
    // EXPECT_STREQ compares characters, where EXPECT_EQ would compare the addresses.
    EXPECT_STREQ(SampleStateConverter().ToText(SampleStateInvalid), "invalid");
}
