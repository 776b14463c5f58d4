#pragma once

// The method trace lives with the tracer.
#include "platform/klog/CMethodTrace.h"
