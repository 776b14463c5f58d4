/*
 * Runs the page on which the user chooses an ACS, a sample number, a labware and an amount of
 * internal control, and reads off the mix and the pipetting scheme. Widget signals are passed on
 * as signals of the page, whose handlers check the text, keep one validity flag per input and
 * withdraw the result shown. The page does no calculation: it emits CalculatePressed and is handed
 * limits through OnICDataChanged and figures through OnIcCalcResultsAvailable. SetValidity joins
 * the flags with m_bResultsShown and announces the page as valid only while a result for valid
 * inputs is on view. Many handlers set each other off through textChanged and currentIndexChanged,
 * so the order of enabling, clearing and setting flags matters throughout.
 */
#include "CDlgIcCalculator.h"

#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "editor/managers/report/ReportCodes.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "iccalculator/IcCalculatorCodes.h"
#include "iccalculator/calculation/CIcCalcDataModel.h"
#include "iccalculator/calculation/VolumeText.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/eventdisplay/ProcEventDisplay.h"

#include <QDir>
#include <QDoubleValidator>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QIntValidator>
#include <QPixmap>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QTableWidgetItem>

namespace IcCalculator
{
using validators_calc::CZELValidator;

namespace
{
// Shown when the calculation record holds 0 as the additional tube volume. This text and the next
// are translated for the page and written to the trace untranslated.
const char* const kDeadVolumeText =
    "The dead volume for the selected internal control (IC) tube is unknown and is not included in the current "
    "calculation. To ensure that sufficient internal control mixture is available for the calculated number of "
    "samples, validation of the dead volume for the IC tube must be performed by the user.";
// Shown only when the mix goes into more than one tube and the record holds no additional dispense
// volume per tube; a single tube needs no stock solution.
const char* const kStockSolutionText =
    "When preparing a stock solution to manually pipet into individual tubes, we recommend preparing additional "
    "volume of internal control mixture to compensate for loss of volume during pipetting. This ensures that there "
    "is sufficient volume available to pipet the correct volume of internal control mixture into each individual "
    "tube. Ensure that the total volume is available for the instrument for the calculated sample number.";
const char* const kInvalidAcsText = "The selected protocol appears to use IC but does not contain an IC item list "
                                    "and hence cannot be used with IC calculator.";
const char* const kReadOnlyText =
    "Printing to PDF file is not possible as the target directory is read only. Please select a different directory.";
// Both limits are inclusive and feed the validator as well as the range label, so the label cannot
// drift from the check: 1 and 200 are accepted, 0 and 201 are not.
constexpr int kMinSamples = 1;
constexpr int kMaxSamples = 200;

// The table takes ownership of an item once setItem is called with it. The page keeps only plain
// pointers to such cells, which must not be used after their row is removed.
QTableWidgetItem* CentredItem()
{
    auto* pItem = new QTableWidgetItem();
    pItem->setTextAlignment(Qt::AlignCenter);
    return pItem;
}

} // namespace

// The order is fixed: setupUi creates the widgets, ConfigureUi creates the validators and cells,
// and only then are the handlers connected. A handler that ran earlier would use validators and
// table cells that do not exist yet.
CDlgIcCalculator::CDlgIcCalculator(QWidget* pParent) : QDialog(pParent)
{
    setupUi(this);
    InternalContolModeGroupbox->SetTitleMargin(28, 0);
    CalculationDataGroupbox->SetTitleMargin(33, 0);
    InputGroupBox->SetFrameDecorations(true);
    InputGroupBox->SetVerticalBarDepth(206);
    DisclaimerFrame->SetBackGroundWidgetBrush(QBrush(QColor(227, 227, 227), Qt::SolidPattern));
    m_txtInternalControl->SetValidBaseColor(QBrush(QColor(235, 235, 235)));
    m_txtInternalControlPerSample->SetValidBaseColor(QBrush(QColor(235, 235, 235)));
    CalculationDataGroupbox->SetDisplayMode(static_cast<CGBToplevel::EDisplayMode>(1));
    ConfigureUi();
    ConfigureHandlers(true);
}

// The handlers are cut while the members still exist, so that nothing the child widgets emit
// during their own destruction reaches this object. The data model is not deleted here, only
// disconnected.
CDlgIcCalculator::~CDlgIcCalculator()
{
    ConfigureHandlers(false);
    if (m_pDataModel)
        disconnect(m_pDataModel, nullptr, this, nullptr);
}

const char* CDlgIcCalculator::GetTracerCategory() const
{
    return "PluginICCalculator";
}

void CDlgIcCalculator::Populate(int) {}

QString CDlgIcCalculator::GetTitle() const
{
    // What the page makes, after "IC Calculator |" in the header.
    return tr("IC Mix and Pipetting Scheme");
}

QString CDlgIcCalculator::GetHelpText() const
{
    return QString();
}

// Answers for the inputs alone. Whether a result is on view counts only in SetValidity, so this
// can be true while the last announced page validity is false.
bool CDlgIcCalculator::IsValid() const
{
    return IsDataValid();
}

bool CDlgIcCalculator::IsButtonShown(int) const
{
    return false;
}

// Runs once, from the constructor, with no handler connected, so setting texts and states here
// sets nothing off. The two range validators are kept as members because OnICDataChanged moves
// their upper limits later.
void CDlgIcCalculator::ConfigureUi()
{
    // Any non-empty text without the (translated) placeholder word.
    QString pattern = QStringLiteral("^((?!Select).)+$");
    // The translated word takes the place of Select inside the look-ahead, escaped so that its
    // characters are not read as pattern syntax. If the translation were Choose, the pattern would
    // be ^((?!Choose).)+$. A text with that word anywhere in it does not match, and neither does
    // an empty text, which is what ChoiceText gives for the placeholder.
    pattern.replace(QStringLiteral("Select"), QRegularExpression::escape(tr("Select")), Qt::CaseInsensitive);
    const QRegularExpression placeholder(pattern);
    m_pAcsValidator = new CZELValidator(this, new QRegularExpressionValidator(placeholder, this), m_btnACSError);
    m_pNumberOfSamplesValidator = new CZELValidator(this, new QIntValidator(kMinSamples, kMaxSamples, this),
                                                    m_btnNumberOfSamplesError);
    // One decimal is allowed, and the C locale set below makes the decimal sign a point whatever
    // the language of the system. The upper limit is a starting value until OnICDataChanged
    // supplies the real one.
    m_pIcPerEluateRange = new QDoubleValidator(0, m_dMaxInternalControlPerEluate, 1, this);
    m_pIcPerEluateRange->setNotation(QDoubleValidator::StandardNotation);
    m_pIcPerEluateRange->setLocale(QLocale::c());
    m_pInternalControlValidator = new CZELValidator(this, m_pIcPerEluateRange, m_btnInternalControlError);
    m_pEluateVolumeValidator = new CZELValidator(this, new QRegularExpressionValidator(placeholder, this),
                                                 m_btnEluateVolumeError);
    m_pLabwareValidator = new CZELValidator(this, new QRegularExpressionValidator(placeholder, this),
                                            m_btnLabwareError);
    // This one range serves two validators: the amount the user types per sample and the amount
    // the calculation finds per sample. Moving its top therefore changes the limit for both at
    // once.
    m_pIcPerSampleRange = new QDoubleValidator(0, m_dMaxVolumeInternalControlPerSample, 1, this);
    m_pIcPerSampleRange->setNotation(QDoubleValidator::StandardNotation);
    m_pIcPerSampleRange->setLocale(QLocale::c());
    m_pInternalControlPerSampleValidator = new CZELValidator(this, m_pIcPerSampleRange,
                                                             m_btnInternalControlPerSampleError);
    m_pVolumeInternalControlPerSampleValidator = new CZELValidator(this, m_pIcPerSampleRange,
                                                                   m_btnInternalControlPerSampleError);

    // The validator of the calculated volume per sample has no event here: its message carries the
    // current maximum, so OnICDataChanged sets it whenever that changes.
    m_pAcsValidator->SetErrorEvent(IcCalculatorCodes::AcsNotChosen, WARNING);
    m_pNumberOfSamplesValidator->SetErrorEvent(IcCalculatorCodes::NumberOfSamplesInvalid, WARNING);
    m_pInternalControlValidator->SetErrorEvent(IcCalculatorCodes::InternalControlInvalid, WARNING);
    m_pEluateVolumeValidator->SetErrorEvent(IcCalculatorCodes::EluateVolumeNotChosen, WARNING);
    m_pLabwareValidator->SetErrorEvent(IcCalculatorCodes::LabwareNotChosen, WARNING);
    m_pInternalControlPerSampleValidator->SetErrorEvent(IcCalculatorCodes::InternalControlInvalid, WARNING);
    m_cmbACS->setValidator(m_pAcsValidator);
    m_txtNumberOFSamples->setValidator(m_pNumberOfSamplesValidator);
    m_txtInternalControl->setValidator(m_pInternalControlValidator);
    m_cmbEluateVolume->setValidator(m_pEluateVolumeValidator);
    m_cmbLabware->setValidator(m_pLabwareValidator);
    m_txtInternalControlPerSample->setValidator(m_pInternalControlPerSampleValidator);
    m_txtVolumeInternalControlPerSample->setValidator(m_pVolumeInternalControlPerSampleValidator);

    lblNoOfSamplesRange->setText(QStringLiteral("(%1..%2)").arg(kMinSamples).arg(kMaxSamples));

    // These fields hold results. They are written by OnIcCalcResultsAvailable and emptied by
    // ClearData.
    for (QLineEdit* pField :
         std::initializer_list<QLineEdit*>{m_txtInitialEluationVolume, m_txtVolumeInternalControlPerSample,
                                           m_txtCarrierRNAPerSample, m_txtNumberOfTubes})
        pField->setReadOnly(true);
    for (QLineEdit* pField :
         {static_cast<QLineEdit*>(m_txtNumberOFSamples), static_cast<QLineEdit*>(m_txtInternalControl),
          static_cast<QLineEdit*>(m_txtInitialEluationVolume),
          static_cast<QLineEdit*>(m_txtVolumeInternalControlPerSample),
          static_cast<QLineEdit*>(m_txtCarrierRNAPerSample), static_cast<QLineEdit*>(m_txtInternalControlPerSample),
          static_cast<QLineEdit*>(m_txtNumberOfTubes)})
        pField->setAlignment(Qt::AlignRight);

    // Pipetting scheme: one row of four volumes.
    m_tblPipettingScheme->setColumnCount(4);
    m_tblPipettingScheme->setHorizontalHeaderLabels({tr("Internal control(\u00b5l)"), tr("Carrier RNA(\u00b5l)"),
                                                     tr("Buffer(\u00b5l)"), tr("Total volume(\u00b5l)")});
    m_tblPipettingScheme->setSelectionMode(QAbstractItemView::NoSelection);
    m_tblPipettingScheme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblPipettingScheme->verticalHeader()->hide();
    m_tblPipettingScheme->setRowCount(1);
    for (int column = 0; column < 4; ++column) {
        m_pPipettingCells[column] = CentredItem();
        m_tblPipettingScheme->setItem(0, column, m_pPipettingCells[column]);
    }
    m_tblPipettingScheme->resizeColumnsToContents();
    m_tblPipettingScheme->horizontalHeader()->setStretchLastSection(true);
    m_tblPipettingScheme->verticalHeader()->setStretchLastSection(true);
    m_tblPipettingScheme->resizeRowsToContents();
    m_tblPipettingScheme->resizeColumnsToContents();
    m_tblPipettingScheme->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // The page starts in the per-eluate mode. This flag decides which inputs IsInputDataValid asks
    // for and has to agree with the radio buttons.
    m_bSpecifyIcPerSample = false;
    m_txtInternalControlPerSample->setEnabled(false);
    m_btnInternalControlPerSampleError->hide();

    // Dispense table: tubes 1 to N and the remaining tube.
    m_tblTotalDispenseVolumePerSingleTube->setColumnCount(2);
    m_tblTotalDispenseVolumePerSingleTube->setHorizontalHeaderLabels({tr("Tube No."), tr("Dispense volume (\u00b5l)")});
    m_tblTotalDispenseVolumePerSingleTube->setRowCount(2);
    m_tblTotalDispenseVolumePerSingleTube->setSelectionMode(QAbstractItemView::NoSelection);
    m_tblTotalDispenseVolumePerSingleTube->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tblTotalDispenseVolumePerSingleTube->resizeColumnsToContents();
    // Cells are numbered row by row: 0 and 1 are the label and volume of tubes 1 to N, 2 and 3
    // those of the last tube. Cell 3, for example, goes to row 3 / 2 = 1 and column 3 % 2 = 1.
    for (int cell = 0; cell < 4; ++cell) {
        m_pTubeCells[cell] = CentredItem();
        m_tblTotalDispenseVolumePerSingleTube->setItem(cell / 2, cell % 2, m_pTubeCells[cell]);
    }
    m_tblTotalDispenseVolumePerSingleTube->resizeRowsToContents();
    m_tblTotalDispenseVolumePerSingleTube->verticalHeader()->hide();
    m_tblTotalDispenseVolumePerSingleTube->horizontalHeader()->setStretchLastSection(true);
    m_tblTotalDispenseVolumePerSingleTube->setRowHeight(0, 27);
    m_tblTotalDispenseVolumePerSingleTube->setRowHeight(1, 27);
    FixDispenseTableHeight();
    m_tblTotalDispenseVolumePerSingleTube->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_tblTotalDispenseVolumePerSingleTube->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    ClearResultSection();
    m_txtRemark->setEnabled(false);
    m_tblPipettingScheme->setEnabled(true);
    m_tblTotalDispenseVolumePerSingleTube->setEnabled(true);

    const QPixmap info =
        QPixmap(QStringLiteral(":/symbol-info.png")).scaled(20, 20, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    m_lblInfoSymbol->setPixmap(info);
    m_lblInfoSymbolForDisclaimer->setPixmap(info);
    DisclaimerFrame->hide();
    m_btnCalculate->setEnabled(false);
}

// Gives the table exactly the height of its header, frame and rows, since its scroll bars are off
// and anything beyond would be out of reach. With a header of 30, a frame of 1 and two rows of 27
// this is 30 + 2 + 54 = 86. It has to run again whenever a row is added or removed, as
// AddDataToTable does.
void CDlgIcCalculator::FixDispenseTableHeight()
{
    QTableWidget* pTable = m_tblTotalDispenseVolumePerSingleTube;
    // The header may not be laid out yet: its size hint is its height.
    int height = pTable->horizontalHeader()->sizeHint().height() + pTable->frameWidth() * 2;
    for (int row = 0; row < pTable->rowCount(); ++row) {
        // A row keeps room for its text and the cell's frame.
        pTable->setRowHeight(row, qMax(pTable->rowHeight(row), 27));
        height += pTable->rowHeight(row);
    }
    pTable->setMinimumHeight(height);
    pTable->setMaximumHeight(height);
    pTable->verticalHeader()->setStretchLastSection(true);
}

// Connects or cuts two layers: from the widgets to the page, and from the page's own signals to
// its handlers. The page's signals in between let other objects follow the inputs as well. A
// connection added below needs its counterpart in the disconnecting branch.
void CDlgIcCalculator::ConfigureHandlers(bool connectThem)
{
    if (!connectThem) {
        // Cutting everything between a sender and this object covers slots and passed-on signals
        // alike. The connections of the page to itself are named one by one below, so that other
        // connections it may have to itself stay.
        for (QObject* pSender : std::initializer_list<QObject*>{
                 m_cmbACS, m_txtNumberOFSamples, m_txtInternalControl, m_cmbEluateVolume, m_cmbLabware,
                 m_txtVolumeInternalControlPerSample, m_rbtnInternalControlPerSample, m_rbtnInternalControlPerEluate,
                 m_txtInternalControlPerSample, m_btnCalculate})
            disconnect(pSender, nullptr, this, nullptr);
        disconnect(this, &CDlgIcCalculator::AcsChanged, this, &CDlgIcCalculator::OnAcsChanged);
        disconnect(this, &CDlgIcCalculator::NumberOFSamplesChanged, this,
                   &CDlgIcCalculator::OnNumberOfSamplesChangedChanged);
        disconnect(this, &CDlgIcCalculator::InternalControlChanged, this, &CDlgIcCalculator::OnInternalControlChanged);
        disconnect(this, &CDlgIcCalculator::EluateVolumeChanged, this, &CDlgIcCalculator::OnEluateVolumeChanged);
        disconnect(this, &CDlgIcCalculator::LabwareChanged, this, &CDlgIcCalculator::OnLabwareChanged);
        disconnect(this, &CDlgIcCalculator::InternalControlPerSampleChanged, this,
                   &CDlgIcCalculator::OnInternalControlPerSampleChanged);
        return;
    }
    connect(m_cmbACS, &QComboBox::currentIndexChanged, this, &CDlgIcCalculator::OnAcsIndexChanged);
    connect(m_txtNumberOFSamples, &QLineEdit::textChanged, this, &CDlgIcCalculator::NumberOFSamplesChanged);
    connect(m_txtInternalControl, &QLineEdit::textChanged, this, &CDlgIcCalculator::InternalControlChanged);
    connect(m_cmbEluateVolume, &QComboBox::currentIndexChanged, this, &CDlgIcCalculator::OnEluateVolumeIndexChanged);
    connect(m_cmbLabware, &QComboBox::currentIndexChanged, this, &CDlgIcCalculator::OnLabwareIndexChanged);
    connect(m_txtVolumeInternalControlPerSample, &QLineEdit::textChanged, this,
            &CDlgIcCalculator::OnVolumeInternalControlPerSampleChanged);
    connect(this, &CDlgIcCalculator::AcsChanged, this, &CDlgIcCalculator::OnAcsChanged);
    connect(this, &CDlgIcCalculator::NumberOFSamplesChanged, this, &CDlgIcCalculator::OnNumberOfSamplesChangedChanged);
    connect(this, &CDlgIcCalculator::InternalControlChanged, this, &CDlgIcCalculator::OnInternalControlChanged);
    connect(this, &CDlgIcCalculator::EluateVolumeChanged, this, &CDlgIcCalculator::OnEluateVolumeChanged);
    connect(this, &CDlgIcCalculator::LabwareChanged, this, &CDlgIcCalculator::OnLabwareChanged);
    connect(m_rbtnInternalControlPerSample, &QAbstractButton::toggled, this,
            &CDlgIcCalculator::OnInternalControlPerSampleClicked);
    connect(m_rbtnInternalControlPerEluate, &QAbstractButton::toggled, this,
            &CDlgIcCalculator::OnInternalControlPerEluateClicked);
    connect(m_txtInternalControlPerSample, &QLineEdit::textChanged, this,
            &CDlgIcCalculator::InternalControlPerSampleChanged);
    connect(this, &CDlgIcCalculator::InternalControlPerSampleChanged, this,
            &CDlgIcCalculator::OnInternalControlPerSampleChanged);
    connect(m_btnCalculate, &QAbstractButton::clicked, this, &CDlgIcCalculator::OnbtnCalculateClicked);
}

// An index of -1 (nothing chosen) and 0 (the placeholder) both give an empty text, which the
// choice validators refuse. FillChoiceList keeps the placeholder first, and this method depends on
// that.
QString CDlgIcCalculator::ChoiceText(const QComboBox* pCombo, int index)
{
    // The placeholder is the first item; it passes on as no text.
    return index <= 0 ? QString() : pCombo->itemText(index);
}

void CDlgIcCalculator::OnAcsIndexChanged(int index)
{
    emit AcsChanged(ChoiceText(m_cmbACS, index));
}

void CDlgIcCalculator::OnEluateVolumeIndexChanged(int index)
{
    emit EluateVolumeChanged(ChoiceText(m_cmbEluateVolume, index));
}

void CDlgIcCalculator::OnLabwareIndexChanged(int index)
{
    emit LabwareChanged(ChoiceText(m_cmbLabware, index));
}

// A QLineEdit emits textChanged only when its text really changes. Clearing a field that is
// already empty, or moving the limit of its validator, would therefore leave its flag and error
// mark as they were; this forces the check.
void CDlgIcCalculator::Reannounce(QLineEdit* pEdit)
{
    // The text stays as it is; its handlers run again with it.
    emit pEdit->textChanged(pEdit->text());
}

// The text is copied because validate takes its input by reference and may alter it. The
// validator's stored state must agree as well; OnICDataChanged later reads that stored state for
// the eluate volume.
bool CDlgIcCalculator::Validate(CZELValidator* pValidator, const QString& text) const
{
    QString input = text;
    int pos = 1;
    return pValidator->validate(input, pos) == QValidator::Acceptable
           && pValidator->GetLastState() == QValidator::Acceptable;
}

// Null detaches the page from its model. The list of sets is not filled here but when the model
// next emits Datachanged. The two fields are announced again so that their flags and error marks
// match their present texts from the start.
void CDlgIcCalculator::SetDataModel(CIcCalcDataModel* pModel)
{
    const CMethodTrace trace(*this, "CDlgIcCalculator::SetDataModel");
    if (m_pDataModel)
        disconnect(m_pDataModel, nullptr, this, nullptr);
    m_pDataModel = pModel;
    if (!m_pDataModel)
        return;
    m_cmbACS->setCurrentIndex(-1);
    connect(m_pDataModel, &CIcCalcDataModel::Datachanged, this, &CDlgIcCalculator::OnDatachanged);
    Reannounce(m_txtNumberOFSamples);
    Reannounce(m_txtInternalControl);
}

// In per-sample mode the eluate volume and the amount per eluate are disabled and do not count; in
// per-eluate mode the amount per sample does not.
bool CDlgIcCalculator::IsInputDataValid() const
{
    if (m_bSpecifyIcPerSample)
        return m_bAcsValid && m_bNumberOfSamplesValid && m_bLabwareValid && m_bInternalControlPerSampleValid;
    return m_bAcsValid && m_bNumberOfSamplesValid && m_bInternalControlValid && m_bEluateVolumeValid && m_bLabwareValid;
}

// In per-eluate mode the amount per sample is known only after the calculation, so its flag is
// asked for on top of the inputs. In per-sample mode the user's own entry has already been held
// against the same range.
bool CDlgIcCalculator::IsDataValid() const
{
    if (m_bSpecifyIcPerSample)
        return IsInputDataValid();
    return IsInputDataValid() && m_bVolumeInternalControlPerSampleValid;
}

// Turns both stacks to page 1; OnbtnCalculateClicked turns them back to page 0, where the results
// appear.
void CDlgIcCalculator::ClearResultSection()
{
    // Traced on entry only.
    GetTracer().ApiDebug("CDlgIcCalculator::ClearResultSection");
    CalculationDataStackedWidget->setCurrentIndex(1);
    ResultsStackedWidget->setCurrentIndex(1);
}

// Withdraws the result shown and leaves the inputs alone. Every handler of an input calls this
// first, so figures never stay beside inputs they were not worked out from. Emptying the volume
// per sample also runs its handler, which works out that flag again for the empty text.
void CDlgIcCalculator::ClearData()
{
    for (QLineEdit* pField :
         {static_cast<QLineEdit*>(m_txtInitialEluationVolume),
          static_cast<QLineEdit*>(m_txtVolumeInternalControlPerSample),
          static_cast<QLineEdit*>(m_txtCarrierRNAPerSample), static_cast<QLineEdit*>(m_txtNumberOfTubes), m_txtRemark})
        pField->clear();
    ClearTableWigetItems();
    DisclaimerFrame->hide();
    // The result shown is gone: no report can be printed until the next one.
    m_bResultsShown = false;
    SetValidity(false);
}

// The second row exists only while there is a remaining tube. When AddDataToTable has removed it,
// the pointers to cells 2 and 3 are null, so the row count is checked before they are used.
void CDlgIcCalculator::ClearTableWigetItems()
{
    for (QTableWidgetItem* pCell : m_pPipettingCells)
        pCell->setText(QString());
    m_pTubeCells[0]->setText(QString());
    m_pTubeCells[1]->setText(QString());
    if (m_tblTotalDispenseVolumePerSingleTube->rowCount() == 2) {
        m_pTubeCells[2]->setText(QString());
        m_pTubeCells[3]->setText(QString());
    }
}

// Does two things: brings the enabled state of the inputs in line with m_bAcsValid and the mode,
// then publishes the page's validity. The signal goes out only on a change: a new result for valid
// inputs gives one with true, the next edit one with false through ClearData, and further edits
// none.
void CDlgIcCalculator::SetValidity(bool valid)
{
    if (!m_bAcsValid) {
        m_cmbEluateVolume->setEnabled(false);
        m_cmbLabware->setEnabled(false);
        m_btnEluateVolumeError->hide();
        m_btnLabwareError->hide();
        m_txtInternalControl->setEnabled(false);
        m_btnInternalControlError->hide();
        m_rbtnInternalControlPerEluate->setEnabled(false);
        m_rbtnInternalControlPerSample->setEnabled(false);
    } else {
        m_cmbLabware->setEnabled(true);
        m_rbtnInternalControlPerEluate->setEnabled(true);
        m_rbtnInternalControlPerSample->setEnabled(true);
        // Both marks are shown together only while both choices are missing; if just one is, the
        // buttons are left as they stand.
        if (!m_bEluateVolumeValid && !m_bLabwareValid) {
            m_btnEluateVolumeError->show();
            m_btnLabwareError->show();
        }
        if (m_bSpecifyIcPerSample) {
            m_cmbEluateVolume->setEnabled(false);
            m_btnEluateVolumeError->hide();
        } else {
            m_cmbEluateVolume->setEnabled(true);
        }
    }
    // Print needs a result shown for valid inputs.
    valid = valid && m_bResultsShown;
    if (valid != m_bValidity) {
        m_bValidity = valid;
        emit pageValidityChanged(valid);
    }
}

// A disabled widget is never marked as wrong, so callers that want no mark must disable the widget
// before they clear it or call this. A widget of neither type is left as it is.
void CDlgIcCalculator::SetErrorStyle(QWidget* pWidget, bool error)
{
    const bool invalid = error && pWidget->isEnabled();
    if (auto* pCombo = qobject_cast<CZELComboBox*>(pWidget)) {
        pCombo->SetComboValidity(!invalid);
        pCombo->update();
    } else if (auto* pEdit = qobject_cast<CZELLineEdit*>(pWidget)) {
        pEdit->SetValidity(!invalid);
    }
}

// Puts the placeholder at index 0, so entry k of items ends up at index k + 1. Clearing and
// filling announce index changes, and the list's handler runs unless the caller blocks the
// signals.
void CDlgIcCalculator::FillChoiceList(QComboBox* pCombo, const QStringList& items)
{
    pCombo->clear();
    pCombo->setCurrentIndex(-1);
    pCombo->addItem(tr("Select"));
    pCombo->addItems(items);
}

void CDlgIcCalculator::OnDatachanged()
{
    QElapsedTimer timer;
    timer.start();
    if (m_pDataModel) {
        const QString chosen = ChoiceText(m_cmbACS, m_cmbACS->currentIndex());
        const QStringList names = m_pDataModel->GetAcsNames();
        if (!chosen.isEmpty() && m_pDataModel->IsAcsUnchanged(chosen)) {
            // The folders were read again (a file came or went beside them) and the
            // chosen set and its protocol are as they were: the list is renewed
            // quietly, and the user's choices, inputs and result stay.
            const QSignalBlocker quiet(m_cmbACS);
            FillChoiceList(m_cmbACS, names);
            // Sets the user's choice again by name, as its place may have moved: with names A, B,
            // C and B chosen, indexOf gives 1 and the list index is 2.
            m_cmbACS->setCurrentIndex(int(names.indexOf(chosen)) + 1); // after the placeholder
        } else {
            // Signals stay on here, so emptying the list leads to OnAcsChanged with no text, which
            // resets every input that depended on the former choice.
            m_cmbACS->clear();
            FillChoiceList(m_cmbACS, names);
        }
    }
    GetTracer().Debug("[###][ID: x][###][%d ms] IC Calculator data changed.", static_cast<int>(timer.elapsed()));
}

// A new set makes the other choices meaningless, so both branches empty the inputs. The accepted
// one then offers the set's own eluate volumes and labwares in the per-eluate mode; the other
// leaves the dependent inputs disabled.
void CDlgIcCalculator::OnAcsChanged(const QString& text)
{
    const CMethodTrace trace(*this, "CDlgIcCalculator::OnAcsChanged");
    ClearData();
    const bool acceptable = Validate(m_pAcsValidator, text);
    if (acceptable) {
        QStringList volumes;
        if (m_pDataModel) {
            for (float volume : m_pDataModel->GetEluateVolumes(text))
                volumes << QString::number(volume, 'g', 6);
        }
        // Must be set before the fields and lists below change: their handlers call ClearData and
        // through it SetValidity, which would disable the inputs again while this flag is false.
        m_bAcsValid = true;
        m_cmbLabware->setEnabled(true);
        m_cmbEluateVolume->setEnabled(true);
        m_txtNumberOFSamples->setEnabled(true);
        // Guarantees one run of the sample check, since the clear that follows emits nothing when
        // the field is already empty.
        Reannounce(m_txtNumberOFSamples);
        m_txtNumberOFSamples->clear();
        m_txtInternalControl->clear();
        if (m_txtInternalControlPerSample->isEnabled())
            m_txtInternalControlPerSample->clear();
        // The other branch may have switched exclusivity off, and without it both modes could be
        // checked at once. Checking the button then runs OnInternalControlPerEluateClicked if it
        // was not checked before.
        m_rbtnInternalControlPerEluate->setAutoExclusive(true);
        m_rbtnInternalControlPerSample->setAutoExclusive(true);
        m_rbtnInternalControlPerEluate->setChecked(true);
        FillChoiceList(m_cmbEluateVolume, volumes);
        FillChoiceList(m_cmbLabware, m_pDataModel ? m_pDataModel->GetLabwares(text) : QStringList());
        GetTracer().Debug("User changed ACS name as : %s", CKTracer::Printable(text).constData());
    } else {
        m_bAcsValid = false;
        m_txtNumberOFSamples->setEnabled(true);
        Reannounce(m_txtNumberOFSamples);
        m_cmbEluateVolume->clear();
        m_cmbLabware->clear();
        m_cmbLabware->setEnabled(false);
        m_txtNumberOFSamples->clear();
        m_txtInternalControl->clear();
        // Qt does not let the checked button of an exclusive group be unchecked, so exclusivity
        // has to go first for neither mode to be selected.
        m_rbtnInternalControlPerEluate->setAutoExclusive(false);
        m_rbtnInternalControlPerSample->setAutoExclusive(false);
        m_rbtnInternalControlPerEluate->setChecked(false);
        m_rbtnInternalControlPerSample->setChecked(false);
        // Disabled before it is cleared: clearing checks the empty text, and SetErrorStyle would
        // mark the field if it were still enabled.
        m_txtInternalControlPerSample->setEnabled(false);
        m_txtInternalControlPerSample->clear();
        SetErrorStyle(m_txtInternalControlPerSample, false);
        m_btnInternalControlPerSampleError->hide();
        m_lblIcPerSampleRange->clear();
        GetTracer().Debug("User has entered invalid Input");
    }
    // Runs once more after all the nested handlers, so that the enabled inputs follow the final
    // flags.
    SetValidity(IsDataValid());
    SetErrorStyle(m_cmbACS, !m_bAcsValid);
}

// The input handlers share this course: ClearData withdraws the old result, the text is checked,
// and the flag and error mark follow from the answer. None of them starts a calculation.
void CDlgIcCalculator::OnNumberOfSamplesChangedChanged(const QString& text)
{
    ClearData();
    m_bNumberOfSamplesValid = Validate(m_pNumberOfSamplesValidator, text);
    if (m_bNumberOfSamplesValid) {
        GetTracer().Debug("User changed Number of Samples as : %d", text.toInt());
    } else {
        GetTracer().Debug("User has entered invalid Input");
        SetValidity(false);
    }
    SetErrorStyle(m_txtNumberOFSamples, !m_bNumberOfSamplesValid);
}

void CDlgIcCalculator::OnInternalControlChanged(const QString& text)
{
    ClearData();
    m_bInternalControlValid = Validate(m_pInternalControlValidator, text);
    if (m_bInternalControlValid) {
        GetTracer().Debug("User changed Internal Control as : %d", text.toInt());
    } else {
        GetTracer().Debug("User has entered invalid Input");
        SetValidity(false);
    }
    SetErrorStyle(m_txtInternalControl, !m_bInternalControlValid);
}

// The limit for the amount per eluate depends on the initial elution volume, so without a choice
// that field is disabled, emptied and stripped of its range. It is enabled again only in
// OnICDataChanged, once a limit is there.
void CDlgIcCalculator::OnEluateVolumeChanged(const QString& text)
{
    ClearData();
    m_bEluateVolumeValid = Validate(m_pEluateVolumeValidator, text);
    if (m_bEluateVolumeValid) {
        GetTracer().Debug("User changed Eluate Volume as : %d", text.toInt());
    } else {
        GetTracer().Debug("User has entered invalid Input");
        m_txtInternalControl->setEnabled(false);
        m_txtInternalControl->clear();
        m_btnInternalControlError->hide();
        SetErrorStyle(m_txtInternalControl, false);
        m_lblIcPerEluateRange->clear();
        SetValidity(false);
    }
    SetErrorStyle(m_cmbEluateVolume, !m_bEluateVolumeValid);
}

void CDlgIcCalculator::OnLabwareChanged(const QString& text)
{
    ClearData();
    m_bLabwareValid = Validate(m_pLabwareValidator, text);
    if (m_bLabwareValid) {
        GetTracer().Debug("User changed Labware as : %s", CKTracer::Printable(text).constData());
        // The labware name comes from a file: shown escaped.
        m_lblTotalDispenseVolumePerSingleTube->setText(tr("Total dispense volume per single ")
                                                       + QStringLiteral("<FONT COLOR = #1562AD>") + text.toHtmlEscaped()
                                                       + QStringLiteral("</FONT>"));
    } else {
        GetTracer().Debug("User has entered invalid Input");
        m_lblTotalDispenseVolumePerSingleTube->setText(tr("Total dispense volume per single tube"));
        SetValidity(false);
    }
    SetErrorStyle(m_cmbLabware, !m_bLabwareValid);
}

void CDlgIcCalculator::OnInternalControlPerSampleChanged(const QString& text)
{
    ClearData();
    m_bInternalControlPerSampleValid = Validate(m_pInternalControlPerSampleValidator, text);
    if (m_bInternalControlPerSampleValid) {
        GetTracer().Debug("User changed IC Per Smpple as : %s", CKTracer::Printable(text).constData());
    } else {
        GetTracer().Debug("User has entered invalid Input");
        SetValidity(false);
    }
    SetErrorStyle(m_txtInternalControlPerSample, !m_bInternalControlPerSampleValid);
}

// Unlike the handlers of the inputs, this one must not call ClearData: the field is itself a
// result, written while the others are being filled in, and the call would wipe them.
void CDlgIcCalculator::OnVolumeInternalControlPerSampleChanged(const QString& text)
{
    m_bVolumeInternalControlPerSampleValid = Validate(m_pVolumeInternalControlPerSampleValidator, text);
}

// A switch of mode toggles both buttons, so each handler ignores the button being unchecked. The
// mode is announced and the flag set before any field changes, because the handlers those changes
// set off already depend on the mode.
void CDlgIcCalculator::OnInternalControlPerEluateClicked(bool checked)
{
    if (!checked)
        return;
    emit SpecifyIcPerSampleChanged(false);
    m_bSpecifyIcPerSample = false;
    Reannounce(m_txtInternalControlPerSample);
    m_txtInternalControlPerSample->setEnabled(false);
    m_txtInternalControlPerSample->clear();
    m_txtInternalControl->clear();
    m_btnInternalControlPerSampleError->hide();
    m_cmbEluateVolume->setEnabled(true);
    // Back to the placeholder. If that changes the index, OnEluateVolumeChanged runs with no text
    // and keeps the amount per eluate disabled until a volume is chosen.
    m_cmbEluateVolume->setCurrentIndex(0);
    m_btnEluateVolumeError->show();
    m_lblInitialEluationVolume->show();
    m_txtInitialEluationVolume->show();
    m_lblInitialEluationVolumeUnit->show();
}

// The counterpart for the per-sample mode: the eluate volume and everything tied to it is emptied,
// disabled or hidden. The error styles are taken off last, as the clearing above may have set them
// while a field was still enabled.
void CDlgIcCalculator::OnInternalControlPerSampleClicked(bool checked)
{
    if (!checked)
        return;
    emit SpecifyIcPerSampleChanged(true);
    m_bSpecifyIcPerSample = true;
    Reannounce(m_txtInternalControlPerSample);
    m_txtInternalControl->clear();
    m_txtInternalControlPerSample->clear();
    m_txtInternalControlPerSample->setEnabled(true);
    m_txtInternalControl->setEnabled(false);
    m_cmbEluateVolume->setCurrentIndex(-1);
    m_cmbEluateVolume->setEnabled(false);
    m_btnEluateVolumeError->hide();
    m_lblInitialEluationVolume->hide();
    m_txtInitialEluationVolume->hide();
    m_lblInitialEluationVolumeUnit->hide();
    m_btnInternalControlError->hide();
    m_btnInternalControlPerSampleError->show();
    SetErrorStyle(m_cmbEluateVolume, false);
    SetErrorStyle(m_txtInternalControl, false);
}

// Takes over the limits that follow from the chosen protocol and eluate volume. Say the mix volume
// is 120, the carrier RNA 20 and the initial elution volume 65: the limit per sample is 100, and
// per eluate 100 / 65 = 1.538, rounded down to 1.5. The label then reads (0..1.5), and an entry of
// 1.6 is no longer accepted.
void CDlgIcCalculator::OnICDataChanged(const CIcCalcData& data)
{
    const CMethodTrace trace(*this, "CDlgIcCalculator::OnICDataChanged");
    m_lblIcPerSampleRange->clear();
    m_lblIcPerEluateRange->clear();
    m_dMaxVolumeInternalControlPerSample = data.GetMaxVolumeInternalControlPerSample();
    m_pIcPerSampleRange->setTop(m_dMaxVolumeInternalControlPerSample);
    m_pVolumeInternalControlPerSampleValidator->SetErrorEvent(
        IcCalculatorCodes::InternalControlPerSampleTooLarge, WARNING,
        QString::number(m_dMaxVolumeInternalControlPerSample, 'g', 6));
    if (m_rbtnInternalControlPerSample->isChecked()) {
        m_txtInternalControlPerSample->setEnabled(true);
        m_btnInternalControlPerSampleError->show();
        m_lblIcPerSampleRange->setText(
            QStringLiteral("(%1..%2)").arg(0).arg(QString::number(m_dMaxVolumeInternalControlPerSample, 'f', 1)));
    } else if (m_pEluateVolumeValidator->GetLastState() == QValidator::Acceptable) {
        m_txtInternalControl->setEnabled(true);
        m_dMaxInternalControlPerEluate = data.GetMaxInternalControlPerEluate();
        m_pIcPerEluateRange->setTop(m_dMaxInternalControlPerEluate);
        m_lblIcPerEluateRange->setText(
            QStringLiteral("(%1..%2)").arg(0).arg(QString::number(m_dMaxInternalControlPerEluate, 'g', 6)));
        // The text was checked against the former limit, so it is checked again with the new one.
        Reannounce(m_txtInternalControl);
    }
}

// The result pages are brought forward before the signal goes out, so they are in view when the
// figures or an error message arrive.
void CDlgIcCalculator::OnbtnCalculateClicked()
{
    CalculationDataStackedWidget->setCurrentIndex(0);
    ResultsStackedWidget->setCurrentIndex(0);
    emit CalculatePressed();
}

// With at most one tube the table shows the mix of that tube and the dispense table is hidden;
// with more it shows the stock, and the dispense table how to share it out. Five tubes of which
// four are alike give the rows "1..4" and "5"; five alike give the single row "1..5"; two unlike
// ones give "1" and "2".
void CDlgIcCalculator::AddDataToTable(const CIcCalcData& data)
{
    const quint32 tubes = data.GetNumberOfTubes();
    QTableWidget* pTable = m_tblTotalDispenseVolumePerSingleTube;
    if (tubes <= 1) {
        m_pPipettingCells[0]->setText(VolumeText(data.GetInternalControlForIndividualTube()));
        m_pPipettingCells[1]->setText(VolumeText(data.GetCarrierRNAForIndividualTube()));
        m_pPipettingCells[2]->setText(VolumeText(data.GetBufferAVEForIndividualTube()));
        m_pPipettingCells[3]->setText(VolumeText(data.GetTotalVolumePerTube()));
        m_lblTotalDispenseVolumePerSingleTube->hide();
        pTable->hide();
        return;
    }
    m_pPipettingCells[0]->setText(VolumeText(data.GetInternalControlForLargeTube()));
    m_pPipettingCells[1]->setText(VolumeText(data.GetCarrierRNAForLargeTube()));
    m_pPipettingCells[2]->setText(VolumeText(data.GetBufferAVEForLargeTube()));
    m_pPipettingCells[3]->setText(VolumeText(data.GetTotalVolumeWithAdd()));
    m_lblTotalDispenseVolumePerSingleTube->show();
    pTable->show();
    const quint32 grouped = data.GetNumberOfGroupedTubes();
    m_pTubeCells[0]->setText(grouped == 1 ? QStringLiteral("1") : QStringLiteral("1..%1").arg(grouped));
    m_pTubeCells[1]->setText(VolumeText(data.GetDispensedVolumePerTube1toN()));
    if (data.HasRemainingDispensedVolumePerTube1toN()) {
        // An earlier result without a remaining tube has removed the row together with its items,
        // so new cells are made here.
        if (pTable->rowCount() < 2) {
            pTable->insertRow(1);
            m_pTubeCells[2] = CentredItem();
            m_pTubeCells[3] = CentredItem();
            pTable->setItem(1, 0, m_pTubeCells[2]);
            pTable->setItem(1, 1, m_pTubeCells[3]);
            pTable->resizeRowsToContents();
        }
        m_pTubeCells[2]->setText(QString::number(tubes));
        m_pTubeCells[3]->setText(VolumeText(data.GetRemainingDispensedVolumePerTube1toN()));
    } else if (pTable->rowCount() == 2) {
        // Removing the row deletes its items, so the two pointers are set to null at once.
        pTable->removeRow(1);
        m_pTubeCells[2] = nullptr;
        m_pTubeCells[3] = nullptr;
        pTable->resizeRowsToContents();
    }
    FixDispenseTableHeight();
}

// The record is not const because the disclaimer is stored in it for the report. Writing the
// volume per sample runs its handler, which sets the flag IsDataValid needs in per-eluate mode;
// SetValidity must therefore come last, after m_bResultsShown is set.
void CDlgIcCalculator::OnIcCalcResultsAvailable(CIcCalcData& data)
{
    const CMethodTrace trace(*this, "CDlgIcCalculator::OnIcCalcResultsAvailable");
    AddDataToTable(data);
    m_txtInitialEluationVolume->setText(CIcCalcData::IsUnset(data.GetInitialElutionVolume())
                                            ? QString()
                                            : QString::number(data.GetInitialElutionVolume()));
    m_txtVolumeInternalControlPerSample->setText(QString::number(data.GetIcPerSample(), 'g', 6));
    m_txtCarrierRNAPerSample->setText(QString::number(data.GetCarrierRnaPerSample(), 'g', 6));
    m_txtNumberOfTubes->setText(QString::number(data.GetNumberOfTubes()));
    m_txtRemark->setText(data.GetNumberOfTubes() <= 1 ? tr("Composition of IC mix in single tube")
                                                      : tr("Composition of IC mix in large tube"));
    QString disclaimer;
    // Each notice has its own condition, so none, one or both may apply. Both are joined by a line
    // break, and with none the frame is hidden and an empty text replaces that of an earlier
    // result.
    if (data.GetAdditionalTubeDependingVolume() == 0) {
        disclaimer += tr(kDeadVolumeText);
        GetTracer().Info("%s", kDeadVolumeText);
    }
    if (data.GetAdditionalDispenseVolumePerTube() == 0 && data.GetNumberOfTubes() > 1) {
        if (!disclaimer.isEmpty())
            disclaimer += QLatin1Char('\n');
        disclaimer += tr(kStockSolutionText);
        GetTracer().Info("%s", kStockSolutionText);
    }
    DisclaimerFrame->setVisible(!disclaimer.isEmpty());
    m_txtlDisclaimer->setPlainText(disclaimer);
    data.SetDisclaimerMessegeForPDF(disclaimer);
    m_bResultsShown = true;
    SetValidity(IsDataValid());
}

// Only errors are written to the trace here; a warning is just shown.
void CDlgIcCalculator::ShowEvent(int code, int type, const QVariant& parameter)
{
    const CProcEvent event(code, type, parameter);
    if (type == ERROR)
        TraceEvent(GetTracer(), event);
    ShowProcEventMessage(this, event, QString());
}

// The old figures are removed before the message appears, so a failed calculation leaves no result
// on view.
void CDlgIcCalculator::OnIcCalcInvalidResults(const QString& message)
{
    ClearData();
    SetValidity(false);
    ShowEvent(IcCalculatorCodes::CalculationFailed, ERROR, message);
}

// Locks all inputs that depend on the set but not the list of sets, so another one can be chosen.
// The widgets are disabled before their marks are removed, and exclusivity is switched off so that
// both modes can be unchecked; the mode handlers ignore unchecking.
void CDlgIcCalculator::OnInvalidAcsSelected()
{
    for (QWidget* pInput :
         std::initializer_list<QWidget*>{m_txtNumberOFSamples, m_cmbLabware, m_txtInternalControl, m_cmbEluateVolume,
                                         m_rbtnInternalControlPerEluate, m_rbtnInternalControlPerSample})
        pInput->setEnabled(false);
    SetErrorStyle(m_txtNumberOFSamples, false);
    SetErrorStyle(m_cmbLabware, false);
    SetErrorStyle(m_cmbEluateVolume, false);
    for (CErrorButton* pButton :
         {m_btnNumberOfSamplesError, m_btnInternalControlError, m_btnLabwareError, m_btnEluateVolumeError})
        pButton->hide();
    m_rbtnInternalControlPerEluate->setAutoExclusive(false);
    m_rbtnInternalControlPerSample->setAutoExclusive(false);
    m_rbtnInternalControlPerEluate->setChecked(false);
    m_rbtnInternalControlPerSample->setChecked(false);
    ShowEvent(IcCalculatorCodes::AcsNotUsable, ERROR, QString::fromLatin1(kInvalidAcsText));
}

// Apart from the disabled state set in ConfigureUi, this is the only place that changes the
// button; the page does not decide from its own flags whether a calculation can start.
void CDlgIcCalculator::UpdateCalculateButtonStatus(bool available)
{
    m_btnCalculate->setEnabled(available);
}

void CDlgIcCalculator::OnWritePDFFailure()
{
    ShowEvent(IcCalculatorCodes::ReportNotWritten, ERROR, QString::fromLatin1(kReadOnlyText));
}

// A warning, not an error as in OnWritePDFFailure. The path is shown with the separators of the
// platform.
void CDlgIcCalculator::OnReportNotShown(const QString& path)
{
    ShowEvent(ReportCodes::ReportNotShown, WARNING, QDir::toNativeSeparators(path));
}

} // namespace IcCalculator

#include "moc_CDlgIcCalculator.cpp"
