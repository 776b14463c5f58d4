/*
 * Checks a table that maps enum values to texts and back, then its use for persisting an enum
 * member. The table kPositions is shared by both tests and by CPositionHolder::Serialize, which
 * passes it to SerializeEnum along with the member. The second test writes a holder, reads it
 * back, then replaces the text by one the table lacks and expects a refused read.
 */
#include "core/serialize/CEnumConverter.h"
#include "core/serialize/CEnumSerialize.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include <gtest/gtest.h>

namespace
{
enum EPosition
{
    POSITION_NONE = 0,
    POSITION_SAMPLE = 1,
    POSITION_CONTROL = 2,
    POSITION_STANDARD = 3,
    // Left out of kPositions so that the tests have a value without a text.
    POSITION_UNMAPPED = 9
};

// Values 2 and 3 share the text "Control", so that text can lead back to only one of them: reading
// it gives 2.
const CEnumConverter<EPosition> kPositions({{POSITION_NONE, "None"},
                                            {POSITION_SAMPLE, "Sample"},
                                            {POSITION_CONTROL, "Control"},
                                            {POSITION_STANDARD, "Control"}});

class CPositionHolder : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "PositionHolder"; }
    bool Serialize(ISerializer* serializer) override
    {
        SerializeEnum(serializer, "Position", &m_position, kPositions);
        return true;
    }

    EPosition m_position = POSITION_NONE;
};
}

TEST(EnumConverter, MapsValuesAndTextsBothWays)
{
    EXPECT_STREQ(kPositions.ToText(POSITION_SAMPLE), "Sample");
    // An unmapped value yields an empty string, not a null pointer; EXPECT_STREQ tells the two
    // apart.
    EXPECT_STREQ(kPositions.ToText(POSITION_UNMAPPED), "");

    CEnumConverter<EPosition> withDefault({{POSITION_SAMPLE, "Sample"}}, "Unknown");
    EXPECT_STREQ(withDefault.ToText(POSITION_UNMAPPED), "Unknown");

    EPosition value = POSITION_UNMAPPED;
    EXPECT_TRUE(kPositions.FromText("Sample", &value));
    EXPECT_EQ(value, POSITION_SAMPLE);
    // Two values of the same text: the lower value wins.
    EXPECT_TRUE(kPositions.FromText("Control", &value));
    EXPECT_EQ(value, POSITION_CONTROL);
    // Exact comparison; no match leaves the value.
    EXPECT_FALSE(kPositions.FromText("sample", &value));
    EXPECT_FALSE(kPositions.FromText("", &value));
    EXPECT_EQ(value, POSITION_CONTROL);
}

TEST(EnumSerialize, AnEnumItemIsWrittenAsItsTextAndReadBack)
{
    CPersistenceLibraries libraries;
    ASSERT_TRUE(libraries.IsReady());
    CPositionHolder written;
    written.m_position = POSITION_SAMPLE;
    const QString text = libraries.Write(&written, "PositionHolder");
    EXPECT_TRUE(text.contains(QStringLiteral("<Position Type=\"String\">Sample</Position>")));

    CPositionHolder read;
    ASSERT_TRUE(libraries.Read(text, "PositionHolder", &read));
    EXPECT_EQ(read.m_position, POSITION_SAMPLE);

    QString unknown = text;
    // The angle brackets tie the replacement to the element's content, leaving the rest of the
    // document intact.
    unknown.replace(QStringLiteral(">Sample<"), QStringLiteral(">Sideways<"));
    CPositionHolder refused;
    CProcEvent event;
    EXPECT_FALSE(libraries.Read(unknown, "PositionHolder", &refused, event));
    // POSITION_NONE is the member's initial value, so this shows that the refused text assigned
    // nothing.
    EXPECT_EQ(refused.m_position, POSITION_NONE);
    EXPECT_EQ(event.GetCode(), 20304);
}
