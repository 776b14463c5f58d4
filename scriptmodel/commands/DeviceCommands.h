#pragma once

// The sample-preparation commands that move consumables, incubate, mix in the
// extractor, separate beads and set temperatures: commands with a few plain
// items of their own, on the data item base. Calculator's build only.

#include "CDataItem.h"
#include "TCommand.h"
#include "scriptmodel/ScriptModelBuild.h"

#include <QString>

namespace SCRIPTMODEL_NS
{
// Dries the beads: Duration (MovementHeight is read from older files and dropped).
class CDataACAirDry : public TCommand<CDataACAirDry, CDataItem>
{
public:
    static constexpr const char* kElementName = "AirDry";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    int m_nDuration = -1;
};

class CDataACLoadRodcover : public TCommand<CDataACLoadRodcover, CDataItem>
{
public:
    static constexpr const char* kElementName = "LoadRodcover";

    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }
};

class CDataACMixExtractor : public TCommand<CDataACMixExtractor, CDataItem>
{
public:
    static constexpr const char* kElementName = "MixExtractor";

    // LiquidVolume is read as a Double and written as a whole number.
    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    int m_nMixingDuration = 0;
    int m_nMixingFrequency1 = 0;
    int m_nMixingFrequency2 = 0;
    int m_nMixingFactor1 = -1;
    int m_nMixingFactor2 = -1;
    bool m_bMagMixing = false;
    bool m_bUseDropCatcher = false;
    double m_dLiquidVolume = 0.0;
    int m_nZHeightAboveBottom = 10;
};

class CDataACMoveCartridge : public TCommand<CDataACMoveCartridge, CDataItem>
{
public:
    static constexpr const char* kElementName = "MoveCartridge";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    QString m_strCartridgeType;
    QString m_strSource;
    QString m_strDestination;
};

class CDataACMoveConveyor : public TCommand<CDataACMoveConveyor, CDataItem>
{
public:
    static constexpr const char* kElementName = "MoveConveyor";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    int m_nNumberOfShifts = 1;
    QString m_strDirection = QStringLiteral("Right");
};

class CDataACIncubateExtractor : public TCommand<CDataACIncubateExtractor, CDataItem>
{
public:
    static constexpr const char* kElementName = "IncubateExtractor";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    int m_nDuration = 0;
};

// Incubates in the lysis station. Versions below 3 lack TimeOut, DownBefore and
// UpAfter; after reading, a negative temperature switches waiting off.
class CDataACIncubateLysis : public TCommand<CDataACIncubateLysis, CDataItem>
{
public:
    static constexpr const char* kElementName = "IncubateLysis";

    // Checks the version under its own name.
    bool CheckVersion(const QString& name, int lowestVersion) override;
    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }
    // Without a temperature (negative) nothing waits for it: WaitForTemperature
    // and TimeOut become 0, with a warning for each that was set.
    virtual bool CheckTemperature();

    bool OnBeginReading() override;

    unsigned int m_uDuration = 10;
    unsigned int m_uShakingSpeed = 0;
    int m_nTemperature = -1;
    int m_nMaxDeviation = 10;
    bool m_bWaitForTemperature = false;
    unsigned int m_uTimeOut = 0;
    bool m_bDownBefore = true;
    bool m_bUpAfter = false;

protected:
    void RepairOlderVersion() override;
    void CheckParameters() override { CheckTemperature(); }

private:
    // Which of the items that older versions lack the protocol held.
    bool m_bTimeOutRead = false;
    bool m_bDownBeforeRead = false;
    bool m_bUpAfterRead = false;
};

// Separates the beads. LiquidVolume is read as an Int and written as a whole number.
class CDataACSeparate : public TCommand<CDataACSeparate, CDataItem>
{
public:
    static constexpr const char* kElementName = "Separate";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    double m_dLiquidVolume = 0.0;
    int m_nSeparationCounts = 0;
    bool m_bSeparationWait = false;
    bool m_bSampleBoundsToBead = false;
};

// Sets the eluate temperature; a negative temperature is written as 0.
class CDataACSetEluateTemperature : public TCommand<CDataACSetEluateTemperature, CDataItem>
{
public:
    static constexpr const char* kElementName = "SetEluateTemperature";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    int m_nTemperature = 25;
    int m_nMaxDeviation = 0;
    int m_nMonitorDelay = 0;
};

class CDataACSetLysisPosition : public TCommand<CDataACSetLysisPosition, CDataItem>
{
public:
    static constexpr const char* kElementName = "SetLysisPosition";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    bool m_bToHeatingPosition = false;
};

class CDataACSetLysisTemperature : public TCommand<CDataACSetLysisTemperature, CDataItem>
{
public:
    static constexpr const char* kElementName = "SetLysisTemperature";

    bool Serialize(ISerializer* serializer) override;
    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }

    int m_nTemperature = 200;
};

class CDataACUnloadRodcover : public TCommand<CDataACUnloadRodcover, CDataItem>
{
public:
    static constexpr const char* kElementName = "UnloadRodcover";

    bool IsEqual(const IScriptItem* other) const override;
    bool IsCompatible(const IScriptItem* other) const override { return SameCommandOf(other) != nullptr; }
};
} // namespace SCRIPTMODEL_NS
