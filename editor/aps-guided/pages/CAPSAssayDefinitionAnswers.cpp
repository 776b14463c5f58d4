// The assay definition page's answers: the selection of a definition, the four questions, what
// the selected definition fixes or offers, the warning buttons and the save into the edited set.
#include "CAPSAssayDefinition.h"
#include "ui_CAPSAssayDefinition.h"

#include "RadioAnswers.h"

#include "editor/contract/IPageHost.h"
#include "editor/managers/apsedit/IApsCounts.h"
#include "editor/managers/apsedit/IApsDefinition.h"
#include "editor/managers/apsedit/IApsDocument.h"
#include "editor/managers/apsedit/IApsFlags.h"
#include "editor/managers/apsedit/IApsFormats.h"
#include "editor/model/assay/CStandardList.h"

#include "platform/klog/CMethodTrace.h"

#include "ZELGUIControls/CZELMessageBox.h"

#include <QTreeWidget>

namespace AcsEditor
{
// ---- The selection of a definition ----

void CAPSAssayDefinition::HandleAssayDefNameTreeItemSelectionChanged()
{
    CMethodTrace trace(*this, "CAPSAssayDefinition::HandleAssayDefNameTreeItemSelectionChanged");
    // The master mix and series answers are asked per definition and go; the custom pattern and
    // normalization answers are carried over to the new one.
    ClearSelection();
    // The previous definition may have fixed the answer and disabled the buttons. If the new one
    // fixes it too, ApplyMasterMixPreset disables them again during the save below.
    m_pUi->rdbtnUseMasterMixYes->setEnabled(true);
    m_pUi->rdbtnUseMasterMixNo->setEnabled(true);
    const bool hasCurrent = m_pUi->treeAssayDefName->currentItem() != nullptr;
    if (hasCurrent) {
        // Saves the page, which takes the definition (see SaveAssayDefinitionName).
        emit DataChanged();
        // The emit above has already saved the page, so from here on m_apsDefinition speaks for
        // the newly chosen definition. Placed before the emit, these calls would work on the
        // previous one.
        m_apsDefinition.ApplyDefaultStandardsSeries();
        CheckStandardDilutionSeriesAvailibility(true);
        if (m_apsDefinition.GetStandardList().HasDilutionParameters() && m_apsDefinition.IsStandardDilutionOptional()) {
            // An optional series is the user's choice.
            ConnectStandardSeries(false);
            // With neither button checked, the offered question is open again and IsValid stays
            // false until the user answers. The set holds false in the meantime.
            UncheckBoth(m_pUi->rbtnStandardDilutionSeriesYes, m_pUi->rbtnStandardDilutionSeriesNo);
            ConnectStandardSeries(true);
            m_apsFlags.SetUseStandardDilutionSeries(false);
        }
    } else {
        CheckStandardDilutionSeriesAvailibility(true);
    }
    m_pUi->btnWarnStandardDilutionSeries->setVisible(IsStandardSeriesOffered() && !IsStandardSeriesAnswered());
    // For a cyclix disc definition this only checks No on the page; the save that follows carries
    // it into the set.
    CheckNormalizationAvailibility(true);
    // A normalization the definition rules out is off at once, not only at the next save.
    SaveNormalizationFlag();
    if (m_apsDefinition.GetAssayDefinition())
        CheckOutputRackAvailability();
    // Shown again from the set once the definition's information boxes are through.
    if (hasCurrent)
        m_host.Populate(PopulateRefresh);
}

void CAPSAssayDefinition::on_DataChanged()
{
    // The save has to come first, because Populate sets buttons from the set. In the reverse order
    // a click on the custom pattern's Yes would be undone by the old flag before it was saved.
    SaveDataToModel();
    m_host.Populate(PopulateRefresh);
}

// ---- The questions ----

void CAPSAssayDefinition::HandleMasterMixYesClicked()
{
    // The button already has its new state when clicked arrives, so the save reads the answer from
    // it. That is why the Yes and No handlers of this question, the custom pattern and
    // normalization can be alike.
    emit DataChanged();
}

void CAPSAssayDefinition::HandleMasterMixNoClicked()
{
    emit DataChanged();
}

void CAPSAssayDefinition::HandleDefineCustomPatternYesClicked()
{
    emit DataChanged();
}

void CAPSAssayDefinition::HandleDefineCustomPatternNoClicked()
{
    emit DataChanged();
}

void CAPSAssayDefinition::HandleNormalizationYesClicked()
{
    emit DataChanged();
}

void CAPSAssayDefinition::HandleNormalizationNoClicked()
{
    emit DataChanged();
}

void CAPSAssayDefinition::HandleStandardDilutionSeriesYesClicked()
{
    // The start values are written before the emit, so the refresh it causes already finds them in
    // the set. Each click on Yes writes them anew over whatever the set held.
    m_apsCounts.SetStandardsSeriesDilutionFactor(10.0);
    m_apsCounts.SetStandardsSeriesNumberOfStandards(2);
    m_apsCounts.SetStandardsSeriesInitialConcentration(0.0);
    emit DataChanged();
}

void CAPSAssayDefinition::HandleStandardDilutionSeriesNoClicked()
{
    // The save inside the emit sets the series flag to false, as Yes is no longer checked. The
    // test at the end relies on that.
    emit DataChanged();
    m_apsCounts.SetStandardsSeriesDilutionFactor(0.0);
    m_apsCounts.SetStandardsSeriesNumberOfStandards(0);
    m_apsCounts.SetStandardsSeriesInitialConcentration(0.0);
    // Only a definition without standards of its own is left with none when the series is off, so
    // only then is the user told.
    if (!m_apsDefinition.AssayDefinitionHasStandards() && !m_apsFlags.IsStandardDilutionSeriesUsed())
        ShowInformation(tr("No standards will be available."));
}

// ---- What the selected definition fixes or offers ----

void CAPSAssayDefinition::CheckStandardDilutionSeriesAvailibility(bool showInformation)
{
    QAbstractButton* yes = m_pUi->rbtnStandardDilutionSeriesYes;
    QAbstractButton* no = m_pUi->rbtnStandardDilutionSeriesNo;
    // Both are needed: a current row in the tree and a standard list with dilution parameters.
    // Otherwise the question is withdrawn, with its answer cleared, its box hidden and its flag
    // set to false.
    const bool available = m_pUi->treeAssayDefName->currentItem() != nullptr
                           && m_apsDefinition.GetStandardList().HasDilutionParameters();
    if (!available) {
        UncheckBoth(yes, no);
        m_pUi->AssayStandardDulutionSeriesBox->hide();
        m_apsFlags.SetUseStandardDilutionSeries(false);
        return;
    }
    m_pUi->AssayStandardDulutionSeriesBox->show();
    if (m_apsDefinition.IsStandardDilutionOptional()) {
        // Enables the buttons again after a definition with a mandatory series. The answer is not
        // touched, so a refresh keeps what the user chose.
        yes->setEnabled(true);
        no->setEnabled(true);
        return;
    }
    if (showInformation)
        ShowInformation(tr("Including a standard dilution series.") + QLatin1Char('\n')
                        + tr("Note: Standard series can not be deselected  because the dilution series is mandatory."));
    // Checking from code does not emit clicked, so the Yes handler and its start values are passed
    // over and the flag is written directly below. The question then counts as answered, although
    // the user cannot change it.
    yes->setChecked(true);
    yes->setEnabled(false);
    no->setEnabled(false);
    m_apsFlags.SetUseStandardDilutionSeries(true);
}

void CAPSAssayDefinition::CheckNormalizationAvailibility(bool showInformation)
{
    QAbstractButton* yes = m_pUi->rbtnNormalizationYes;
    QAbstractButton* no = m_pUi->rbtnNormalizationNo;
    if (!m_apsDefinition.IsCyclixDiscAssayDefinition()) {
        yes->setEnabled(true);
        no->setEnabled(true);
        return;
    }
    if (showInformation)
        ShowInformation(
            tr("Including a normalization step is not possible for assay definitions that use the cyclix disc."));
    // Disabling stops only the user; setChecked still works on a disabled button. The set is not
    // written here, that is left to SaveNormalizationFlag.
    yes->setEnabled(false);
    no->setEnabled(false);
    no->setChecked(true);
}

void CAPSAssayDefinition::CheckOutputRackAvailability()
{
    // The formats of the selected definition, taken anew from the catalog's categories.
    m_apsFormats.LoadOutputFormatsForAssayDefinition();
    // The user is only informed. The definition stays selected and saved in the set.
    if (m_apsFormats.GetDefinitionOutputFormats().isEmpty())
        ShowInformation(tr("Selected assay definition does not have any Assay output rack associated. APS cannot be "
                           "saved with this AD, Select some other AD."));
}

void CAPSAssayDefinition::ApplyMasterMixPreset(bool newSelection)
{
    // Without a definition nothing is known to fix or offer, so the buttons stay as they are.
    if (!m_apsDefinition.GetAssayDefinition())
        return;
    QAbstractButton* yes = m_pUi->rdbtnUseMasterMixYes;
    QAbstractButton* no = m_pUi->rdbtnUseMasterMixNo;
    const bool madeOnInstrument = m_apsDefinition.IsMasterMixCreatedOnInstrument();
    if (m_apsDefinition.IsAssayDefinitionIvD()) {
        // A ready-to-use mix is the opposite of one made on the instrument: madeOnInstrument true
        // checks No, false checks Yes. The user cannot change either.
        SetAnswer(yes, no, !madeOnInstrument);
        yes->setEnabled(false);
        no->setEnabled(false);
    } else if (!madeOnInstrument) {
        SetAnswer(yes, no, false);
        yes->setEnabled(false);
        no->setEnabled(false);
    } else {
        // The user's choice: asked anew for a newly selected definition, kept otherwise.
        yes->setEnabled(true);
        no->setEnabled(true);
        // Only SaveDataToModel passes true, and only after the definition's name changed. Populate
        // passes false; with true, the refresh after each click would wipe the answer just given.
        if (newSelection)
            UncheckBoth(yes, no);
    }
}

// ---- Warning and information boxes ----

void CAPSAssayDefinition::ShowWarning(const char* title, const char* text)
{
    // Title and text must be literals marked with QT_TR_NOOP at the call: that puts them into the
    // translation files, and tr looks them up here. ShowInformation takes text that is already
    // translated.
    CZELMessageBox::warning(m_pParent, tr(title), tr(text), QMessageBox::Ok, QMessageBox::NoButton);
}

void CAPSAssayDefinition::ShowInformation(const QString& text)
{
    CZELMessageBox::information(m_pParent, tr("Info"), text, QMessageBox::Ok, QMessageBox::NoButton);
}

void CAPSAssayDefinition::HandleWarningMasterMixClicked()
{
    // The warning buttons only explain what is missing. They set no answer and go away once the
    // question has one.
    ShowWarning(QT_TR_NOOP("Master mix"), QT_TR_NOOP("Define whether the instrument should prepare the master mix, "
                                                     "or whether a ready-to-use master mix should be used."));
}

void CAPSAssayDefinition::HandleWarningAssayRackClicked()
{
    ShowWarning(QT_TR_NOOP("Assay rack"), QT_TR_NOOP("Select whether to define custom pattern for assay output rack "
                                                     "or not"));
}

void CAPSAssayDefinition::HandleWarningNormalizationClicked()
{
    ShowWarning(QT_TR_NOOP("Normalization"), QT_TR_NOOP("Select whether to include Normalization or not"));
}

void CAPSAssayDefinition::HandleWarningStandardDilutionSeriesClicked()
{
    ShowWarning(QT_TR_NOOP("Standard series"), QT_TR_NOOP("Select whether to include a standard dilution series."));
}

// ---- The save ----

bool CAPSAssayDefinition::SaveDataToModel()
{
    CMethodTrace trace(*this, "CAPSAssayDefinition::SaveDataToModel");
    // The name goes first, because a new definition overwrites the set; answers saved before it
    // would be lost.
    const bool newDefinition = SaveAssayDefinitionName();
    // The preset runs before the answers are saved, so an answer the new definition fixes reaches
    // the set in the same pass. One it leaves open is unchecked and then skipped by
    // SaveReadyToUseMasterMix.
    if (newDefinition)
        ApplyMasterMixPreset(true);
    SaveReadyToUseMasterMix();
    SaveDefineCustomPatternFlag();
    SaveNormalizationFlag();
    SaveStandardDilutionSeriesFlag();
    return true;
}

bool CAPSAssayDefinition::SaveAssayDefinitionName()
{
    // Without a current row nothing was chosen in the tree: the set keeps the name it has.
    if (!m_pUi->treeAssayDefName->currentItem())
        return false;
    const QString name = GetScriptName();
    if (name == m_apsDocument.GetAssayDefinitionName()) {
        // The same definition: the set keeps what was edited since it was chosen.
        m_apsDefinition.SelectAssayDefinitionOfEditedSet();
        return false;
    }
    // If the set names A and the row says B, B is written, A is released, and B is selected and
    // fills the set. The next save finds equal names and returns false, so later edits are not
    // overwritten.
    m_apsDocument.SetAssayDefinitionName(name);
    m_apsDefinition.ReleaseAssayDefinition();
    // If no definition can be selected, the set keeps its contents under the new name. The result
    // is true all the same, since it reports the change of name.
    if (m_apsDefinition.SelectAssayDefinitionOfEditedSet())
        m_apsDefinition.OverWriteAssayParameterSet();
    return true;
}

void CAPSAssayDefinition::SaveReadyToUseMasterMix()
{
    if (IsMasterMixAnswered())
        m_apsCounts.SetUseReadyToUseMasterMix(m_pUi->rdbtnUseMasterMixYes->isChecked());
}

void CAPSAssayDefinition::SaveDefineCustomPatternFlag()
{
    if (IsCustomPatternAnswered())
        m_apsFlags.SetUseCustomPattern(m_pUi->rdbtnDefineCustomPatternYes->isChecked());
}

void CAPSAssayDefinition::SaveNormalizationFlag()
{
    if (IsNormalizationAnswered())
        m_apsFlags.SetUseNormalization(m_pUi->rbtnNormalizationYes->isChecked());
}

void CAPSAssayDefinition::SaveStandardDilutionSeriesFlag()
{
    // Unlike the other answers, this one is written without a test: an open or withdrawn question
    // is saved as false.
    m_apsFlags.SetUseStandardDilutionSeries(m_pUi->rbtnStandardDilutionSeriesYes->isChecked());
}
} // namespace AcsEditor
