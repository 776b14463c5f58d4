#pragma once

#include <QtEndian>
#include <cstring>

// Byte order helpers of the CDR coders: 0 big-endian, 1 little-endian,
// 2 the host's order.
namespace CdrByteOrder
{
constexpr int Big = 0;
constexpr int Little = 1;
constexpr int Host = 2;
constexpr int HostOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? Little : Big;

inline int Resolve(int order)
{
    return order == Host ? HostOrder : (order == Big ? Big : Little);
}

// Stores value at pDest in the given (resolved) order.
template<typename T>
inline void Store(T value, int order, void* pDest)
{
    if (order == Big)
        qToBigEndian(value, pDest);
    else
        qToLittleEndian(value, pDest);
}

// Loads a value of the given (resolved) order from pSource.
template<typename T>
inline T Load(int order, const void* pSource)
{
    return order == Big ? qFromBigEndian<T>(pSource) : qFromLittleEndian<T>(pSource);
}
}
