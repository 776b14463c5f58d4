/*
 * Anchors the encoder base's destructor, which itself leaves m_pBuffer undeleted.
 */
#include "IEncoder.h"

IEncoder::~IEncoder() = default;
