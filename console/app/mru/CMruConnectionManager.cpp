/*
 * Keeps a newest-first list of connections and stores it through QSettings. Adding and reading
 * both let an id occur only once. The maximum does not shorten the list in memory; it limits what
 * is listed and what is written. The key passed in names the stored array and also the value
 * inside each array element, so reading and writing need the same one.
 */
#include "CMruConnectionManager.h"
#include "core/settings/StoredArray.h"
#include "platform/klog/CMethodTrace.h"

#include <QSet>
#include <QSettings>

#include <algorithm>

namespace
{
const QString kDefaultHost = QStringLiteral("localhost");
constexpr int kDefaultPort = 80;
}

// The key "Host" gives "MruHosts" here and "MaxMruHosts" below.
QString CMruConnectionManager::GetMruKey(const QString& key)
{
    return QStringLiteral("Mru%1s").arg(key);
}

QString CMruConnectionManager::GetMaxMruKey(const QString& key)
{
    return QStringLiteral("MaxMru%1s").arg(key);
}

int CMruConnectionManager::OfferedCount() const
{
    // With three entries a maximum of 10 gives 3, a maximum of 2 gives 2 and a negative one gives
    // 0.
    return std::clamp(m_maximum, 0, static_cast<int>(m_entries.size()));
}

QStringList CMruConnectionManager::GetIds()
{
    CMethodTrace trace(*this, "CMruConnectionManager::GetIds");
    QStringList ids;
    const int count = OfferedCount();
    for (int i = 0; i < count; ++i)
        ids.append(m_entries.at(i).GetId());
    return ids;
}

bool CMruConnectionManager::GetInfo(QString& host, int& port, QString& user, const QString& id)
{
    for (const CConnectionInfo& entry : m_entries) {
        // A null id matches the first entry, which is the newest. The search covers the whole
        // list, including entries beyond the maximum; without a match the output arguments keep
        // their values.
        if (id.isNull() || entry.GetId() == id) {
            host = entry.GetHost();
            port = entry.GetPort();
            user = entry.GetUser();
            return true;
        }
    }
    return false;
}

void CMruConnectionManager::AddInfo(const QString& host, int port, const QString& user)
{
    const CConnectionInfo entry(host, port, user);
    const QString id = entry.GetId();
    // The user is not part of the id, so logging in to the same host and port as someone else
    // replaces the old entry and moves it to the front.
    m_entries.removeIf([&id](const CConnectionInfo& other) { return other.GetId() == id; });
    m_entries.prepend(entry);
}

void CMruConnectionManager::ReadSettings(QSettings& settings, const QString& key)
{
    CMethodTrace trace(*this, "CMruConnectionManager::ReadSettings");
    m_entries.clear();
    const QList<int> stored = StoredArrayIndices(settings, GetMruKey(key));
    if (stored.isEmpty()) {
        // Only an absent array brings in the default entry; if records are stored but none can be
        // decoded, the list stays empty.
        AddInfo(kDefaultHost, kDefaultPort, QString());
    } else {
        // Entry 0 is the newest; a connection listed twice keeps its newest place.
        QSet<QString> seen;
        settings.beginReadArray(GetMruKey(key));
        for (const int index : stored) {
            settings.setArrayIndex(index);
            CConnectionInfo entry;
            // A record that cannot be decoded is skipped and the others keep their order.
            if (entry.FromByteArray(settings.value(key).toByteArray())) {
                const CMethodTrace addTrace(*this, "CMruConnectionManager::AddInfo");
                const QString id = entry.GetId();
                if (!seen.contains(id)) {
                    seen.insert(id);
                    // Appended rather than passed to AddInfo, which prepends and would reverse the
                    // stored order.
                    m_entries.append(entry);
                }
            }
        }
        settings.endArray();
    }
    // Without a stored value the current maximum stays in force.
    m_maximum = settings.value(GetMaxMruKey(key), m_maximum).toInt();
}

void CMruConnectionManager::WriteSettings(QSettings& settings, const QString& key)
{
    CMethodTrace trace(*this, "CMruConnectionManager::WriteSettings");
    settings.remove(GetMruKey(key)); // no records of a longer list stay behind
    settings.beginWriteArray(GetMruKey(key));
    // Entries beyond the maximum stay in memory but are not written, so they are gone after the
    // next ReadSettings.
    const int count = OfferedCount();
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        settings.setValue(key, m_entries.at(i).ToByteArray());
    }
    settings.endArray();
    settings.setValue(GetMaxMruKey(key), m_maximum);
}
