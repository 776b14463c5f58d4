/*
 * Carries the overview page's fields to and from the edited assay control set and marks what is
 * wrong. Populate goes from the set to the widgets and ends by setting the warning buttons;
 * SaveDataToModel goes back and judges nothing. Combo positions hold meaning: item 0 is "New" for
 * the package and the internal control, where the text fields then count, and a blank for the
 * protocol and the volume, so entry n of a list is item n + 1. The warning button handlers run the
 * checks again to choose the text they show.
 */
#include "CFifthDialogHelper.h"

#include "WarningButtons.h"

#include "editor/acs/core/CAssayControlSetEDT.h"
#include "editor/acs/core/IAssayControlSetManager.h"
#include "editor/contract/IPage.h"
#include "editor/contract/IPageHost.h"
#include "editor/managers/log/TextChecks.h"
#include "editor/model/aps/CProcessManager.h"
#include "editor/model/common/PackageKeyword.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "widgets/textinput/TextInputChecks.h"

#include "ZELGUIControls/CErrorButton.h"
#include "ZELGUIControls/CZELCheckBox.h"
#include "ZELGUIControls/CZELComboBox.h"
#include "ZELGUIControls/CZELLineEdit.h"
#include "ZELGUIControls/CZELMessageBox.h"
#include "ZELGUIControls/ZELTransferButton.h"

#include <QLabel>
#include <QStackedWidget>

namespace AcsEditor
{
namespace
{
// Volume texts in the list are right-aligned to this width.
constexpr int kVolumeTextWidth = 12;
// Given by its code point, so the unit does not depend on the encoding of the source file.
const QChar kMicroSign(0x00B5);

// Makes the button the current page of its stacked widget.
void PutOnStack(QStackedWidget* stack, QWidget* button)
{
    // addWidget appends the button behind the pages already there and does not bring it to the
    // front, so it must also be made current. The stack becomes its Qt parent.
    stack->addWidget(button);
    stack->setCurrentWidget(button);
}
} // namespace

CFifthDialogHelper::CFifthDialogHelper(
    CZELComboBox* cmApplication, CZELLineEdit* dfApplicationName, CZELComboBox* cmProtocol, CZELComboBox* cmEluate,
    CZELCheckBox* cbOvrEluate, CZELComboBox* cmInternalCtrl, CZELLineEdit* dfICName, CZELLineEdit* dfICID,
    QStackedWidget* stackedWidgetICName, CErrorButton* warnBtnICName, QStackedWidget* stackedWidgetICID,
    CErrorButton* warnBtnICID, QStackedWidget* stackedWidgetApplication, CErrorButton* warnBtnAppName,
    QStackedWidget* stackedWidgetICinProtocol, ZELTransferButton* indicatorBtnICinProtocol,
    QStackedWidget* stackedWidgetProtocolWarning, CErrorButton* warnBtnProtocol,
    CZELCheckBox* cbIsAllowedInIndependentRun, QStackedWidget* stackedWidgetEluateVolume,
    CErrorButton* warnBtnEluateVolume, QLabel* lblICName, QLabel* lblICID, QLabel* lblIC,
    ZELTransferButton* lblArrowICName, ZELTransferButton* lblArrowICID, ZELTransferButton* lblArrowApplication,
    IPageHost& host, QWidget* mainWidget, IAssayControlSetManager& manager)
    : m_cmApplication(cmApplication)
    , m_dfApplicationName(dfApplicationName)
    , m_cmProtocol(cmProtocol)
    , m_cmEluate(cmEluate)
    , m_cbOvrEluate(cbOvrEluate)
    , m_cmInternalCtrl(cmInternalCtrl)
    , m_dfICName(dfICName)
    , m_dfICID(dfICID)
    , m_warnBtnICName(warnBtnICName)
    , m_warnBtnICID(warnBtnICID)
    , m_warnBtnAppName(warnBtnAppName)
    , m_indicatorBtnICinProtocol(indicatorBtnICinProtocol)
    , m_warnBtnProtocol(warnBtnProtocol)
    , m_cbIsAllowedInIndependentRun(cbIsAllowedInIndependentRun)
    , m_warnBtnEluateVolume(warnBtnEluateVolume)
    , m_lblICName(lblICName)
    , m_lblICID(lblICID)
    , m_lblIC(lblIC)
    , m_lblArrowICName(lblArrowICName)
    , m_lblArrowICID(lblArrowICID)
    , m_lblArrowApplication(lblArrowApplication)
    , m_host(host)
    , m_pMainWidget(mainWidget)
    , m_manager(manager)
{
    // The stacks are needed only here; afterwards the buttons are shown and hidden directly.
    PutOnStack(stackedWidgetICName, m_warnBtnICName);
    PutOnStack(stackedWidgetICID, m_warnBtnICID);
    PutOnStack(stackedWidgetApplication, m_warnBtnAppName);
    PutOnStack(stackedWidgetICinProtocol, m_indicatorBtnICinProtocol);
    PutOnStack(stackedWidgetProtocolWarning, m_warnBtnProtocol);
    PutOnStack(stackedWidgetEluateVolume, m_warnBtnEluateVolume);
    const QString icDefined = QStringLiteral(":/ZELicon_ic-defined.png");
    m_indicatorBtnICinProtocol->setTransferButtonImage(icDefined, icDefined);
    for (ZELTransferButton* arrow : {m_lblArrowICName, m_lblArrowICID, m_lblArrowApplication})
        arrow->setTransferButtonImage(QStringLiteral(":/arrow_enabled.png"), QStringLiteral(":/arrow_disabled.png"));
    // Stays hidden until populateProtocolCombo finds a protocol that has an internal control.
    m_indicatorBtnICinProtocol->hide();
}

CAssayControlSetEDT* CFifthDialogHelper::Edited()
{
    // Asked of the manager at each call instead of being kept, so a set exchanged there is picked
    // up by the next call.
    return m_manager.GetAssayControlSetEDT();
}

void CFifthDialogHelper::Populate(int mode)
{
    CMethodTrace trace(*this, "CFifthDialogHelper::Populate");
    // The order matters at the end: ShowICInfo and HideICInfo both hide the two internal control
    // buttons, and UpdateWarningLabel, which reads the filled combos and fields, then decides
    // which buttons show again.
    populateCategoryCombo(mode);
    populateProtocolCombo();
    populateEluateVolumeList();
    const CAssayControlSet& set = Edited()->GetAssayControlSet();
    m_cbOvrEluate->setChecked(set.CanOverWriteEluateVolume());
    m_cbIsAllowedInIndependentRun->setChecked(set.IsIndependentRunAllowed());
    populateICInfo(mode);
    if (m_manager.ProtocolHasInternalControl())
        ShowICInfo();
    else
        HideICInfo();
    UpdateWarningLabel();
}

void CFifthDialogHelper::populateCategoryCombo(int mode)
{
    QString category = Edited()->GetProcessCategory();
    // Only a PopulateShow rebuilds the list and derives the choice from the set. In another mode
    // the user's choice stands and just the text field and its enabling follow.
    if (mode == IPage::PopulateShow) {
        // The choice "Others" of the package page is the item "Other" here, never a typed name.
        if (category == kOthersPackage)
            category.clear();
        CProcessManager& processes = m_manager.GetProcessManager();
        RemovePackageKeywords(processes.GetCategoryList());
        // A package "Other" (written before the name was refused for new packages) is the item
        // "Other" at the end, so the name shows once.
        QStringList known = processes.GetCategoryList();
        known.removeIf([](const QString& package) { return PackageKeyword(package) == EPackageKeyword::Other; });
        m_cmApplication->clear();
        m_cmApplication->addItem(tr("New"));
        m_cmApplication->addItems(known);
        m_cmApplication->addItem(tr("Other"));
        // With the known packages A and B the items are New, A, B, Other. Category B has index 1
        // and selects item 2; an unlisted name selects item 0, unless a package "Other" is in
        // play; an empty category selects the last item, 3.
        const int index = known.indexOf(category);
        if (index >= 0)
            m_cmApplication->setCurrentIndex(index + 1);
        else if (!category.isEmpty() && OtherItemPackage().isEmpty())
            m_cmApplication->setCurrentIndex(0);
        else
            m_cmApplication->setCurrentIndex(m_cmApplication->count() - 1);
    }
    m_dfApplicationName->setText(category);
    // The name field is open for typing only at item 0. The button state set below is provisional,
    // as UpdateWarningLabelForPackage decides it at the end of Populate.
    const bool existing = m_cmApplication->currentIndex() > 0;
    m_dfApplicationName->setEnabled(!existing);
    m_lblArrowApplication->setEnabled(!existing);
    ShowWarningButton(m_warnBtnAppName, !existing);
}

void CFifthDialogHelper::populateProtocolCombo()
{
    m_indicatorBtnICinProtocol->setVisible(m_manager.ProtocolHasInternalControl());
    m_cmProtocol->clear();
    m_cmProtocol->addItem(QString());
    m_cmProtocol->addItems(m_manager.GetScriptNames());
    const int index = m_manager.IndexOfScriptName();
    // Item 0 is the blank entry, so script index 2 becomes item 3, and a negative index, for a
    // name not in the list, shows the blank.
    m_cmProtocol->setCurrentIndex(index >= 0 ? index + 1 : 0);
}

void CFifthDialogHelper::populateEluateVolumeList()
{
    m_cmEluate->clear();
    m_cmEluate->addItem(QString());
    // The volume "60" becomes "60 µl", five characters, with seven spaces put before it. A longer
    // text is not cut. The padded text is for display only: GetElutionVolume goes by the position
    // in the list.
    for (const QString& volume : m_manager.GetElutionVolumes())
        m_cmEluate->addItem(
            (volume + QLatin1Char(' ') + kMicroSign + QLatin1Char('l')).rightJustified(kVolumeTextWidth));
    const int index = m_manager.IndexOfElutionVolume();
    m_cmEluate->setCurrentIndex(index >= 0 ? index + 1 : 0);
}

void CFifthDialogHelper::populateICInfo(int mode)
{
    const int index = m_manager.IndexOfInternalControl();
    if (mode == IPage::PopulateShow) {
        m_cmInternalCtrl->clear();
        m_cmInternalCtrl->addItem(tr("New"));
        m_cmInternalCtrl->addItems(m_manager.GetKnownICNames());
    }
    // A control that is not among the known ones counts as "New" and opens the name and ID fields.
    // Known control 0 is item 1. The fields are filled in both cases, so a known control shows its
    // values in closed fields.
    const bool isNew = index == -1;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_dfICName, m_dfICID, m_lblArrowICName, m_lblArrowICID})
        widget->setEnabled(isNew);
    m_cmInternalCtrl->setCurrentIndex(isNew ? 0 : index + 1);
    const CBioInternalControl& ic = Edited()->GetAssayControlSet().GetInternalControl();
    m_dfICName->setText(ic.GetName());
    m_dfICID->setText(ic.GetInternalControlID());
}

void CFifthDialogHelper::SetICInfoVisible(bool visible)
{
    // The list's element type is spelled out because the widgets are of different classes and no
    // common type could be deduced.
    for (QWidget* widget : std::initializer_list<QWidget*>{m_lblIC, m_lblICName, m_lblICID, m_cmInternalCtrl,
                                                           m_dfICName, m_dfICID, m_lblArrowICName, m_lblArrowICID})
        widget->setVisible(visible);
}

void CFifthDialogHelper::ShowICInfo()
{
    SetICInfoVisible(true);
    m_warnBtnICName->hide();
    m_warnBtnICID->hide();
}

void CFifthDialogHelper::HideICInfo()
{
    SetICInfoVisible(false);
    m_warnBtnICName->hide();
    m_warnBtnICID->hide();
}

// Finds the package name that the item "Other" stands for, since the item's own text is a
// translated label. The edited set is asked first, then the loaded one: if a set was loaded with
// "Other" and the user picks another package and then returns, the loaded set still supplies the
// name. Empty when neither has it.
QString CFifthDialogHelper::OtherItemPackage() const
{
    const CAssayControlSetEDT* edited = m_manager.GetAssayControlSetEDT();
    for (const QString& package : {edited->GetProcessCategory(), edited->GetLoadedAssayControlSet().GetCategory()}) {
        if (PackageKeyword(package) == EPackageKeyword::Other)
            return package;
    }
    return QString();
}

QString CFifthDialogHelper::GetPackageName() const
{
    const int index = m_cmApplication->currentIndex();
    // Must come before the test for a positive index, or the translated label of the last item
    // would be saved as a package name.
    if (IsOtherPackageSelected())
        return OtherItemPackage();
    if (index > 0)
        return m_cmApplication->currentText();
    // The field's enabling dates from the last Populate. Right after a change from a listed
    // package to "New" it is still closed and holds the old package's name, so an empty name is
    // returned; the next Populate then opens the field.
    if (index == 0 && m_dfApplicationName->isEnabled())
        return m_dfApplicationName->text();
    return QString();
}

// Limited to item 0, because the keyword rule is for typed names and not for packages chosen from
// the list. An empty text means no refusal.
QString CFifthDialogHelper::TypedPackageRefusal() const
{
    return m_cmApplication->currentIndex() == 0 ? PackageKeywordMessage(GetPackageName()) : QString();
}

bool CFifthDialogHelper::IsOtherPackageSelected() const
{
    const int index = m_cmApplication->currentIndex();
    // The first test is needed for an empty combo, where the current index and count - 1 are both
    // -1.
    return index > 0 && index == m_cmApplication->count() - 1;
}

double CFifthDialogHelper::GetElutionVolume()
{
    const int index = m_cmEluate->currentIndex();
    const QStringList& volumes = m_manager.GetElutionVolumes();
    // The blank item, no selection and a position beyond the current list all give 0.0. Item 1 is
    // the first volume, hence index - 1 below.
    if (index <= 0 || index > volumes.size())
        return 0.0;
    // The protocol's texts, written in the C locale.
    return volumes.at(index - 1).toDouble();
}

CBioInternalControl CFifthDialogHelper::GetInternalControl() const
{
    CBioInternalControl ic;
    const int index = m_cmInternalCtrl->currentIndex();
    if (index > 0) {
        ic.SetName(m_cmInternalCtrl->currentText());
        ic.SetInternalControlID(m_manager.GetKnownICIDAt(index));
    } else if (index == 0 && m_dfICName->isEnabled()) {
        // As with the package, a closed field still shows a known control's values, which must not
        // be taken as typed ones; the control then stays empty.
        ic.SetName(m_dfICName->text());
        ic.SetInternalControlID(m_dfICID->text());
    }
    return ic;
}

// Writes the values as they stand, valid or not, because the checks afterwards read them from the
// edited set.
bool CFifthDialogHelper::SaveDataToModel()
{
    CMethodTrace trace(*this, "CFifthDialogHelper::SaveDataToModel");
    CAssayControlSetEDT* edited = Edited();
    edited->SetProcessCategory(GetPackageName());
    // Read before SetProtocol: the combo's position counts in the volume list it was filled from,
    // and another protocol can bring another list.
    edited->SetElutionVolume(GetElutionVolume());
    edited->SetCanOverwriteElutionVolume(m_cbOvrEluate->isChecked());
    edited->GetAssayControlSet().SetIndependentRunAllowed(m_cbIsAllowedInIndependentRun->isChecked());
    m_manager.SetProtocol(m_cmProtocol->currentText());
    // Comes after SetProtocol, so that the question is answered for the protocol just chosen.
    // Without an internal control in the protocol, an empty one replaces whatever the set held.
    edited->GetAssayControlSet().SetInternalControl(m_manager.ProtocolHasInternalControl() ? GetInternalControl()
                                                                                           : CBioInternalControl());
    return true;
}

void CFifthDialogHelper::UpdateWarningLabel()
{
    UpdateWarningLabelForEluate();
    UpdateWarningLabelForProtocol();
    UpdateWarningLabelForICName();
    UpdateWarningLabelForICID();
    UpdateWarningLabelForPackage();
}

void CFifthDialogHelper::UpdateWarningLabelForEluate()
{
    // A chosen protocol that offers no volumes is marked whatever volume the set holds.
    const bool invalid = (Edited()->IsProtocolSelected() && m_manager.GetElutionVolumes().isEmpty())
                         || !Edited()->IsElutionVolumeValid();
    m_warnBtnEluateVolume->setVisible(invalid);
    m_host.SetWidgetValidity(m_cmEluate, !invalid);
}

void CFifthDialogHelper::UpdateWarningLabelForProtocol()
{
    const bool invalid = !Edited()->IsProtocolSelected() || m_manager.IsScriptNameUnknown()
                         || m_manager.GetScriptNames().isEmpty();
    m_warnBtnProtocol->setVisible(invalid);
    m_host.SetWidgetValidity(m_cmProtocol, !invalid);
}

void CFifthDialogHelper::UpdateWarningLabelForICName()
{
    const QString name = Edited()->GetAssayControlSet().GetInternalControl().GetName();
    // A missing, malformed or already used name matters only if the protocol has an internal
    // control. The Latin text check runs when none of these applies; if it fails, the mark and
    // button are not cleared here.
    if (m_manager.ProtocolHasInternalControl()
        && (name.isEmpty() || Edited()->CheckICName() != 0 || IsNewICNameInUse())) {
        m_dfICName->SetValidity(false);
        ShowWarningButton(m_warnBtnICName, true);
    } else if (CheckLatinTextInput(m_warnBtnICName, m_dfICName, m_strICNameMessage)) {
        m_dfICName->SetValidity(true);
        ShowWarningButton(m_warnBtnICName, false);
    }
    // A control picked from the list is not typed input, so the closed fields carry no error mark.
    if (m_cmInternalCtrl->currentIndex() > 0) {
        m_dfICName->SetValidity(true);
        m_dfICID->SetValidity(true);
    }
}

void CFifthDialogHelper::UpdateWarningLabelForICID()
{
    const QString id = Edited()->GetAssayControlSet().GetInternalControl().GetInternalControlID();
    if (m_manager.ProtocolHasInternalControl() && (id.isEmpty() || !Edited()->IsICIDValid() || IsNewICIDInUse())) {
        m_dfICID->SetValidity(false);
        ShowWarningButton(m_warnBtnICID, true);
    } else if (CheckLatinTextInput(m_warnBtnICID, m_dfICID, m_strICIDMessage)) {
        m_dfICID->SetValidity(true);
        ShowWarningButton(m_warnBtnICID, false);
    }
    // Overrides the branches above: an empty ID field shows neither mark nor button. IsValid does
    // not rely on this button; it asks the set whether its internal control is valid.
    if (m_dfICID->text().isEmpty()) {
        m_dfICID->SetValidity(true);
        m_warnBtnICID->hide();
    }
    // Last, so that it wins over the checks above: the ID of a listed control is not the user's to
    // correct.
    if (m_cmInternalCtrl->currentIndex() > 0)
        ShowWarningButton(m_warnBtnICID, false);
}

void CFifthDialogHelper::UpdateWarningLabelForPackage()
{
    bool valid = Edited()->IsCategoryValid();
    // The text tests apply to a typed name only, and an empty one never reaches the Latin text
    // check. The button state set below is more than display, since IsValid reads it.
    if (valid && m_cmApplication->currentIndex() == 0)
        valid = !m_dfApplicationName->text().isEmpty()
                && CheckLatinTextInput(m_warnBtnAppName, m_dfApplicationName, m_strPackageMessage);
    valid = valid && TypedPackageRefusal().isEmpty();
    m_dfApplicationName->SetValidity(valid);
    ShowWarningButton(m_warnBtnAppName, !valid);
}

bool CFifthDialogHelper::IsNewICNameInUse() const
{
    // Only for "New": a control chosen from the list is naturally in use already and would
    // otherwise count as its own duplicate.
    return m_cmInternalCtrl->currentIndex() == 0 && m_manager.IsICNameInUse(m_dfICName->text());
}

bool CFifthDialogHelper::IsNewICIDInUse() const
{
    return m_cmInternalCtrl->currentIndex() == 0 && m_manager.IsICIDInUse(m_dfICID->text());
}

bool CFifthDialogHelper::IsValid()
{
    CAssayControlSetEDT* edited = Edited();
    // The internal control counts only if the protocol has one. The package button is asked with
    // isHidden, which reports its own state; isVisible would also be false while the page itself
    // is not on show.
    return edited->IsCategoryValid() && TypedPackageRefusal().isEmpty() && edited->IsElutionVolumeValid()
           && edited->IsProtocolSelected() && !m_manager.IsScriptNameUnknown() && !IsNewICIDInUse()
           && !IsNewICNameInUse() && (edited->IsInternalControlValid() || !m_manager.ProtocolHasInternalControl())
           && m_warnBtnAppName->isHidden();
}

void CFifthDialogHelper::ShowWarning(const char* title, const QString& text, bool trace)
{
    // The text goes in as an argument and not as the format, so a percent sign in it is printed as
    // it is.
    if (trace)
        GetTracer().Warn("%s", CKTracer::Printable(text).constData());
    // The title and text are translated here, so callers pass the source texts, with titles marked
    // by QT_TR_NOOP.
    CZELMessageBox::warning(m_pMainWidget, tr(title), tr(text.toUtf8().constData()), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

void CFifthDialogHelper::CheckTypedPackageName(QString& message)
{
    // An empty field leaves the message untouched; ExplainPackage has its own text for a missing
    // package.
    if (m_dfApplicationName->text().isEmpty())
        return;
    // A name that passes the Latin text check gets the keyword refusal as its message, or an empty
    // text that clears an earlier one.
    if (CheckLatinTextInput(m_warnBtnAppName, m_dfApplicationName, message))
        message = TypedPackageRefusal();
    if (!m_warnBtnAppName->isHidden())
        m_dfApplicationName->SetValidity(false);
}

void CFifthDialogHelper::ExplainPackage(QString& message)
{
    CAssayControlSetEDT* edited = Edited();
    const QString keyword = TypedPackageRefusal();
    // The order sets which reason is told: no package, then a refused keyword, then the message
    // left by CheckTypedPackageName. Only if that is empty does the set's own check supply the
    // text.
    if (edited->GetProcessCategory().isEmpty()) {
        m_dfApplicationName->SetValidity(false);
        message = tr("Select an application package from the existing list, or define a new application package.");
    } else if (!keyword.isEmpty()) {
        m_dfApplicationName->SetValidity(false);
        message = keyword;
    } else if (message.isEmpty()) {
        m_dfApplicationName->SetValidity(false);
        message = GetInputErrorText(edited->CheckProcessCategory());
    }
    GetTracer().Warn("Invalid Package Name.%s", CKTracer::Printable(message).constData());
    CZELMessageBox::warning(m_pMainWidget, tr("Package name"), tr(message.toUtf8().constData()), QMessageBox::Ok,
                            QMessageBox::NoButton);
}

void CFifthDialogHelper::on_WarningButtonProtocol_clicked()
{
    // Only a chosen protocol missing from the catalogue has a box of its own.
    if (m_manager.IsScriptNameUnknown())
        ShowWarning(QT_TR_NOOP("Protocol name does not exist"), CAssayControlSetEDT::GetUnknownProtocolMessage(), true);
    else
        ShowWarning(QT_TR_NOOP("No Protocol Scripts"), CAssayControlSetEDT::GetNoProtocolsMessage(), true);
}

void CFifthDialogHelper::on_WarningButtonEluate_clicked()
{
    ShowWarning(QT_TR_NOOP("No Elution Volumes"), CAssayControlSetEDT::GetSelectElutionVolumeMessage(), true);
}

void CFifthDialogHelper::on_m_warnBtnICName_clicked()
{
    const char* title = QT_TR_NOOP("Invalid Internal Control Name");
    CAssayControlSetEDT* edited = Edited();
    // An empty name is explained first, then a duplicate. If the Latin text check passes, the
    // fault lies in the form of the name and CheckICName gives the reason; otherwise the message
    // of that check is shown, without a trace entry.
    if (edited->GetAssayControlSet().GetInternalControl().GetName().isEmpty())
        ShowWarning(title, CAssayControlSetEDT::GetICNameEmptyMessage(), true);
    else if (IsNewICNameInUse())
        ShowWarning(QT_TR_NOOP("Duplicate Control Name"), CAssayControlSetEDT::GetICNameNotUniqueMessage(), true);
    else if (CheckLatinTextInput(m_warnBtnICName, m_dfICName, m_strICNameMessage))
        ShowWarning(title, CAssayControlSetEDT::GetICNameErrorMessage(edited->CheckICName()), true);
    else
        ShowWarning(title, m_strICNameMessage, false);
}

void CFifthDialogHelper::on_m_warnBtnICID_clicked()
{
    const char* title = QT_TR_NOOP("Invalid Internal Control ID");
    // An empty ID has no case here, because UpdateWarningLabelForICID hides the button while the
    // field is empty. The two specific faults come before the general text, which would otherwise
    // cover them.
    if (IsNewICIDInUse())
        ShowWarning(QT_TR_NOOP("Duplicate Control ID"), CAssayControlSetEDT::GetICIDInUseMessage(), true);
    else if (Edited()->IsICIDCarrierBarcode())
        ShowWarning(QT_TR_NOOP("ID match Carrier Barcode"), CAssayControlSetEDT::GetICIDCarrierBarcodeMessage(), true);
    else if (CheckLatinTextInput(m_warnBtnICID, m_dfICID, m_strICIDMessage))
        ShowWarning(title, CAssayControlSetEDT::GetInvalidICIDMessage(), true);
    else
        ShowWarning(title, m_strICIDMessage, false);
}
} // namespace AcsEditor

#include "moc_CFifthDialogHelper.cpp"
