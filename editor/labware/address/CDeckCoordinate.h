/*
 * A plain value type for deck positions, starting at the origin and compared by all three
 * coordinates.
 */
#pragma once

// An integer point on the deck, in the deck's length units. Heights grow
// downward.
class CDeckCoordinate
{
public:
    constexpr CDeckCoordinate() = default;
    constexpr CDeckCoordinate(int x, int y, int z) : m_iX(x), m_iY(y), m_iZ(z) {}

    int GetX() const { return m_iX; }
    int GetY() const { return m_iY; }
    int GetZ() const { return m_iZ; }
    void SetX(int x) { m_iX = x; }
    void SetY(int y) { m_iY = y; }
    void SetZ(int z) { m_iZ = z; }

    // Gives the same value as a default-made point, so a cleared point equals a real one at the
    // origin.
    void Clear() { Set(0, 0, 0); }
    void Set(int x, int y, int z)
    {
        m_iX = x;
        m_iY = y;
        m_iZ = z;
    }
    // Moves the point by signed distances; adding 20 to a z of 100 gives 120, which lies lower on
    // the deck.
    void Add(int dx, int dy, int dz)
    {
        m_iX += dx;
        m_iY += dy;
        m_iZ += dz;
    }
    void Add(const CDeckCoordinate& other) { Add(other.m_iX, other.m_iY, other.m_iZ); }

    bool operator==(const CDeckCoordinate& other) const = default;

private:
    int m_iX = 0;
    int m_iY = 0;
    int m_iZ = 0;
};
