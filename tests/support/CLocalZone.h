#pragma once

// Runs a test in a local time zone given by its rule (no time zone data needed), e.g. central
// Europe with its clock changes: "CET-1CEST,M3.5.0,M10.5.0/3". The zone before is restored.

#include <QByteArray>
#include <QtGlobal>

#include <ctime>

class CLocalZone
{
public:
    static constexpr const char* CentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit CLocalZone(const char* rule) : m_hadZone(qEnvironmentVariableIsSet("TZ")), m_zone(qgetenv("TZ"))
    {
        Set(rule);
    }
    ~CLocalZone()
    {
        if (m_hadZone)
            qputenv("TZ", m_zone);
        else
            qunsetenv("TZ");
        tzset();
    }
    CLocalZone(const CLocalZone&) = delete;
    CLocalZone& operator=(const CLocalZone&) = delete;

    static void Set(const char* rule)
    {
        qputenv("TZ", rule);
        tzset();
    }

private:
    bool m_hadZone;
    QByteArray m_zone;
};
