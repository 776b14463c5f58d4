/*
 * Shows and edits three replicate counts and a yes/no answer, and keeps them in step with the
 * edited set. Populate brings the stored counts into the fields while their handlers are
 * disconnected. A user's change goes the other way: its handler emits DataChanged, and
 * on_DataChanged saves the whole page and asks the host to populate it again. Each count carries
 * its own validity, which UpdateWarningLabels combines with the answer flag into the result of
 * IsValid.
 */
#include "CAPSSampleInput.h"
#include "ui_CAPSSampleInput.h"

#include "RadioAnswers.h"

#include "editor/contract/CPageContext.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"

#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QRegularExpression>
#include <QRegularExpressionValidator>

namespace AcsEditor
{
namespace
{
constexpr unsigned int kMinReplicates = 1;
constexpr unsigned int kMaxReplicates = 50;

// The count a text stands for: its unsigned decimal value; 0 for the empty text and for a number
// beyond the unsigned 32-bit range.
unsigned int ParseCount(const QString& text)
{
    bool ok = false;
    const unsigned int value = text.toUInt(&ok, 10);
    // 0 lies below kMinReplicates, so a text that cannot be read is judged invalid like a typed 0.
    return ok ? value : 0;
}

// Both bounds are allowed: 1 and 50 pass, 0 and 51 fail.
bool IsCountValid(unsigned int value)
{
    return value >= kMinReplicates && value <= kMaxReplicates;
}
} // namespace

CAPSSampleInput::CAPSSampleInput(const CPageContext& context, QWidget* parent)
    : QWidget(parent)
    , m_host(context.host)
    , m_pParent(parent)
    , m_apsCounts(context.apsCounts)
    , m_apsDefinition(context.apsDefinition)
{
    Initialize();
}

// Defined here, where Ui::DlgAPSSampleInput is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
CAPSSampleInput::~CAPSSampleInput() = default;

void CAPSSampleInput::Initialize()
{
    CMethodTrace trace(*this, "CAPSSampleInput::Initialize");
    m_pUi = std::make_unique<Ui::DlgAPSSampleInput>();
    m_pUi->setupUi(this);
    // value and valid start at 0 and false, so the page counts as invalid until Populate has shown
    // the stored counts.
    m_samples = {m_pUi->txtNbrReplicates, m_pUi->btnWarnNbrReplicates};
    m_positive = {m_pUi->txtNbrReplicatesECPos, m_pUi->btnWarnNbrReplicatesECPos};
    m_negative = {m_pUi->txtNbrReplicatesECNeg, m_pUi->btnWarnNbrReplicatesECNeg};
    // Keeps signs and letters out but not numbers beyond the range: 0 and 51 can be typed and are
    // judged by TakeCount.
    const QRegularExpression digits(QStringLiteral("[0-9][0-9]*"));
    for (SCount* count : {&m_samples, &m_positive, &m_negative}) {
        count->edit->setValidator(new QRegularExpressionValidator(digits, this));
        KeepPlaceWhenHidden(count->warning);
        count->warning->hide();
    }
    KeepPlaceWhenHidden(m_pUi->btnWarnSampleContainIC);
    m_pUi->btnWarnSampleContainIC->hide();

    connect(m_pUi->btnWarnNbrReplicates, &QAbstractButton::clicked, this,
            &CAPSSampleInput::HandleSignalNbrReplicatesClicked);
    connect(m_pUi->btnWarnSampleContainIC, &QAbstractButton::clicked, this,
            &CAPSSampleInput::HandleSignalSampleContainsICClicked);
    connect(m_pUi->btnWarnNbrReplicatesECPos, &QAbstractButton::clicked, this,
            &CAPSSampleInput::HandleSignalNbrReplicatesECPosClicked);
    connect(m_pUi->btnWarnNbrReplicatesECNeg, &QAbstractButton::clicked, this,
            &CAPSSampleInput::HandleSignalNbrReplicatesECNegClicked);
    connect(this, &CAPSSampleInput::DataChanged, this, &CAPSSampleInput::on_DataChanged);
    ConnectRadioButtons(true);
    ConnectLineEdits(true);
    SetInitialized(true);
}

void CAPSSampleInput::ConnectLineEdits(bool connected)
{
    using Handler = void (CAPSSampleInput::*)(const QString&);
    // One table for both directions, so the edits that are disconnected are the ones connected
    // again. With UniqueConnection a repeated connect does not make a handler run twice per
    // change.
    const std::pair<CZELLineEdit*, Handler> edits[] = {
        {m_pUi->txtNbrReplicates, &CAPSSampleInput::on_txtNbrReplicates_textChanged},
        {m_pUi->txtNbrReplicatesECPos, &CAPSSampleInput::on_txtNbrReplicatesECPos_textChanged},
        {m_pUi->txtNbrReplicatesECNeg, &CAPSSampleInput::on_txtNbrReplicatesECNeg_textChanged},
    };
    for (const auto& [edit, handler] : edits) {
        if (connected)
            connect(edit, &QLineEdit::textChanged, this, handler, Qt::UniqueConnection);
        else
            disconnect(edit, &QLineEdit::textChanged, this, handler);
    }
}

void CAPSSampleInput::ConnectRadioButtons(bool connected)
{
    if (connected) {
        connect(m_pUi->rdbtnUseInternalControl, &QAbstractButton::toggled, this,
                &CAPSSampleInput::rdbtnUseInternalControl_toggled, Qt::UniqueConnection);
        connect(m_pUi->rdbtnDoesNotUseInternalControl, &QAbstractButton::toggled, this,
                &CAPSSampleInput::rdbtnDoesNotUseInternalControl_toggled, Qt::UniqueConnection);
    } else {
        disconnect(m_pUi->rdbtnUseInternalControl, &QAbstractButton::toggled, this,
                   &CAPSSampleInput::rdbtnUseInternalControl_toggled);
        disconnect(m_pUi->rdbtnDoesNotUseInternalControl, &QAbstractButton::toggled, this,
                   &CAPSSampleInput::rdbtnDoesNotUseInternalControl_toggled);
    }
}

// ---- The frame's questions ----

QString CAPSSampleInput::GetTitle() const
{
    return tr("Sample Input");
}

QString CAPSSampleInput::GetHelpText() const
{
    if (m_apsDefinition.AssayDefinitionHasInternalControlReagent())
        return tr("<html><b>Replicates</b><br>If the number of replicates is set to 1, the sample will be processed as "
                  "a unique. If the number is set to 2 the sample will be duplicated, etc.<br><br><b>Internal "
                  "Control</b><br>If you select \"No\" a specific internal control will be added to the master "
                  "mix.<br><br><b>Extraction Control</b><br>An extraction control is a defined sample that was "
                  "prepared in parallel with samples during sample preparation.</html>");
    return tr("<html><b>Replicates</b><br>If the number of replicates is set to 1, the sample will be processed as a "
              "unique. If the number is set to 2 the sample will be duplicated, etc.<br><br><b>Extraction "
              "Control</b><br>An extraction control is a defined sample that was prepared in parallel with samples "
              "during sample preparation.</html>");
}

// Returns the result of the last UpdateWarningLabels and judges nothing itself; before the first
// Populate it is false.
bool CAPSSampleInput::IsValid()
{
    return m_bPageValid;
}

bool CAPSSampleInput::IsButtonShown(int button) const
{
    return button == ButtonNext || button == ButtonBack;
}

// ---- Populate ----

void CAPSSampleInput::Populate(int /*mode*/)
{
    CMethodTrace trace(*this, "CAPSSampleInput::Populate");
    // Asked first, because the steps below, PopulateSamplesContainIC and UpdateWarningLabels
    // included, read this flag.
    m_bICQuestionApplies = m_apsDefinition.AssayDefinitionHasInternalControlReagent();
    m_pUi->lblUsesInternalControl->setVisible(m_bICQuestionApplies);
    m_pUi->rdbtnUseInternalControl->setVisible(m_bICQuestionApplies);
    m_pUi->rdbtnDoesNotUseInternalControl->setVisible(m_bICQuestionApplies);
    PopulateSamplesContainIC();

    // The fields show the stored counts. Setting them runs no handler: each field is judged as
    // its handler would judge it, and what the handler would save is what the set holds.
    ConnectLineEdits(false);
    ShowCount(m_samples, m_apsCounts.GetSampleReplicateCount());
    ShowCount(m_positive, m_apsCounts.GetPosECReplicateCount());
    ShowCount(m_negative, m_apsCounts.GetNegECReplicateCount());
    ConnectLineEdits(true);

    const bool answered = m_pUi->rdbtnUseInternalControl->isChecked()
                          || m_pUi->rdbtnDoesNotUseInternalControl->isChecked();
    if (!m_bICQuestionApplies) {
        m_pUi->btnWarnSampleContainIC->hide();
        // Where the question does not apply, false is stored so that an answer given for another
        // definition does not stay in the set.
        m_apsCounts.SetSamplesContainIC(false);
    } else {
        m_pUi->btnWarnSampleContainIC->setVisible(!answered);
    }
    UpdateWarningLabels();
}

void CAPSSampleInput::PopulateSamplesContainIC()
{
    QAbstractButton* yes = m_pUi->rdbtnUseInternalControl;
    QAbstractButton* no = m_pUi->rdbtnDoesNotUseInternalControl;
    // Enabled first, because an IvD definition shown earlier may have left the buttons disabled.
    yes->setEnabled(true);
    no->setEnabled(true);
    if (!m_apsDefinition.IsAssayDefinitionIvD())
        return;
    // An IvD definition fixes the answer: set here without the handlers, counted and stored as
    // the handlers would.
    const bool contains = m_apsDefinition.AssayDefinitionHasInternalControlReagent();
    // With the handlers connected, setting the buttons would emit DataChanged, which saves and
    // asks for another Populate in the middle of this one.
    ConnectRadioButtons(false);
    SetAnswer(yes, no, contains);
    ConnectRadioButtons(true);
    m_bICAnswered = true;
    // When Populate calls, the flag and contains come from the same question, so the value stored
    // here is true; for a definition without the reagent Populate stores false itself.
    if (m_bICQuestionApplies)
        m_apsCounts.SetSamplesContainIC(contains);
    yes->setEnabled(false);
    no->setEnabled(false);
}

void CAPSSampleInput::UpdateWarningLabels()
{
    // An open answer counts only while the question applies. Counts of 3, 0 and 1 make the page
    // invalid because of the 0 alone.
    m_bPageValid = m_samples.valid && m_positive.valid && m_negative.valid && (!m_bICQuestionApplies || m_bICAnswered);
}

// ---- The counts ----

void CAPSSampleInput::ShowCount(SCount& count, unsigned int value)
{
    const QString text = QString::number(value);
    // setText moves the cursor to the end, and a refresh follows each edit, so an equal text is
    // left alone. Different spellings are replaced: with 7 stored, "007" becomes "7".
    if (count.edit->text() != text)
        count.edit->setText(text);
    count.value = value;
    count.valid = IsCountValid(value);
    count.warning->setVisible(!count.valid);
    MarkValidity(count.edit, count.valid);
}

// Stores the value and its validity before DataChanged, because the handler of that signal saves
// the fields at once. A typed 60 is marked invalid and still reaches the set as 60.
void CAPSSampleInput::TakeCount(SCount& count, const QString& text)
{
    count.value = ParseCount(text);
    count.valid = IsCountValid(count.value);
    count.warning->setVisible(!count.valid);
    MarkValidity(count.edit, count.valid);
    emit DataChanged();
}

void CAPSSampleInput::on_txtNbrReplicates_textChanged(const QString& text)
{
    TakeCount(m_samples, text);
}

void CAPSSampleInput::on_txtNbrReplicatesECPos_textChanged(const QString& text)
{
    TakeCount(m_positive, text);
}

void CAPSSampleInput::on_txtNbrReplicatesECNeg_textChanged(const QString& text)
{
    TakeCount(m_negative, text);
}

void CAPSSampleInput::MarkValidity(QWidget* widget, bool valid)
{
    m_host.SetWidgetValidity(widget, valid);
}

// ---- The internal control question ----

void CAPSSampleInput::rdbtnUseInternalControl_toggled(bool on)
{
    OnInternalControlToggled(on, true);
}

void CAPSSampleInput::rdbtnDoesNotUseInternalControl_toggled(bool on)
{
    OnInternalControlToggled(on, false);
}

// Switching one button off switches the other on, and that button's own handler then records the
// answer. The handlers may call each other, but setChecked sends toggled only on a real change, so
// this ends once the buttons are opposite.
void CAPSSampleInput::OnInternalControlToggled(bool on, bool yesButton)
{
    QAbstractButton* self = yesButton ? m_pUi->rdbtnUseInternalControl : m_pUi->rdbtnDoesNotUseInternalControl;
    QAbstractButton* other = yesButton ? m_pUi->rdbtnDoesNotUseInternalControl : m_pUi->rdbtnUseInternalControl;
    self->setChecked(on);
    other->setChecked(!on);
    // Switching a button off never takes the answer back.
    if (on)
        m_bICAnswered = true;
    emit DataChanged();
}

void CAPSSampleInput::ClearSelection()
{
    if (!IsInitialized())
        return;
    CMethodTrace trace(*this, "CAPSSampleInput::ClearSelection");
    // Needed because a connected handler would answer the unchecking of one button by checking the
    // other, and both could not end up off.
    ConnectRadioButtons(false);
    UncheckBoth(m_pUi->rdbtnUseInternalControl, m_pUi->rdbtnDoesNotUseInternalControl);
    ConnectRadioButtons(true);
    m_bICAnswered = false;
}

// ---- Save and refresh ----

bool CAPSSampleInput::SaveDataToModel()
{
    CMethodTrace trace(*this, "CAPSSampleInput::SaveDataToModel");
    m_apsCounts.SetSampleReplicateCount(m_samples.value);
    m_apsCounts.SetPosECReplicateCount(m_positive.value);
    m_apsCounts.SetNegECReplicateCount(m_negative.value);
    // With neither button checked nothing is written; otherwise an open question would be stored
    // as the answer no.
    if (m_bICQuestionApplies
        && (m_pUi->rdbtnUseInternalControl->isChecked() || m_pUi->rdbtnDoesNotUseInternalControl->isChecked()))
        m_apsCounts.SetSamplesContainIC(m_pUi->rdbtnUseInternalControl->isChecked());
    return true;
}

void CAPSSampleInput::on_DataChanged()
{
    // Saved first, because Populate reads the counts from the set and would put the old number
    // back over what the user typed.
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

// ---- Warning buttons ----

void CAPSSampleInput::ShowRangeWarning(const char* title)
{
    // tr() looks the title up at run time, so callers mark their literals with QT_TR_NOOP for the
    // translation tools to find. The range text comes from the counts interface, so changing
    // kMinReplicates or kMaxReplicates here does not change it.
    CZELMessageBox::warning(m_pParent, tr(title), m_apsCounts.GetReplicateRangeText(), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

void CAPSSampleInput::HandleSignalNbrReplicatesClicked()
{
    ShowRangeWarning(QT_TR_NOOP("Number of replicates"));
}

void CAPSSampleInput::HandleSignalNbrReplicatesECPosClicked()
{
    ShowRangeWarning(QT_TR_NOOP("Number of replicates EC+"));
}

void CAPSSampleInput::HandleSignalNbrReplicatesECNegClicked()
{
    ShowRangeWarning(QT_TR_NOOP("Number of replicates EC-"));
}

void CAPSSampleInput::HandleSignalSampleContainsICClicked()
{
    CZELMessageBox::warning(m_pParent, tr("Internal control"),
                            tr("Select whether the samples contain an internal control or the internal control shall "
                               "be added to the master mix."),
                            QMessageBox::Ok, QMessageBox::NoButton);
}
} // namespace AcsEditor

#include "moc_CAPSSampleInput.cpp"
