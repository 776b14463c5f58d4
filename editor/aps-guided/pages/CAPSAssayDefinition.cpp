/*
 * Builds the page's form, fills its tree and radio buttons from the edited set, and answers the
 * frame's questions about title, help, completeness and buttons. The constructor runs Initialize,
 * which creates the controls, fills the tree and only then connects the handlers. Populate later
 * brings the controls in line with the set, with the page's own connections cut, because the
 * selection handler saves the page and asks for another Populate. Whether a question is answered
 * is read from the radio buttons, and whether the series is offered from the visibility of its
 * group box, so the warning buttons and IsValid follow the controls.
 */
#include "CAPSAssayDefinition.h"
#include "ui_CAPSAssayDefinition.h"

#include "RadioAnswers.h"
#include "ShownOnPage.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/model/assay/CStandardList.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"

#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "ZELGUIControls/CZELMessageBox.h"

#include <QHeaderView>
#include <QPalette>
#include <QTreeWidget>

namespace AcsEditor
{
namespace
{
constexpr int kNameColumnWidth = 250;
const QColor kHighlight(171, 202, 241);
} // namespace

// The references have to be bound before Initialize runs, since it already reads the definition
// categories through m_apsDefinition to fill the tree.
CAPSAssayDefinition::CAPSAssayDefinition(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_pParent(parent)
    , m_apsDocument(context.apsDocument)
    , m_apsCounts(context.apsCounts)
    , m_apsFlags(context.apsFlags)
    , m_apsDefinition(context.apsDefinition)
    , m_apsFormats(context.apsFormats)
{
    Initialize();
}

// The tree is a child widget, deleted by the QWidget base destructor after the members,
// m_pTreeStyle among them, are gone. QWidget::setStyle takes no ownership, so without the reset
// the tree would hold a pointer to a deleted style in between.
CAPSAssayDefinition::~CAPSAssayDefinition()
{
    // The tree lets go of its style before the style goes.
    if (m_pUi)
        m_pUi->treeAssayDefName->setStyle(nullptr);
}

void CAPSAssayDefinition::Initialize()
{
    CMethodTrace trace(*this, "CAPSAssayDefinition::Initialize");
    // setupUi creates the controls as children of this page. m_pUi only holds pointers to them, so
    // destroying it deletes no control.
    m_pUi = std::make_unique<Ui::DlgAPSAssayDefinition>();
    m_pUi->setupUi(this);

    QTreeWidget* tree = m_pUi->treeAssayDefName;
    m_pTreeStyle = std::make_unique<CZELGDPllusTableViewStyle>();
    tree->setStyle(m_pTreeStyle.get());
    QPalette palette = tree->palette();
    // All three colour groups get the same light blue with black text, so the chosen row stays
    // readable when the tree loses focus or is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, kHighlight);
        palette.setColor(group, QPalette::HighlightedText, QColor(Qt::black));
    }
    tree->setPalette(palette);
    // UpdateWarningButtons shows and hides these four as answers come in. The casts give the
    // braced list one element type.
    for (QWidget* button :
         {static_cast<QWidget*>(m_pUi->btnWarnMasterMix), static_cast<QWidget*>(m_pUi->btnWarnAssayRack),
          static_cast<QWidget*>(m_pUi->btnWarnNormalization),
          static_cast<QWidget*>(m_pUi->btnWarnStandardDilutionSeries)})
        KeepPlaceWhenHidden(button);

    PopulateCategoryAssayDefTree();
    // Qt refuses to uncheck the checked button of an exclusive pair with setChecked(false), so an
    // answer is cleared through UncheckBoth.
    UncheckBoth(m_pUi->rdbtnUseMasterMixYes, m_pUi->rdbtnUseMasterMixNo);
    UncheckBoth(m_pUi->rbtnStandardDilutionSeriesYes, m_pUi->rbtnStandardDilutionSeriesNo);
    // No definition yet: no series to offer.
    m_pUi->AssayStandardDulutionSeriesBox->hide();
    UpdateWarningButtons();

    ConnectMasterMix(true);
    // These four connections stay in place during Populate. clicked is not emitted by setChecked,
    // so setting an answer from code does not run the handlers.
    connect(m_pUi->rdbtnDefineCustomPatternYes, &QAbstractButton::clicked, this,
            &CAPSAssayDefinition::HandleDefineCustomPatternYesClicked);
    connect(m_pUi->rdbtnDefineCustomPatternNo, &QAbstractButton::clicked, this,
            &CAPSAssayDefinition::HandleDefineCustomPatternNoClicked);
    connect(m_pUi->rbtnNormalizationYes, &QAbstractButton::clicked, this,
            &CAPSAssayDefinition::HandleNormalizationYesClicked);
    connect(m_pUi->rbtnNormalizationNo, &QAbstractButton::clicked, this,
            &CAPSAssayDefinition::HandleNormalizationNoClicked);
    ConnectStandardSeries(true);
    ConnectTree(true);
    connect(m_pUi->btnWarnMasterMix, &QAbstractButton::clicked, this,
            &CAPSAssayDefinition::HandleWarningMasterMixClicked);
    connect(m_pUi->btnWarnAssayRack, &QAbstractButton::clicked, this,
            &CAPSAssayDefinition::HandleWarningAssayRackClicked);
    connect(m_pUi->btnWarnNormalization, &QAbstractButton::clicked, this,
            &CAPSAssayDefinition::HandleWarningNormalizationClicked);
    connect(m_pUi->btnWarnStandardDilutionSeries, &QAbstractButton::clicked, this,
            &CAPSAssayDefinition::HandleWarningStandardDilutionSeriesClicked);
    ConnectDataChanged(true);
    // From here on ClearSelection has an effect; before this it returns at once.
    SetInitialized(true);
}

// ---- Connections ----

void CAPSAssayDefinition::ConnectMasterMix(bool connected)
{
    ConnectClicked(m_pUi->rdbtnUseMasterMixYes, this, &CAPSAssayDefinition::HandleMasterMixYesClicked, connected);
    ConnectClicked(m_pUi->rdbtnUseMasterMixNo, this, &CAPSAssayDefinition::HandleMasterMixNoClicked, connected);
}

void CAPSAssayDefinition::ConnectStandardSeries(bool connected)
{
    ConnectClicked(m_pUi->rbtnStandardDilutionSeriesYes, this,
                   &CAPSAssayDefinition::HandleStandardDilutionSeriesYesClicked, connected);
    ConnectClicked(m_pUi->rbtnStandardDilutionSeriesNo, this,
                   &CAPSAssayDefinition::HandleStandardDilutionSeriesNoClicked, connected);
}

// Calls are not counted: a single true restores the connection after any number of false calls.
// The unique connection makes a repeated true harmless, so the handler does not run twice for one
// selection change.
void CAPSAssayDefinition::ConnectTree(bool connected)
{
    if (connected)
        connect(m_pUi->treeAssayDefName, &QTreeWidget::itemSelectionChanged, this,
                &CAPSAssayDefinition::HandleAssayDefNameTreeItemSelectionChanged, Qt::UniqueConnection);
    else
        disconnect(m_pUi->treeAssayDefName, &QTreeWidget::itemSelectionChanged, this,
                   &CAPSAssayDefinition::HandleAssayDefNameTreeItemSelectionChanged);
}

// The page listens to its own signal. The connection is direct, as sender and receiver are the
// same object, so an emit returns only after the page was saved and the frame was asked to show it
// again.
void CAPSAssayDefinition::ConnectDataChanged(bool connected)
{
    if (connected)
        connect(this, &CAPSAssayDefinition::DataChanged, this, &CAPSAssayDefinition::on_DataChanged,
                Qt::UniqueConnection);
    else
        disconnect(this, &CAPSAssayDefinition::DataChanged, this, &CAPSAssayDefinition::on_DataChanged);
}

// ---- The frame's questions ----

QString CAPSAssayDefinition::GetTitle() const
{
    return tr("Assay Definition");
}

QString CAPSAssayDefinition::GetHelpText() const
{
    // The text promises behaviour that CheckStandardDilutionSeriesAvailibility carries out: a
    // mandatory series is set to Yes and its buttons are disabled. A change to either one needs a
    // look at the other.
    return tr("<html><b>Master mix</b><br>If you select \"Yes\", the ready-to-use master mix must be provided as a "
              "single solution.<br>If you select \"No\", master mix will be prepared from the individual reagents by "
              "the instrument.<br><br><b>Standard Dilution</b><br>If you select \"Yes\", a standard dilution series "
              "will be prepared by the instrument.<br>If the standard dilution series is mandatory for the selected "
              "Assay Definiton, the check box for standard dilution is automatically set to \"Yes\".<br>If the "
              "selected assay does not allow this parameter to be changed, the check box will be "
              "disabled.<br><br><b>Assay Rack</b><br>If you select \"Yes\", the pipetting order (position) of "
              "eluates, standards, controls, and empty wells can be individually defined on the assay rack.<br>If "
              "you select \"No\", the pipetting order on the assay rack will be the default pipetting order "
              "(eluates, standards, controls without empty wells).<br><br><b>Normalization</b><br>If you select "
              "\"Yes\", eluates will be diluted to equivalent concentrations. A Normalization Definition (ND) file "
              "is required to perform a normalization step. The target concentration can be defined at a later "
              "stage.<br><br></html>");
}

bool CAPSAssayDefinition::IsValid()
{
    // The answers come from the radio buttons, but the name comes from the set, so a row picked in
    // the tree counts only once it has been saved. With the series box hidden, the other three
    // answers and a name are enough; with it shown, a missing series answer makes the page
    // incomplete.
    return IsMasterMixAnswered() && IsCustomPatternAnswered() && IsNormalizationAnswered()
           && (IsStandardSeriesAnswered() || !IsStandardSeriesOffered()) && m_apsDocument.HasAssayDefinitionName();
}

bool CAPSAssayDefinition::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

// This test and the two below also guard the save: while one is false, the matching save function
// leaves the set's value as it is.
bool CAPSAssayDefinition::IsMasterMixAnswered() const
{
    return IsAnswered(m_pUi->rdbtnUseMasterMixYes, m_pUi->rdbtnUseMasterMixNo);
}

bool CAPSAssayDefinition::IsCustomPatternAnswered() const
{
    return IsAnswered(m_pUi->rdbtnDefineCustomPatternYes, m_pUi->rdbtnDefineCustomPatternNo);
}

bool CAPSAssayDefinition::IsNormalizationAnswered() const
{
    return IsAnswered(m_pUi->rbtnNormalizationYes, m_pUi->rbtnNormalizationNo);
}

bool CAPSAssayDefinition::IsStandardSeriesAnswered() const
{
    return IsAnswered(m_pUi->rbtnStandardDilutionSeriesYes, m_pUi->rbtnStandardDilutionSeriesNo);
}

// The group box holds this state: CheckStandardDilutionSeriesAvailibility shows or hides it for
// the selected definition. Hiding it therefore also drops the series from IsValid and from the
// warnings.
bool CAPSAssayDefinition::IsStandardSeriesOffered() const
{
    // Counted as part of the page, so that the answer is the same whether the page is on screen.
    return IsShownOnPage(m_pUi->AssayStandardDulutionSeriesBox, this);
}

// Call this after the answers and the series box have been set, since it looks at both. The series
// warning needs an offered and unanswered question; a hidden box gives no warning.
void CAPSAssayDefinition::UpdateWarningButtons()
{
    m_pUi->btnWarnMasterMix->setVisible(!IsMasterMixAnswered());
    m_pUi->btnWarnAssayRack->setVisible(!IsCustomPatternAnswered());
    m_pUi->btnWarnNormalization->setVisible(!IsNormalizationAnswered());
    m_pUi->btnWarnStandardDilutionSeries->setVisible(IsStandardSeriesOffered() && !IsStandardSeriesAnswered());
}

// ---- Populate and the tree ----

void CAPSAssayDefinition::Populate(int mode)
{
    CMethodTrace trace(*this, "CAPSAssayDefinition::Populate");
    // Rebuilding the tree and moving its current row change the selection. With the handler
    // connected, that would clear answers, save the half-filled page and start another Populate
    // from inside this one.
    ConnectMasterMix(false);
    ConnectStandardSeries(false);
    ConnectTree(false);
    ConnectDataChanged(false);

    const QString name = m_apsDocument.GetAssayDefinitionName();
    if (mode != PopulateRefresh)
        PopulateCategoryAssayDefTree();
    // An empty name leaves the tree's current row alone. That is what happens on a refresh after a
    // category row was picked, because such a row is saved as an empty name.
    if (!name.isEmpty()) {
        SetAssayDefinitionName(name);
        // The definition the set names is the selected one (nothing happens when it is already).
        m_apsDefinition.SelectAssayDefinitionOfEditedSet();
    }
    // The flags go into the buttons before the availability checks, which may override them. In
    // the reverse order a normalization flag still set could check Yes again after the check had
    // forced No.
    SetDefineCustomPatternFlag();
    SetNormalizationFlag();
    // false keeps the information boxes away, as Populate runs after each answer and would repeat
    // them every time.
    CheckNormalizationAvailibility(false);
    // This call can write as well as read: it sets the series flag in the set to false when no
    // series is available and to true when the series is mandatory.
    CheckStandardDilutionSeriesAvailibility(false);
    // The answers the definition fixes; an answer the user gave stays.
    ApplyMasterMixPreset(false);
    UpdateWarningButtons();

    // Reconnected last, when the controls agree with the set again. An early return added above
    // would leave the page deaf to the user.
    ConnectMasterMix(true);
    ConnectStandardSeries(true);
    ConnectTree(true);
    ConnectDataChanged(true);
}

void CAPSAssayDefinition::PopulateCategoryAssayDefTree()
{
    CMethodTrace trace(*this, "CAPSAssayDefinition::PopulateCategoryAssayDefTree");
    QTreeWidget* tree = m_pUi->treeAssayDefName;
    // clear deletes the items, so no item pointer may be kept across a call of this method. The
    // current row is lost too, and Populate sets it again by name.
    tree->clear();
    // The columns must exist before their header sections are given a resize mode.
    tree->setColumnCount(2);
    tree->setHeaderLabels({tr("Name"), tr("Automatic standard dilution")});
    QHeaderView* header = tree->header();
    header->setSectionResizeMode(0, QHeaderView::Interactive);
    tree->setColumnWidth(0, kNameColumnWidth);
    header->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    header->setStretchLastSection(true);

    const QList<CAssayDefinitionCategory> categories = m_apsDefinition.GetAssayDefinitionCategories().GetCategoryList();
    for (const CAssayDefinitionCategory& category : categories) {
        // Holds one flag for each entry, matched by position to the names of the category, so
        // GetEntries and GetNames have to run in the same order.
        QList<bool> dilution;
        for (const SAssayDefinitionCategoryEntry& entry : category.GetEntries())
            dilution << entry.definition.GetStandardList().HasDilutionParameters();
        AddCategoryToTree(category.GetName(), category.GetNames(), dilution);
    }
}

void CAPSAssayDefinition::AddCategoryToTree(const QString& category, const QStringList& names,
                                            const QList<bool>& dilution)
{
    // The parent passed to the constructor inserts the item and owns it, so nothing is deleted
    // here.
    auto* categoryItem = new QTreeWidgetItem(m_pUi->treeAssayDefName, QStringList{category});
    QFont bold = categoryItem->font(0);
    bold.setWeight(QFont::Bold);
    categoryItem->setFont(0, bold);
    for (qsizetype i = 0; i < names.size(); ++i) {
        // A name without a flag shows No: with three names and two flags, the third index is 2,
        // which is not below 2, and dilution is not read.
        const bool hasSeries = i < dilution.size() && dilution.at(i);
        auto* item = new QTreeWidgetItem(categoryItem, QStringList{names.at(i), hasSeries ? tr("Yes") : tr("No")});
        QFont normal = item->font(0);
        normal.setWeight(QFont::Normal);
        item->setFont(0, normal);
    }
    categoryItem->setExpanded(true);
}

// Compares the exact text of the first column, and only for rows below a category, so a category's
// own title does not match. If two categories list the same name, the first one in tree order is
// returned.
QTreeWidgetItem* CAPSAssayDefinition::GetAssayDefinitionNameTreeWidgetItem(const QString& name) const
{
    if (name.isEmpty())
        return nullptr;
    const QTreeWidget* tree = m_pUi->treeAssayDefName;
    for (int c = 0; c < tree->topLevelItemCount(); ++c) {
        QTreeWidgetItem* category = tree->topLevelItem(c);
        for (int d = 0; d < category->childCount(); ++d) {
            if (category->child(d)->text(0) == name)
                return category->child(d);
        }
    }
    return nullptr;
}

void CAPSAssayDefinition::SetAssayDefinitionName(const QString& name)
{
    QTreeWidget* tree = m_pUi->treeAssayDefName;
    // Both this and the next step can emit itemSelectionChanged, so the caller has to cut the tree
    // connection first, as Populate does.
    tree->clearSelection();
    // A name the tree does not list leaves no row current, so that no other row stands for it.
    tree->setCurrentItem(GetAssayDefinitionNameTreeWidgetItem(name));
}

QString CAPSAssayDefinition::GetScriptName() const
{
    const QTreeWidgetItem* current = m_pUi->treeAssayDefName->currentItem();
    // A category row with entries gives an empty name, and so does a tree without a current row.
    // SaveAssayDefinitionName tells the two apart by testing the current row itself.
    return current && current->childCount() == 0 ? current->text(0) : QString();
}

void CAPSAssayDefinition::SetDefineCustomPatternFlag()
{
    SetAnswer(m_pUi->rdbtnDefineCustomPatternYes, m_pUi->rdbtnDefineCustomPatternNo, m_apsFlags.IsCustomPatternUsed());
}

void CAPSAssayDefinition::SetNormalizationFlag()
{
    SetAnswer(m_pUi->rbtnNormalizationYes, m_pUi->rbtnNormalizationNo, m_apsFlags.IsNormalizationUsed());
}

// Also called at the start of each selection change, to drop the answers that belonged to the
// previous definition. Only the buttons change here; the set is not written.
void CAPSAssayDefinition::ClearSelection()
{
    if (!IsInitialized())
        return;
    CMethodTrace trace(*this, "CAPSAssayDefinition::ClearSelection");
    ConnectMasterMix(false);
    UncheckBoth(m_pUi->rdbtnUseMasterMixYes, m_pUi->rdbtnUseMasterMixNo);
    ConnectMasterMix(true);
    // The custom pattern and normalization answers are kept. Their buttons are only made
    // exclusive, so that checking one of a pair unchecks the other.
    for (QAbstractButton* button : {static_cast<QAbstractButton*>(m_pUi->rdbtnDefineCustomPatternYes),
                                    static_cast<QAbstractButton*>(m_pUi->rdbtnDefineCustomPatternNo),
                                    static_cast<QAbstractButton*>(m_pUi->rbtnNormalizationYes),
                                    static_cast<QAbstractButton*>(m_pUi->rbtnNormalizationNo)})
        button->setAutoExclusive(true);
    ConnectStandardSeries(false);
    UncheckBoth(m_pUi->rbtnStandardDilutionSeriesYes, m_pUi->rbtnStandardDilutionSeriesNo);
    ConnectStandardSeries(true);
}
} // namespace AcsEditor

#include "moc_CAPSAssayDefinition.cpp"
