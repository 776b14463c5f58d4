/*
 * Translates between the texts used in labware files and the enum values used in the code. Each
 * kind of enum has a table of text and value pairs, and the same table serves both directions.
 * Loading turns a text into a value, with the caller's fallback for unknown ones; writing looks up
 * the text for a value.
 */
#include "LabwareEnums.h"

#include "core/xmlbinding/ISerializer.h"

std::int32_t LabwareEnumFromText(const QString& text, LabwareEnumTable table, std::int32_t fallback,
                                 Qt::CaseSensitivity sensitivity)
{
    // The whole text has to match, so a partial word or an extra blank leads to the fallback. The
    // caller cannot tell an unknown text from a known one whose value equals the fallback.
    for (const SLabwareEnumText& entry : table)
        if (text.compare(QLatin1String(entry.text), sensitivity) == 0)
            return entry.value;
    return fallback;
}

bool SerializeLabwareEnumText(ISerializer* serializer, const char* name, std::int32_t& value, LabwareEnumTable table,
                              std::int32_t fallback)
{
    const bool loading = serializer->IsLoading();
    QString text = loading ? QString() : LabwareEnumToText(value, table);
    // The serializer either fills the empty text or takes the prepared one, depending on the
    // direction.
    const bool done = serializer->SerializeString(name, &text);
    // A value that could not be read stays as it was, whereas an unknown text replaces it by the
    // fallback. With the barcode structure table, "BEADBOX" gives eBarcodeStructureBeadBox and
    // "BOX" gives the fallback. Writing leaves the value unchanged.
    if (done && loading)
        value = LabwareEnumFromText(text, table, fallback);
    return done;
}

QString LabwareEnumToText(std::int32_t value, LabwareEnumTable table)
{
    for (const SLabwareEnumText& entry : table)
        if (entry.value == value)
            return QLatin1String(entry.text);
    // A value without an entry gives an empty text. None of the tables below contains an empty
    // text, so reading it back leads to the fallback.
    return QString();
}

LabwareEnumTable RackTypeIdentificationTypeTexts()
{
    // The array is static, so its entries outlive the call that returns the table; the same holds
    // for the tables below.
    static constexpr SLabwareEnumText table[] = {{"Barcode", eRackIdentBarcode},
                                                 {"Shape", eRackIdentShape},
                                                 {"Apriori", eRackIdentApriori},
                                                 {"User", eRackIdentUser}};
    return table;
}

LabwareEnumTable ShapeIdentRackTypeTexts()
{
    // "NotShapeIdentifiable" is a regular entry, so this state is written and read by name and
    // does not depend on a fallback.
    static constexpr SLabwareEnumText table[] = {{"RodcoverCartridge", eShapeRodcoverCartridge},
                                                 {"TubeCartridge", eShapeTubeCartridge},
                                                 {"TipRack1500", eShapeTipRack1500},
                                                 {"TipRack200", eShapeTipRack200},
                                                 {"TipRack50", eShapeTipRack50},
                                                 {"TipParkStation", eShapeTipParkStation},
                                                 {"TipWasteStation", eShapeTipWasteStation},
                                                 {"AtlBuffer", eShapeAtlBuffer},
                                                 {"AlcoTrough", eShapeAlcoTrough},
                                                 {"NotShapeIdentifiable", eShapeNotShapeIdentifiable}};
    return table;
}

LabwareEnumTable SegmentOrientationTexts()
{
    static constexpr SLabwareEnumText table[] = {{"SegmentedByRow", eSegmentedByRow},
                                                 {"SegmentedByColumn", eSegmentedByColumn}};
    return table;
}

LabwareEnumTable LabelingTexts()
{
    static constexpr SLabwareEnumText table[] = {{"ALPHABETIC", eLabelingAlphabetic},
                                                 {"NUMERIC", eLabelingNumeric},
                                                 {"ENUMERATION", eLabelingEnumeration}};
    return table;
}

LabwareEnumTable BarcodeStructureTypeTexts()
{
    static constexpr SLabwareEnumText table[] = {{"REAGENTBOX", eBarcodeStructureReagentBox},
                                                 {"ENZYMBOX", eBarcodeStructureEnzymBox},
                                                 {"BEADBOX", eBarcodeStructureBeadBox}};
    return table;
}

LabwareEnumTable AspirationModeTexts()
{
    // There is no entry for eAspirationModeUndefined, so an undefined mode has no text of its own.
    // A new mode needs its entry here, or its text is loaded as undefined.
    static constexpr SLabwareEnumText table[] = {{"ABSOLUTELL", eAspirationModeAbsoluteLL},
                                                 {"CLLD", eAspirationModeCLLD},
                                                 {"PLLD", eAspirationModePLLD}};
    return table;
}
