#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include <QString>

// Settings of a liquid class, persisted as texts. A value outside a table has
// the empty text.
namespace SCRIPTMODEL_NS
{
enum class ELiquidPipettingMode : int
{
    OneToOne = 0, // "1:1"
    OneToN = 1,   // "1:n"
    NToOne = 2,   // "n:1"
    Mix = 3       // "mix"
};

enum class ELiquidDispenseMode : int
{
    FreeJet = 0,
    Surface = 1
};

enum class EMoveSpeed : int
{
    Slow = 0,
    Fast = 1
};

enum class EMoveAcceleration : int
{
    Smoothly = 0,
    Medium = 1,
    Rapidly = 2
};

QString LiquidPipettingModeText(ELiquidPipettingMode mode);
QString LiquidDispenseModeText(ELiquidDispenseMode mode);
QString MoveSpeedText(EMoveSpeed speed);
QString MoveAccelerationText(EMoveAcceleration acceleration);

// The pipetting mode is compared in lower case ("MIX" reads as mix); the other
// texts exactly. false leaves the value unchanged.
bool LiquidPipettingModeFromText(const QString& text, ELiquidPipettingMode& mode);
bool LiquidDispenseModeFromText(const QString& text, ELiquidDispenseMode& mode);
bool MoveSpeedFromText(const QString& text, EMoveSpeed& speed);
bool MoveAccelerationFromText(const QString& text, EMoveAcceleration& acceleration);
} // namespace SCRIPTMODEL_NS
