// The standards and controls page's form: the standards group with its two tabs and the
// standards replicates, the controls group with its table and the frame of control replicates.
#include "CAPSEditProcessAssaySetup3.h"
#include "QuickPageForm.h"

#include "ZELGUIControls/CAdjustButton.h"
#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "ZELGUIControls/CZELGDPllusTableView.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELTabWidget.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>

namespace AcsEditor
{
// Named, not anonymous: the pages' sources are compiled together, and the other forms have
// helpers of the same names.
namespace AssaySetup3Form
{
using QuickPageForm::Named;
using QuickPageForm::ReplicateEdit;
using QuickPageForm::WarningButton;

// Texts of the page's form, translated in the form's context.
QString FormText(const char* text)
{
    return QCoreApplication::translate("DlgAPSEditProcessAssaySetup3", text);
}

QLabel* Label(const char* name, const char* text, QWidget* parent, bool bold)
{
    return QuickPageForm::ArialLabel(name, FormText(text), parent, bold);
}

CAdjustButton* ModifyButton(const char* name, int height, QWidget* parent)
{
    auto* button = Named(new CAdjustButton(parent), name);
    button->setText(FormText("Modify"));
    button->setFixedSize(75, height);
    return button;
}

// A table of a fixed height; of a fixed width too when one is given (a table on a tab takes the
// width the tab gives it).
CZELGDPllusTableView* Table(const char* name, int width, int height, QWidget* parent)
{
    auto* table = Named(new CZELGDPllusTableView(parent), name);
    table->setFixedHeight(height);
    if (width > 0)
        table->setFixedWidth(width);
    return table;
}

// A legend entry: the picture and its text.
struct SLegend
{
    const char* iconName;
    const char* image;
    const char* textName;
    const char* text;
};

QWidget* Legend(std::initializer_list<SLegend> entries, QWidget* parent)
{
    auto* legend = new QWidget(parent);
    auto* layout = new QHBoxLayout(legend);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(3);
    for (const SLegend& entry : entries) {
        auto* icon = Named(new QLabel(legend), entry.iconName);
        icon->setPixmap(QPixmap(QLatin1String(entry.image)));
        layout->addWidget(icon);
        layout->addWidget(Label(entry.textName, entry.text, legend, false));
        layout->addSpacing(6);
    }
    layout->addStretch(1);
    return legend;
}

// One row of the controls frame: a bold label above the line edit, its range and its error
// button.
struct SReplicateRow
{
    QLabel* label;
    CZELLineEdit* edit;
    QLabel* range;
    CErrorButton* button;
};

SReplicateRow ReplicateRow(QGridLayout* grid, int row, const char* labelName, const char* text, const char* editName,
                           const char* rangeName, const char* range, const char* buttonName, QWidget* parent)
{
    SReplicateRow widgets{Label(labelName, text, parent, true), ReplicateEdit(editName, parent),
                          Label(rangeName, range, parent, false), WarningButton(buttonName, parent)};
    widgets.label->setWordWrap(true);
    auto* line = new QHBoxLayout;
    line->setSpacing(4);
    line->addWidget(widgets.edit);
    line->addWidget(widgets.range);
    line->addWidget(widgets.button);
    line->addStretch(1);
    auto* cell = new QVBoxLayout;
    cell->setSpacing(2);
    cell->addWidget(widgets.label);
    cell->addLayout(line);
    grid->addLayout(cell, row, 0);
    return widgets;
}
} // namespace AssaySetup3Form

void CAPSEditProcessAssaySetup3::BuildForm()
{
    namespace F = AssaySetup3Form;
    setObjectName(QStringLiteral("DlgAPSEditProcessAssaySetup3"));
    setWindowTitle(F::FormText("Form"));
    resize(619, 528);
    setMinimumSize(600, 485);
    auto* pageLayout = new QGridLayout(this);
    pageLayout->setSpacing(0);
    pageLayout->setContentsMargins(1, 3, 1, 1);

    auto* header = F::Named(new CDheaderWhite(this), "groupBox_3");
    header->setTitle(F::FormText("Enter information about standards/controls if available"));
    header->setMinimumSize(600, 485);
    pageLayout->addWidget(header, 0, 0);
    auto* headerLayout = new QGridLayout(header);
    headerLayout->setHorizontalSpacing(5);
    headerLayout->setVerticalSpacing(3);
    headerLayout->setContentsMargins(4, 13, 5, 5);

    // The standards.
    AssayStandardsGroupBox = F::Named(new CGBToplevel(header), "AssayStandardsGroupBox");
    AssayStandardsGroupBox->setTitle(F::FormText("Assay standards"));
    AssayStandardsGroupBox->setFixedHeight(210);
    AssayStandardsGroupBox->setMinimumWidth(600);
    auto* standardsLayout = new QHBoxLayout(AssayStandardsGroupBox);
    standardsLayout->setContentsMargins(5, 18, 5, 5);
    AssayStandardDetailsTabWidget = F::Named(new CZELTabWidget(AssayStandardsGroupBox),
                                             "AssayStandardDetailsTabWidget");
    AssayStandardDetailsTabWidget->setFixedWidth(328);
    AssayStandardDetailsTabWidget->setMinimumHeight(170);
    standardsLayout->addWidget(AssayStandardDetailsTabWidget, 0, Qt::AlignTop);

    pageAssayStandards = F::Named(new QWidget, "pageAssayStandards");
    {
        auto* layout = new QVBoxLayout(pageAssayStandards);
        layout->setContentsMargins(1, 3, 1, 1);
        layout->setSpacing(2);
        auto* title = new QHBoxLayout;
        title->addWidget(F::Label("lblselQStd_2", "Selected assay standards", pageAssayStandards, true), 1);
        btnWarnSelQuantStds = F::WarningButton("btnWarnSelQuantStds", pageAssayStandards);
        title->addWidget(btnWarnSelQuantStds);
        layout->addLayout(title);
        tblSelectedQStd = F::Table("tblSelectedQStd", 0, 86, pageAssayStandards);
        layout->addWidget(tblSelectedQStd);
        layout->addWidget(
            F::Legend({{"lblLegendOnAlloutputRacks_2", ":/Tick.png", "lblOnAllOpRacks_2", "On all output racks"},
                       {"lblDefLegend_2", ":/Greensquare.png", "lblDef_2", "Mandatory"},
                       {"lblOptionLegend_2", ":/Bluesquare.png", "lblOption_2", "Optional"}},
                      pageAssayStandards));
        layout->addStretch(1);
    }
    pageDilution = F::Named(new QWidget, "pageDilution");
    {
        auto* layout = new QVBoxLayout(pageDilution);
        layout->setContentsMargins(1, 3, 1, 1);
        layout->setSpacing(2);
        auto* title = new QHBoxLayout;
        title->addWidget(F::Label("lblselQStd_5", "Selected assay standards", pageDilution, true), 1);
        btnWarnStdSeries = F::WarningButton("btnWarnStdSeries", pageDilution);
        title->addWidget(btnWarnStdSeries);
        layout->addLayout(title);
        tblStandards = F::Table("tblStandards", 0, 86, pageDilution);
        layout->addWidget(tblStandards);
        layout->addWidget(F::Legend({{"label_5", ":/DarkOrange.png", "label_6", "Dilution standard (provided by user)"},
                                     {"label_7", ":/LightOrange.png", "label_8", "Created by system"}},
                                    pageDilution));
        layout->addStretch(1);
    }
    AssayStandardDetailsTabWidget->addTab(pageAssayStandards, F::FormText("Assay standards"));
    AssayStandardDetailsTabWidget->addTab(pageDilution, F::FormText("Dilution"));
    AssayStandardDetailsTabWidget->setCurrentIndex(0);

    auto* replicates = new QVBoxLayout;
    replicates->setSpacing(4);
    lblNbrReplicates = F::Label("lblNbrReplicates", "Number of replicates ", AssayStandardsGroupBox, true);
    replicates->addWidget(lblNbrReplicates);
    auto* replicateLine = new QHBoxLayout;
    replicateLine->setSpacing(4);
    txtNbrReplicates = F::ReplicateEdit("txtNbrReplicates", AssayStandardsGroupBox);
    lblNbrReplicatesRange = F::Label("lblNbrReplicatesRange", "( >= 1 ) ", AssayStandardsGroupBox, false);
    btnWarnNReplicatesQStd = F::WarningButton("btnWarnNReplicatesQStd", AssayStandardsGroupBox);
    replicateLine->addWidget(txtNbrReplicates);
    replicateLine->addWidget(lblNbrReplicatesRange);
    replicateLine->addWidget(btnWarnNReplicatesQStd);
    replicateLine->addStretch(1);
    replicates->addLayout(replicateLine);
    btnModifyAssayStandards = F::ModifyButton("btnModifyAssayStandards", 19, AssayStandardsGroupBox);
    replicates->addWidget(btnModifyAssayStandards);
    replicates->addStretch(1);
    standardsLayout->addLayout(replicates);
    standardsLayout->addStretch(1);
    headerLayout->addWidget(AssayStandardsGroupBox, 0, 0);

    // The controls.
    groupBox = F::Named(new CGBToplevel(header), "groupBox");
    groupBox->setTitle(F::FormText("Assay controls"));
    groupBox->setMinimumWidth(600);
    groupBox->setMaximumHeight(245);
    auto* controlsLayout = new QHBoxLayout(groupBox);
    controlsLayout->setContentsMargins(5, 18, 5, 5);
    controlsLayout->setSpacing(4);
    auto* controlsList = new QVBoxLayout;
    controlsList->setSpacing(2);
    controlsList->addWidget(F::Label("lblSelectedAssayControl", "Selected assay controls", groupBox, true));
    tblSelectedAssayControl = F::Table("tblSelectedAssayControl", 325, 130, groupBox);
    controlsList->addWidget(tblSelectedAssayControl);
    controlsList->addWidget(
        F::Legend({{"lblLegendOnAlloutputRacks", ":/Tick.png", "lblOnAllOpRacks", "On all output racks"},
                   {"lblOptionalLegendIcon", ":/Greensquare.png", "lblNonOptionalLegend", "Mandatory"},
                   {"lblNonOptionalLegendIcon", ":/Bluesquare.png", "lblOptionalLegend", "Optional"}},
                  groupBox));
    controlsList->addWidget(
        F::Legend({{"lblAdditionalLegendIcon", ":/Redsquare.png", "lblAdditionalLegend", "Additional"}}, groupBox));
    btnModifyAssayControls = F::ModifyButton("btnModifyAssayControls", 20, groupBox);
    controlsList->addWidget(btnModifyAssayControls);
    controlsList->addStretch(1);
    controlsLayout->addLayout(controlsList);
    btnWarnSelectedAssayControls = F::WarningButton("btnWarnSelectedAssayControls", groupBox);
    controlsLayout->addWidget(btnWarnSelectedAssayControls, 0, Qt::AlignTop);

    AssayControlsFrame = F::Named(new QFrame(groupBox), "AssayControlsFrame");
    // As wide as it may be, so that the labels stand on one line where they can.
    AssayControlsFrame->setFixedWidth(260);
    auto* frameGrid = F::Named(new QGridLayout(AssayControlsFrame), "gridLayout7");
    frameGrid->setContentsMargins(2, 0, 2, 0);
    frameGrid->setVerticalSpacing(5);
    const F::SReplicateRow positive = F::ReplicateRow(
        frameGrid, 0, "lblNbrPositiveReplicates", "No. of positive control replicates", "txtNbrPositiveReplicates",
        "lblNbrPositiveReplicatesRange", "( >= 1 ) ", "btnWarnPosCntrlReplicates", AssayControlsFrame);
    txtNbrPositiveReplicates = positive.edit;
    btnWarnPosCntrlReplicates = positive.button;
    const F::SReplicateRow withIC = F::ReplicateRow(
        frameGrid, 1, "lblNbrNegativeReplicates", "No. of replicates neg. control (Mmx+IC)", "txtNbrNegativeReplicates",
        "lblNbrNegativeReplicatesRange", "( >= 1 ) ", "btnWarnNegCntrlReplicates", AssayControlsFrame);
    lblNbrNegativeReplicates = withIC.label;
    txtNbrNegativeReplicates = withIC.edit;
    lblNbrNegativeReplicatesRange = withIC.range;
    btnWarnNegCntrlReplicates = withIC.button;
    const F::SReplicateRow withoutIC = F::ReplicateRow(
        frameGrid, 2, "lblNonTemplCtrlReplicateCountWOIC", "Number of negative control replicates",
        "txtNonTemplCtrlReplicateCountWOIC", "lblNonTemplCtrlReplicateCountWOICRange", "( >= 0 ) ",
        "btnWarnNonTemplCtrlReplicateCountWOIC", AssayControlsFrame);
    lblNonTemplCtrlReplicateCountWOIC = withoutIC.label;
    txtNonTemplCtrlReplicateCountWOIC = withoutIC.edit;
    lblNonTemplCtrlReplicateCountWOICRange = withoutIC.range;
    btnWarnNonTemplCtrlReplicateCountWOIC = withoutIC.button;
    auto* negativeLine = new QHBoxLayout;
    labelNegC = F::Label("labelNegC", "Neg. control (Mmx - IC) on all assay output racks", AssayControlsFrame, false);
    labelNegC->setFixedWidth(150);
    labelNegC->setWordWrap(true);
    checkBoxNegC = F::Named(new CZELCheckBox(AssayControlsFrame), "checkBoxNegC");
    negativeLine->addWidget(labelNegC);
    negativeLine->addWidget(checkBoxNegC);
    negativeLine->addStretch(1);
    frameGrid->addLayout(negativeLine, 3, 0);
    frameGrid->setRowStretch(4, 1);
    controlsLayout->addWidget(AssayControlsFrame);
    controlsLayout->addStretch(1);
    headerLayout->addWidget(groupBox, 1, 0);
    headerLayout->setRowStretch(2, 1);
}
} // namespace AcsEditor
