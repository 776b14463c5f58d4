#pragma once

#include "CConnectionInfo.h"
#include "IMruManager.h"

#include "platform/klog/CKTracerSupport.h"

#include <QList>

class QSettings;

// The console's recent connections: in memory, most recent first, at most one per host and
// port; stored in the settings as an array of binary records under "Mru<key>s" with the
// maximum under "MaxMru<key>s".
class CMruConnectionManager : public IMruManager, public CKTracerSupport
{
public:
    static constexpr int kDefaultMaximum = 10;

    CMruConnectionManager() = default;

    QStringList GetIds() override;
    bool GetInfo(QString& host, int& port, QString& user, const QString& id) override;
    void AddInfo(const QString& host, int port, const QString& user) override;

    // The number of connections offered and stored.
    int GetMaximum() const { return m_maximum; }
    void SetMaximum(int maximum) { m_maximum = maximum; }

    QList<CConnectionInfo> GetEntries() const { return m_entries; }

    void ReadSettings(QSettings& settings, const QString& key);
    void WriteSettings(QSettings& settings, const QString& key);

    static QString GetMruKey(const QString& key);
    static QString GetMaxMruKey(const QString& key);

    const char* GetTracerCategory() const override { return "kClient"; }

private:
    // The number of entries offered and stored: the maximum, within the list.
    int OfferedCount() const;

    QList<CConnectionInfo> m_entries;
    int m_maximum = kDefaultMaximum;
};
