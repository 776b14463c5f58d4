/*
 * Compares doubles; testing equality first lets equal infinities match, whose difference is NaN.
 */
#include "DoubleCompare.h"

#include <cmath>

bool IsDoubleEqual(double a, double b, double tolerance)
{
    return a == b || std::fabs(a - b) <= tolerance;
}
