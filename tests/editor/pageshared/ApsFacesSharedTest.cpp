// The shared page widgets over doubles of the editing manager's faces, given by their host in
// place of the process's manager: the pattern editor judges a pattern by the face's answer, and
// the rack preview asks the faces for the count and the definition it plans with.
#include "tests/editor/labware/support/LabwareCatalogDouble.h"
#include "tests/editor/managers/apsedit/ApsFaceMocks.h"

#include "editor/model/aps/CPatternParameters.h"
#include "editor/pageshared/CPatternParameterEditorWidget.h"
#include "editor/pageshared/CPatternParametersCheck.h"
#include "editor/pageshared/CRackPositionCalculator.h"

#include "core/procevent/CProcEvent.h"

#include <gtest/gtest.h>

namespace
{
using namespace AcsEditor;
using namespace ApsFaceMocks;
using ::testing::_;
using ::testing::NiceMock;
using ::testing::Ref;
using ::testing::Return;
using ::testing::StrictMock;

TEST(ApsFacesShared, ThePatternCheckIsTheFacesAnswer)
{
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        StrictMock<CMockApsDefinition> definition;
        CPatternParameters pattern;
        EXPECT_CALL(definition, ValidatePatternParameters(Ref(pattern))).WillOnce(Return(complete));
        CPatternParametersCheck check(definition);
        EXPECT_EQ(check.ValidatePatternParameters(&pattern), complete);
        // No pattern: the face is not asked.
        EXPECT_FALSE(check.ValidatePatternParameters(nullptr));
    }
}

TEST(ApsFacesShared, ThePatternEditorJudgesThePatternByTheFace)
{
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        NiceMock<CMockApsDefinition> definition;
        ON_CALL(definition, ValidatePatternParameters(_)).WillByDefault(Return(complete));
        CPatternParameters pattern;
        pattern.SetEluatePatternSize(1);
        CPatternParameterEditorWidget editor;
        editor.SetPatternCheck(definition);
        editor.SetNumberOfPositions(96);
        EXPECT_CALL(definition, ValidatePatternParameters(Ref(pattern))).Times(::testing::AtLeast(1));
        editor.SetPatternParameters(&pattern);
        EXPECT_EQ(editor.IsInputValid(), complete);
    }
}

TEST(ApsFacesShared, TheRackPreviewPlansWithWhatTheFacesAnswer)
{
    // No eluates to preview: nothing is planned and the definition is not asked.
    {
        const CLabwareCatalogDouble catalog;
        NiceMock<CMockApsDocument> document;
        StrictMock<CMockApsCounts> counts;
        StrictMock<CMockApsDefinition> definition;
        EXPECT_CALL(counts, GetNumberOfEluatesForPreview()).WillOnce(Return(0));
        CRackPositionCalculator calculator(catalog, document, counts, definition);
        EXPECT_TRUE(calculator
                        .GetLiquidNameAtPosition(QStringLiteral("Plate96"),
                                                 CRackPositionData(QStringLiteral("A:1"), QString(), 0))
                        .isEmpty());
    }
    // Eluates, but no selected definition: the definition is asked and nothing is planned.
    {
        const CLabwareCatalogDouble catalog;
        NiceMock<CMockApsDocument> document;
        StrictMock<CMockApsCounts> counts;
        StrictMock<CMockApsDefinition> definition;
        EXPECT_CALL(definition, GetAssayDefinition()).Times(2).WillRepeatedly(Return(nullptr));
        EXPECT_CALL(counts, GetNumberOfEluatesForPreview()).WillOnce(Return(3));
        CRackPositionCalculator calculator(catalog, document, counts, definition);
        EXPECT_TRUE(calculator
                        .GetLiquidNameAtPosition(QStringLiteral("Plate96"),
                                                 CRackPositionData(QStringLiteral("A:1"), QString(), 0))
                        .isEmpty());
        CRackPositionMap positions{{QStringLiteral("A:1"), CRackPositionData(QStringLiteral("A:1"), "x", 4)}};
        CProcEvent event;
        EXPECT_FALSE(calculator.CalculateRackPositions(3, QStringLiteral("Plate96"), positions, event));
        ASSERT_EQ(positions.size(), 1u);
        EXPECT_EQ(positions.begin()->second.GetContent(), QStringLiteral("x"));
    }
}
} // namespace
