// The forms of the quick pages, the integrated run page and the process selection page, made from
// their .ui files: each page finds its widgets under the names its code and the other tests use,
// lays them out inside the page at the form's size, and shows them (a screenshot of each).
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup2.h"
#include "editor/aps-quick/pages/CAPSEditProcessAssaySetup3.h"
#include "editor/aps-quick/pages/CAPSIntegratedRun.h"
#include "editor/aps-quick/pages/CDlgApsNormalization.h"
#include "editor/aps-quick/pages/CProcessSelectionDlg.h"

#include "tests/support/EditorPageTable.h"
#include "tests/support/TestPaths.h"

#include <QApplication>
#include <QDir>
#include <QImage>

#include <functional>
#include <memory>
#include <vector>

using namespace AcsEditor;

namespace
{
// One form to check. The page classes differ, so the factory hides them behind QWidget and a
// single test body serves every row of the table.
struct SFormCase
{
    // Used as the expected object name, the screenshot's file name and the test's name suffix, so
    // it has to be unique in the table and hold only letters, digits and underscores, as
    // GoogleTest demands of parameter names.
    const char* name;
    std::function<std::unique_ptr<QWidget>(IPageHost*, QWidget*)> make;
    QSize size; // the form's size
    // The order has no meaning, but a name starting with "btnWarn" also puts the widget under the
    // size check for warning buttons.
    std::vector<const char*> widgets;
};

// Gives every page class the same signature so that its address fits SFormCase::make. The host is
// dereferenced and must not be null.
template<class TPage>
std::unique_ptr<QWidget> Make(IPageHost* host, QWidget* parent)
{
    return std::make_unique<TPage>(ProcessPageContext(*host), parent);
}

const SFormCase kForms[] = {
    {"DlgAPSEditProcessAssaySetup2",
     &Make<CAPSEditProcessAssaySetup2>,
     {663, 479},
     {"LeftGroupBox",
      "cmbPackage",
      "m_lblArrowApplication",
      "txtPackageName",
      "btnWarnPackageName",
      "cmbAssayDef",
      "btnWarnADName",
      "txtNReplicates",
      "lblNRepliRange",
      "btnWarnNReplicates",
      "cmbDoesSampleContainIC",
      "btnWarnSampleContainIC",
      "txtNRepliExtCtrlPos",
      "btnWarnNRepliExtCtrlPos",
      "txtNRepliExtCtrlNeg",
      "btnWarnNRepliExtCtrlNeg",
      "cmbMasterMixQues_2",
      "btnWarnMasterMixQues_2",
      "StandardDilutionSeriesGroupBox",
      "cmbStandardDilutionSeries",
      "btnWarnStandardDilutionSeries",
      "cmbNormalization",
      "btnWarnNormalization",
      "cmbAssayRack",
      "btnWarnAssayRack"}},
    {"DlgAPSEditProcessAssaySetup3",
     &Make<CAPSEditProcessAssaySetup3>,
     {619, 528},
     {"groupBox_3",
      "AssayStandardsGroupBox",
      "AssayStandardDetailsTabWidget",
      "tblSelectedQStd",
      "btnWarnSelQuantStds",
      "txtNbrReplicates",
      "btnWarnNReplicatesQStd",
      "btnModifyAssayStandards",
      "groupBox",
      "tblSelectedAssayControl",
      "btnModifyAssayControls",
      "btnWarnSelectedAssayControls",
      "AssayControlsFrame",
      "txtNbrPositiveReplicates",
      "btnWarnPosCntrlReplicates",
      "txtNbrNegativeReplicates",
      "btnWarnNegCntrlReplicates",
      "txtNonTemplCtrlReplicateCountWOIC",
      "btnWarnNonTemplCtrlReplicateCountWOIC",
      "labelNegC",
      "checkBoxNegC"}},
    {"DlgApsNormalization",
     &Make<CDlgApsNormalization>,
     {653, 431},
     {"grpMain", "pNormalizationDefinitionView", "btnWarnCoolingParam", "cmbNormalizationRacks",
      "btnWarnNormalizationRack", "lblrelation1", "lblrelation2", "txtMinConc", "btnWarnMinConc", "txtTargetConc",
      "btnWarnTargetConc", "txtMaxConc", "btnWarnMaxConc"}},
    {"APSIntegratedRun",
     &Make<CAPSIntegratedRun>,
     {430, 433},
     {"grpMain", "grpIntegratedRun", "btnWarningUseAssayinIntegratedRun", "rdbtnUseAssayInIntegratedRunYes",
      "rdbtnUseAssayInIntegratedRunNo", "treeWidgetAssayControlSet", "btnWarningACSNameinIntegratedRun"}},
    {"DlgProcessSelection", &Make<CProcessSelectionDlg>, {563, 188}, {"groupBox", "btnACSProcess", "btnAPSProcess"}},
};

class QuickPageFormsTest : public ::testing::TestWithParam<SFormCase>
{};

TEST_P(QuickPageFormsTest, FindsItsWidgetsInsideThePageAndShowsThem)
{
    const SFormCase& form = GetParam();
    // Host and frame are declared before the page, so they are destroyed after it and the page
    // never outlives what it was built with.
    CFakePageHost host;
    QWidget frame;
    const std::unique_ptr<QWidget> page = form.make(&host, &frame);
    EXPECT_EQ(page->objectName(), QLatin1String(form.name)) << "the form's name is the page's object name";
    EXPECT_EQ(page->size(), form.size);
    // The frame is never shown, so a child of it would stay invisible. Without a parent the page
    // becomes a window of its own; setParent also hides a widget, so show() has to come
    // afterwards.
    page->setParent(nullptr);
    page->show();
    // Lets the pending show and layout events run before any geometry is read.
    QApplication::processEvents();

    const QRect area = page->rect();
    for (const char* name : form.widgets) {
        auto* widget = page->findChild<QWidget*>(QLatin1String(name));
        ASSERT_NE(widget, nullptr) << name;
        // A widget the page hides at the start must exist, but its place is not judged. Visibility
        // is asked relative to the page, whatever the state of the window.
        if (!widget->isVisibleTo(page.get()))
            continue;
        // A widget's own position is relative to its direct parent, such as a group box, so it is
        // mapped to the page before the comparison with the page's area.
        const QRect placed(widget->mapTo(page.get(), QPoint()), widget->size());
        EXPECT_FALSE(placed.isEmpty()) << name;
        EXPECT_TRUE(area.contains(placed)) << name << " lies outside the page";
        if (QByteArray(name).startsWith("btnWarn")) {
            EXPECT_EQ(widget->size(), QSize(22, 19)) << name;
        }
    }

    const QImage image = page->grab().toImage();
    // The grab is in device pixels: at a ratio of 2 the 563 x 188 form gives an image of 1126 x
    // 376.
    ASSERT_EQ(image.size(), page->size() * page->devicePixelRatio());
    // Something is drawn: the image is not one colour.
    const QRgb first = image.pixel(0, 0);
    // Looks at every third pixel of every third row and stops at the first one that differs from
    // the top left corner.
    bool varied = false;
    for (int y = 0; y < image.height() && !varied; y += 3)
        for (int x = 0; x < image.width() && !varied; x += 3)
            varied = image.pixel(x, y) != first;
    EXPECT_TRUE(varied);
    const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(image.save(folder + QStringLiteral("/form_%1.png").arg(QLatin1String(form.name))));
}

// Names each run after its form, for example a suffix of "/DlgProcessSelection", instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Forms, QuickPageFormsTest, ::testing::ValuesIn(kForms),
                         [](const ::testing::TestParamInfo<SFormCase>& info) { return std::string(info.param.name); });
} // namespace
