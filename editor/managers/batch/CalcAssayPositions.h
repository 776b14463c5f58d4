#pragma once

#include <QList>
#include <QString>

namespace AcsEditor
{
// A fixed position that a pattern generator asks for on an output rack: the
// liquid placed there and its kind (1 standard, 2 assay control, 3 non
// template control with internal control, 4 without, 5 reserved; 0 a kind
// that could not be recognised).
class CCalcAssayPosition
{
public:
    CCalcAssayPosition() = default;
    CCalcAssayPosition(const QString& liquidName, int positionType)
        : m_strLiquidName(liquidName), m_iPositionType(positionType)
    {}
    virtual ~CCalcAssayPosition() = default;
    CCalcAssayPosition(const CCalcAssayPosition&) = default;
    CCalcAssayPosition& operator=(const CCalcAssayPosition&) = default;

    const QString& GetLiquidName() const { return m_strLiquidName; }
    int GetPositionType() const { return m_iPositionType; }

    bool operator==(const CCalcAssayPosition& other) const
    {
        return m_strLiquidName == other.m_strLiquidName && m_iPositionType == other.m_iPositionType;
    }

private:
    QString m_strLiquidName;
    int m_iPositionType = 0;
};

// Positions placed one after the other.
class CCalcAssayPositionPattern : public QList<CCalcAssayPosition>
{
public:
    virtual ~CCalcAssayPositionPattern() = default;
};

// The patterns of one kind of output rack (the first rack of an assay, or
// every further one).
class CCalcAssayPositionPatternSet
{
public:
    virtual ~CCalcAssayPositionPatternSet() = default;

    // Placed when the assay starts on a rack.
    CCalcAssayPositionPattern InitialPattern;
    // Placed when the assay leaves a rack.
    CCalcAssayPositionPattern FinalPattern;
    // Placed before each block of sample replicates.
    CCalcAssayPositionPattern BeforeEluatePattern;
    // Placed after each full block and when a rack is closed inside a block.
    CCalcAssayPositionPattern AfterEluatePattern;
    // Sample replicates per block; set by the generator.
    unsigned int EluatePatternSize = 0;
};
}
