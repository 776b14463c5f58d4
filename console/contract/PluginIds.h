#pragma once

// The identifiers of the suite's six plug-ins: each plug-in answers its own from here
// (IPlugin::GetId), and every other part that names a plug-in (to ask for its options, to send it a
// call, to tell its activation) reads it from here. The text form (QUuid(PluginIds::kFileTransfer))
// also names the plug-in's settings group: an identifier never changes, or the users' settings are
// lost.
namespace PluginIds
{
// The file transfer plug-in, the console's start plug-in; its options give the local directory
// of each file type (filetransfer/plugin/FileTransferOptions.h).
inline constexpr char kFileTransfer[] = "{BD07B7E9-9C82-4ec9-A1D8-B6D6B8CB8EE0}";
// The transfer configuration plug-in.
inline constexpr char kFileTransferConfiguration[] = "{8a5de1b0-3ea4-11dd-ae16-0800200c9a66}";
// The checksum validator plug-in.
inline constexpr char kChecksumValidator[] = "{f1e14979-72ba-4540-beae-ddd8f52d584f}";
// The CSV converter plug-in.
inline constexpr char kCsvConverter[] = "{951354db-c443-4b30-a05e-fbfc8fdbf2dd}";
// The IC calculator plug-in.
inline constexpr char kIcCalculator[] = "{fd4c9991-ebb1-4293-9719-3faec9030d7f}";
// The process definition editor plug-in ("Process Definition").
inline constexpr char kAcsEditor[] = "{03326f74-ea55-41cc-89f9-7aef7881b039}";
} // namespace PluginIds
