#include "cdr/IEncoder.h"

IEncoder::~IEncoder() = default;
