/*
 * Holds the texts in one sorted map and hands each out through an accessor that passes a fixed key
 * to the protected Text. Text may enter a key, so the accessors are not const and need a mutable
 * table, while StoredText and GetTextTable leave the map alone. Filling is open only to the class
 * and its descendants through FillTextTable, and it has to come before the first accessor call. An
 * accessor called earlier enters its key with an empty text, and the later fill keeps that empty
 * text because it does not replace existing keys.
 */
#pragma once

#include "CAssayDefinitionLimits.h"

#include <QMap>
#include <QString>

namespace AcsEditor
{
// The editor model's vocabulary: the messages of its checks, the entries of its selection lists,
// fixed names and the names of its support files, by key. Filled once while the model is made,
// some messages composed from the limits of that moment; never changed afterwards.
class CAssayDefinitionTextTable
{
public:
    // The name of the ready-to-use master mix reagent, which reagent names are compared with.
    static constexpr const char* kReadyToUseMasterMixName = "Ready-to-use master mix";

    // The micro sign, in which the texts write volume units.
    static QString GetMicroSign();

    // The whole table, in key order.
    const QMap<QString, QString>& GetTextTable() const { return m_texts; }

    // One accessor per text the checks read. A key not in the table is entered with an empty text.
    QString GetConcentrationUnitError() { return Text(QStringLiteral("ConcentrationUnitError")); }
    // The key is the accessor's name without "Get", here and in the accessors below. The compiler
    // does not check it against the keys FillTextTable enters, so a key changed on one side only
    // still builds and yields an empty message. On an empty table, for example, this call returns
    // an empty text and leaves one entry, "ConcentrationUnitError", behind.
    QString GetNumberOfReplicatesNegativeWithICError()
    {
        return Text(QStringLiteral("NumberOfReplicatesNegativeWithICError"));
    }
    QString GetNumberOfReplicatesNegativeWithoutICError()
    {
        return Text(QStringLiteral("NumberOfReplicatesNegativeWithoutICError"));
    }
    QString GetTimeFrameError() { return Text(QStringLiteral("TimeFrameError")); }
    QString GetTargetTemperatureError() { return Text(QStringLiteral("TargetTemperatureError")); }
    QString GetLabwareCategoryError() { return Text(QStringLiteral("LabwareCategoryError")); }
    QString GetOutputPlateError() { return Text(QStringLiteral("OutputPlateError")); }
    // Not a message but a list entry, returned by value: a caller that changes its copy does not
    // change the table.
    QString GetOtherOptionForDyes() { return Text(QStringLiteral("OtherOptionForDyes")); }
    QString GetNoOfReplicatesError() { return Text(QStringLiteral("NoOfReplicatesError")); }
    QString GetTargetCoolingTempError() { return Text(QStringLiteral("TargetCoolingTempError")); }
    QString GetLiquidGroupNameError() { return Text(QStringLiteral("LiquidGroupNameError")); }
    // The three liquid group keys share a beginning but are looked up whole. If
    // "LiquidGroupNameErrorAssayStandards" were missing, its accessor would return an empty text
    // and not fall back to the text of "LiquidGroupNameError".
    QString GetLiquidGroupNameErrorAddAssayStandard()
    {
        return Text(QStringLiteral("LiquidGroupNameErrorAddAssayStandard"));
    }
    QString GetLiquidGroupNameErrorAssayStandards()
    {
        return Text(QStringLiteral("LiquidGroupNameErrorAssayStandards"));
    }
    // One of several separate extra volume entries, beside MasterMixExtraVolumeError,
    // ExtraVolumeOutOfRange and AssayControlsExtraVolumeLimitError. Rewording one leaves the
    // others as they are.
    QString GetExtraVolumeError() { return Text(QStringLiteral("ExtraVolumeError")); }
    QString GetTemplateVolumeError() { return Text(QStringLiteral("TemplateVolumeError")); }
    QString GetReagentCoolingTargetTempError() { return Text(QStringLiteral("ReagentCoolingTargetTempError")); }
    QString GetMasterMixLabwareListSizeError() { return Text(QStringLiteral("MasterMixLabwareListSizeError")); }
    QString GetMasterMixTotalReactionVolumeError() { return Text(QStringLiteral("MasterMixTotalReactionVolumeError")); }
    // A separate entry from MasterMixTotalReactionVolumeError, so a check must pick the accessor
    // that fits its refusal; nothing here chooses between the two.
    QString GetMasterMixTotalReactionVolumeLimitError()
    {
        return Text(QStringLiteral("MasterMixTotalReactionVolumeLimitError"));
    }
    QString GetADAssayStandardsNoOfReplicatesError()
    {
        return Text(QStringLiteral("ADAssayStandardsNoOfReplicatesError"));
    }
    QString GetADAssayControlsNoOfReplicatesError()
    {
        return Text(QStringLiteral("ADAssayControlsNoOfReplicatesError"));
    }
    QString GetInternalControlReagentName() { return Text(QStringLiteral("InternalControlReagentName")); }
    QString GetCommentError() { return Text(QStringLiteral("CommentError")); }
    QString GetDefaultOptionForADPackage() { return Text(QStringLiteral("DefaultOptionForADPackage")); }
    QString GetInvalidNameError() { return Text(QStringLiteral("InvalidNameError")); }
    QString GetNameConflict() { return Text(QStringLiteral("NameConflict")); }
    // The key repeats the spelling of the accessor, "Befor" included. Keys match letter by letter,
    // so respelling it here alone would look up a different entry, which would be entered empty.
    QString GetTextTooLongBeforAfterFirstBlank() { return Text(QStringLiteral("TextTooLongBeforAfterFirstBlank")); }
    QString GetTextTooLongBeforeFirstBlank() { return Text(QStringLiteral("TextTooLongBeforeFirstBlank")); }
    QString GetTextTooLongAfterFirstBlank() { return Text(QStringLiteral("TextTooLongAfterFirstBlank")); }
    QString GetTextTooLong() { return Text(QStringLiteral("TextTooLong")); }
    // Returns whatever text is stored under the key "EmptyText"; it is a lookup like the others,
    // not a way to get an empty string.
    QString GetEmptyText() { return Text(QStringLiteral("EmptyText")); }
    QString GetADFileNameError() { return Text(QStringLiteral("ADFileNameError")); }
    QString GetADFileNameLengthError() { return Text(QStringLiteral("ADFileNameLengthError")); }
    QString GetPackageExistError() { return Text(QStringLiteral("PackageExistError")); }
    QString GetInternalControlReagentError() { return Text(QStringLiteral("InternalControlReagentError")); }
    QString GetAssayStandardsVolumeError() { return Text(QStringLiteral("AssayStandardsVolumeError")); }
    QString GetDilutionTabNameError() { return Text(QStringLiteral("DilutionTabNameError")); }
    QString GetUsedLabwareStandard() { return Text(QStringLiteral("UsedLabwareStandard")); }
    QString GetDefaultUsedLabwareStandardError() { return Text(QStringLiteral("DefaultUsedLabwareStandardError")); }
    QString GetReagentsNameBlankError() { return Text(QStringLiteral("ReagentsNameBlankError")); }
    QString GetMMReagentVolumeError() { return Text(QStringLiteral("MMReagentVolumeError")); }
    QString GetMMReagentNameExistanceError() { return Text(QStringLiteral("MMReagentNameExistanceError")); }
    QString GetAssayControlListError() { return Text(QStringLiteral("AssayControlListError")); }
    QString GetMasterMixExtraVolumeError() { return Text(QStringLiteral("MasterMixExtraVolumeError")); }
    QString GetDefaultTipTypeForMixingOptions() { return Text(QStringLiteral("DefaultTipTypeForMixingOptions")); }
    QString GetTipTypeForMixingOptionsError() { return Text(QStringLiteral("TipTypeForMixingOptionsError")); }
    QString GetDefinedAssayStandardsListValidError()
    {
        return Text(QStringLiteral("DefinedAssayStandardsListValidError"));
    }
    // This key is the beginning of the next accessor's key, which adds "Error". Both can stand in
    // the map side by side because a lookup compares the whole key; this one gives the default
    // entry, the next one the message.
    QString GetDefaultUsedLabwareForAdditionalControls()
    {
        return Text(QStringLiteral("DefaultUsedLabwareForAdditionalControls"));
    }
    QString GetDefaultUsedLabwareForAdditionalControlsError()
    {
        return Text(QStringLiteral("DefaultUsedLabwareForAdditionalControlsError"));
    }
    QString GetUsedLabwareNTCError() { return Text(QStringLiteral("UsedLabwareNTCError")); }
    QString GetEnterMMReagentsError() { return Text(QStringLiteral("EnterMMReagentsError")); }
    QString GetSelectALabwareFromListError() { return Text(QStringLiteral("SelectALabwareFromListError")); }
    QString GetDefineAnAssayControlError() { return Text(QStringLiteral("DefineAnAssayControlError")); }
    // Reads the table entry, not kReadyToUseMasterMixName. Code that compares a name from here
    // with the constant relies on FillTextTable entering the same words.
    QString GetReadyToUseMasterMixReagentName() { return Text(QStringLiteral("ReadyToUseMasterMixReagentName")); }
    QString GetADNameLenghtInvalidError() { return Text(QStringLiteral("ADNameLenghtInvalidError")); }
    // The text is looked up, not composed, on each call. Any limit quoted in a message therefore
    // keeps its value from the time of the fill, even if the limits change later.
    QString GetMaxReactionsOutOfRange() { return Text(QStringLiteral("MaxReactionsOutOfRange")); }
    QString GetMaxReactionsNonUnique() { return Text(QStringLiteral("MaxReactionsNonUnique")); }
    QString GetExtraVolumeOutOfRange() { return Text(QStringLiteral("ExtraVolumeOutOfRange")); }
    QString GetAssayControlsExtraVolumeLimitError()
    {
        return Text(QStringLiteral("AssayControlsExtraVolumeLimitError"));
    }
    QString GetAssayControlsNameBlankError() { return Text(QStringLiteral("AssayControlsNameBlankError")); }
    QString GetAssayControlsNameExistanceError() { return Text(QStringLiteral("AssayControlsNameExistanceError")); }
    QString GetAssayControlsVolumeError() { return Text(QStringLiteral("AssayControlsVolumeError")); }

protected:
    // Enters every text; a key already there keeps its text.
    void FillTextTable(const CAssayDefinitionLimits& limits);
    // The text of the key, entered empty when missing.
    QString Text(const QString& key);
    // The text of the key, empty when missing; the table stays as it is.
    QString StoredText(const QString& key) const { return m_texts.value(key); }

private:
    // Keys are unique, case-sensitive and kept sorted, which gives GetTextTable its key order.
    // That method returns a reference to this map, so its holder also sees entries that accessors
    // add later; a copy of the map does not.
    QMap<QString, QString> m_texts;
};
} // namespace AcsEditor
