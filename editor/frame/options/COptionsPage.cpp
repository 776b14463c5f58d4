// The editor's options page: construction, the two dye tables and OnApply. The editing of the dye
// lists is in COptionsPageEdits.cpp.
#include "COptionsPage.h"

#include "ui_OptionWidget.h"

#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELGDPllusTableViewStyle.h"
#include "console/contract/IOption.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/IStorageInterface.h"
#include "editor/contract/TableColumns.h"
#include "editor/frame/options/EditorOptions.h"
#include "editor/model/dyes/CABIInfo.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/klog/KSoftCheck.h"

#include <QHeaderView>
#include <QTextStream>

#include <algorithm>

namespace AcsEditor
{
namespace
{
const QColor kGroupFill(217, 217, 217);
const QColor kTableBase(222, 222, 222);
const QColor kTableBaseDisabled(224, 223, 227);
const QColor kOddRow(243, 247, 252);  // first, third, ... row
const QColor kEvenRow(230, 239, 249); // second, fourth, ... row
constexpr int kRowHeight = 18;

// Null for a dye without details and for one whose details are of another kind. The kind is
// compared before the cast because static_cast checks nothing at run time.
const CABIInfo* ABIDetails(const CDye& dye)
{
    const IDyeInfo* pInfo = dye.GetDyeInfo();
    return pInfo && pInfo->GetKind() == IDyeInfo::KIND_ABI ? static_cast<const CABIInfo*>(pInfo) : nullptr;
}

// One row more of a dye table, in the row's colour.
void AppendRow(QTableWidget* pTable, const QStringList& cells)
{
    const int row = pTable->rowCount();
    pTable->insertRow(row);
    // The parity is that of the zero-based index, so the colour names fit rows counted from one:
    // index 0 is the first, odd row, index 1 the second, even one.
    const QColor colour = row % 2 == 0 ? kOddRow : kEvenRow;
    for (int column = 0; column < cells.size(); ++column) {
        auto* pItem = new QTableWidgetItem(cells.at(column));
        pItem->setBackground(colour);
        pTable->setItem(row, column, pItem);
    }
    pTable->setRowHeight(row, kRowHeight);
}

// Columns and rows fitted to their contents, no row lower than the table's row height.
void FitTable(QTableWidget* pTable)
{
    // Fitting the rows to their contents drops the height that AppendRow gave them, so the minimum
    // is applied again afterwards: a row fitted to 15 becomes 18, one fitted to 24 stays 24.
    FitColumnsAndStretchLast(pTable);
    pTable->resizeRowsToContents();
    for (int row = 0; row < pTable->rowCount(); ++row)
        pTable->setRowHeight(row, std::max(pTable->rowHeight(row), kRowHeight));
}
} // namespace

// Not the opposite of IsABIDye: a dye with details of another kind is neither, appears in neither
// table and counts towards neither limit.
bool COptionsPage::IsPredefinedDye(const CDye& dye)
{
    return dye.GetDyeInfo() == nullptr;
}

bool COptionsPage::IsABIDye(const CDye& dye)
{
    return ABIDetails(dye) != nullptr;
}

// setupUi comes first because the rest works on its widgets. It also connects the slots named
// on_widget_signal by their names, so renaming a widget or such a slot cuts the connection without
// a compile error. The two item click slots do not follow that naming and are connected at the
// end.
COptionsPage::COptionsPage(IOption* pOptions, QWidget* pParent)
    : QWidget(pParent)
    , m_pUi(std::make_unique<Ui_OptionWidget>())
    , m_pOptions(pOptions)
    , m_pTableStyle(std::make_unique<CZELGDPllusTableViewStyle>())
    , m_pTableDelegate(std::make_unique<CZELGDPllusTableViewQItemDelegate>())
{
    CMethodTrace trace(*this, "COptionsPage::COptionsPage");
    m_pUi->setupUi(this);
    m_pUi->groupBox->SetFillBoxColor(kGroupFill);
    m_pUi->GroupBoxDyes->SetFillBoxColor(kGroupFill);
    m_pUi->lstABIDyes->setSelectionBehavior(QAbstractItemView::SelectRows);
    InitPreDefinedDyesList();
    InitABIDyesList();

    // Without options the && stops before the call and the page comes up in quick mode.
    const bool guidedTour = KSOFT_CHECK(m_pOptions)
                            && m_pOptions->GetOption(QLatin1String(EditorOptions::kGuidedTour)).toBool();
    m_pUi->m_rbGuidedTour->setChecked(guidedTour);
    m_pUi->m_rbQuickTour->setChecked(!guidedTour);

    // A text that is no dye list document (such as the default, a list holding "Other") leaves
    // the list empty.
    QString text = m_pOptions
                       ? EditorOptions::DyesListText(m_pOptions->GetOption(QLatin1String(EditorOptions::kDyesList)))
                       : QString();
    PrepareTable(m_pUi->lstPreDefinedDyes);
    PrepareTable(m_pUi->lstABIDyes);
    CLoaderPlugIn loader;
    if (!text.isEmpty() && loader.CreateLoader(false)) {
        QTextStream stream(&text, QIODevice::ReadOnly);
        stream.setEncoding(QStringConverter::Utf8);
        loader.Load(&stream, EditorOptions::kDyesListRoot, &m_dyeList);
    }
    PopulateTables();

    SetPredefinedButtons(false, false, false);
    SetABIButtons(false, false, false);
    for (CErrorButton* pWarning : WarningButtons()) {
        // The fields keep their places while a warning comes and goes.
        QSizePolicy policy = pWarning->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        pWarning->setSizePolicy(policy);
        // The explicit hide keeps the button hidden when the page itself is shown.
        // UpdateButtonStatus takes an ABI warning that is not hidden for a failed check, so one
        // left showing would block Add.
        pWarning->hide();
    }
    connect(m_pUi->lstPreDefinedDyes, &QTableWidget::itemClicked, this, &COptionsPage::HandleSignalDyeListClicked);
    connect(m_pUi->lstABIDyes, &QTableWidget::itemClicked, this, &COptionsPage::HandleSignalABIDyeListClicked);
}

// Left to the base class, the tables would be deleted only after the members, with the style and
// the delegate already gone. Setting either on a table does not hand over its ownership.
COptionsPage::~COptionsPage()
{
    // The tables go before the style and the delegate that they paint with.
    delete m_pUi->lstPreDefinedDyes;
    delete m_pUi->lstABIDyes;
}

QList<CErrorButton*> COptionsPage::WarningButtons() const
{
    return {m_pUi->btnWarnDye,      m_pUi->btnWarnDetector, m_pUi->btnWarnDescription, m_pUi->btnWarnQuencher,
            m_pUi->btnWarnReporter, m_pUi->btnWarnComments, m_pUi->btnWarnSequence};
}

void COptionsPage::PrepareTable(QTableWidget* pTable)
{
    QPalette palette = pTable->palette();
    palette.setColor(QPalette::Active, QPalette::Base, kTableBase);
    palette.setColor(QPalette::Inactive, QPalette::Base, kTableBase);
    palette.setColor(QPalette::Disabled, QPalette::Base, kTableBaseDisabled);
    pTable->setPalette(palette);
    pTable->setStyle(m_pTableStyle.get());
    pTable->setItemDelegate(m_pTableDelegate.get());
}

void COptionsPage::InitPreDefinedDyesList()
{
    QTableWidget* pTable = m_pUi->lstPreDefinedDyes;
    pTable->verticalHeader()->hide();
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    // No editing in the cells: changes go through the text fields into m_dyeList, and the table
    // only shows that list.
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->horizontalHeader()->setStretchLastSection(true);
}

void COptionsPage::InitABIDyesList()
{
    QTableWidget* pTable = m_pUi->lstABIDyes;
    const QFont headerFont(QStringLiteral("Arial"), 8);
    for (int column = 0; column < pTable->columnCount(); ++column) {
        if (QTableWidgetItem* pHeader = pTable->horizontalHeaderItem(column))
            pHeader->setFont(headerFont);
    }
    pTable->verticalHeader()->hide();
    pTable->setSelectionMode(QAbstractItemView::SingleSelection);
    pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    pTable->horizontalHeader()->setStretchLastSection(true);
}

void COptionsPage::PopulateTables()
{
    PopulateDyeList();
    PopulateABIDyeList();
}

void COptionsPage::PopulateDyeList()
{
    QTableWidget* pTable = m_pUi->lstPreDefinedDyes;
    // Deletes the old items and with them the selection, so no pointer to an item may be kept
    // across a rebuild.
    pTable->setRowCount(0);
    for (const CDye& dye : m_dyeList.GetDyes()) {
        if (IsPredefinedDye(dye))
            AppendRow(pTable, {dye.GetName()});
    }
    FitTable(pTable);
}

void COptionsPage::PopulateABIDyeList()
{
    QTableWidget* pTable = m_pUi->lstABIDyes;
    pTable->setRowCount(0);
    for (const CDye& dye : m_dyeList.GetDyes()) {
        if (const CABIInfo* pInfo = ABIDetails(dye)) {
            // HandleSignalABIDyeListClicked reads these six cells back by column number, 0
            // Detector to 5 Sequence; a change of order here needs the same change there.
            AppendRow(pTable, {pInfo->GetDetector(), pInfo->GetReporter(), pInfo->GetQuencher(),
                               pInfo->GetDescription(), pInfo->GetComments(), pInfo->GetSequence()});
        }
    }
    FitTable(pTable);
}

// Each kind is counted by itself: with ten predefined dyes and two ABI dyes this gives 10 and 2,
// so only the Dyes tab is full.
int COptionsPage::CountDyes(bool abi) const
{
    int count = 0;
    for (const CDye& dye : m_dyeList.GetDyes()) {
        if (abi ? IsABIDye(dye) : IsPredefinedDye(dye))
            ++count;
    }
    return count;
}

void COptionsPage::OnApply()
{
    CMethodTrace trace(*this, "COptionsPage::OnApply");
    if (!KSOFT_CHECK(m_pOptions))
        return;
    // Stored before the dye lists are written, so the mode is kept even when one of the exits
    // below leaves the dyes unchanged.
    m_pOptions->SetOption(QLatin1String(EditorOptions::kGuidedTour), m_pUi->m_rbGuidedTour->isChecked());

    // Without the writer library there is no text to store: the dye lists stay as they were.
    CStoragePlugIn storage;
    if (!storage.CreateWriter(false) || !storage.GetStorage()) {
        GetTracer().Error("No XML writer: the option DyesList is left unchanged");
        return;
    }
    QString text;
    QTextStream stream(&text, QIODevice::WriteOnly);
    stream.setEncoding(QStringConverter::Utf8);
    // The root name is the one the constructor loads with; the two have to match for the stored
    // text to load again.
    const bool written = storage.GetStorage()->Store(&stream, EditorOptions::kDyesListRoot, &m_dyeList, nullptr);
    stream.flush();
    // A failed write may have left part of a document in the local text, which is dropped here
    // rather than stored.
    if (!written) {
        GetTracer().Error("The dye lists could not be written: the option DyesList is left unchanged");
        return;
    }
    m_pOptions->SetOption(QLatin1String(EditorOptions::kDyesList), text);
}
} // namespace AcsEditor

#include "moc_COptionsPage.cpp"
