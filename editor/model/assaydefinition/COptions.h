#pragma once

#include "editor/model/assay/CAssayRecord.h"

#include <QString>

// The loading instructions and the Lua script of a schema-3 assay definition.
// A node an item cannot read is traced and dropped; reading goes on.
class CSchema3Options : public CAssayRecord
{
public:
    CSchema3Options();
    CSchema3Options(const CSchema3Options& other);
    CSchema3Options& operator=(const CSchema3Options& other);
    ~CSchema3Options() override = default;

    const char* GetClassName() const override { return "Schema3Options"; }
    bool Serialize(ISerializer* serializer) override;
    // Traces the node an item could not read and drops it.
    bool HandleNode(const char* name, const char* value) override;

    const QString& GetLoadingInstructions() const { return m_strLoadingInstructions; }
    void SetLoadingInstructions(const QString& text) { m_strLoadingInstructions = text; }
    const QString& GetLuaScript() const { return m_strLuaScript; }
    void SetLuaScript(const QString& script) { m_strLuaScript = script; }

    bool operator==(const CSchema3Options& other) const
    {
        return m_strLoadingInstructions == other.m_strLoadingInstructions && m_strLuaScript == other.m_strLuaScript;
    }

private:
    void RegisterItems();

    QString m_strLoadingInstructions;
    QString m_strLuaScript;
};

// The run options of an assay definition.
class COptions : public CAssayRecord
{
public:
    COptions();
    COptions(const COptions& other);
    COptions& operator=(const COptions& other);
    ~COptions() override = default;

    const char* GetClassName() const override { return "Options"; }
    bool Serialize(ISerializer* serializer) override;

    int GetContinuousUnloadingWaitingTime() const { return m_nContinuousUnloadingWaitingTime; }
    void SetContinuousUnloadingWaitingTime(int time) { m_nContinuousUnloadingWaitingTime = time; }
    const QString& GetConcentrationUnit() const { return m_strConcentrationUnit; }
    void SetConcentrationUnit(const QString& unit) { m_strConcentrationUnit = unit; }
    CSchema3Options& GetSchema3Options() { return m_schema3Options; }
    const CSchema3Options& GetSchema3Options() const { return m_schema3Options; }

private:
    void RegisterItems();

    int m_nContinuousUnloadingWaitingTime = 0; // until a file sets it
    QString m_strConcentrationUnit;
    CSchema3Options m_schema3Options;
};
