#pragma once

// True when a equals b or when they differ by at most the tolerance.
bool IsDoubleEqual(double a, double b, double tolerance);
