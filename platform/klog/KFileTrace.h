#pragma once

#include "CKTracer.h"
#include "CMethodTrace.h"

#include <cstdint>

// The one way a source file traces: one tracer category per file, named once, and the scoped
// method trace for entry and exit.
//
//     KLOG_FILE_CATEGORY("Labware.Deck")   // once, at global scope, after the includes
//
//     bool CRack::Init(const QString& rackTypeId)
//     {
//         const CMethodTrace trace(KLOG_FILE_TRACER(), "CRack::Init");  // "CRack::Init" ... "CRack::Init ends"
//         KLOG_FILE_TRACER().Debug("Init rack type Id %s", CKTracer::Printable(rackTypeId).constData());
//         ...
//     }
//
// The tracer is made on first use and lives until the process ends. A class that derives from
// CKTracerSupport keeps the category it names and passes *this to CMethodTrace instead; a helper
// that traces for its caller takes the caller's tracer (const CKTracer&). Product code does not
// make a tracer by hand (no Tracer() helper of its own, no CKTracer("...") named in place, no
// CKLog::GetCategory), does not pair TraceMethodBegin and TraceMethodEnd by hand, and traces a
// text only in its printable form: the build test build.MethodTracesAreScoped fails on each.
// Traces of another category belong in a file of their own. Only in a .cpp file: the category
// belongs to the file (its path picks it, so the files of one unity batch keep theirs apart;
// KLOG_FILE_TRACER() in a header does not link).
namespace klog
{
// FNV-1a of the file's path: the key of the file's category.
constexpr std::uint64_t FileKey(const char* path)
{
    std::uint64_t hash = 14695981039346656037ULL;
    for (; *path; ++path)
        hash = (hash ^ static_cast<unsigned char>(*path)) * 1099511628211ULL;
    return hash;
}

// Defined for each file by KLOG_FILE_CATEGORY.
template<std::uint64_t Key>
const CKTracer& FileTracer();
} // namespace klog

#define KLOG_FILE_CATEGORY(category)                                                                                   \
    template<>                                                                                                         \
    inline const CKTracer& klog::FileTracer<klog::FileKey(__FILE__)>()                                                 \
    {                                                                                                                  \
        static const CKTracer tracer(category);                                                                        \
        return tracer;                                                                                                 \
    }

// The tracer of the file's category.
#define KLOG_FILE_TRACER() klog::FileTracer<klog::FileKey(__FILE__)>()
