/*
 * Serializes seven durations, held in seconds, as whole minutes. Serialize passes each name and
 * member to SerializeDuration, which converts in the direction the serializer works. A value that
 * does not fit is traced, kept as an event and reported as false.
 */
#include "editor/model/assaydefinition/CTimePeriodDefinitions.h"

#include "editor/model/common/DefinitionCodes.h"

#include "core/procevent/ProcEventEnums.h"
#include "core/xmlbinding/ISerializer.h"

#include <limits>

bool CTimePeriodDefinitions::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    bool result = true;
    // The call stands left of &&, so one refusal does not keep the later durations from being
    // handled.
    for (auto [name, seconds] : {std::pair<const char*, int*>{"MaxDurationRun", &m_nMaxDurationRun},
                                 {"MaxDurationSamplesInUse", &m_nMaxDurationSamplesInUse},
                                 {"MaxDurationWaitUntilUnloading", &m_nMaxDurationWaitUntilUnloading},
                                 {"MaxDurationReagentsInUse", &m_nMaxDurationReagentsInUse},
                                 {"MaxDurationCreationOfMMX", &m_nMaxDurationCreationOfMMX},
                                 {"MaxDurationTransferOfMMX", &m_nMaxDurationTransferOfMMX},
                                 {"MaxDurationTransferOfInput", &m_nMaxDurationTransferOfInput}})
        result = SerializeDuration(serializer, name, *seconds) && result;
    return result;
}

bool CTimePeriodDefinitions::SerializeDuration(ISerializer* serializer, const char* name, int& seconds)
{
    const auto refuse = [&](const char* format, qint64 value) {
        GetTracer().Error(format, name, value);
        m_refusals.append(CProcEvent(DefinitionCodes::DURATION_OUT_OF_RANGE, ERROR, QString::fromLatin1(name),
                                     QString::number(value)));
        return false;
    };
    if (serializer->IsLoading()) {
        int minutes = 0;
        // A false here is no refusal: the duration keeps its value and no event is made.
        if (!serializer->SerializeInt(name, &minutes))
            return true;
        // Multiplied in 64 bits so that the range test sees the true product: 35791394 minutes
        // give 2147483640 and pass, 35791395 give 2147483700 and are refused.
        const qint64 read = static_cast<qint64>(minutes) * kFactor;
        if (read < std::numeric_limits<int>::min() || read > std::numeric_limits<int>::max())
            return refuse("Loading node %s refused: %lld seconds leave the int range", read);
        seconds = static_cast<int>(read);
        return true;
    }
    // 5400 seconds are written as 90; 5430 leave a remainder of 30, which the division would lose.
    if (seconds % kFactor != 0)
        return refuse("Writing node %s refused: %lld seconds are no whole number of minutes", seconds);
    int minutes = seconds / kFactor;
    return serializer->SerializeInt(name, &minutes);
}
