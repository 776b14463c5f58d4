#pragma once

#include "ISystemConfigurationManager.h"
#include "SysconfigFile.h"
#include "SystemConfigurationXml.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QMutex>
#include <QString>

#include <memory>

class ISystemControl;

// The instrument system's settings: held in memory behind one lock, every
// change validated and logged as a process event ("Log.System"), persisted
// by Save in three files:
//   - "SystemConfiguration.xml" in the configuration directory (port, user
//     session timing, resources monitor levels and cycle);
//   - the shell-sourced "sysconfig" file (network identity and time zone),
//     by default in the configuration directory as well;
//   - "LangConfig" in the translation directory (the language code).
// Every file is written under a temporary name and renamed into place; the
// file formats have units of their own (SysconfigFile, SystemConfigurationXml,
// LanguageFile), the codes of the events are in services/ServicesCodes.h.
//
// Locking: every public operation holds m_lock for its whole duration and
// calls only private helpers, which expect it held. While it is held the
// manager takes no lock of its own again; it only calls into the logging
// library, the XML back-ends and the system control, which hold their own
// locks briefly and never call back into the manager. The component registry
// is told about the manager in its constructor and destructor, outside m_lock.
class CSystemConfigurationManager : public ISystemConfigurationManager, public virtual CKTracerSupport
{
public:
    static constexpr const char* DefaultHostName = SSysconfigValues::DefaultHostName;
    static constexpr const char* XmlFileName = "SystemConfiguration.xml";
    static constexpr const char* SysconfigFileName = "sysconfig";
    static constexpr const char* LanguageFileName = "LangConfig";

    // The process-wide manager, made on the first call and destroyed at exit.
    static CSystemConfigurationManager* CreateInstance();

    // A manager with the built-in defaults, published in the component
    // registry until it is destroyed.
    CSystemConfigurationManager();
    ~CSystemConfigurationManager() override;

    CSystemConfigurationManager(const CSystemConfigurationManager&) = delete;
    CSystemConfigurationManager& operator=(const CSystemConfigurationManager&) = delete;

    // Stores the system type, logs 150001 and loads the configuration files
    // (the first argument is passed on to Load, which does not use it).
    bool Init(int reserved, int systemType);
    // Reads the sysconfig file and the XML file. False (151009) when the XML
    // file exists but cannot be read; the settings then stay as they were.
    bool Load(int reserved, const QString& session);

    // Where the files lie (defaults: the application's configuration and
    // translation directories; the sysconfig file in the configuration
    // directory).
    void SetConfigurationDirectory(const QString& directory);
    void SetSysconfigPath(const QString& path);
    void SetTranslationDirectory(const QString& directory);
    QString GetXmlFilePath() const;
    QString GetSysconfigPath() const;
    QString GetLanguageFilePath() const;
    // How the clock is set and the modules are stopped (a CPcSystemControl by default).
    void SetSystemControl(std::shared_ptr<ISystemControl> control);

    // Four octets of a dotted IPv4 text, the first in the highest byte; 0 for
    // any text that is not exactly four decimal numbers of 0 to 255.
    static quint32 ParseIpAddress(const QString& text);
    static QString FormatIpAddress(quint32 address);

    // ISystemConfigurationManager
    int GetSystemType() override;
    QString GetPartnerSystemName() override;
    bool GetAuxiliaryText(QString& text) override;
    bool GetHostName(QString& name) override;
    bool SetHostName(const QString& name, const QString& session) override;
    bool SetIpAddress(quint32 address, const QString& session) override;
    quint32 GetIpAddress() override;
    bool SetIpAddressText(const QString& address, const QString& session) override;
    bool GetIpAddressText(QString& address) override;
    bool SetIpNetmask(quint32 netmask, const QString& session) override;
    quint32 GetIpNetmask() override;
    bool SetIpNetmaskText(const QString& netmask, const QString& session) override;
    bool GetIpNetmaskText(QString& netmask) override;
    bool GetJovHostName(QString& name) override;
    bool GetWuvHostName(QString& name) override;
    bool SetIpGateway(const QString& gateway, const QString& session) override;
    bool GetIpGateway(QString& gateway) override;
    bool SetIpResolvNameServers(const QString& servers, const QString& session) override;
    bool GetIpResolvNameServers(QString& servers) override;
    bool SetIpResolvSearchList(const QString& list, const QString& session) override;
    bool GetIpResolvSearchList(QString& list) override;
    void SetPort(int port, const QString& session) override;
    void SetPortSilently(int port) override;
    int GetPort() override;
    int GetJovPort() override;
    int GetWuvPort() override;
    bool GetDhcpEnabled() override;
    bool SetDhcpEnabled(bool enabled, const QString& session) override;
    bool GetNSUpdateEnabled() override;
    bool SetNSUpdateEnabled(bool enabled, const QString& session) override;
    bool GetQuestraAgentEnabled() override;
    bool SetQuestraAgentEnabled(bool enabled, const QString& session) override;
    bool GetRunAsStandalone() override;
    bool SetRunAsStandalone(bool standalone, const QString& session) override;
    bool SetDateTime(const QDateTime& dateTime, const QString& session) override;
    bool SetDate(const QDate& date, const QString& session) override;
    bool SetTime(const QTime& time, const QString& session) override;
    bool SetSystemTime(qint64 secondsSinceEpoch, const QString& session) override;
    bool GetTimeZone(QString& zone) override;
    bool SetTimeZone(const QString& zone, const QString& session) override;
    bool GetTimeZones(QStringList& zones) override;
    int GetAutoLogOffPeriod() override;
    bool SetAutoLogOffPeriod(int minutes) override;
    int GetPasswordExpirationPeriod() override;
    void SetPasswordExpirationPeriod(int days) override;
    bool Save(const QString& session, bool rebootRequired) override;
    bool GetInetDControlledByLogin() override;
    bool SetInetDControlledByLogin(bool controlled, const QString& session) override;
    bool GetRebootRequired() override;
    bool Reboot() override;
    bool RebootAll() override;
    int GetDiskWarnLevelLow() override;
    bool SetDiskWarnLevelLow(int percent, const QString& session) override;
    int GetDiskWarnLevelHigh() override;
    bool SetDiskWarnLevelHigh(int percent, const QString& session) override;
    int GetDiskWarnLevelHigh2() override;
    bool SetDiskWarnLevelHigh2(int percent, const QString& session) override;
    int GetCycleTimeResourcesMonitor() override;
    bool SetCycleTimeResourcesMonitor(int milliseconds, const QString& session) override;
    void GetVersion(int& major, int& minor, int& third, int& fourth, int& build) override;
    void GetVersion(int& major, int& minor, int& third, int& fourth) override;
    QString GetVersionText(bool withBuild) override;
    bool Synchronize() override;
    bool GetLanguage(QString& language) override;
    bool SetLanguage(const QString& language, const QString& session) override;
    bool GetLanguages(QMap<QString, QString>& languages) override;
    bool SetLanguages(const QMap<QString, QString>& languages) override;
    bool SetAuxiliaryText(const QString& text) override;

    const char* GetTracerCategory() const override { return "SystemManager"; }

private:
    // Helpers of the public operations; m_lock is held.
    bool LoadFiles(const QString& session);
    QString XmlFilePath() const;
    QString SysconfigPath() const;
    QString LanguageFilePath() const;
    // Stores the value and logs its change (150102) under the key.
    template<typename T>
    bool SetLogged(T& member, T value, const char* key, const QString& session);
    // An address text ("*" always, and an empty text where allowed) stored
    // under the key; 151001 for a text that is not a dotted IPv4 address.
    bool SetAddressText(QString& member, const QString& text, bool emptyAllowed, const char* key,
                        const QString& session);
    // Logs the refusal of an address text and answers whether it is valid.
    bool CheckAddress(const QString& text, const QString& session);
    bool SetClock(qint64 secondsSinceEpoch, const QString& session);
    static QString VersionText(bool withBuild);

    mutable QMutex m_lock;

    SSysconfigValues m_sysconfig;
    SSystemConfigurationItems m_items;
    QString m_strAuxiliaryText = QStringLiteral("0");
    int m_nSystemType = 1;
    bool m_bRebootRequired = false;
    QString m_strLanguage;
    QMap<QString, QString> m_languages;

    QString m_strConfigurationDirectory;
    QString m_strSysconfigPath;
    QString m_strTranslationDirectory;
    std::shared_ptr<ISystemControl> m_pSystemControl;
};
