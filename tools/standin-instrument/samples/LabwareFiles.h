#pragma once

#include <QString>

// The labware files of the stand-in's assay-setup module, in the instrument's format (objects are
// elements with Type="Object", values plain elements), unsigned: the rack and container types the
// sample definitions use and the lists beside them.
namespace StandinSamples
{
struct SLabwareFile
{
    const char* name; // file name in the labware folder
    QString text;     // the XML document
};

// The labware folder's files: the output plates "Rack96" and "Plate96" (category "PCR"), the cycler
// disc "Disc72" (category "CyclixDisc"), the sample rack "SampleRack24" (the tube cartridge) taking
// the tubes "Tube1" or "Tube2", the well "Well", the dilution labware
// list (Rack96, SampleRack24), the reagent labware list (Tube1) and the protocol labware map.
QList<SLabwareFile> LabwareFolderFiles();

// The labware version table of the reagent definition folder.
QString LabwareVersionTable();
} // namespace StandinSamples
