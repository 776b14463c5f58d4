#pragma once

// The levels of kLog's entries, lowest first.
enum class EKLogLevel : int
{
    ApiDebug, // method entry and exit
    Debug,
    Info,
    Warn,
    Error,
    Fatal
};
