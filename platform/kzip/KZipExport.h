/*
 * Makes marked symbols visible outside the library when KZIP_LIBRARY is defined, and expands to
 * nothing elsewhere.
 */
#pragma once

#if defined(KZIP_LIBRARY)
#define KZIP_EXPORT __attribute__((visibility("default")))
#else
#define KZIP_EXPORT
#endif
