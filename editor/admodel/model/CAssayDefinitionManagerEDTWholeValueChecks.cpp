// The checks that weigh a value against the rest of the model: the package and panel names, the
// name against the names in use, the total reaction volume against the volumes of the mix, and
// the lists of reagents, assay controls and extra volumes.
#include "CAssayDefinitionManagerEDT.h"
#include "ComparableName.h"
#include "RefuseWith.h"

#include "editor/admodel/properties/CPropertyValueConverter.h"

#include <algorithm>

namespace AcsEditor
{
namespace
{
// The reactions of an extra-volume item, and its extra volume in microlitres.
constexpr unsigned int kMaxReactionsMin = 1;
constexpr unsigned int kMaxReactionsMax = 1200;
constexpr double kExtraVolumeMin = 0.0;
constexpr double kExtraVolumeMax = 1500.0;

const QString kPanelNotCompatible = QStringLiteral("This panel is not compatible.");
const QString kPanelSelected = QStringLiteral("This panel is already selected.");
const QString kPanelAvailable = QStringLiteral("This panel is already available.");
const QString kOnlyInternalControl = QStringLiteral("Enter at least one reagent which is not an internal control");
const QString kNegativeConcentration = QStringLiteral(
    "Negative value for concentration of Assay control not permitted.");

// The key must already be in ComparableName form, because only the panel's side is converted here.
// An empty list holds no panel, so the answer is false.
bool HoldsPanel(const QList<CCustomizedPanel>& panels, const QString& key)
{
    return std::any_of(panels.cbegin(), panels.cend(), [&key](const CCustomizedPanel& panel) {
        return ComparableName(panel.GetCustomizedPanel()) == key;
    });
}

// The value of another property of the model; the default of its type when there is none.
template<typename T>
T ValueOf(const CAssayDefinitionManagerEDT& model, const QString& key)
{
    // A missing property is not an error. The caller gets 0.0 or false, so a model without
    // "TemplateVolume" adds nothing to a sum, and a model without "UsesInternalControl" counts as
    // not using one.
    const auto* property = model.GetProperty<T>(key);
    return property ? property->GetValue() : T();
}

template<typename Item>
QList<Item> ListOf(const CAssayDefinitionManagerEDT& model, const QString& key)
{
    const auto* property = model.GetListProperty<Item>(key);
    return property ? property->GetList() : QList<Item>();
}

// The lines of the items that fail their check, in list order; the items' own messages are not kept.
template<typename Item, typename Check, typename NameOf>
QString FailingItems(const QList<Item>& items, const QString& kind, Check check, NameOf nameOf)
{
    // An empty result means that all items passed, and callers use it as their verdict. A list
    // holding a bad reagent named A gives "Reagent 'A' is invalid." and a line break.
    QString summary;
    for (const Item& item : items) {
        // Declared inside the loop so that each check starts with an empty text and sees nothing
        // left by the item before it.
        QString itemMessage;
        if (!check(item, itemMessage))
            summary += kind + QStringLiteral(" '") + nameOf(item) + QStringLiteral("' is invalid.\n");
    }
    return summary;
}
} // namespace

bool CAssayDefinitionManagerEDT::ValidateNewADPackageName(const QString& package, QString& message)
{
    // The width is measured only once the name itself has passed, so message comes from the first
    // check that fails.
    return ValidateName(package, message) && CheckDisplayWidth(package, message);
}

bool CAssayDefinitionManagerEDT::ValidatePanel(const QString& panel, QString& message)
{
    // A blank panel counts as no choice and passes before any list is searched.
    if (panel.trimmed().isEmpty())
        return true;
    if (!CheckDisplayWidth(panel, message))
        return false;
    // Converted once, then compared with the same form of each stored name in the three searches
    // below. Their order decides the message: a panel that is both selected and available is
    // reported as already selected.
    const QString key = ComparableName(panel);
    if (std::any_of(m_nonCompatiblePanels.cbegin(), m_nonCompatiblePanels.cend(),
                    [&key](const QString& name) { return ComparableName(name) == key; }))
        return RefuseWith(message, kPanelNotCompatible);
    if (HoldsPanel(ListOf<CCustomizedPanel>(*this, QStringLiteral("SelectedPanels")), key))
        return RefuseWith(message, kPanelSelected);
    if (HoldsPanel(ListOf<CCustomizedPanel>(*this, QStringLiteral("AvailablePanels")), key))
        return RefuseWith(message, kPanelAvailable);
    return true;
}

// The comparison with the edited name must come before the lookup, which could otherwise find the
// definition's own entry and report a conflict with itself. Outside edit mode, any entry found
// under the name is a conflict.
bool CAssayDefinitionManagerEDT::ValidateAssayDefinitionNameConflict(const QString& name, QString& message)
{
    // An edited definition keeps its own name.
    if (GetADEdit() && ComparableName(name) == ComparableName(m_strEditedDefinitionName))
        return true;
    return FindAssayDefinitionInfo(name) == AssayDefinitionInfoEnd() || RefuseWith(message, GetNameConflict());
}

// The total must cover the reagents other than the internal control plus the template volume. With
// reagents of 12 and 3, an internal control of 5 and a template of 10, the sum is 25: a total of
// 25 passes and 24 is refused.
bool CAssayDefinitionManagerEDT::IsTotalReactionVolumeSampleValid(const QString& volume, QString& message)
{
    if (volume.trimmed().isEmpty())
        return true;
    double total = 0.0;
    if (!CPropertyValueConverter::GetInstance().FromText(volume, total))
        return false;
    const double sum = GetReagentVolumeWithoutIC() + ValueOf<double>(*this, QStringLiteral("TemplateVolume"));
    // A sum that is not a number fails.
    return sum <= total || RefuseWith(message, GetMasterMixTotalReactionVolumeLimitError());
}

// Internal controls are left out of the sum. A missing or empty reagent list gives 0.0, so the
// total reaction volume is then weighed against the template volume alone.
double CAssayDefinitionManagerEDT::GetReagentVolumeWithoutIC()
{
    double volume = 0.0;
    for (const CReagentForMM& reagent : ListOf<CReagentForMM>(*this, QStringLiteral("ReagentForMMList"))) {
        if (!reagent.m_bIsInternalControl)
            volume += reagent.m_pipettingInfo.GetVolume();
    }
    return volume;
}

// A list of one reports the reagent's own message, while a longer list reports one summary line
// for each failing reagent. The single case is handled first because FailingItems drops the
// detailed texts.
bool CAssayDefinitionManagerEDT::ValidateReagentForMMList(const QList<CReagentForMM>& reagents, QString& message)
{
    if (reagents.isEmpty())
        return RefuseWith(message, GetEnterMMReagentsError());
    if (reagents.size() == 1) {
        const CReagentForMM& reagent = reagents.first();
        // The result is not used here: the verdict is read from message below, so that the
        // internal control text can be added to this one. This requires the caller to pass message
        // in empty, since text already in it would count as a failure.
        IsReagentValid(reagent, message);
        if (ValueOf<bool>(*this, QStringLiteral("UsesInternalControl")) && reagent.m_bIsInternalControl)
            message += QLatin1Char('\n') + kOnlyInternalControl;
        if (!message.isEmpty())
            return false;
    }
    const QString summary = FailingItems(
        reagents, QStringLiteral("Reagent"),
        [this](const CReagentForMM& reagent, QString& itemMessage) { return IsReagentValid(reagent, itemMessage); },
        [](const CReagentForMM& reagent) { return reagent.m_strName; });
    return summary.isEmpty() || RefuseWith(message, summary);
}

// The reagent arrives as a CReagent copy, so the check sees only what a CReagent holds and cannot
// alter the list. An internal control is refused until its default value has been modified, before
// its name, volume or labware is looked at.
bool CAssayDefinitionManagerEDT::IsReagentValid(CReagent reagent, QString& message)
{
    if (reagent.m_bIsInternalControl
        && !ValueOf<bool>(*this, QStringLiteral("HasDefaultValueOfInternalControlModified")))
        return RefuseWith(message, GetInternalControlReagentError());
    // This match is exact, while IsReagentNameValid compares by ComparableName. A name that equals
    // the reserved one only in that looser form gets no exemption and is refused as reserved.
    const bool readyToUse = reagent.m_strName == GetReadyToUseMasterMixReagentName();
    return IsReagentNameValid(reagent.m_strName, message, reagent.m_bIsInternalControl, readyToUse)
           && CheckReagentVolume(reagent, message)
           && CheckLabwareListNotEmpty(reagent.m_labwareList.GetStrings(), message);
}

// Each flag lifts the reservation of one name only: internalControl that of the internal control,
// readyToUse that of the ready-to-use master mix. The blank test and the width check apply to
// every reagent.
bool CAssayDefinitionManagerEDT::IsReagentNameValid(const QString& name, QString& message, bool internalControl,
                                                    bool readyToUse)
{
    if (name.trimmed().isEmpty())
        return RefuseWith(message, GetReagentsNameBlankError());
    // The messages quote the reserved names, not the name entered.
    const QString internalControlName = GetInternalControlReagentName();
    if (!internalControl && ComparableName(name) == ComparableName(internalControlName))
        return RefuseWith(message, QStringLiteral("Reagent name '") + internalControlName
                                       + QStringLiteral("' is reserved for internal control"));
    const QString readyToUseName = GetReadyToUseMasterMixReagentName();
    if (!readyToUse && ComparableName(name) == ComparableName(readyToUseName))
        return RefuseWith(message, QStringLiteral("Reagent name '") + readyToUseName
                                       + QStringLiteral("' is reserved for (Ready-to-use master mix) reagent."));
    return CheckDisplayWidth(name, message);
}

bool CAssayDefinitionManagerEDT::ValidateAssayControlList(const QList<CExternalControl>& controls, QString& message)
{
    if (controls.isEmpty())
        return RefuseWith(message, GetAssayControlListError());
    // The negative control is looked for in the stored assay definition, while the size is that of
    // the list passed in. GetAssayDefinition() must not return null here, as it is dereferenced
    // once both properties are true.
    if (ValueOf<bool>(*this, QStringLiteral("NoTemplateControl"))
        && ValueOf<bool>(*this, QStringLiteral("PositiveAssayControls"))
        && HasNonPositiveAssayControl(*GetAssayDefinition()) && controls.size() == 1)
        return RefuseWith(message, GetDefineAnAssayControlError());
    const QString summary = FailingItems(
        controls, QStringLiteral("Control"),
        [this](const CExternalControl& control, QString& itemMessage) {
            return IsAssayControlValid(control, itemMessage);
        },
        [](const CExternalControl& control) { return control.m_strName; });
    return summary.isEmpty() || RefuseWith(message, summary);
}

bool CAssayDefinitionManagerEDT::HasNonPositiveAssayControl(const CAssayDefinition& definition)
{
    const QList<CExternalControl>& controls = definition.GetExternalControlList().m_controls;
    return std::any_of(controls.cbegin(), controls.cend(),
                       [](const CExternalControl& control) { return !control.m_bIsPositive; });
}

// The checks run from name through volume and concentration to labware, and the first failure
// supplies the message.
bool CAssayDefinitionManagerEDT::IsAssayControlValid(CExternalControl control, QString& message)
{
    if (!IsAssayControlNameValid(control.m_strName, message))
        return false;
    const double volume = control.m_pipettingInfo.GetVolume();
    // The upper bound depends on the control's liquid group, so the same volume can pass in one
    // group and fail in another.
    const double maximum = GetLiquidGroupMaxVolume(control.m_pipettingInfo.m_pipetParameters.m_strLiquidGroupName);
    // Both bounds are allowed; a volume that is not a number is in no range.
    if (!(GetLimits().m_dAssayControlVolumeMin <= volume && volume <= maximum))
        return RefuseWith(message, GetAssayControlsVolumeError());
    // Written as a negated comparison so that a concentration that is not a number is refused too;
    // zero is allowed.
    if (!(control.m_dConcentration >= 0.0))
        return RefuseWith(message, kNegativeConcentration);
    return IsAdditionalControlsLabware(control.m_strLabware, message);
}

bool CAssayDefinitionManagerEDT::IsAssayControlNameValid(const QString& name, QString& message)
{
    if (name.trimmed().isEmpty())
        return RefuseWith(message, GetAssayControlsNameBlankError());
    return CheckDisplayWidth(name, message);
}

// The result is the reverse of what the name suggests: true means that no two items share a
// maximum of reactions, false that a duplicate was found.
bool CAssayDefinitionManagerEDT::IsExtraVolumeListNonUnique(const QList<CExtraVolumeItemEdt>& items, QString& message)
{
    for (qsizetype i = 0; i < items.size(); ++i) {
        // Starting at i + 1 compares each pair once and no item with itself, so lists of none or
        // one pass. For maxima 100, 200, 100 the match is found at i = 0, j = 2.
        for (qsizetype j = i + 1; j < items.size(); ++j) {
            if (items.at(i).GetMaxReactions() == items.at(j).GetMaxReactions())
                return RefuseWith(message, GetMaxReactionsNonUnique());
        }
    }
    return true;
}

// Stops at the first item out of range, testing its reactions before its volume. Duplicates are
// left to IsExtraVolumeListNonUnique, and an empty list passes.
bool CAssayDefinitionManagerEDT::IsExtraVolumeListRangeValid(const QList<CExtraVolumeItemEdt>& items, QString& message)
{
    for (const CExtraVolumeItemEdt& item : items) {
        const unsigned int reactions = item.GetMaxReactions();
        // Both ends are allowed: 1 and 1200 pass, 0 and 1201 are refused.
        if (reactions < kMaxReactionsMin || reactions > kMaxReactionsMax)
            return RefuseWith(message, GetMaxReactionsOutOfRange());
        const double volume = item.GetExtraVolume();
        if (!(kExtraVolumeMin <= volume && volume <= kExtraVolumeMax))
            return RefuseWith(message, GetExtraVolumeOutOfRange());
    }
    return true;
}
} // namespace AcsEditor
