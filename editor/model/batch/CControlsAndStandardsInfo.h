#pragma once

#include <QString>

class IDecoder;
class IEncoder;

// A control or standard of a planned batch: what the assay definition
// prescribes joined with what the assay parameter set chose.
class CControlsAndStandardsInfo
{
public:
    CControlsAndStandardsInfo() = default;
    CControlsAndStandardsInfo(const CControlsAndStandardsInfo& other) = default;
    CControlsAndStandardsInfo& operator=(const CControlsAndStandardsInfo& other) = default;
    virtual ~CControlsAndStandardsInfo() = default;

    virtual void Marshal(IEncoder* pEncoder) const;
    // Reads the wire form; stops at the first field the decoder cannot read
    // (the decoder then answers HasFailed()).
    virtual void Unmarshal(IDecoder* pDecoder);

    QString GetName() const { return m_strName; }
    // Stored trimmed of surrounding white space.
    void SetName(const QString& name) { m_strName = name.trimmed(); }
    double GetConcentration() const { return m_dConcentration; }
    void SetConcentration(double concentration) { m_dConcentration = concentration; }
    bool GetDistributeToAllOutputPlates() const { return m_bDistributeToAllOutputPlates; }
    void SetDistributeToAllOutputPlates(bool distribute) { m_bDistributeToAllOutputPlates = distribute; }
    bool IsOptional() const { return m_bOptional; }
    void SetOptional(bool optional) { m_bOptional = optional; }
    bool IsUsed() const { return m_bUsed; }
    void SetUsed(bool used) { m_bUsed = used; }
    bool GetFourthFlag() const { return m_bFourthFlag; }
    void SetFourthFlag(bool flag) { m_bFourthFlag = flag; }
    bool GetFifthFlag() const { return m_bFifthFlag; }
    void SetFifthFlag(bool flag) { m_bFifthFlag = flag; }

    // Names equal, concentrations within 0.0001, all flags equal.
    bool operator==(const CControlsAndStandardsInfo& other) const;
    bool operator!=(const CControlsAndStandardsInfo& other) const { return !(*this == other); }

private:
    QString m_strName = QStringLiteral("not set");
    double m_dConcentration = 0.0;
    bool m_bDistributeToAllOutputPlates = true;
    bool m_bOptional = true;
    bool m_bUsed = false;
    bool m_bFourthFlag = false;
    bool m_bFifthFlag = false;
};
