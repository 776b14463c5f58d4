// A guided page over doubles of the editing manager's faces, given through the page context in
// place of the process's manager: what the doubles answer is what the page shows, and what the
// user types goes to them.
#include "tests/editor/managers/apsedit/ApsFaceMocks.h"

#include "editor/acs/core/CAssayControlSetManager.h"
#include "editor/aps-guided/pages/CAPSSampleInput.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/labware/catalog/CLabwareManager.h"
#include "editor/managers/normalization/CNormalizationDefinitionManager.h"
#include "editor/model/aps/CProcessManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace
{
using namespace AcsEditor;
using namespace ApsFaceMocks;
using ::testing::NiceMock;
using ::testing::Return;

// A frame that does nothing: the page's calls on it are not the subject here.
class CQuietHost : public IPageHost
{
public:
    void Populate(int) override {}
    void SetWidgetValidity(QWidget*, bool) override {}
    void SetMode(int) override {}
    void ShowStep(EDialogId) override {}
    void ShowAPSPatternParametersEditDlg() override {}
    void AdjustQuantificationStandardTabsInGuidedTour() override {}
    void AdjustQuantificationStandardTabsQuickTour() override {}
    bool IsGuidedTour() const override { return true; }
    bool IsEditingExisting() const override { return false; }
    void StartACSProcess() override {}
    void StartAPSProcess() override {}
};

// The package page's face of the manager; the sample input page does not use it.
class CNoProcessManager : public CProcessManager
{
public:
    CProcess* GetProcess() override { return nullptr; }
};

// The faces of one editing manager, each a double, and the context that carries them.
struct SFaceDoubles
{
    CPageContext Context(IPageHost& host)
    {
        return CPageContext{.host = host,
                            .acsManager = *CAssayControlSetManager::GetInstance(),
                            .apsProcess = process,
                            .apsDocument = document,
                            .apsCounts = counts,
                            .apsFlags = flags,
                            .apsChanges = changes,
                            .apsDefinition = definition,
                            .apsSelections = selections,
                            .apsFormats = formats,
                            .apsDyes = dyes,
                            .apsPanels = panels,
                            .normalizations = *CNormalizationDefinitionManager::Instance(),
                            .labware = CLabwareManager::GetInstance()};
    }

    CNoProcessManager process;
    NiceMock<CMockApsDocument> document;
    NiceMock<CMockApsCounts> counts;
    NiceMock<CMockApsFlags> flags;
    NiceMock<CMockApsChanges> changes;
    NiceMock<CMockApsDefinition> definition;
    NiceMock<CMockApsSelections> selections;
    NiceMock<CMockApsFormats> formats;
    NiceMock<CMockApsDyes> dyes;
    NiceMock<CMockApsPanels> panels;
};

QString Text(const QWidget& page, const char* name)
{
    const auto* edit = page.findChild<QLineEdit*>(QLatin1String(name));
    return edit ? edit->text() : QStringLiteral("<none>");
}

bool Shown(const QWidget& page, const char* name)
{
    const auto* widget = page.findChild<QWidget*>(QLatin1String(name));
    return widget && !widget->isHidden();
}

TEST(ApsFacesPage, TheSampleInputPageShowsTheCountsAndTheDefinitionOfTheDoubles)
{
    const struct
    {
        unsigned int samples;
        unsigned int positive;
        unsigned int negative;
        bool internalControl;
    } cases[] = {{7, 3, 2, true}, {1, 0, 50, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.samples);
        CQuietHost host;
        SFaceDoubles faces;
        ON_CALL(faces.counts, GetSampleReplicateCount()).WillByDefault(Return(c.samples));
        ON_CALL(faces.counts, GetPosECReplicateCount()).WillByDefault(Return(c.positive));
        ON_CALL(faces.counts, GetNegECReplicateCount()).WillByDefault(Return(c.negative));
        ON_CALL(faces.definition, AssayDefinitionHasInternalControlReagent()).WillByDefault(Return(c.internalControl));
        // Without an internal control the set's samples are stored as holding none.
        EXPECT_CALL(faces.counts, SetSamplesContainIC(false)).Times(c.internalControl ? 0 : 1);

        CAPSSampleInput page(faces.Context(host), nullptr);
        page.Populate(IPage::PopulateShow);

        EXPECT_EQ(Text(page, "txtNbrReplicates"), QString::number(c.samples));
        EXPECT_EQ(Text(page, "txtNbrReplicatesECPos"), QString::number(c.positive));
        EXPECT_EQ(Text(page, "txtNbrReplicatesECNeg"), QString::number(c.negative));
        EXPECT_EQ(Shown(page, "rdbtnUseInternalControl"), c.internalControl);
        EXPECT_EQ(page.GetHelpText().contains(QLatin1String("Internal Control")), c.internalControl);
    }
}

TEST(ApsFacesPage, ATypedCountGoesToTheDouble)
{
    CQuietHost host;
    SFaceDoubles faces;
    ON_CALL(faces.counts, GetSampleReplicateCount()).WillByDefault(Return(1u));
    CAPSSampleInput page(faces.Context(host), nullptr);
    page.Populate(IPage::PopulateShow);

    EXPECT_CALL(faces.counts, SetSampleReplicateCount(12u));
    page.findChild<QLineEdit*>(QStringLiteral("txtNbrReplicates"))->setText(QStringLiteral("12"));
    QApplication::processEvents();
}
} // namespace
