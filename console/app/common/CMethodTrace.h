#pragma once

// The method trace lives with the tracer.
#include "klog/CMethodTrace.h"
