// The quick assay page's form: the package, the assay definition with its two-column drop-down,
// the samples, the extraction controls and the four questions, each in a group box of its own.
#include "CAPSEditProcessAssaySetup2.h"
#include "QuickPageForm.h"

#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CGBToplevel.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QTableWidget>
#include <QVBoxLayout>

namespace AcsEditor
{
namespace
{
using QuickPageForm::Named;
using QuickPageForm::ReplicateEdit;
using QuickPageForm::WarningButton;

// Texts of the page's form, translated in the form's context.
QString QuickAssayFormText(const char* text)
{
    return QCoreApplication::translate("DlgAPSEditProcessAssaySetup2", text);
}

QLabel* QuestionLabel(const char* name, const char* text, QWidget* parent, bool wrapped = false)
{
    return QuickPageForm::ArialLabel(name, QuickAssayFormText(text), parent, true, wrapped);
}

CGBToplevel* GroupBox(const char* name, const char* title, QWidget* parent)
{
    auto* box = Named(new CGBToplevel(parent), name);
    box->setTitle(QuickAssayFormText(title));
    return box;
}

// A question combo with "Select", "Yes" and "No", starting at "Select".
CZELComboBox* QuestionCombo(const char* name, QWidget* parent)
{
    auto* combo = Named(new CZELComboBox(parent), name);
    combo->addItems({QuickAssayFormText("Select"), QuickAssayFormText("Yes"), QuickAssayFormText("No")});
    combo->setMinimumWidth(120);
    combo->setCurrentIndex(0);
    return combo;
}

// The room around and between the rows of a group box, below its title: tight enough that the
// six rows of boxes fit the frame's page area.
void TightenBox(QBoxLayout* layout)
{
    layout->setContentsMargins(9, 14, 9, 2);
    layout->setSpacing(1);
}

// The inner layout of a group box: below the title, the rows from top to bottom.
QVBoxLayout* BoxLayout(QWidget* box)
{
    auto* layout = new QVBoxLayout(box);
    TightenBox(layout);
    return layout;
}

QHBoxLayout* Row(QVBoxLayout* box, std::initializer_list<QWidget*> widgets)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(5);
    for (QWidget* widget : widgets)
        row->addWidget(widget);
    row->addStretch(1);
    box->addLayout(row);
    return row;
}
} // namespace

void CAPSEditProcessAssaySetup2::BuildForm()
{
    setObjectName(QStringLiteral("DlgAPSEditProcessAssaySetup2"));
    setWindowTitle(QuickAssayFormText("Form"));
    resize(663, 479);
    setMinimumSize(600, 400);
    auto* outer = new QGridLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    LeftGroupBox = Named(new CDheaderWhite(this), "LeftGroupBox");
    LeftGroupBox->setTitle(QuickAssayFormText("Enter information about the used assay, samples and master mix"));
    LeftGroupBox->setMinimumSize(600, 400);
    outer->addWidget(LeftGroupBox, 0, 0);
    auto* grid = new QGridLayout(LeftGroupBox);
    grid->setContentsMargins(6, 24, 6, 6);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    // Row 0: the application package.
    auto* application = GroupBox("groupBox", "Application", LeftGroupBox);
    application->setMinimumHeight(70);
    application->setFont(QFont(QStringLiteral("Arial")));
    {
        auto* box = BoxLayout(application);
        auto* labels = new QHBoxLayout;
        auto* package = Named(new QLabel(QuickAssayFormText("Package"), application), "lblPckg");
        package->setFixedWidth(306);
        labels->addWidget(package);
        labels->addWidget(Named(new QLabel(QuickAssayFormText(" Name"), application), "lblName"));
        labels->addStretch(1);
        box->addLayout(labels);
        cmbPackage = Named(new CZELComboBox(application), "cmbPackage");
        cmbPackage->setFixedSize(300, 20);
        m_lblArrowApplication = Named(new QLabel(application), "m_lblArrowApplication");
        m_lblArrowApplication->setPixmap(QPixmap(QStringLiteral(":/arrow_enabled.png")));
        m_lblArrowApplication->setFixedSize(6, 19);
        txtPackageName = ReplicateEdit("txtPackageName", application);
        txtPackageName->setFixedSize(180, 19);
        txtPackageName->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        btnWarnPackageName = WarningButton("btnWarnPackageName", application);
        Row(box, {cmbPackage, m_lblArrowApplication, txtPackageName, btnWarnPackageName});
    }
    grid->addWidget(application, 0, 0, 1, 2);

    // Row 1: the assay definition.
    auto* definition = GroupBox("groupBox_2", "Assay definition", LeftGroupBox);
    definition->setMinimumHeight(60);
    {
        auto* box = BoxLayout(definition);
        cmbAssayDef = Named(new CZELComboBox(definition), "cmbAssayDef");
        cmbAssayDef->setFixedSize(425, 20);
        cmbAssayDef->setContextMenuPolicy(Qt::NoContextMenu);
        btnWarnADName = WarningButton("btnWarnADName", definition);
        lblAutomaticStdDilution = Named(new QLabel(definition), "lblAutomaticStdDilution");
        lblAutomaticStdDilution->setWordWrap(true);
        lblAutomaticStdDilution->setMaximumSize(200, 40);
        Row(box, {cmbAssayDef, btnWarnADName, lblAutomaticStdDilution});
    }
    grid->addWidget(definition, 1, 0, 1, 2);

    // Row 2: the samples.
    auto* samples = GroupBox("groupBox_3", "Samples", LeftGroupBox);
    samples->setMinimumHeight(80);
    {
        auto* columns = new QHBoxLayout(samples);
        TightenBox(columns);
        auto* left = new QVBoxLayout;
        left->addWidget(QuestionLabel("lblNReplicates", "Number of replicates", samples));
        txtNReplicates = ReplicateEdit("txtNReplicates", samples);
        btnWarnNReplicates = WarningButton("btnWarnNReplicates", samples);
        Row(left, {txtNReplicates, Named(new QLabel(samples), "lblNRepliRange"), btnWarnNReplicates});
        auto* right = new QVBoxLayout;
        lblDoesSampleContainIC = QuestionLabel("lblDoesSampleContainIC",
                                               "Do samples contain an assay specific internal control?", samples, true);
        right->addWidget(lblDoesSampleContainIC);
        cmbDoesSampleContainIC = QuestionCombo("cmbDoesSampleContainIC", samples);
        btnWarnSampleContainIC = WarningButton("btnWarnSampleContainIC", samples);
        Row(right, {cmbDoesSampleContainIC, btnWarnSampleContainIC});
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
    }
    grid->addWidget(samples, 2, 0, 1, 2);

    // Row 3: the extraction controls.
    auto* controls = GroupBox("groupBox_5", "Extraction Controls", LeftGroupBox);
    {
        auto* columns = new QHBoxLayout(controls);
        TightenBox(columns);
        auto* left = new QVBoxLayout;
        left->addWidget(QuestionLabel("lblNRepliExtCtrlPos", "Number of replicates EC+", controls));
        txtNRepliExtCtrlPos = ReplicateEdit("txtNRepliExtCtrlPos", controls);
        btnWarnNRepliExtCtrlPos = WarningButton("btnWarnNRepliExtCtrlPos", controls);
        Row(left,
            {txtNRepliExtCtrlPos, Named(new QLabel(controls), "lblNRepliExtCtrlRangePos_2"), btnWarnNRepliExtCtrlPos});
        auto* right = new QVBoxLayout;
        right->addWidget(QuestionLabel("lblNRepliExtCtrlNeg", "Number of replicates EC-", controls));
        txtNRepliExtCtrlNeg = ReplicateEdit("txtNRepliExtCtrlNeg", controls);
        btnWarnNRepliExtCtrlNeg = WarningButton("btnWarnNRepliExtCtrlNeg", controls);
        Row(right,
            {txtNRepliExtCtrlNeg, Named(new QLabel(controls), "lblNRepliExtCtrlRangeNeg"), btnWarnNRepliExtCtrlNeg});
        columns->addLayout(left, 1);
        columns->addLayout(right, 1);
    }
    grid->addWidget(controls, 3, 0, 1, 2);

    // Rows 4 and 5: the four questions, two by two.
    const auto question = [this](const char* boxName, const char* title, const char* labelName, const char* text,
                                 const char* comboName, const char* buttonName, CZELComboBox*& combo,
                                 CErrorButton*& button) {
        auto* box = GroupBox(boxName, title, LeftGroupBox);
        auto* layout = BoxLayout(box);
        layout->addWidget(QuestionLabel(labelName, text, box));
        combo = QuestionCombo(comboName, box);
        button = WarningButton(buttonName, box);
        Row(layout, {combo, button});
        return box;
    };
    grid->addWidget(question("groupBox_4", "Master mix", "lblMasterMixQues_2", "Use ready-to-use master mix?",
                             "cmbMasterMixQues_2", "btnWarnMasterMixQues_2", cmbMasterMixQues_2,
                             btnWarnMasterMixQues_2),
                    4, 0);
    StandardDilutionSeriesGroupBox = question("StandardDilutionSeriesGroupBox", "Standard dilution series",
                                              "lblStandardDilutionSeries", "Use standard dilution series?",
                                              "cmbStandardDilutionSeries", "btnWarnStandardDilutionSeries",
                                              cmbStandardDilutionSeries, btnWarnStandardDilutionSeries);
    grid->addWidget(StandardDilutionSeriesGroupBox, 4, 1);
    grid->addWidget(question("groupBox_6", "Normalization", "lblNormalization", "Include normalization step?",
                             "cmbNormalization", "btnWarnNormalization", cmbNormalization, btnWarnNormalization),
                    5, 0);
    grid->addWidget(question("groupBox_7", "Assay rack", "lblAssayRack", "Define custom pattern for assay rack?",
                             "cmbAssayRack", "btnWarnAssayRack", cmbAssayRack, btnWarnAssayRack),
                    5, 1);
    grid->setRowStretch(6, 1);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
}

void CAPSEditProcessAssaySetup2::SetUpDefinitionTable()
{
    // The drop-down of the definitions: the names and whether each supports the automatic
    // standard dilution, one row per definition.
    m_pDefinitionTable = std::make_unique<QTableWidget>();
    QTableWidget* table = m_pDefinitionTable.get();
    table->setObjectName(QStringLiteral("AssayDefinitionTable"));
    table->setColumnCount(kTableColumns);
    table->horizontalHeader()->setSectionResizeMode(kNameColumn, QHeaderView::Stretch);
    table->horizontalHeader()->setSectionResizeMode(kInfoColumn, QHeaderView::Fixed);
    table->horizontalHeader()->resizeSection(kInfoColumn, 130);
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAutoScroll(false);
    table->setTextElideMode(Qt::ElideMiddle);
    table->setMouseTracking(true);
    m_pTableStyle = std::make_unique<CZELGDPllusTableViewStyle>();
    table->setStyle(m_pTableStyle.get());
    m_pTableDelegate = std::make_unique<CZELGDPllusTableViewQItemDelegate>();
    m_pTableDelegate->SetCustomeDrawingRequired(false);
    m_pTableDelegate->SetSelectedCellForeGroundColor(Qt::white);
    table->setItemDelegate(m_pTableDelegate.get());
    cmbAssayDef->setModel(table->model());
    cmbAssayDef->setView(table);
    cmbAssayDef->setModelColumn(kNameColumn);
}
} // namespace AcsEditor
