#pragma once

#if defined(KLOG_LIBRARY)
#define KLOG_EXPORT __attribute__((visibility("default")))
#else
#define KLOG_EXPORT
#endif

// printf-style argument checking for member functions (argument 1 is "this").
#define KLOG_PRINTF_MEMBER __attribute__((format(printf, 2, 3)))
