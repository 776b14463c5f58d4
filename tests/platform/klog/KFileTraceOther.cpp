// A second file with a category of its own, for the file-trace test of KLogTest.cpp (in a unity
// build the two may share a batch).
#include "platform/klog/KFileTrace.h"

KLOG_FILE_CATEGORY("Test.FileTraceOther")

const CKTracer& OtherFileTracer()
{
    return KLOG_FILE_TRACER();
}
