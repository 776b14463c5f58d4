#pragma once

#include <QString>

#include <cstdint>
#include <span>

// What a labware type file defines.
enum ELabwareKind : std::int32_t
{
    eLabwareKindRack = 1,
    eLabwareKindContainer = 2,
    eLabwareKindTubeInsert = 3,
};

// How the instrument identifies a rack type ("RackTypeIdentificationType").
enum ERackTypeIdentificationType : std::int32_t
{
    eRackIdentUndefined = 0,
    eRackIdentBarcode = 1,
    eRackIdentShape = 2,
    eRackIdentApriori = 3,
    eRackIdentUser = 4,
};

// The rack types the instrument tells apart by their shape ("ShapeIdentRackType").
enum EShapeIdentRackType : std::int32_t
{
    eShapeUndefined = 0,
    eShapeRodcoverCartridge = 1,
    eShapeTubeCartridge = 2,
    eShapeTipRack1500 = 3,
    eShapeTipRack200 = 4,
    eShapeTipRack50 = 5,
    eShapeTipParkStation = 6,
    eShapeTipWasteStation = 7,
    eShapeAtlBuffer = 8,
    eShapeAlcoTrough = 9,
    eShapeNotShapeIdentifiable = 10,
};

enum ESegmentOrientation : std::int32_t
{
    eSegmentOrientationUndefined = 0,
    eSegmentedByRow = 1,
    eSegmentedByColumn = 2,
};

// How the rows and columns of a rectangular rack type are named.
enum ELabeling : std::int32_t
{
    eLabelingUndefined = 0,
    eLabelingAlphabetic = 1,
    eLabelingNumeric = 2,
    eLabelingEnumeration = 3,
};

enum EBarcodeStructureType : std::int32_t
{
    eBarcodeStructureReagentBox = 0,
    eBarcodeStructureEnzymBox = 1,
    eBarcodeStructureBeadBox = 2,
    eBarcodeStructureUndefined = 4,
};

// Modes 1 to 3 are listed by liquid container types; 4 to 7 exist only as
// requested modes of the aspiration rule.
enum EAspirationMode : std::int32_t
{
    eAspirationModeUndefined = 0,
    eAspirationModeAbsoluteLL = 1,
    eAspirationModeCLLD = 2,
    eAspirationModePLLD = 3,
    eAspirationModeLast = 7,
};

// One row of a text table of an enumeration.
struct SLabwareEnumText
{
    const char* text;
    std::int32_t value;
};

using LabwareEnumTable = std::span<const SLabwareEnumText>;

// The value whose text equals the given one, compared after turning both to
// upper case (or exactly); the fall-back for any other text.
std::int32_t LabwareEnumFromText(const QString& text, LabwareEnumTable table, std::int32_t fallback,
                                 Qt::CaseSensitivity sensitivity = Qt::CaseInsensitive);
// The text of a value; empty for a value without one.
QString LabwareEnumToText(std::int32_t value, LabwareEnumTable table);

class ISerializer;

// An enumeration item of a labware file: the text is mapped only when the
// element was read (the value keeps its default otherwise) and written from
// the value. Answers whether the element was read or written.
bool SerializeLabwareEnumText(ISerializer* serializer, const char* name, std::int32_t& value, LabwareEnumTable table,
                              std::int32_t fallback);

// The tables of the labware files.
LabwareEnumTable RackTypeIdentificationTypeTexts();
LabwareEnumTable ShapeIdentRackTypeTexts();
LabwareEnumTable SegmentOrientationTexts();
LabwareEnumTable LabelingTexts();
LabwareEnumTable BarcodeStructureTypeTexts();
LabwareEnumTable AspirationModeTexts();
