#pragma once

#include <QString>

// The run data of the assay-setup work flows, as an instrument hands them to the desk: assay
// definitions in two packages and one for a cycler disc, normalization definitions, an assay
// parameter set, the labware of the instrument (racks and containers the definitions use, the
// dilution and reagent labware lists, the labware version table) and the output rack format list
// of the installation with its cycler file formats. Definitions, sets and lists are written by the
// suite's XML writer library and signed; labware files, which only the instrument makes, are
// written in its format and signed.
namespace StandinSamples
{
// Writes the definitions, normalization definitions, assay parameter sets and labware below the
// local transfer root (the folders of the file transfer plug-in's types, the labware beside the
// set folder). Existing files are kept.
bool WriteAssaySetupData(const QString& localRoot, QString& error);

// Writes the installation's output rack format list (<root>/data/AssayParameterSupport) unless it
// is there, and makes the installation's normalization definition folder.
bool WriteInstallationData(const QString& applicationRoot, QString& error);
} // namespace StandinSamples
