#pragma once

#include "CControlsAndStandardsInfo.h"
#include "core/cdr/IRemoteClass.h"

#include <QList>
#include <QString>

class IProcEvent;

// The controls or standards of a planned assay, names unique (but see
// AppendInfo), with their unit
// and what the assay definition lets the set change.
class CControlsAndStandardsInfoList : public IRemoteClass
{
public:
    void Marshal(IEncoder* pEncoder) const override;
    // Replaces the entries by those read. A record cut short fails the decoder
    // and keeps the entries read completely before it.
    void Unmarshal(IDecoder* pDecoder) override;

    // Fails with 32100 (empty name) or 32101 (name present, p1 the name).
    bool AddInfo(const CControlsAndStandardsInfo& info, IProcEvent& event);
    // Appends without looking at the names: the standards of a dilution series
    // follow the definition's standards even where a name repeats one of them
    // (the entries then differ in their concentrations). Lookups by name find
    // the first entry of the name.
    void AppendInfo(const CControlsAndStandardsInfo& info) { m_entries.append(info); }
    // Fails with 32100 (empty name) or 32102 (no such entry, p1 the name).
    bool GetInfo(const QString& name, CControlsAndStandardsInfo& info, IProcEvent& event) const;
    // Overwrites the entry of the same name; fails with 32102.
    bool UpdateInfo(const CControlsAndStandardsInfo& info, IProcEvent& event);
    bool ContainsInfo(const QString& name) const { return IndexOf(name) >= 0; }
    void SetProperties(const QString& unit, bool concentrationChangeable, bool distributionChangeable,
                       bool additionalControlsAllowed);
    void Reset();

    const QList<CControlsAndStandardsInfo>& GetEntries() const { return m_entries; }
    QString GetUnit() const { return m_strUnit; }
    bool IsConcentrationChangeable() const { return m_bConcentrationChangeable; }
    bool IsDistributionChangeable() const { return m_bDistributionChangeable; }
    bool AreAdditionalControlsAllowed() const { return m_bAdditionalControlsAllowed; }

    bool operator==(const CControlsAndStandardsInfoList& other) const;
    bool operator!=(const CControlsAndStandardsInfoList& other) const { return !(*this == other); }

private:
    qsizetype IndexOf(const QString& name) const;

    QList<CControlsAndStandardsInfo> m_entries;
    QString m_strUnit = QStringLiteral("not specified");
    bool m_bConcentrationChangeable = false;
    bool m_bDistributionChangeable = false;
    bool m_bAdditionalControlsAllowed = false;
};
