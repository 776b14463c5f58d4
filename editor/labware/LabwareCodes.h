#pragma once

// Process event codes of the labware catalog and the deck model.
namespace LabwareCodes
{
// Deck model.
constexpr int RackTypeNotExpectedOnSlot = 80006; // p1 slot address, p2 rack type id
constexpr int UnknownRackType = 80009;           // p1 rack type id
constexpr int PositionWithoutContainer = 80048;  // p1 container address

// Loading of the labware catalog.
constexpr int CatalogFolderFailure = 80501;   // p1 message
constexpr int ProtocolMappingFailure = 80502; // p1 mapping file path, p2 message
constexpr int LabwareFileRefused = 80503;     // p1 labware file path, p2 message
constexpr int CatalogInconsistent = 80504;    // p1 message
} // namespace LabwareCodes
