#pragma once

#include <QtGlobal>

// Kind of a process event message.
enum EMessageType : qint32
{
    ERROR = 0,
    WARNING = 1,
    USER_INTERVENTION = 2,
    INFO = 3,
    ACKNOWLEDGE = 4
};

// State of a process event message.
enum EMessageStatus : qint32
{
    ARISING = 0,
    QUITTED = 1
};

// Module that raised a process event.
enum EMessageOrigin : qint32
{
    UNDEF = 0,
    SP = 1,
    AS = 2
};
