/*
 * Asks whether the edited assay parameter set is used in integrated runs and, if so, which assay
 * control set goes with it. The two radio buttons enable or disable a tree of control sets grouped
 * by category, and the chosen name is written to the APS document at once. Each answer or
 * selection runs through one validator, whose last state IsValid later reads, and then emits
 * DataChanged, which makes the host refresh. The tree is filled on the first Populate and kept
 * until ClearSelection empties it. Answering "No" detaches the name check; ValidateACSSelection
 * attaches it again.
 */
#include "CAPSIntegratedRun.h"
#include "ui_CAPSIntegratedRun.h"

#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CRadioButton.h"
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "ZELGUIControls/CZELMessageBox.h"

#include <QHash>
#include <QHeaderView>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTreeWidget>

using validators_editor::CZELValidator;

namespace AcsEditor
{
namespace
{
// Category items in bold, set items in normal weight.
void SetItemWeight(QTreeWidgetItem* item, bool bold)
{
    // font() returns a copy, so the changed font has to be set back on the item.
    QFont font = item->font(0);
    font.setBold(bold);
    item->setFont(0, font);
}
} // namespace

CAPSIntegratedRun::CAPSIntegratedRun(const CPageContext& context, QWidget* parent)
    : QWidget(parent), m_host(context.host), m_acsManager(context.acsManager), m_apsDocument(context.apsDocument)
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::CAPSIntegratedRun");
    // The pattern and the error text must be set before Initialize, which hands both to the
    // validators. The pattern wants a first character that is not white space: "Set A" matches, an
    // empty name or " Set" does not.
    m_strPattern = QStringLiteral("^([^\\s]+\\s*)+$");
    m_strSelectionError = tr("Select an Assay Control Set.");
    m_bTreeFilled = false;
    Initialize();
}

CAPSIntegratedRun::~CAPSIntegratedRun()
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::~CAPSIntegratedRun");
    // The connections go first, so that no slot of the page runs while its validators and the tree
    // are being deleted.
    disconnect(m_pYes, nullptr, this, nullptr);
    disconnect(m_pNo, nullptr, this, nullptr);
    disconnect(m_pBtnWarningUse, nullptr, this, nullptr);
    disconnect(this, &CAPSIntegratedRun::DataChanged, this, &CAPSIntegratedRun::on_DataChanged);
    disconnect(m_pTree, nullptr, this, nullptr);
    // The wrapping validator is deleted before the name validator it was given.
    delete m_pValidator;
    delete m_pNameValidator;
    // The tree goes with the page's children; its style must outlive it.
    delete m_pTree;
}

void CAPSIntegratedRun::Initialize()
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::Initialize");
    m_pUi = std::make_unique<Ui::APSIntegratedRun>();
    Ui::APSIntegratedRun& ui = *m_pUi;
    ui.setupUi(this);
    m_pBtnWarningUse = ui.btnWarningUseAssayinIntegratedRun;
    m_pYes = ui.rdbtnUseAssayInIntegratedRunYes;
    m_pNo = ui.rdbtnUseAssayInIntegratedRunNo;
    m_pTree = ui.treeWidgetAssayControlSet;
    m_pBtnWarningName = ui.btnWarningACSNameinIntegratedRun;

    // QWidget::setStyle does not take ownership, so the page keeps the style itself.
    m_pTreeStyle = std::make_unique<CZELGDPllusTableViewStyle>();
    m_pTree->setStyle(m_pTreeStyle.get());
    QPalette palette = m_pTree->palette();
    // The highlight is set for all three colour groups, so a selected set looks the same when the
    // tree loses the focus or is disabled.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Highlight, QColor(171, 202, 241));
        palette.setColor(group, QPalette::HighlightedText, Qt::black);
    }
    m_pTree->setPalette(palette);

    // The signals are connected only after setupUi, when the widgets exist. The slots also use the
    // validators, which are created a few lines further down; nothing here changes an answer or
    // the selection in between.
    ConnectAnswers(true);
    connect(m_pBtnWarningUse, &QAbstractButton::clicked, this, &CAPSIntegratedRun::DisplayWarningMessage);
    connect(this, &CAPSIntegratedRun::DataChanged, this, &CAPSIntegratedRun::on_DataChanged);
    connect(m_pTree, &QTreeWidget::itemSelectionChanged, this, &CAPSIntegratedRun::AssayControlSetTreeSelectionChanged);
    InitializeValidators();
    SetInitialized(true);
}

void CAPSIntegratedRun::InitializeValidators()
{
    m_pNameValidator = new QRegularExpressionValidator(QRegularExpression(m_strPattern), this);
    // The outer validator wraps the name check and is tied to the warning button beside the tree.
    // The name check can be swapped out later, while the outer one and its last state stay.
    m_pValidator = new CZELValidator(this, m_pNameValidator, m_pBtnWarningName);
    m_pValidator->SetErrorText(QStringLiteral("Integrated run"), m_strSelectionError);
}

void CAPSIntegratedRun::ConnectAnswers(bool connected)
{
    // Both directions name the exact signal and slot, so disconnecting the answers leaves other
    // connections of the buttons alone.
    if (connected) {
        connect(m_pYes, &QAbstractButton::clicked, this, &CAPSIntegratedRun::UseAssayInIntegratedRunYesClicked);
        connect(m_pNo, &QAbstractButton::clicked, this, &CAPSIntegratedRun::UseAssayInIntegratedRunNoClicked);
    } else {
        disconnect(m_pYes, &QAbstractButton::clicked, this, &CAPSIntegratedRun::UseAssayInIntegratedRunYesClicked);
        disconnect(m_pNo, &QAbstractButton::clicked, this, &CAPSIntegratedRun::UseAssayInIntegratedRunNoClicked);
    }
}

void CAPSIntegratedRun::Populate(int /*mode*/)
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::Populate");
    // The warning stands for a missing answer and shows only while neither button is checked.
    m_pBtnWarningUse->setVisible(!m_pYes->isChecked() && !m_pNo->isChecked());
    PopulateAssayControlBasedOnCategory();
    // After "No" the check must not run: it would attach the name validator again and fail on the
    // empty selection, making a finished page invalid. With no answer yet it does run.
    if (!m_pNo->isChecked())
        ValidateACSSelection();
}

void CAPSIntegratedRun::PopulateAssayControlBasedOnCategory()
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::PopulateAssayControlBasedOnCategory");
    // Refilling on each refresh would lose the user's selection. The price is that control sets
    // created meanwhile appear only after ClearSelection has reset the flag.
    if (m_bTreeFilled)
        return;
    {
        // Emptying the tree is no choice of the user.
        const QSignalBlocker blocker(m_pTree);
        m_pTree->clear();
    }
    m_pTree->header()->hide();
    PopulateAssayControlBasedOnCategory(m_acsManager.GetExistingACSInfo());
    m_pTree->expandAll();
    m_bTreeFilled = true;
}

void CAPSIntegratedRun::PopulateAssayControlBasedOnCategory(const QList<ExistingACSInfo>& sets)
{
    // The same tree as AddAssayControlSetCategory for each set gives, put together before the tree
    // takes it: one insertion of all packages instead of one search and insertion per set.
    QList<QTreeWidgetItem*> categories;
    // Packages are keyed by their translated text, not by the category, so two categories with the
    // same translation share one package. The second hash remembers each translation, so tr runs
    // once per distinct category.
    QHash<QString, QTreeWidgetItem*> categoryOfText;
    QHash<QString, QString> textOfCategory;
    for (const ExistingACSInfo& set : sets) {
        const QString category = set.category.isEmpty() ? QStringLiteral("Other") : set.category;
        auto text = textOfCategory.constFind(category);
        if (text == textOfCategory.cend())
            text = textOfCategory.insert(category, tr(category.toLatin1().constData()));
        // This is a reference into the hash: a new text yields a null entry, and the assignment
        // below stores the package directly. It must not be used after another insertion into this
        // hash.
        QTreeWidgetItem*& parent = categoryOfText[*text];
        if (!parent) {
            parent = new QTreeWidgetItem(QStringList(*text));
            SetItemWeight(parent, true);
            categories << parent;
        }
        // The package owns its set items, and the tree takes over the packages in addTopLevelItems
        // below.
        auto* item = new QTreeWidgetItem(parent, QStringList(set.acsName));
        SetItemWeight(item, false);
    }
    m_pTree->addTopLevelItems(categories);
}

void CAPSIntegratedRun::AddAssayControlSetCategory(const ExistingACSInfo& set)
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::AddAssayControlSetCategory");
    const QString category = set.category.isEmpty() ? QStringLiteral("Other") : set.category;
    const QString text = tr(category.toLatin1().constData());
    // Without the recursive flag only top-level items are searched, so a control set that happens
    // to bear a category's name is not mistaken for a package.
    const QList<QTreeWidgetItem*> found = m_pTree->findItems(text, Qt::MatchExactly | Qt::MatchCaseSensitive, 0);
    if (found.isEmpty()) {
        auto* item = new QTreeWidgetItem(m_pTree, QStringList(text));
        SetItemWeight(item, true);
        AddAssayControlSetItem(item, set.acsName);
    } else if (found.size() == 1) {
        // A set is added only where the package is unambiguous; with several packages of the same
        // text nothing is added.
        AddAssayControlSetItem(found.first(), set.acsName);
    }
}

void CAPSIntegratedRun::AddAssayControlSetItem(QTreeWidgetItem* category, const QString& name)
{
    auto* item = new QTreeWidgetItem(category, QStringList(name));
    SetItemWeight(item, false);
}

QString CAPSIntegratedRun::FirstSelectedName() const
{
    const QList<QTreeWidgetItem*> selected = m_pTree->selectedItems();
    // An empty string stands for "nothing selected", and the name pattern does not accept it.
    return selected.isEmpty() ? QString() : selected.first()->text(0);
}

QValidator::State CAPSIntegratedRun::ValidateACSSelection()
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::ValidateACSSelection");
    // The name check is put back each time because the "No" answer takes it off. Callers therefore
    // need no preparation, but must not call this while "No" is to remain valid.
    m_pValidator->SetValidator(m_pNameValidator);
    QString text = FirstSelectedName();
    int position = 0;
    m_pValidator->validate(text, position);
    return m_pValidator->GetLastState();
}

void CAPSIntegratedRun::UseAssayInIntegratedRunYesClicked(bool checked)
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::UseAssayInIntegratedRunYesClicked");
    if (!checked)
        return;
    // setChecked does not emit clicked, so the slot of the other answer does not run from here.
    m_pNo->setChecked(false);
    m_pBtnWarningUse->hide();
    m_pTree->setEnabled(true);
    // Right after a change from "No" the tree has no selection, so this check fails and the page
    // stays invalid until a set is chosen.
    ValidateACSSelection();
    emit DataChanged();
}

void CAPSIntegratedRun::UseAssayInIntegratedRunNoClicked(bool checked)
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::UseAssayInIntegratedRunNoClicked");
    if (!checked)
        return;
    m_pYes->setChecked(false);
    m_pBtnWarningUse->hide();
    // If a set was selected, this runs AssayControlSetTreeSelectionChanged at once, which attaches
    // the name check again and stores an empty name. Detaching the check must therefore come after
    // this line, or the empty selection would leave the page invalid.
    m_pTree->clearSelection();
    m_pTree->setEnabled(false);
    // The name is also cleared here because clearing an already empty selection emits no signal.
    m_apsDocument.SetAssayControlSetName(QString());
    // Without a check the empty name is acceptable and the error button goes.
    m_pValidator->SetValidator(nullptr);
    QString empty;
    int position = 0;
    m_pValidator->validate(empty, position);
    emit DataChanged();
}

void CAPSIntegratedRun::DisplayWarningMessage()
{
    const QString text = tr("Select \"Yes\", if the APS shall be used in integrated runs. Press \"No\", if the APS "
                            "will not be used in integrated runs.");
    // The host is known only by its interface. If it is not a widget the cast gives null, and the
    // box opens without a parent.
    CZELMessageBox::warning(dynamic_cast<QWidget*>(&m_host), tr("Integrated run"), text, QMessageBox::Ok,
                            QMessageBox::NoButton);
}

void CAPSIntegratedRun::AssayControlSetTreeSelectionChanged()
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::AssayControlSetTreeSelectionChanged");
    // Packages are the items without a parent. Clearing the selection emits the signal again, so
    // this slot first runs completely in a nested call with nothing selected; the outer call then
    // goes on with an empty name as well and emits DataChanged a second time.
    const QList<QTreeWidgetItem*> selected = m_pTree->selectedItems();
    // Only sets can be chosen: a click on a package leaves nothing selected.
    if (!selected.isEmpty() && !selected.first()->parent())
        m_pTree->clearSelection();
    // The selection is read anew and not taken from the list above, which may still hold the
    // package just deselected.
    if (ValidateACSSelection() == QValidator::Acceptable)
        m_apsDocument.SetAssayControlSetName(FirstSelectedName());
    else
        m_apsDocument.SetAssayControlSetName(QString());
    emit DataChanged();
}

void CAPSIntegratedRun::on_DataChanged()
{
    CMethodTrace trace(*this, "CAPSIntegratedRun::on_DataChanged");
    // Every change of the page ends here, so the host can bring its own display up to date with
    // the new state.
    m_host.Populate(PopulateRefresh);
}

void CAPSIntegratedRun::ClearSelection()
{
    // Unchecking the answers is no choice of the user: neither slot runs.
    m_pYes->setAutoExclusive(false);
    // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity is off
    // for both buttons until both are cleared.
    m_pNo->setAutoExclusive(false);
    ConnectAnswers(false);
    m_pYes->setChecked(false);
    m_pNo->setChecked(false);
    m_pTree->setEnabled(false);
    ConnectAnswers(true);
    m_pYes->setAutoExclusive(true);
    m_pNo->setAutoExclusive(true);
    {
        const QSignalBlocker blocker(m_pTree);
        m_pTree->clear();
    }
    // Makes the next Populate fetch the control sets again and rebuild the tree.
    m_bTreeFilled = false;
}

QString CAPSIntegratedRun::GetTitle() const
{
    return tr("Integrated Run");
}

QString CAPSIntegratedRun::GetHelpText() const
{
    return tr("<html>If the Assay Parameter Set will be used in an integrated run (sample preparation and assay "
              "setup), select \"Yes\". Then, select the Assay Control Set (ACS) from the list below to be used for "
              "sample preparation.<br><br>Before selecting an Assay Control Set for an integrated run, we recommend "
              "that you consider your internal control requirements for your complete workflow. Make sure that the "
              "Assay Control Set/Assay Parameter Set combination that you define is compatible with your internal "
              "control requirements for both your sample preparation and assay setup runs.<br><br></html>");
}

bool CAPSIntegratedRun::IsValid()
{
    // Reads the result of the last check and does not validate again, so each path that changes
    // the answer or the selection has to validate first. An answer is required as well, since the
    // validator's state alone does not show whether one was given.
    return (m_pYes->isChecked() || m_pNo->isChecked()) && m_pValidator->GetLastState() == QValidator::Acceptable;
}

bool CAPSIntegratedRun::IsButtonShown(int button) const
{
    // Back appears only while a new set is made in guided mode and Save only while an existing one
    // is edited. Next is shown in both cases, and any other button stays hidden.
    if (button == ButtonBack)
        return m_host.IsGuidedNew();
    if (button == ButtonSave)
        return m_host.IsEditingExisting();
    return button == ButtonNext;
}
} // namespace AcsEditor

#include "moc_CAPSIntegratedRun.cpp"
