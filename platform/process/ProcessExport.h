#pragma once

// What the process library (libkProcess) exports: the rest of it stays hidden.
#if defined(KPROCESS_LIBRARY)
#define KPROCESS_EXPORT __attribute__((visibility("default")))
#else
#define KPROCESS_EXPORT
#endif
