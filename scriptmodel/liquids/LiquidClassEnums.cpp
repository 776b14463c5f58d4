/*
 * Translates the liquid class settings between enum values and their persisted texts. Each enum
 * has one array whose index is the enum's number, and two templates do the work in both directions
 * for the public functions.
 */
#include "LiquidClassEnums.h"

#include <QLatin1String>

#include <array>
#include <cstddef>

namespace SCRIPTMODEL_NS
{
namespace
{
// Position is the meaning here: a new enum value needs its text at the matching index and a larger
// array size. These texts must stay in lower case because the reader lowers its input before
// comparing.
constexpr std::array<const char*, 4> kLiquidPipettingModes = {"1:1", "1:n", "n:1", "mix"};
constexpr std::array<const char*, 2> kLiquidDispenseModes = {"FreeJet", "Surface"};
constexpr std::array<const char*, 2> kMoveSpeeds = {"Slow", "Fast"};
constexpr std::array<const char*, 3> kMoveAccelerations = {"Smoothly", "Medium", "Rapidly"};

// The text of a value numbered from 0; empty outside the table.
template<std::size_t N>
QString LiquidTableText(const std::array<const char*, N>& texts, int value)
{
    // The sign is tested before the cast, since a negative number would turn into a huge index.
    // For kMoveSpeeds, with N = 2, the value 2 already gives the empty text.
    if (value < 0 || static_cast<std::size_t>(value) >= N)
        return QString();
    return QString::fromLatin1(texts[static_cast<std::size_t>(value)]);
}

// The index of the matching text becomes the enum value; without a match the output is not
// written.
template<typename E, std::size_t N>
bool LiquidTableValue(const std::array<const char*, N>& texts, const QString& text, E& value)
{
    for (std::size_t index = 0; index < N; ++index) {
        if (text == QLatin1String(texts[index])) {
            value = static_cast<E>(index);
            return true;
        }
    }
    return false;
}
} // namespace

QString LiquidPipettingModeText(ELiquidPipettingMode mode)
{
    return LiquidTableText(kLiquidPipettingModes, static_cast<int>(mode));
}

QString LiquidDispenseModeText(ELiquidDispenseMode mode)
{
    return LiquidTableText(kLiquidDispenseModes, static_cast<int>(mode));
}

QString MoveSpeedText(EMoveSpeed speed)
{
    return LiquidTableText(kMoveSpeeds, static_cast<int>(speed));
}

QString MoveAccelerationText(EMoveAcceleration acceleration)
{
    return LiquidTableText(kMoveAccelerations, static_cast<int>(acceleration));
}

bool LiquidPipettingModeFromText(const QString& text, ELiquidPipettingMode& mode)
{
    // "1:N" becomes "1:n", matches index 1 and gives OneToN.
    return LiquidTableValue(kLiquidPipettingModes, text.toLower(), mode);
}

bool LiquidDispenseModeFromText(const QString& text, ELiquidDispenseMode& mode)
{
    return LiquidTableValue(kLiquidDispenseModes, text, mode);
}

bool MoveSpeedFromText(const QString& text, EMoveSpeed& speed)
{
    return LiquidTableValue(kMoveSpeeds, text, speed);
}

bool MoveAccelerationFromText(const QString& text, EMoveAcceleration& acceleration)
{
    return LiquidTableValue(kMoveAccelerations, text, acceleration);
}
} // namespace SCRIPTMODEL_NS
