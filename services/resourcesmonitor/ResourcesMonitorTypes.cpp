/*
 * Keeps one table that pairs the limit states with their texts and answers both directions of
 * conversion from it, so the two cannot drift apart.
 */
#include "ResourcesMonitorTypes.h"

namespace ResourcesMonitor
{
const CLimitExceededConverter& LimitExceededConverter()
{
    // Built on the first call and shared afterwards.
    static const CLimitExceededConverter converter(
        {
            {LIMIT_OK, "LIMIT_OK"},
            {LIMIT_WARNING, "LIMIT_WARNING"},
            {LIMIT_ERROR, "LIMIT_ERROR"},
            {LIMIT_FATAL, "LIMIT_FATAL"},
        },
        "<unknown disk limit status>");
    return converter;
}

QString ConvertLimitExceededToText(ELimitExceeded state)
{
    return QString::fromLatin1(LimitExceededConverter().ToText(state));
}

bool ConvertLimitExceededFromText(const QString& text, ELimitExceeded& state)
{
    return LimitExceededConverter().FromText(text.toLatin1().constData(), &state);
}
}
