/*
 * Lets the user edit a CPatternParameters object in place: add a liquid to a group, remove or move
 * entries, and set the eluate block length. The tree model and combo box supply the current item
 * and the selected liquid, which together decide the enabled buttons. A successful edit goes
 * through AfterEdit, which rechecks length and pattern before it emits DataChanged. Filling the
 * controls from code happens with their signals disconnected, so that loading isn't taken for user
 * input.
 */
#include "CPatternParameterEditorWidget.h"

#include "CPatternParameterItem.h"
#include "CPatternParametersCheck.h"
#include "ui_CPatternParameterEditorWidget.h"

#include "editor/model/aps/CPatternParameters.h"
#include "editor/pageshared/validators/CPatternParamValidator.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"

#include <QCoreApplication>
#include <QFile>
#include <QIcon>
#include <QIntValidator>

#include <tuple>

namespace AcsEditor
{
using VALIDATORS_NS::CPatternParamValidator;
using VALIDATORS_NS::CZELValidator;

namespace
{
// Both error texts are looked up under this translation context.
constexpr const char* kContext = "CPatternParameterEditorWidget";

QVariant KeyData(const CPatternParameterEditorWidget::LiquidKey& key)
{
    // A liquid key travels in the combo box item as a list of name and number; KeyOf reads it back
    // in the same order.
    return QVariantList{key.first, key.second};
}

CPatternParameterEditorWidget::LiquidKey KeyOf(const QVariant& data)
{
    const QVariantList parts = data.toList();
    // value() supplies an invalid variant for a missing part, so incomplete data becomes an empty
    // name and 0 instead of an out-of-range access.
    return {parts.value(0).toString(), parts.value(1).toInt()};
}
} // namespace

CPatternParameterEditorWidget::CPatternParameterEditorWidget(QWidget* pParent)
    : QWidget(pParent)
    , m_pUi(std::make_unique<Ui::PatternParameterEditorWidget>())
    , m_strRangeText(QStringLiteral("Eluate block size exceeds the valid range between %1 and %2"))
    , m_strPatternText(QCoreApplication::translate(
          kContext, "Invalid pattern as not all the mandatory standards and assay controls are added."))
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::CPatternParameterEditorWidget");
    m_pUi->setupUi(this);
    // The editor's arrow pictures; a plain arrow sign where they are not built in.
    for (const auto& [pButton, image, sign] :
         {std::tuple{m_pUi->btnUp, QStringLiteral(":/arrow_up.png"), QChar(0x25B2)},
          std::tuple{m_pUi->btnDown, QStringLiteral(":/arrow_down.png"), QChar(0x25BC)}}) {
        if (QFile::exists(image))
            pButton->setIcon(QIcon(image));
        else
            pButton->setText(sign);
    }
    m_pUi->treePatternParamView->setHeaderHidden(true);
    m_pUi->treePatternParamView->setModel(&m_model);
    m_pPatternValidator = new CPatternParamValidator(this);
    m_pPatternCheck = new CZELValidator(this, m_pPatternValidator, m_pUi->btnWarnPatternParam);
    m_pPatternCheck->SetErrorText(QStringLiteral("Output pattern"), m_strPatternText);
    m_pEluateLengthCheck = new CZELValidator(this, nullptr, m_pUi->btnWarnLengthOfEluateBlock);
    // The integer validator is a child of the check that uses it, which is why the check is built
    // with null first and receives its validator afterwards.
    m_pEluateLengthValidator = new QIntValidator(m_pEluateLengthCheck);
    m_pEluateLengthCheck->SetValidator(m_pEluateLengthValidator);
    // Gives the range, label and error text defined values before a pattern is set; the upper
    // bound is 0 until then.
    UpdateEluateBlockRange();
    for (QWidget* pButton : {static_cast<QWidget*>(m_pUi->btnAdd), static_cast<QWidget*>(m_pUi->btnRemove),
                             static_cast<QWidget*>(m_pUi->btnUp), static_cast<QWidget*>(m_pUi->btnDown)})
        pButton->setEnabled(false);
}

CPatternParameterEditorWidget::~CPatternParameterEditorWidget()
{
    DisconnectControls();
    // The checks go before the pattern validator that one of them was given. The integer validator
    // is deleted with its parent check.
    delete m_pPatternCheck;
    delete m_pEluateLengthCheck;
    delete m_pPatternValidator;
}

void CPatternParameterEditorWidget::SetPatternParameters(CPatternParameters* pPattern)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::SetPatternParameters");
    // Setting the same object again does nothing, so changes made to it elsewhere aren't reloaded
    // this way.
    if (pPattern == m_pPattern)
        return;
    // The current item belongs to the old tree, so the pointer is dropped before the model is
    // refilled.
    m_pCurrentItem = nullptr;
    m_pUi->cmbLiquidNames->setCurrentIndex(-1);
    m_pPattern = pPattern;
    m_pPatternValidator->SetPatternParameters(pPattern);
    PopulatePatternParameters();
}

void CPatternParameterEditorWidget::SetLiquidNames(const LiquidList& liquids)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::SetLiquidNames");
    // An unchanged list leaves the combo box alone, and with it the user's selection.
    if (liquids == m_liquids)
        return;
    m_liquids = liquids;
    PopulateLiquidList();
}

void CPatternParameterEditorWidget::SetNumberOfPositions(int positions)
{
    // Only stores the number; the permitted range follows at the next UpdateEluateBlockRange.
    m_nNumberOfPositions = positions;
}

void CPatternParameterEditorWidget::SetPatternCheck(IApsDefinition& definition)
{
    // This widget owns the check and the validator gets a bare pointer. A second call destroys the
    // previous check here, so no validation may run before the next line has passed on the new
    // one.
    m_pPatternParametersCheck = std::make_unique<CPatternParametersCheck>(definition);
    m_pPatternValidator->SetPatternCheck(m_pPatternParametersCheck.get());
}

bool CPatternParameterEditorWidget::IsInputValid() const
{
    // Reports the results of the last validation runs and starts none itself, so a change has to
    // be validated before this is asked.
    return m_pEluateLengthCheck && m_pEluateLengthCheck->GetLastState() == QValidator::Acceptable
           && m_pPatternCheck->GetLastState() == QValidator::Acceptable;
}

void CPatternParameterEditorWidget::ConnectControls()
{
    // Makes repeated calls harmless: without it a second call would run each slot twice per
    // signal.
    DisconnectControls();
    Ui::PatternParameterEditorWidget& ui = *m_pUi;
    m_connections << connect(ui.treePatternParamView, &QTreeView::clicked, this,
                             &CPatternParameterEditorWidget::OnPatternParamEntryClicked)
                  << connect(ui.btnAdd, &QPushButton::clicked, this, &CPatternParameterEditorWidget::OnAddClicked)
                  << connect(ui.btnRemove, &QPushButton::clicked, this, &CPatternParameterEditorWidget::OnRemoveClicked)
                  << connect(ui.btnUp, &QPushButton::clicked, this, &CPatternParameterEditorWidget::OnUpClicked)
                  << connect(ui.btnDown, &QPushButton::clicked, this, &CPatternParameterEditorWidget::OnDownClicked)
                  << connect(ui.cmbLiquidNames, &QComboBox::currentIndexChanged, this,
                             &CPatternParameterEditorWidget::OnLiquidSelected)
                  << connect(ui.txtLengthOfEluateBlock, &QLineEdit::textChanged, this,
                             &CPatternParameterEditorWidget::OnLengthOfEluateBlockChanged);
}

void CPatternParameterEditorWidget::DisconnectControls()
{
    for (const QMetaObject::Connection& connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
}

void CPatternParameterEditorWidget::PopulatePatternParameters()
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::PopulatePatternParameters");
    Ui::PatternParameterEditorWidget& ui = *m_pUi;
    for (QWidget* pButton : {static_cast<QWidget*>(ui.btnAdd), static_cast<QWidget*>(ui.btnRemove),
                             static_cast<QWidget*>(ui.btnUp), static_cast<QWidget*>(ui.btnDown)})
        pButton->setEnabled(false);
    // Otherwise setting the length text would run OnLengthOfEluateBlockChanged, which writes to
    // the pattern and emits DataChanged although the user changed nothing.
    DisconnectControls();
    m_model.SetPatternParameters(m_pPattern);
    ui.treePatternParamView->expandAll();
    if (m_pPattern)
        ui.txtLengthOfEluateBlock->setText(QString::number(m_pPattern->GetEluatePatternSize()));
    ConnectControls();
    ValidatePattern();
}

void CPatternParameterEditorWidget::PopulateLiquidList()
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::PopulateLiquidList");
    // Clearing the combo box and adding its first item both change the current index, which would
    // call OnLiquidSelected in the middle of filling.
    DisconnectControls();
    QComboBox* pCombo = m_pUi->cmbLiquidNames;
    pCombo->clear();
    for (const auto& [key, mandatory] : m_liquids)
        pCombo->addItem(CPatternParameterItem::DisplayText(key.first, key.second), KeyData(key));
    ConnectControls();
    // Runs OnLiquidSelected: no liquid selected, Add disabled.
    pCombo->setCurrentIndex(-1);
    // With an empty list the index is already -1 and no signal comes, so the call is made
    // directly. It is harmless when the slot has already run.
    OnLiquidSelected(-1);
    ValidateEluateBlockLength();
}

void CPatternParameterEditorWidget::UpdateAddButton()
{
    // Adding needs a target group as well as a liquid, so this runs after a change of either.
    const bool group = m_pCurrentItem && m_pCurrentItem->type() == CPatternParameterItem::GroupItem;
    m_pUi->btnAdd->setEnabled(group && m_selectedLiquid.has_value());
}

void CPatternParameterEditorWidget::OnPatternParamEntryClicked(const QModelIndex& index)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::OnPatternParamEntryClicked");
    if (!index.isValid())
        return;
    m_pCurrentItem = m_model.itemFromIndex(index);
    UpdateAddButton();
    // Only entries can be removed or moved; a click on a group disables these three buttons.
    const bool entry = m_pCurrentItem && m_pCurrentItem->type() == CPatternParameterItem::EntryItem;
    m_pUi->btnRemove->setEnabled(entry);
    m_pUi->btnUp->setEnabled(entry);
    m_pUi->btnDown->setEnabled(entry);
}

void CPatternParameterEditorWidget::OnLiquidSelected(int index)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::OnLiquidSelected");
    if (index < 0)
        m_selectedLiquid.reset();
    else
        m_selectedLiquid = KeyOf(m_pUi->cmbLiquidNames->itemData(index));
    UpdateAddButton();
}

void CPatternParameterEditorWidget::UpdateEluateBlockRange()
{
    if (!m_pEluateLengthValidator)
        return;
    const int bottom = m_nMinimumBlockLength;
    int top = 0;
    if (m_pPattern) {
        qsizetype entries = 0;
        for (const CAssayPositionPattern& list : m_pPattern->GetPatterns())
            entries += list.GetPositions().size();
        // Entries of all the patterns share the positions with the eluate block, which may take
        // what is left: 24 positions and 10 entries give an upper bound of 14. Without a pattern
        // it stays 0.
        top = m_nNumberOfPositions - int(entries);
    }
    m_pEluateLengthValidator->setRange(bottom, top);
    m_pUi->lblRangeEluateBlock->setText(QStringLiteral("%1..%2").arg(bottom).arg(top));
    // The text is translated with its %1 and %2 still in place, and the numbers are filled in
    // afterwards. The temporary Latin-1 buffer lives until the end of this statement, which is
    // long enough for the lookup.
    m_pEluateLengthCheck->SetErrorText(
        QStringLiteral("Length of eluate block"),
        QCoreApplication::translate(kContext, m_strRangeText.toLatin1().constData()).arg(bottom).arg(top));
}

void CPatternParameterEditorWidget::ValidateEluateBlockLength()
{
    // The range depends on the number of entries, so it is brought up to date before the text is
    // judged against it.
    UpdateEluateBlockRange();
    QString text = m_pUi->txtLengthOfEluateBlock->text();
    int position = 0;
    m_pEluateLengthCheck->validate(text, position);
    m_pUi->txtLengthOfEluateBlock->SetValidity(m_pEluateLengthCheck->GetLastState() == QValidator::Acceptable);
}

void CPatternParameterEditorWidget::ValidatePattern()
{
    QString text;
    int position = 0;
    // The text passed is always empty and carries nothing to judge; the pattern itself reaches the
    // validator through SetPatternParameters.
    m_pPatternCheck->validate(text, position);
}

void CPatternParameterEditorWidget::AfterEdit()
{
    // Adding or removing an entry shifts the upper bound of the block length, so the length is
    // checked again even after a pure pattern edit. The signal comes last, so a receiver that
    // calls IsInputValid gets the new results.
    ValidateEluateBlockLength();
    ValidatePattern();
    emit DataChanged();
}

void CPatternParameterEditorWidget::OnLengthOfEluateBlockChanged(const QString& text)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::OnLengthOfEluateBlockChanged");
    if (!m_pPattern)
        return;
    bool ok = false;
    const uint length = text.toUInt(&ok);
    // Text that isn't an unsigned number, such as "" or "-3", is stored as 0. A number outside the
    // range is stored as typed, and the validation that follows judges it.
    m_pPattern->SetEluatePatternSize(ok ? length : 0);
    AfterEdit();
}

void CPatternParameterEditorWidget::OnAddClicked(bool)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::OnAddClicked");
    if (!m_pCurrentItem || m_pCurrentItem->type() != CPatternParameterItem::GroupItem || !m_selectedLiquid)
        return;
    // A liquid without a name is added under the word "empty".
    const QString name = m_selectedLiquid->first.isEmpty() ? QStringLiteral("empty") : m_selectedLiquid->first;
    if (m_model.AddPosition(m_pCurrentItem, m_selectedLiquid->second, name))
        AfterEdit();
}

void CPatternParameterEditorWidget::OnRemoveClicked(bool)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::OnRemoveClicked");
    const bool removed = m_pCurrentItem && m_pCurrentItem->type() == CPatternParameterItem::EntryItem
                         && m_model.RemovePosition(m_pCurrentItem);
    m_pUi->btnRemove->setEnabled(false);
    m_pUi->treePatternParamView->clearSelection();
    if (!removed)
        return;
    // Nothing is current any more, so the move buttons have nothing to move either.
    m_pCurrentItem = nullptr;
    m_pUi->treePatternParamView->setCurrentIndex(QModelIndex());
    m_pUi->btnUp->setEnabled(false);
    m_pUi->btnDown->setEnabled(false);
    UpdateAddButton();
    AfterEdit();
}

void CPatternParameterEditorWidget::OnUpClicked(bool)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::OnUpClicked");
    QTreeView* pTree = m_pUi->treePatternParamView;
    const QModelIndex current = pTree->currentIndex();
    // The neighbour is the row shown above in the tree, whatever its type; on the first row the
    // index is invalid and MoveCurrent does nothing.
    if (current.isValid())
        MoveCurrent(current, pTree->indexAbove(current));
}

void CPatternParameterEditorWidget::OnDownClicked(bool)
{
    CMethodTrace trace(*this, "CPatternParameterEditorWidget::OnDownClicked");
    QTreeView* pTree = m_pUi->treePatternParamView;
    const QModelIndex current = pTree->currentIndex();
    if (current.isValid())
        MoveCurrent(current, pTree->indexBelow(current));
}

void CPatternParameterEditorWidget::MoveCurrent(const QModelIndex& from, const QModelIndex& to)
{
    if (!from.isValid() || !to.isValid())
        return;
    // An invalid result means nothing was moved, so the selection stays and no DataChanged is
    // emitted.
    const QModelIndex moved = m_model.MovePosition(from, to);
    if (!moved.isValid())
        return;
    QTreeView* pTree = m_pUi->treePatternParamView;
    pTree->setCurrentIndex(moved);
    // Setting the current index from code doesn't emit clicked, so the slot is called directly to
    // update the current item and the buttons.
    OnPatternParamEntryClicked(moved);
    pTree->scrollTo(moved);
    AfterEdit();
}
} // namespace AcsEditor

#include "moc_CPatternParameterEditorWidget.cpp"
