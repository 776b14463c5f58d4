// The quick assay page's questions: loading them from the edited set, the user's answers, the
// page's completeness, what it writes to the editing manager and its warning boxes.
#include "CAPSEditProcessAssaySetup2.h"

#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsSelections.h"
#include "editor/managers/log/TextChecks.h"
#include "editor/model/aps/CAssayParameterSetEDT.h"
#include "editor/model/aps/CProcess.h"
#include "editor/model/aps/CProcessManager.h"
#include "editor/pageshared/validators/CZELValidator.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CDheaderWhite.h"
#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"

#include <QCoreApplication>
#include <QGroupBox>

namespace AcsEditor
{
namespace
{
// The entries of every question combo, in the order the form adds them. Answers are read and set
// by these positions, never by their (translated) texts.
enum EAnswer
{
    // Select has to stay at position 0, because IsDilutionSeriesChoiceComplete and the
    // completeness test in RefreshValidity compare with a literal 0 instead of this name. Qt
    // reports -1 for a combo without a current entry, which matches none of the three.
    AnswerSelect = 0,
    AnswerYes = 1,
    AnswerNo = 2,
};
} // namespace

// Qt emits currentIndexChanged only when the index really changes, and does so for changes made by
// code too. A slot connected to that signal therefore also runs when a question is loaded with a
// different answer.
void CAPSEditProcessAssaySetup2::SetComboAnswer(QComboBox* combo, bool yes) const
{
    combo->setCurrentIndex(yes ? AnswerYes : AnswerNo);
}

void CAPSEditProcessAssaySetup2::SetComboSelect(QComboBox* combo) const
{
    combo->setCurrentIndex(AnswerSelect);
}

// With "Select" or no current entry the caller's variable keeps its value, so it must be
// initialised before the call.
void CAPSEditProcessAssaySetup2::ReadAnswer(const QComboBox* combo, bool& answer) const
{
    if (combo->currentIndex() == AnswerYes)
        answer = true;
    else if (combo->currentIndex() == AnswerNo)
        answer = false;
}

bool CAPSEditProcessAssaySetup2::ShowsSelect(const QComboBox* combo) const
{
    return combo->currentIndex() == AnswerSelect;
}

// ---- Loading the questions ----

void CAPSEditProcessAssaySetup2::LoadInternalControlOption()
{
    // Unlocks the combo first, since an earlier load with an IvD definition may have left it
    // disabled. The cases then run from strongest to weakest: no definition, a fixed answer, a
    // known answer, an open question.
    cmbDoesSampleContainIC->setEnabled(true);
    if (!m_apsDefinition.GetAssayDefinition()) {
        SetComboSelect(cmbDoesSampleContainIC);
    } else if (m_apsDefinition.IsAssayDefinitionIvD()) {
        // An IvD definition fixes this answer to "Yes"; the combo still shows it but the user
        // cannot change it.
        cmbDoesSampleContainIC->setEnabled(false);
        SetComboAnswer(cmbDoesSampleContainIC, true);
    } else if (m_apsDocument.GetEditedAssayParameterSet()->IsStored() || m_bInternalControlAnswered) {
        // A stored set counts as answered even if the user has not touched the question in this
        // session, so the manager's value is shown.
        SetComboAnswer(cmbDoesSampleContainIC, m_apsCounts.GetSamplesContainIC());
    } else {
        SetComboSelect(cmbDoesSampleContainIC);
    }
}

void CAPSEditProcessAssaySetup2::LoadMasterMixOption()
{
    cmbMasterMixQues_2->setEnabled(true);
    const bool madeOnInstrument = m_apsDefinition.IsMasterMixCreatedOnInstrument();
    if (!m_apsDefinition.GetAssayDefinition()) {
        SetComboSelect(cmbMasterMixQues_2);
    } else if (m_apsDefinition.IsAssayDefinitionIvD()) {
        cmbMasterMixQues_2->setEnabled(false);
        // "Yes" in this combo stands for a ready-to-use mix, hence the negation: when the
        // instrument makes the mix, the flag becomes false and the combo shows "No".
        m_bReadyToUse = !madeOnInstrument;
        SetComboAnswer(cmbMasterMixQues_2, m_bReadyToUse);
        // The locked combo gives the user no way to answer, so the value goes to the manager here
        // and does not wait for SaveDataToModel.
        m_apsCounts.SetUseReadyToUseMasterMix(m_bReadyToUse);
    } else if (!madeOnInstrument) {
        cmbMasterMixQues_2->setEnabled(false);
        m_bReadyToUse = false;
        SetComboAnswer(cmbMasterMixQues_2, false);
        m_apsCounts.SetUseReadyToUseMasterMix(false);
    } else if (m_apsDocument.GetEditedAssayParameterSet()->IsStored()) {
        // A stored set shows its saved answer only as long as no definition has been chosen on the
        // page. After such a choice the question is put again, because the saved answer was given
        // for the previous definition.
        if (m_bDefinitionChosen)
            SetComboSelect(cmbMasterMixQues_2);
        else
            SetComboAnswer(cmbMasterMixQues_2, m_apsCounts.GetUseReadyToUseMasterMix());
    } else if (m_bMasterMixAnswered) {
        SetComboAnswer(cmbMasterMixQues_2, m_apsCounts.GetUseReadyToUseMasterMix());
    } else {
        SetComboSelect(cmbMasterMixQues_2);
    }
}

void CAPSEditProcessAssaySetup2::LoadCustomPatternOption()
{
    // The answer comes from the page's own member and not from the manager, so m_bCustomPattern
    // must already hold the set's value when a stored set is loaded. LoadNormalizationOption
    // relies on m_bNormalization in the same way.
    if (m_apsDocument.GetEditedAssayParameterSet()->IsStored() || m_bCustomPatternAnswered)
        SetComboAnswer(cmbAssayRack, m_bCustomPattern);
    else
        SetComboSelect(cmbAssayRack);
}

void CAPSEditProcessAssaySetup2::LoadNormalizationOption()
{
    if (m_apsDocument.GetEditedAssayParameterSet()->IsStored() || m_bNormalizationAnswered)
        SetComboAnswer(cmbNormalization, m_bNormalization);
    else
        SetComboSelect(cmbNormalization);
}

void CAPSEditProcessAssaySetup2::LoadDilutionSeriesOption()
{
    // Without dilution parameters the question does not apply. The hidden group box keeps
    // RefreshValidity from warning about the "Select" left in the combo, and
    // IsDilutionSeriesChoiceComplete ignores it as well.
    if (!DefinitionHasDilutionParameters()) {
        SetComboSelect(cmbStandardDilutionSeries);
        cmbStandardDilutionSeries->setEnabled(true);
        StandardDilutionSeriesGroupBox->hide();
        return;
    }
    StandardDilutionSeriesGroupBox->show();
    if (m_apsDocument.GetEditedAssayParameterSet()->IsStored()) {
        SetComboAnswer(cmbStandardDilutionSeries, m_apsFlags.IsStandardDilutionSeriesUsed());
        // A mandatory series cannot be switched off.
        if (!m_apsDefinition.IsStandardDilutionOptional()) {
            // Overrides the stored answer just set: if the flag says unused but the definition
            // requires the series, the combo goes from "No" to "Yes" and is locked.
            SetComboAnswer(cmbStandardDilutionSeries, true);
            cmbStandardDilutionSeries->setEnabled(false);
        } else {
            cmbStandardDilutionSeries->setEnabled(true);
        }
    } else if (m_bDilutionSeriesAnswered) {
        SetComboAnswer(cmbStandardDilutionSeries, m_apsFlags.IsStandardDilutionSeriesUsed());
    } else {
        SetComboSelect(cmbStandardDilutionSeries);
        cmbStandardDilutionSeries->setEnabled(true);
    }
}

bool CAPSEditProcessAssaySetup2::IsDilutionSeriesChoiceComplete() const
{
    return !DefinitionHasDilutionParameters() || cmbStandardDilutionSeries->currentIndex() != 0;
}

// ---- The answers ----

void CAPSEditProcessAssaySetup2::SampleContainICChanged()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::SampleContainICChanged");
    // This may run before the members below are updated, because RefreshValidity judges the
    // question by the combo's index, which has already changed.
    RefreshValidity();
    m_bInternalControlAnswered = true;
    const int answer = cmbDoesSampleContainIC->currentIndex();
    if (answer == AnswerYes)
        m_bSamplesContainIC = true;
    else if (answer == AnswerNo)
        m_bSamplesContainIC = false;
    else
        m_bInternalControlAnswered = false;
    // The members must be up to date before this signal, since SaveDataToModel stores the yes/no
    // answers from them and does not read the combos.
    emit DataChanged();
}

void CAPSEditProcessAssaySetup2::MasterMixOptionChanged()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::MasterMixOptionChanged");
    RefreshValidity();
    m_bMasterMixAnswered = true;
    const int answer = cmbMasterMixQues_2->currentIndex();
    if (answer == AnswerYes)
        m_bReadyToUse = true;
    else if (answer == AnswerNo)
        m_bReadyToUse = false;
    else
        m_bMasterMixAnswered = false;
    emit DataChanged();
}

void CAPSEditProcessAssaySetup2::NormalizationOptionChanged(const QString& /*text*/)
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::NormalizationOptionChanged");
    // Assumes an answer and withdraws it in the last branch. Going back to "Select" keeps the
    // previous m_bNormalization but clears the flag, so LoadNormalizationOption shows an open
    // question again unless the set is stored.
    m_bNormalizationAnswered = true;
    const int answer = cmbNormalization->currentIndex();
    if (answer == AnswerYes)
        m_bNormalization = true;
    else if (answer == AnswerNo)
        m_bNormalization = false;
    else
        m_bNormalizationAnswered = false;
    emit DataChanged();
}

void CAPSEditProcessAssaySetup2::DefineCustomPatternOptionChanged(const QString& /*text*/)
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::DefineCustomPatternOptionChanged");
    m_bCustomPatternAnswered = true;
    const int answer = cmbAssayRack->currentIndex();
    if (answer == AnswerYes) {
        // The custom pattern places standards, controls and NTCs itself.
        m_bCustomPattern = true;
        // These four counts are written to the manager directly because SaveDataToModel does not
        // cover them; it stores only the sample and extraction control replicates.
        m_apsCounts.SetStandardReplicateCount(0);
        m_apsCounts.SetACReplicateCount(0);
        m_apsCounts.SetNTCReplicateCountWithIC(0);
        m_apsCounts.SetNTCReplicateCountWithoutIC(0);
    } else if (answer == AnswerNo) {
        // One replicate of what the definition has; a count it does not allow stays 0.
        m_bCustomPattern = false;
        // Also brings back counts after an earlier "Yes" has set them to 0.
        m_apsCounts.ApplySingleReplicateCounts();
    } else {
        m_bCustomPatternAnswered = false;
    }
    emit DataChanged();
}

void CAPSEditProcessAssaySetup2::StandardDilutionSeriesOptionChanged()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::StandardDilutionSeriesOptionChanged");
    RefreshValidity();
    m_bDilutionSeriesAnswered = true;
    const int answer = cmbStandardDilutionSeries->currentIndex();
    const bool yes = answer == AnswerYes;
    if (!yes && answer != AnswerNo)
        m_bDilutionSeriesAnswered = false;
    // "Select" is treated like "No" for the values: the series is off. Only the answered flag
    // tells the two apart.
    m_bDilutionSeries = yes;
    // "Yes" starts with a factor of 10.0 and 2 standards, while "No" and "Select" set both to 0.
    // Every run also resets the initial concentration, even for "Yes". The slot cannot tell a
    // user's choice from one made by code, so running it while a set is loaded replaces that set's
    // series values.
    m_apsCounts.SetStandardsSeriesDilutionFactor(yes ? 10.0 : 0.0);
    m_apsCounts.SetStandardsSeriesNumberOfStandards(yes ? 2 : 0);
    m_apsCounts.SetStandardsSeriesInitialConcentration(0.0);
    emit DataChanged();
}

void CAPSEditProcessAssaySetup2::OnReplicateCountChanged(const QString& /*text*/)
{
    // Directly connected handlers finish before emit returns, so whatever they store is in place
    // when the host refreshes.
    emit DataChanged();
    m_host.Populate(PopulateRefresh);
}

void CAPSEditProcessAssaySetup2::on_DataChanged()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::on_DataChanged");
    // Saving comes first so that the host refreshes from the new answers and not from the previous
    // ones.
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

// ---- Completeness and the manager ----

void CAPSEditProcessAssaySetup2::ShowWarning(CErrorButton* button, QWidget* input, bool missing)
{
    // The button and the input's mark move together: a missing answer shows and enables the button
    // and marks the input invalid, and a given answer reverses all three.
    button->setVisible(missing);
    button->setEnabled(missing);
    m_host.SetWidgetValidity(input, !missing);
}

// Works in two passes: it sets the warning of each question, then computes m_bPageComplete from
// scratch. The replicate validators are used without a null check, so the form and its validators
// must exist before the first call.
void CAPSEditProcessAssaySetup2::RefreshValidity()
{
    ShowWarning(btnWarnSampleContainIC, cmbDoesSampleContainIC,
                m_bDefinitionHasIC && ShowsSelect(cmbDoesSampleContainIC));
    ShowWarning(btnWarnMasterMixQues_2, cmbMasterMixQues_2, ShowsSelect(cmbMasterMixQues_2));
    // isHidden reports only an explicit hide of the group box. isVisible would also be false while
    // the page itself is not on screen, and the open question would then go unnoticed.
    ShowWarning(btnWarnStandardDilutionSeries, cmbStandardDilutionSeries,
                !StandardDilutionSeriesGroupBox->isHidden() && ShowsSelect(cmbStandardDilutionSeries));
    CProcess* process = m_apsProcess.GetProcess();
    // First finding, taken from the manager; the null test must precede the category check. The
    // combo and the typed text may overrule it below, and the last test wins: entry 1 clears the
    // finding, but a keyword or non-Latin text sets it again.
    bool packageMissing = m_apsDocument.GetPackageName().isEmpty() || !process || process->CheckProcessCategory() != 0;
    ShowWarning(btnWarnADName, cmbAssayDef, cmbAssayDef->currentIndex() < 0);
    ShowWarning(btnWarnNormalization, cmbNormalization, ShowsSelect(cmbNormalization));
    ShowWarning(btnWarnAssayRack, cmbAssayRack, ShowsSelect(cmbAssayRack));

    const QString typed = txtPackageName->text();
    if (cmbPackage->currentIndex() == 1)
        packageMissing = false;
    else if (cmbPackage->currentIndex() == 0 && typed.isEmpty())
        packageMissing = true;
    // A refused name (a keyword typed for a new package, or other than Latin characters) keeps its
    // warning.
    if (IsTypedPackageKeyword() || !IsLatinText(txtPackageName))
        packageMissing = true;
    ShowWarning(btnWarnPackageName, txtPackageName, packageMissing);

    bool replicatesAcceptable = true;
    // Uses the state each validator recorded last and does not check the text again, so a
    // validator must have seen the current text before this runs.
    for (const SReplicateInput* input : {&m_samples, &m_posControls, &m_negControls})
        replicatesAcceptable = replicatesAcceptable && input->pValidator->GetLastState() == QValidator::Acceptable;
    m_bPageComplete = replicatesAcceptable && cmbAssayDef->currentIndex() >= 0
                      && cmbDoesSampleContainIC->currentIndex() != 0 && cmbMasterMixQues_2->currentIndex() != 0
                      && cmbNormalization->currentIndex() != 0 && cmbAssayRack->currentIndex() != 0
                      && IsPackageChoiceComplete() && IsDilutionSeriesChoiceComplete();
}

bool CAPSEditProcessAssaySetup2::SaveDataToModel()
{
    CMethodTrace trace(*this, "CAPSEditProcessAssaySetup2::SaveDataToModel");
    m_apsDocument.SetAssayDefinitionName(GetSelectedAssayDefinitionName());
    // A text that is no number counts as 0; the range check marks it, the count is stored.
    m_apsCounts.SetSampleReplicateCount(txtNReplicates->text().toUInt());
    m_apsCounts.SetPosECReplicateCount(txtNRepliExtCtrlPos->text().toUInt());
    m_apsCounts.SetNegECReplicateCount(txtNRepliExtCtrlNeg->text().toUInt());
    // Without an internal control in the definition, false is stored whatever was answered. The
    // member keeps the user's "Yes", which counts again once a definition with an internal control
    // is chosen.
    m_apsCounts.SetSamplesContainIC(m_bDefinitionHasIC && m_bSamplesContainIC);
    m_apsCounts.SetUseReadyToUseMasterMix(m_bReadyToUse);
    m_apsFlags.SetUseCustomPattern(m_bCustomPattern);
    m_apsFlags.SetUseNormalization(m_bNormalization);
    m_apsFlags.SetUseStandardDilutionSeries(m_bDilutionSeries);
    return true;
}

// ---- Warning boxes ----

void CAPSEditProcessAssaySetup2::btnWarnSampleContainICClicked()
{
    Warn(tr("Internal control"),
         tr("Select whether the samples processed with this APS will contain an assay specific internal control "
            "(\"Yes\") or whether the internal control shall be added to the master mix."));
}

void CAPSEditProcessAssaySetup2::btnWarnMasterMixQues_2Clicked()
{
    Warn(tr("Master mix"), tr("Define whether the instrument should prepare the master mix, or whether a "
                              "ready-to-use master mix should be used."));
}

void CAPSEditProcessAssaySetup2::HandleSignalbtnWarnADNameClicked()
{
    Warn(tr("Assay Definition"), tr("Select any Assay Definition from the list"));
}

void CAPSEditProcessAssaySetup2::btnWarnNormalizationClicked()
{
    Warn(tr("Normalization"),
         tr("Select whether a normalization step should be included for normalization of eluate concentrations."));
}

void CAPSEditProcessAssaySetup2::btnWarnAssayRackClicked()
{
    Warn(tr("Assay rack"), tr("Select whether a custom output pattern for assay racks is required."));
}

void CAPSEditProcessAssaySetup2::btnWarnStandardDilutionSeriesClicked()
{
    Warn(tr("Standard series"), tr("Select whether to include a standard dilution series."));
}

void CAPSEditProcessAssaySetup2::btnWarnPackageNameClicked()
{
    // A message left by an earlier refusal takes precedence. Otherwise an empty package name gives
    // the general prompt, and any other name gives the text for the process category's error code,
    // with 0 when there is no process.
    if (m_apsDocument.GetPackageName().isEmpty() && m_strPackageMessage.isEmpty()) {
        m_strPackageMessage = QStringLiteral(
            "Select an application package from the existing list, or define a new application package.");
    } else if (m_strPackageMessage.isEmpty()) {
        CProcess* process = m_apsProcess.GetProcess();
        m_strPackageMessage = GetInputErrorText(process ? process->CheckProcessCategory() : 0);
    }
    // The message is held untranslated and looked up only here, in the "QObject" context. Qt
    // returns the source text if it finds no translation.
    Warn(tr("Package name"), QCoreApplication::translate("QObject", m_strPackageMessage.toUtf8().constData()));
    // Cleared after showing, so that the next click builds its text from the state at that time.
    m_strPackageMessage.clear();
}

void CAPSEditProcessAssaySetup2::HandleSignalbtnWarnSelQuantStdsClicked()
{
    Warn(tr("Assay standards"), m_strStandardsMessage);
}

// ---- Screen changes and the standards page ----

void CAPSEditProcessAssaySetup2::OnResolutionChanged(int /*screen*/)
{
    LeftGroupBox->setGeometry(m_leftPanelGeometry);
    LeftGroupBox->update();
    update();
    // The panel is back at its original place, so the offset must restart at 0; otherwise the next
    // moveViews would scroll by a difference from the old position.
    m_nScrollOffset = 0;
}

void CAPSEditProcessAssaySetup2::moveViews(int value)
{
    // Scrolls by the difference from the last value, not by the value itself. From offset 0, a
    // value of 30 moves the content by -30, which is up; a following 10 moves it by 20, back down.
    LeftGroupBox->scroll(0, m_nScrollOffset - value);
    m_nScrollOffset = value;
}

void CAPSEditProcessAssaySetup2::ChangeButtonClicked()
{
    // The list and the replicate count are saved before the standards step opens, so the backup
    // holds the state from before any change made there.
    m_standardsBackup = m_apsSelections.GetSelectedQuantificationStandardList();
    m_nStandardReplicatesBackup = int(m_apsCounts.GetStandardReplicateCount());
    // The mode is set before the step is shown, so that the step already opens in it.
    m_host.SetMode(1);
    m_host.ShowStep(DialogAPSQuantificationStd);
}
} // namespace AcsEditor
