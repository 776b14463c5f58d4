/*
 * Runs the page on which the user picks a package and an assay definition, sets replicate counts
 * and answers the questions that depend on the definition. Populate fills the controls from the
 * editing managers with the page's signals disconnected; in refresh mode it only judges the page
 * again and keeps what is typed. Package and definition slots write a change to the managers at
 * once and then have the page and the frame judged again. A newly chosen definition goes furthest:
 * it overwrites the edited set, after which the frame is told to show everything anew.
 */
#include "CAPSEditProcessAssaySetup2.h"
#include "ui_CAPSEditProcessAssaySetup2.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsFormats.h"
#include "editor/managers/log/TextChecks.h"
#include "editor/model/aps/CProcess.h"
#include "editor/model/aps/CProcessManager.h"
#include "editor/model/assaydefinition/CAssayDefinition.h"
#include "editor/model/assaydefinition/CAssayDefinitionCategoryList.h"
#include "editor/model/common/PackageKeyword.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELGDPllusTableViewQItemDelegate.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELMessageBox.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIntValidator>
#include <QLabel>
#include <QScreen>
#include <QTableWidget>

#include <algorithm>

using validators_editor::CZELValidator;

namespace AcsEditor
{
namespace
{
// The package combo's two fixed entries come first.
constexpr int kNewPackageIndex = 0;
// Chosen for a set without a package: the name field is then empty and disabled.
constexpr int kOthersPackageIndex = 1;
// Known packages follow the fixed entries, so category index 3 is combo row 5.
constexpr int kFirstKnownPackageIndex = 2;
} // namespace

CAPSEditProcessAssaySetup2::CAPSEditProcessAssaySetup2(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_apsProcess(context.apsProcess)
    , m_apsDocument(context.apsDocument)
    , m_apsCounts(context.apsCounts)
    , m_apsFlags(context.apsFlags)
    , m_apsDefinition(context.apsDefinition)
    , m_apsSelections(context.apsSelections)
    , m_apsFormats(context.apsFormats)
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::CAPSEditProcessAssaySetup2");
    // Initialize works on the form's controls and the definition table at once, so the form has to
    // be built first.
    BuildForm();
    Initialize();
}

// Cuts the connections while all members still exist, so that no signal sent during the teardown
// can run a slot on a half-destroyed page.
CAPSEditProcessAssaySetup2::~CAPSEditProcessAssaySetup2()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::~CAPSEditProcessAssaySetup2");
    DisconnectSignals();
    // This connection has the page itself as its source and is not covered by DisconnectSignals.
    disconnect(this, &CAPSEditProcessAssaySetup2::DataChanged, this, &CAPSEditProcessAssaySetup2::on_DataChanged);
    // The validators also have the page as parent. Deleting them here is no double delete, as a
    // QObject leaves its parent when it goes. The validator goes before the range it was built
    // with.
    for (SReplicateInput* input : {&m_samples, &m_posControls, &m_negControls}) {
        delete input->pValidator;
        delete input->pRange;
    }
    // The members go in reverse order: the drop-down table first, then its delegate and style.
}

// One-time setup after the form is built: validators, lasting connections, start values. Populate
// relies on the validators made here.
void CAPSEditProcessAssaySetup2::Initialize()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::Initialize");
    SetUpDefinitionTable();
    btnWarnADName->hide();

    // The entries hold references, so the loop below fills the page's own m_samples, m_posControls
    // and m_negControls and not copies.
    const struct
    {
        SReplicateInput& input;
        CErrorButton* button;
        const char* title;
    } replicates[] = {
        {m_samples, btnWarnNReplicates, "Number of replicates"},
        {m_posControls, btnWarnNRepliExtCtrlPos, "Number of replicates EC+"},
        {m_negControls, btnWarnNRepliExtCtrlNeg, "Number of replicates EC-"},
    };
    for (const auto& replicate : replicates) {
        SReplicateInput& input = replicate.input;
        // The range check and the error text use the same two limits, so changing them in the
        // input changes both.
        input.pRange = new QIntValidator(input.minimum, input.maximum, this);
        input.pValidator = new CZELValidator(this, input.pRange, replicate.button);
        input.pValidator->SetErrorText(QLatin1String(replicate.title),
                                       tr("Enter a value between %1 and %2.").arg(input.minimum).arg(input.maximum));
    }

    // primaryScreen returns null when there is no screen; the page then does without this
    // connection.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        connect(screen, &QScreen::availableGeometryChanged, this, [this] { OnResolutionChanged(0); });
    // Made once and left alone by DisconnectSignals, so a DataChanged emitted while the controls
    // are disconnected still arrives.
    connect(this, &CAPSEditProcessAssaySetup2::DataChanged, this, &CAPSEditProcessAssaySetup2::on_DataChanged);
    connect(m_pDefinitionTable.get(), &QAbstractItemView::entered, this, &CAPSEditProcessAssaySetup2::OnMouseEntered);
    ConnectSignals();

    m_leftPanelGeometry = LeftGroupBox->geometry();
    m_nScrollOffset = 0;
    SetInitialized(true);
    ForgetAnswers();
}

// Clears only the six flags that tell whether something was chosen or answered. The answers
// themselves, such as m_bNormalization, keep their values, so a "No" and a missing answer stay
// apart.
void CAPSEditProcessAssaySetup2::ForgetAnswers()
{
    m_bDefinitionChosen = false;
    m_bMasterMixAnswered = false;
    m_bInternalControlAnswered = false;
    m_bCustomPatternAnswered = false;
    m_bNormalizationAnswered = false;
    m_bDilutionSeriesAnswered = false;
}

// May be called when already connected, as Populate and ClearSelection do at their end. A control
// added here must also be added to DisconnectSignals, or filling the page would count as user
// input.
void CAPSEditProcessAssaySetup2::ConnectSignals()
{
    using Page = CAPSEditProcessAssaySetup2;
    // A repeated connect then does nothing instead of running the slot twice. Qt can recognise the
    // duplicate only for member functions, so a lambda must not be used with this flag.
    const auto unique = Qt::UniqueConnection;
    connect(cmbPackage, &QComboBox::currentIndexChanged, this, &Page::NewPackageSelected, unique);
    connect(txtPackageName, &QLineEdit::textChanged, this, &Page::OnPackageNameChanged, unique);
    connect(cmbAssayDef, &QComboBox::currentIndexChanged, this, &Page::NewAssayDefinitionSelected, unique);
    connect(cmbMasterMixQues_2, &QComboBox::currentIndexChanged, this, &Page::MasterMixOptionChanged, unique);
    connect(cmbDoesSampleContainIC, &QComboBox::currentIndexChanged, this, &Page::SampleContainICChanged, unique);
    // The three counts share one slot.
    for (CZELLineEdit* edit : {txtNReplicates, txtNRepliExtCtrlPos, txtNRepliExtCtrlNeg})
        connect(edit, &QLineEdit::textChanged, this, &Page::OnReplicateCountChanged, unique);
    connect(cmbNormalization, &QComboBox::currentTextChanged, this, &Page::NormalizationOptionChanged, unique);
    connect(cmbAssayRack, &QComboBox::currentTextChanged, this, &Page::DefineCustomPatternOptionChanged, unique);
    connect(cmbStandardDilutionSeries, &QComboBox::currentIndexChanged, this,
            &Page::StandardDilutionSeriesOptionChanged, unique);
    connect(btnWarnSampleContainIC, &QAbstractButton::clicked, this, &Page::btnWarnSampleContainICClicked, unique);
    connect(btnWarnMasterMixQues_2, &QAbstractButton::clicked, this, &Page::btnWarnMasterMixQues_2Clicked, unique);
    connect(btnWarnPackageName, &QAbstractButton::clicked, this, &Page::btnWarnPackageNameClicked, unique);
    connect(btnWarnADName, &QAbstractButton::clicked, this, &Page::HandleSignalbtnWarnADNameClicked, unique);
    connect(btnWarnNormalization, &QAbstractButton::clicked, this, &Page::btnWarnNormalizationClicked, unique);
    connect(btnWarnAssayRack, &QAbstractButton::clicked, this, &Page::btnWarnAssayRackClicked, unique);
    connect(btnWarnStandardDilutionSeries, &QAbstractButton::clicked, this, &Page::btnWarnStandardDilutionSeriesClicked,
            unique);
}

// Removes every connection from these controls to the page, whichever signal or slot it uses.
// Connections to other receivers stay.
void CAPSEditProcessAssaySetup2::DisconnectSignals()
{
    for (QObject* source : std::initializer_list<QObject*>{
             cmbPackage, txtPackageName, cmbAssayDef, cmbMasterMixQues_2, cmbDoesSampleContainIC, txtNReplicates,
             txtNRepliExtCtrlPos, txtNRepliExtCtrlNeg, cmbNormalization, cmbAssayRack, cmbStandardDilutionSeries,
             btnWarnSampleContainIC, btnWarnMasterMixQues_2, btnWarnPackageName, btnWarnADName, btnWarnNormalization,
             btnWarnAssayRack, btnWarnStandardDilutionSeries})
        disconnect(source, nullptr, this, nullptr);
}

// Message boxes belong to the frame if the host is a widget, otherwise to the page.
QWidget* CAPSEditProcessAssaySetup2::MessageParent() const
{
    // IPageHost is only an interface, so whether the object behind it is also a QWidget is found
    // out at run time.
    auto* frame = dynamic_cast<QWidget*>(&m_host);
    return frame ? frame : const_cast<CAPSEditProcessAssaySetup2*>(this);
}

void CAPSEditProcessAssaySetup2::Warn(const QString& title, const QString& text)
{
    CZELMessageBox::warning(MessageParent(), title, text, QMessageBox::Ok, QMessageBox::NoButton);
}

void CAPSEditProcessAssaySetup2::Inform(const QString& text)
{
    CZELMessageBox::information(MessageParent(), tr("Info"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

// PopulateShow reloads all controls from the managers; other modes skip that and only renew the
// checks, marks and label. This keeps a refused package name in its field, although the manager
// still holds the earlier one.
void CAPSEditProcessAssaySetup2::Populate(int mode)
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::Populate");
    // Filling the controls emits the same signals as the user's input. Without this, loading the
    // definition could start NewAssayDefinitionSelected and with it a nested Populate.
    DisconnectSignals();
    if (mode == PopulateShow) {
        // The package combo is loaded before the name, because LoadPackageName decides by the
        // combo's current row whether the name can be typed. In the same way the definition table
        // must have its rows before one is selected.
        LoadPackageCombo();
        LoadPackageName();
        LoadAssayDefinitionCombo();
        SelectAssayDefinitionFromModel();
        const struct
        {
            SReplicateInput& input;
            CZELLineEdit* edit;
            unsigned int count;
        } replicates[] = {
            {m_samples, txtNReplicates, m_apsCounts.GetSampleReplicateCount()},
            {m_posControls, txtNRepliExtCtrlPos, m_apsCounts.GetPosECReplicateCount()},
            {m_negControls, txtNRepliExtCtrlNeg, m_apsCounts.GetNegECReplicateCount()},
        };
        for (const auto& replicate : replicates) {
            // The validators from Initialize are handed over again at each show; the edit does not
            // own them.
            replicate.edit->setValidator(replicate.input.pValidator);
            replicate.edit->setText(QString::number(replicate.count));
        }
        m_bNormalization = m_apsFlags.IsNormalizationUsed();
        m_bCustomPattern = m_apsFlags.IsCustomPatternUsed();
        // Decides whether the internal control question exists at all. For a definition without
        // such a reagent it is hidden and answered with No, so that ReadAnswer below finds an
        // answer in either case.
        m_bDefinitionHasIC = m_apsDefinition.AssayDefinitionHasInternalControlReagent();
        lblDoesSampleContainIC->setVisible(m_bDefinitionHasIC);
        cmbDoesSampleContainIC->setVisible(m_bDefinitionHasIC);
        if (m_bDefinitionHasIC)
            LoadInternalControlOption();
        else
            SetComboAnswer(cmbDoesSampleContainIC, false);
        ReadAnswer(cmbDoesSampleContainIC, m_bSamplesContainIC);

        // Starts without a selection, so an answer left from the previous showing cannot remain if
        // the loading below selects nothing.
        cmbMasterMixQues_2->setCurrentIndex(-1);
        LoadMasterMixOption();
        LoadCustomPatternOption();
        LoadNormalizationOption();
        // Has to follow LoadNormalizationOption, since for a cyclix disc definition it replaces
        // the loaded answer by No. No message here: filling the page is not a choice of the user.
        UpdateNormalizationAvailability(false);
        ReadAnswer(cmbMasterMixQues_2, m_bReadyToUse);

        // Cleared before loading for the same reason as the master mix combo.
        cmbStandardDilutionSeries->setCurrentIndex(-1);
        LoadDilutionSeriesOption();
        ReadAnswer(cmbStandardDilutionSeries, m_bDilutionSeries);
    }
    RefreshValidity();
    // The mark of a count follows its warning button: hidden means valid. isHidden asks for the
    // button's own flag, so the result is right even while the page is not on screen, when
    // isVisible would be false for every button.
    for (const auto& [edit, button] :
         {std::pair{txtNReplicates, btnWarnNReplicates}, std::pair{txtNRepliExtCtrlPos, btnWarnNRepliExtCtrlPos},
          std::pair{txtNRepliExtCtrlNeg, btnWarnNRepliExtCtrlNeg}})
        m_host.SetWidgetValidity(edit, button->isHidden());
    UpdateAutomaticDilutionLabel();
    // Last, when no further control is written.
    ConnectSignals();
}

QString CAPSEditProcessAssaySetup2::GetTitle() const
{
    return tr("Assay/Sample/MM");
}

QString CAPSEditProcessAssaySetup2::GetHelpText() const
{
    if (m_host.IsEditingExisting())
        return tr("To modify the APS click the appropriate button on the left. The corresponding parameter dialog "
                  "will appear.\n\n- The dialogs with unresolved warnings or errors will be marked in yellow.\n\n");
    return tr("<html>Select options in the left panel to enter information about the corresponding "
              "parameters.<br><br><b>Assay/Sample/MM</b> - define parameters for assays, samples and master "
              "mix.<br><br><b>Standards/Controls</b> - define parameters for standards (series) and "
              "controls.<br><br><b>Normalization</b> - define parameters for eluate concentrations and "
              "dilutions.<br><br><b>Output/Dyes</b> - define parameters for assay racks, cycler files (optional) and "
              "dyes (optional).<br><br><b>File Infos/Panels</b> - define parameters for file information, panels "
              "(optional) and integrated run.<br><br>Fields with unresolved warnings or errors are marked with a "
              "yellow symbol.</html>");
}

// The Latin check is made on the field itself: a name that fails it is not stored, so the
// manager's data alone would not show that the input is unusable.
bool CAPSEditProcessAssaySetup2::IsValid()
{
    return m_bPageComplete && IsLatinText(txtPackageName);
}

// Only Finish and Save can appear, and only while an existing set is edited.
bool CAPSEditProcessAssaySetup2::IsButtonShown(int button) const
{
    return (button == ButtonFinish || button == ButtonSave) && m_host.IsEditingExisting();
}

// Resets the five questions without this counting as an answer. Package, definition and replicate
// counts are left as they are.
void CAPSEditProcessAssaySetup2::ClearSelection()
{
    // Before Initialize has finished there is nothing to reset.
    if (!IsInitialized())
        return;
    DisconnectSignals();
    for (CZELComboBox* combo :
         {cmbDoesSampleContainIC, cmbMasterMixQues_2, cmbNormalization, cmbAssayRack, cmbStandardDilutionSeries})
        SetComboSelect(combo);
    ForgetAnswers();
    ConnectSignals();
}

// Only remembers the name; the combo does not follow. The next choice in the combo replaces it.
void CAPSEditProcessAssaySetup2::SetSelectedPackage(const QString& package)
{
    m_strSelectedPackage = package;
}

bool CAPSEditProcessAssaySetup2::HasSelectedPackage() const
{
    return !m_strSelectedPackage.isEmpty();
}

// ---- The package ----

void CAPSEditProcessAssaySetup2::LoadPackageCombo()
{
    // Read before clear, which drops the current row. The manager's negative index does not tell
    // "New" from "Others", so the page has to remember the choice itself.
    m_bOthersChosen = cmbPackage->currentIndex() == kOthersPackageIndex;
    cmbPackage->clear();
    cmbPackage->addItem(tr("New"));
    cmbPackage->addItem(tr("Others"));
    // The known packages lose empty names and the two keywords for good.
    QStringList& packages = m_apsProcess.GetCategoryList();
    if (packages.contains(QString()))
        packages.removeAll(QString());
    RemovePackageKeywords(packages);
    cmbPackage->addItems(packages);

    // Asked for after the clean-up, because the rows are those of the cleaned list: index 0 is row
    // 2. A negative index means no known package, and the choice is between the two fixed entries.
    const int index = m_apsProcess.GetCategoryIndex();
    if (index >= 0) {
        cmbPackage->setCurrentIndex(index + kFirstKnownPackageIndex);
    } else if (m_bOthersChosen || (m_host.IsEditingExisting() && txtPackageName->text().isEmpty())) {
        cmbPackage->setCurrentIndex(kOthersPackageIndex);
        txtPackageName->setEnabled(false);
        ShowPackageWarning(false);
    } else {
        cmbPackage->setCurrentIndex(kNewPackageIndex);
        txtPackageName->setEnabled(true);
        ShowPackageWarning(true);
    }
}

// Button and field mark change together, so the field is never marked without a button that
// explains it.
void CAPSEditProcessAssaySetup2::ShowPackageWarning(bool shown)
{
    btnWarnPackageName->setVisible(shown);
    btnWarnPackageName->setEnabled(shown);
    m_host.SetWidgetValidity(txtPackageName, !shown);
}

void CAPSEditProcessAssaySetup2::LoadPackageName()
{
    txtPackageName->setText(m_apsDocument.GetPackageName());
    // A combo without a selection (-1) counts like "New": the name can be typed.
    const bool typed = cmbPackage->currentIndex() <= kNewPackageIndex;
    txtPackageName->setReadOnly(!typed);
    m_lblArrowApplication->setEnabled(typed);
}

// Brings the name field in line with the chosen entry. The storing is left to
// OnPackageNameChanged, which runs through the field's textChanged signal.
void CAPSEditProcessAssaySetup2::NewPackageSelected()
{
    const int index = cmbPackage->currentIndex();
    m_strSelectedPackage = cmbPackage->currentText();
    // "New" and "Others" both empty the field; a known package puts its own name there.
    const QString wanted = index >= kFirstKnownPackageIndex ? cmbPackage->currentText() : QString();
    txtPackageName->setReadOnly(index != kNewPackageIndex);
    m_lblArrowApplication->setEnabled(index == kNewPackageIndex);
    txtPackageName->setEnabled(index != kOthersPackageIndex);
    // A line edit sends textChanged only for a different text. Going from a known "A" to "New"
    // empties the field, and OnPackageNameChanged does the rest; going from "New" with an empty
    // field to "Others" sends nothing, so the branch below refreshes and reports the change
    // itself.
    if (txtPackageName->text() != wanted) {
        txtPackageName->setText(wanted);
    } else {
        // The name stays: the choice of the entry alone changes the page.
        RefreshValidity();
        emit DataChanged();
    }
    // Comes after the text was set, because OnPackageNameChanged hides the warning for an empty
    // text as well. "New" needs it back, as its name is still to be typed; "Others" needs no name.
    // A known package keeps the result of the check.
    if (index == kOthersPackageIndex)
        ShowPackageWarning(false);
    else if (index == kNewPackageIndex)
        ShowPackageWarning(true);
}

// A name is stored only after passing the Latin check and then the keyword check. Each refusal
// leaves its reason in m_strPackageMessage, tells the frame and returns, so the manager keeps the
// last accepted name.
void CAPSEditProcessAssaySetup2::OnPackageNameChanged(const QString& text)
{
    // A name with other than Latin characters keeps the warning of that check and is not taken.
    if (!CheckLatinTextInput(btnWarnPackageName, txtPackageName, m_strPackageMessage)) {
        TellFrameOfRefusal();
        return;
    }
    // Only a new package's name is checked for the keywords: a known package keeps its name (one
    // stored as "Other", say).
    const EPackageKeyword keyword = cmbPackage->currentIndex() == kNewPackageIndex
                                        ? PackageKeyword(txtPackageName->text())
                                        : EPackageKeyword::None;
    if (keyword == EPackageKeyword::New) {
        ShowPackageWarning(true);
        m_strPackageMessage = tr("New is a keyword, it cannot be used as a name of package.");
        TellFrameOfRefusal();
        return;
    }
    // Takes away the warning of an earlier refusal; the remaining keywords bring it back just
    // below.
    ShowPackageWarning(false);
    if (keyword != EPackageKeyword::None) {
        ShowPackageWarning(true);
        m_strPackageMessage = keyword == EPackageKeyword::Others
                                  ? tr("Others is a keyword, it cannot be used as a name of package..")
                                  : PackageKeywordMessage(txtPackageName->text());
        TellFrameOfRefusal();
        return;
    }
    // The field keeps what is typed (blanks between words included); the package is stored trimmed.
    const QString name = text.trimmed();
    // Typing "My Pack " after "My Pack" gives the same trimmed name, so nothing is written, though
    // the page is still judged again and the change reported.
    if (name != m_apsDocument.GetPackageName())
        m_apsDocument.SetPackageName(name);
    RefreshValidity();
    emit DataChanged();
}

void CAPSEditProcessAssaySetup2::TellFrameOfRefusal()
{
    // The refused name is not stored; the page, the footer and the step markers are judged again.
    RefreshValidity();
    // The refresh mode does not reload the name, so the user still sees the refused text and can
    // correct it.
    m_host.Populate(PopulateRefresh);
}

// "New" needs a name and "Others" must have none. A known package passes both tests.
bool CAPSEditProcessAssaySetup2::IsPackageChoiceComplete() const
{
    const int index = cmbPackage->currentIndex();
    const QString text = txtPackageName->text();
    if (index == kNewPackageIndex && text.isEmpty())
        return false;
    if (index == kOthersPackageIndex && !text.isEmpty())
        return false;
    // A keyword typed for a new package was refused: the manager still holds a name the user no
    // longer sees.
    return !IsTypedPackageKeyword();
}

// Keywords matter for "New" only, the same limit as in OnPackageNameChanged; a known package with
// such a name stays acceptable.
bool CAPSEditProcessAssaySetup2::IsTypedPackageKeyword() const
{
    return cmbPackage->currentIndex() == kNewPackageIndex && IsPackageKeyword(txtPackageName->text());
}

// ---- The assay definition ----

void CAPSEditProcessAssaySetup2::LoadAssayDefinitionCombo()
{
    // Fills the table with one row per definition over all categories: the name, and whether its
    // standard list has dilution parameters.
    QTableWidget* table = m_pDefinitionTable.get();
    table->setRowCount(0);
    const CAssayDefinitionCategoryList categories = m_apsDefinition.GetAssayDefinitionCategories();
    for (const CAssayDefinitionCategory& category : categories.GetCategoryList()) {
        const QStringList names = category.GetNames();
        const QList<SAssayDefinitionCategoryEntry> entries = category.GetEntries();
        // Names and entries are matched by position. The double bound stops at the shorter list,
        // so neither is read past its end.
        for (int i = 0; i < names.size() && i < entries.size(); ++i) {
            const int row = table->rowCount();
            table->insertRow(row);
            // The table takes ownership of its items and deletes them with their rows, as
            // setRowCount(0) does at the next load.
            table->setItem(row, kNameColumn, new QTableWidgetItem(names.at(i)));
            const bool automatic = entries.at(i).definition.GetStandardList().HasDilutionParameters();
            table->setItem(
                row, kInfoColumn,
                new QTableWidgetItem(automatic ? tr("Automatic std. dilution") : tr("Not automatic std. dilution")));
            table->setRowHeight(row, 15);
        }
    }
    // The information column is at least as wide as its longer text in the table's font.
    const QFontMetrics metrics(table->font());
    const int widest = std::max(metrics.horizontalAdvance(tr("Automatic std. dilution")),
                                metrics.horizontalAdvance(tr("Not automatic std. dilution")));
    // 130 is the least width: a text of 100 pixels gives max(130, 112) = 130, one of 150 gives
    // 162. Measuring keeps longer translations readable.
    table->horizontalHeader()->resizeSection(kInfoColumn, std::max(130, widest + 12));
}

void CAPSEditProcessAssaySetup2::SelectAssayDefinitionFromModel()
{
    // The whole name must match, case included. An unknown or missing definition gives -1, which
    // leaves the combo without a selection.
    cmbAssayDef->setCurrentIndex(
        cmbAssayDef->findText(m_apsDocument.GetAssayDefinitionName(), Qt::MatchFixedString | Qt::MatchCaseSensitive));
}

QString CAPSEditProcessAssaySetup2::GetSelectedAssayDefinitionName() const
{
    return cmbAssayDef->currentIndex() < 0 ? QString() : cmbAssayDef->itemText(cmbAssayDef->currentIndex());
}

// Highlights the whole row under the mouse, not just the cell. Only the selection changes, not the
// current index, so moving over a row does not choose its definition.
void CAPSEditProcessAssaySetup2::OnMouseEntered(const QModelIndex& index)
{
    QTableWidget* table = m_pDefinitionTable.get();
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || !index.model())
        return;
    const QItemSelection row(table->model()->index(index.row(), 0),
                             table->model()->index(index.row(), table->columnCount() - 1));
    table->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
}

// Takes over the chosen definition. The edited set is overwritten only for a name that differs
// from the stored one; the notes at the end come in either case.
void CAPSEditProcessAssaySetup2::NewAssayDefinitionSelected()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::NewAssayDefinitionSelected");
    const QString selected = GetSelectedAssayDefinitionName();
    // Without this test, selecting the stored definition again would overwrite the set and lose
    // what was entered since.
    if (m_apsDocument.GetAssayDefinitionName() != selected) {
        m_bDefinitionChosen = true;
        // The name is stored first, since the next call selects the definition of the edited set.
        // Output formats and the default standards follow once the set has been overwritten from
        // it.
        m_apsDocument.SetAssayDefinitionName(selected);
        m_apsDefinition.SelectAssayDefinitionOfEditedSet();
        m_apsDefinition.OverWriteAssayParameterSet();
        m_apsFormats.LoadOutputFormatsForAssayDefinition();
        m_apsDefinition.ApplyDefaultStandardsSeries();
        UpdateAutomaticDilutionLabel();
        UpdateDilutionSeriesForAssayDefinition(true);
        m_host.AdjustQuantificationStandardTabsInGuidedTour();
        m_host.AdjustQuantificationStandardTabsQuickTour();
        // A full show and not a refresh, because overwriting the set can change what the other
        // controls have to display.
        m_host.Populate(PopulateShow);
    }
    // Comes after the page is filled again. Populate has applied the normalization rule silently;
    // this call repeats it with the message.
    if (m_apsDefinition.GetAssayDefinition()) {
        UpdateNormalizationAvailability(true);
        CheckOutputRackAvailability();
    }
}

// Only informs: the definition stays selected.
void CAPSEditProcessAssaySetup2::CheckOutputRackAvailability()
{
    if (m_apsFormats.GetDefinitionOutputFormats().isEmpty())
        Inform(tr("Selected assay definition does not have any Assay output rack associated. APS cannot be saved "
                  "with this AD, Select some other AD."));
}

bool CAPSEditProcessAssaySetup2::DefinitionHasDilutionParameters() const
{
    // The definition may be null; the test comes first, so the standard list is not asked for
    // without one.
    return m_apsDefinition.GetAssayDefinition() && m_apsDefinition.GetStandardList().HasDilutionParameters();
}

void CAPSEditProcessAssaySetup2::UpdateAutomaticDilutionLabel()
{
    lblAutomaticStdDilution->setText(DefinitionHasDilutionParameters() ? tr("Supports automatic std. dilution")
                                                                       : QString());
}

// Allows or locks the normalization question for the current definition. Without a cyclix disc the
// combo is only enabled and its answer stays; with one it is locked on No.
void CAPSEditProcessAssaySetup2::UpdateNormalizationAvailability(bool withMessage)
{
    if (!m_apsDefinition.IsCyclixDiscAssayDefinition()) {
        cmbNormalization->setEnabled(true);
        return;
    }
    if (withMessage)
        Inform(tr("Including a normalization step is not possible for assay definitions that use the cyclix disc."));
    cmbNormalization->setEnabled(false);
    // The page's own word: the combo shows the translated entries.
    SetComboAnswer(cmbNormalization, false);
    // Set directly: while Populate fills the page, the combo's signal does not reach it, so the
    // slot would not bring this value up to date.
    m_bNormalization = false;
}

// Three cases: without dilution parameters the question is hidden and the series off; an optional
// series is left for the user to answer; a mandatory one is answered Yes and locked.
void CAPSEditProcessAssaySetup2::UpdateDilutionSeriesForAssayDefinition(bool withMessage)
{
    if (!DefinitionHasDilutionParameters()) {
        SetComboSelect(cmbStandardDilutionSeries);
        // The hidden question must not leave a series switched on from the previous definition.
        m_bDilutionSeries = false;
        StandardDilutionSeriesGroupBox->hide();
        return;
    }
    StandardDilutionSeriesGroupBox->show();
    if (m_apsDefinition.IsStandardDilutionOptional()) {
        SetComboSelect(cmbStandardDilutionSeries);
        // An earlier definition with a mandatory series may have locked the combo.
        cmbStandardDilutionSeries->setEnabled(true);
        return;
    }
    if (withMessage)
        Inform(tr("Including a standard dilution series.\nNote: Standard series can not be deselected  because the "
                  "dilution series is mandatory."));
    SetComboAnswer(cmbStandardDilutionSeries, true);
    cmbStandardDilutionSeries->setEnabled(false);
    // The member is set along with the combo, so the value is right even when no slot runs.
    m_bDilutionSeries = true;
}
} // namespace AcsEditor

#include "moc_CAPSEditProcessAssaySetup2.cpp"
