#pragma once

#include "CAssayPosition.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>

// An ordered list of positions, written as the list element "AssayPositions".
class CAssayPositionPattern : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    const char* GetClassName() const override { return "AssayPositionPattern"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }
    bool HandleNode(const char* name, const char* value) override;

    const QList<CAssayPosition>& GetPositions() const { return m_positions; }
    void AppendPosition(const CAssayPosition& position) { m_positions.append(position); }
    // Removes the positions of that liquid name; only the first one unless all.
    void RemovePositions(const QString& liquidName, bool all);
    bool IsEmpty() const { return m_positions.isEmpty(); }

    bool operator==(const CAssayPositionPattern& other) const { return m_positions == other.m_positions; }
    bool operator!=(const CAssayPositionPattern& other) const { return !(*this == other); }

private:
    QList<CAssayPosition> m_positions;
};

// The custom pattern of an assay rack: the initial pattern, then the eluates in
// blocks of EluatePatternSize, each between the before- and after-eluate
// patterns, then the final pattern. EluatePatternSize 0: no custom pattern.
class CPatternParameters : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    const char* GetClassName() const override { return "PatternParameters"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }
    bool HandleNode(const char* name, const char* value) override;

    CAssayPositionPattern& InitialPattern() { return m_initialPattern; }
    CAssayPositionPattern& FinalPattern() { return m_finalPattern; }
    CAssayPositionPattern& BeforeEluatePattern() { return m_beforeEluatePattern; }
    CAssayPositionPattern& AfterEluatePattern() { return m_afterEluatePattern; }
    const CAssayPositionPattern& InitialPattern() const { return m_initialPattern; }
    const CAssayPositionPattern& FinalPattern() const { return m_finalPattern; }
    const CAssayPositionPattern& BeforeEluatePattern() const { return m_beforeEluatePattern; }
    const CAssayPositionPattern& AfterEluatePattern() const { return m_afterEluatePattern; }
    unsigned int GetEluatePatternSize() const { return m_nEluatePatternSize; }
    void SetEluatePatternSize(unsigned int size) { m_nEluatePatternSize = size; }
    bool IsCustomPatternInForce() const { return m_nEluatePatternSize != 0; }

    // The patterns in the order a run places them: initial, before the eluate block, after it,
    // final.
    QList<CAssayPositionPattern> GetPatterns() const
    {
        return {m_initialPattern, m_beforeEluatePattern, m_afterEluatePattern, m_finalPattern};
    }

    bool operator==(const CPatternParameters& other) const;
    bool operator!=(const CPatternParameters& other) const { return !(*this == other); }

private:
    CAssayPositionPattern m_initialPattern;
    CAssayPositionPattern m_finalPattern;
    CAssayPositionPattern m_beforeEluatePattern;
    CAssayPositionPattern m_afterEluatePattern;
    unsigned int m_nEluatePatternSize = 0;
};
