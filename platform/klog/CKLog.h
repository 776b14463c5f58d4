#pragma once

#include "KLogExport.h"

#include <string>
#include <vector>

class CKTracer;

// Process-wide set-up of logging. Tracing works before Initialize: until a
// configuration has been read, warnings and above go to standard error.
class KLOG_EXPORT CKLog
{
public:
    // Configures logging from the log4cxx properties file <configDir>/<configFile>
    // (an absolute configFile is used as it is). Inside the file ${LogDir} stands
    // for logDir and ${ConfigDir} for configDir; logDir is created when missing.
    // Every call replaces the previous configuration. The file is read when the
    // first entry after the call is written or asked for (by whichever thread
    // comes first), so that a program's start does not wait for it; every entry
    // from then on follows it. Answers 0, or a negative number when there is no
    // readable file (then the standard-error default applies at once; it also
    // applies when the file cannot be read after all).
    // Texts are in the local 8-bit encoding.
    static int Initialize(const char* configFile, const char* configDir, const char* logDir);
    // The files the program's logs are written to as the configuration in force names them (in
    // the local 8-bit encoding of file names).
    static std::vector<std::string> GetLogFiles();
    // A log that is not written (its folder, or what stands at its name, fails the owner rule:
    // another account may write the folder, sticky or not, a link or another account's file
    // has its name) is named once while it lasts, on standard error and in the system log; the
    // program hears of it here too (the console writes it into its own trace). notice is called
    // while the logging holds its locks: it must not log through this library.
    static void SetRefusalNotice(void (*notice)(const char* text));

    // Names the log that receives a copy of every entry at error level and
    // above (traces and logged process events alike).
    static void RegisterErrorCategory(const char* category);

    // The library's tracer of a category; it lives until the process ends.
    static CKTracer& GetCategory(const char* category);
};
