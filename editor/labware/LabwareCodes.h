#pragma once

// Process-event codes of the labware catalog and the deck model. Every code has its text in the English
// catalogue (translations/en/JOV_en.ts, context "ErrorCodes").
namespace LabwareCodes
{
// Deck model: a rack type that the slot does not expect; p1 the slot address, p2 the rack type id.
inline constexpr int RackTypeNotExpectedOnSlot = 80006;
// Deck model: the rack type is not known; p1 the rack type id.
inline constexpr int UnknownRackType = 80009;
// Deck model: a position without a container; p1 the container address.
inline constexpr int PositionWithoutContainer = 80048;

// Loading of the labware catalog: the catalog folder cannot be loaded; p1 the message.
inline constexpr int CatalogFolderFailure = 80501;
// Loading: the protocol labware mapping cannot be used; p1 the mapping file path, p2 the message.
inline constexpr int ProtocolMappingFailure = 80502;
// Loading: a labware file is not taken over; p1 the labware file path, p2 the message.
inline constexpr int LabwareFileRefused = 80503;
// Loading: the catalog is not consistent; p1 the message.
inline constexpr int CatalogInconsistent = 80504;
} // namespace LabwareCodes
