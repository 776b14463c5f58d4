#pragma once

#include "scriptmodel/ScriptModelBuild.h"

class CKTracer;
class CVolume;
class IProcEvent;
class ISerializedClass;
class ISerializer;

// Item operations for volumes held as reals. Protocols hold such volumes as
// whole numbers: they are read as Double items (whole or decimal numbers are
// accepted) and written rounded half away from zero (2.5 -> 3, -2.5 -> -3).
namespace SCRIPTMODEL_NS
{
// Half away from zero: the integer part of v + 0.5 for v >= 0, of v - 0.5 below.
double RoundHalfAwayFromZero(double value);

// Reads a Double item; only a successful read changes the member.
bool ReadDoubleItem(ISerializer* serializer, const char* name, double& member, ISerializedClass* owner = nullptr);
bool ReadVolumeItem(ISerializer* serializer, const char* name, CVolume& member, ISerializedClass* owner = nullptr);

// Writes the rounded value as an Int item. A value outside the Int range is
// traced and refused (false, nothing written).
bool WriteRoundedInt(ISerializer* serializer, const char* name, double value, const CKTracer& tracer,
                     ISerializedClass* owner = nullptr);

// Volumes written as whole unsigned numbers never wrap: a negative volume read
// is refused (traced, the member keeps its value, false), and a value whose
// rounded form is no unsigned number is refused when written (traced, nothing
// written, false). A refusal sets its event (XmlBindingCode::VolumeOutOfRange)
// on the given one. Reading answers
// true when the node held another element.
bool ReadUnsignedVolume(ISerializer* serializer, const char* name, double& member, const CKTracer& tracer,
                        IProcEvent* refusal = nullptr);
bool WriteUnsignedVolume(ISerializer* serializer, const char* name, double value, const CKTracer& tracer,
                         IProcEvent* refusal = nullptr);
} // namespace SCRIPTMODEL_NS
