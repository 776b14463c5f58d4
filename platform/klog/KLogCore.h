#pragma once

// Inside of kLog: the categories and the log4cxx configuration.

#include "KLogLevel.h"

#include <log4cxx/level.h>
#include <log4cxx/logger.h>

#include <cstdarg>
#include <string>
#include <vector>

// One dotted category; created once per name and never freed, so that
// tracers stay usable until the very end of the process.
struct CKCategory
{
    std::string name;
    log4cxx::LoggerPtr logger;
};

namespace klog
{
CKCategory* Category(const char* name);

void SetErrorCategory(const char* name);

// Names the properties file, read when the first entry is written or asked
// for; falls back to the standard-error default (then, or at once with a
// negative answer when there is no readable file).
int Configure(const std::string& configFile, const std::string& configDir, const std::string& logDir);
// The files the configured file appenders write (in the local 8-bit encoding of file names).
std::vector<std::string> LogFiles();

bool IsEnabled(const CKCategory* category, const log4cxx::LevelPtr& level);
void Write(const CKCategory* category, const log4cxx::LevelPtr& level, const std::string& text);
void WriteFormatted(const CKCategory* category, const log4cxx::LevelPtr& level, const char* format, va_list args);
// Whether an entry at the level goes anywhere: the category or, for errors,
// the error category.
bool Wants(const CKCategory* category, const log4cxx::LevelPtr& level);
log4cxx::LevelPtr LevelOf(EKLogLevel level);
}
