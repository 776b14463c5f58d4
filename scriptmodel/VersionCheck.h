#pragma once

#include "ScriptModelBuild.h"

class CKTracer;

namespace SCRIPTMODEL_NS
{
// How a refusal of a too new version is worded: the records of the protocol
// model use both spellings of the same text.
enum class ENewerVersionText
{
    WithColon,   // "Try to load %s version %i, while sw has version: %i"
    WithoutColon // "Try to load %s version %i, while sw has version %i"
};

// true when lowest <= version <= current; otherwise traces the refusal at error
// level ("... while lowest loadable version is: %i" below the lowest version).
bool IsLoadableVersion(const CKTracer& tracer, const char* name, int version, int current, int lowest,
                       ENewerVersionText text);
} // namespace SCRIPTMODEL_NS
