// A module carrying one build of the protocol script model, as each of the two
// plug-ins does: it answers what its own build makes of a few things.

#include "scriptmodel/parameters/CPipetParameters.h"

#include <QByteArray>

#include <cstring>
#include <typeinfo>

#define PROBE_EXPORT extern "C" __attribute__((visibility("default")))

using namespace SCRIPTMODEL_NS;

// The text this build writes for a waste dispense mode number.
PROBE_EXPORT void ProbeWasteDispenseModeText(int value, char* buffer, int size)
{
    CPipetParameters parameters;
    parameters.m_eWasteDispenseMode = static_cast<abstractcommands::EWasteDispenseMode>(value);
    const QByteArray text = parameters.GetWasteDispenseModeText().toLatin1();
    std::strncpy(buffer, text.constData(), static_cast<std::size_t>(size - 1));
    buffer[size - 1] = '\0';
}

// The name of the class of a pipetting parameter set in this build.
PROBE_EXPORT const char* ProbePipetParametersType()
{
    return typeid(CPipetParameters).name();
}

// The text table of this build's waste dispense modes.
PROBE_EXPORT const void* ProbeWasteDispenseModeTable()
{
    return &abstractcommands::WasteDispenseModeTexts();
}
