// The assay definition and sample input pages as users see them: in the editor's main widget in the
// console's main window, in its style and font (a real X server with the xvfb variant).
#include "ApsPageRig.h"

#include "tests/support/TestPaths.h"
#include "tests/support/consolehost/CConsoleHost.h"

#include <QDir>
#include <QTreeWidget>

namespace
{
using namespace ApsPageRig;
using namespace ApsTestDefinitions;

class ApsPageScreenshots : public CApsPageTest
{
protected:
    // Shows the frame in the console; checks that nothing is cut off and saves the window.
    void Shoot(const char* file)
    {
        SCOPED_TRACE(file);
        const QString folder = TestPaths::Screenshots() + QStringLiteral("/editor");
        ASSERT_TRUE(QDir().mkpath(folder));
        CConsoleHost console;
        console.Show(m_rig->widget.get());
        QApplication::processEvents();
        EXPECT_TRUE(console.ClippedWidgets().isEmpty())
            << qPrintable(console.ClippedWidgets().join(QStringLiteral(", ")));
        EXPECT_TRUE(console.Grab().save(folder + QLatin1Char('/') + QLatin1String(file)));
    }
};

TEST_F(ApsPageScreenshots, TheAssayDefinitionAndSampleInputPages)
{
    // The guided tour's step markers, as the controller sets them when the work flow starts.
    m_rig->SetFlow(GuidedNew);
    m_rig->widget->SetProcessWizardOption(IControllerFrame::ProcessWizardAPS);
    m_rig->widget->InitStepMarker();
    Show(AcsEditor::DialogAPSAssayDefinition);
    QWidget* page = m_rig->widget->GetStepPage(AcsEditor::DialogAPSAssayDefinition);
    auto* tree = W<QTreeWidget>(page, "treeAssayDefName");
    const QList<QTreeWidgetItem*> rows = tree->findItems(kInstrumentMix, Qt::MatchExactly | Qt::MatchRecursive, 0);
    ASSERT_EQ(rows.size(), 1);
    tree->setCurrentItem(rows.front());
    EXPECT_EQ(tree->topLevelItemCount(), 3);
    Shoot("aps_assay_definition.png");

    Show(AcsEditor::DialogAPSSampleInput);
    Shoot("aps_sample_input.png");
}
} // namespace
