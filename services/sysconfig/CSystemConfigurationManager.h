#pragma once

#include "ISystemConfigurationManager.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QMap>
#include <QRecursiveMutex>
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
// Every file is written under a temporary name and renamed into place.
class CSystemConfigurationManager : public ISystemConfigurationManager,
                                    public ISerializedClass,
                                    public ILoaderErrorHandler,
                                    public virtual CKTracerSupport
{
public:
    // Process-event codes of the manager.
    enum ECode : int
    {
        CODE_INIT = 150001,                  // INFO, p2 the version text
        CODE_VALUE_CHANGED = 150102,         // INFO, p2 key, p3 new value
        CODE_REBOOT = 150105,                // INFO
        CODE_MODULE_STOP_FAILED = 150106,    // ERROR, p1 the exit status of the stop
        CODE_UNKNOWN_NODE = 151000,          // ERROR, a node of the XML file no item takes
        CODE_INVALID_ADDRESS = 151001,       // ERROR, p2 the text
        CODE_UNKNOWN_LANGUAGE = 151002,      // ERROR, p2 the language
        CODE_CLOCK_NOT_SET = 151003,         // ERROR, p2 the date and time text
        CODE_UNKNOWN_TIME_ZONE = 151005,     // ERROR, p2 the name
        CODE_SAVED = 151006,                 // INFO
        CODE_NOT_SAVED = 151007,             // ERROR
        CODE_LOADED = 151008,                // INFO
        CODE_NOT_LOADED = 151009,            // ERROR
        CODE_SYSCONFIG_NOT_OPENED = 151011,  // INFO reading, ERROR writing; p2 the file name
        CODE_SYSCONFIG_NOT_CREATED = 151014, // ERROR, p2 the file name
        CODE_BACKUP_NOT_MADE = 151015,       // ERROR, p2 the file name
        CODE_SYSCONFIG_WRITTEN = 151018,     // INFO, p2 the file name
        CODE_BACKUP_NOT_READ = 151019,       // WARNING, p2 the backup's file name
        CODE_FORBIDDEN_CHARACTERS = 151021,  // ERROR, p2 key, p3 value
        CODE_NO_XML_FILE = 151022            // INFO
    };

    static constexpr const char* DefaultHostName = "instrument";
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

    // ISerializedClass
    const char* GetClassName() const override;
    bool Serialize(ISerializer* serializer) override;

    // ILoaderErrorHandler: logs 151000 and fails the node.
    bool HandleNode(const char* name, const char* value) override;

    const char* GetTracerCategory() const override { return "SystemManager"; }

private:
    // The values of the XML file (kept to restore them after a failed read).
    struct SXmlItems
    {
        int port;
        int passwordExpirationPeriod;
        int autoLogOffPeriod;
        bool runAsStandalone;
        bool inetDControlledByLogin;
        int diskWarnLevelLow;
        int diskWarnLevelHigh;
        int diskWarnLevelHigh2;
        int cycleTimeResourcesMonitor;
    };
    SXmlItems GetXmlItems() const;
    void SetXmlItems(const SXmlItems& items);

    bool ReadSysconfig(const QString& session);
    bool WriteSysconfig();
    bool WriteLanguageFile();
    // The sysconfig text rewritten from the lines of the old one.
    QString RewriteSysconfig(const QStringList& oldLines) const;
    // Current value of a key the manager writes.
    QString SysconfigValue(const QString& key) const;
    void ResetSysconfigValues();
    // Stores the value and logs its change (150102) under the key.
    template<typename T>
    bool SetLogged(T& member, T value, const char* key, const QString& session);
    // Logs the refusal of an address text and answers whether it is valid.
    bool CheckAddress(const QString& text, const QString& session);

    mutable QRecursiveMutex m_lock;

    QString m_strHostName;
    QString m_strIpAddress;
    QString m_strIpNetmask;
    QString m_strIpGateway;
    QString m_strIpResolvNameServers;
    QString m_strIpResolvSearchList;
    QString m_strJovHostName;
    QString m_strWuvHostName;
    QString m_strAuxiliaryText = QStringLiteral("0");
    bool m_bDhcpEnabled = true;
    bool m_bNSUpdateEnabled = false;
    bool m_bQuestraAgentEnabled = false;
    QString m_strTimeZone;
    int m_nSystemType = 1;
    bool m_bRebootRequired = false;
    int m_nPort = 80;
    int m_nJovPort = -1;
    int m_nWuvPort = -1;
    int m_nPasswordExpirationPeriod = 60;
    int m_nAutoLogOffPeriod = 15;
    bool m_bInetDControlledByLogin = true;
    bool m_bRunAsStandalone = true;
    int m_nDiskWarnLevelLow = 85;
    int m_nDiskWarnLevelHigh = 95;
    int m_nDiskWarnLevelHigh2 = 98;
    int m_nCycleTimeResourcesMonitor = 60000;
    QString m_strLanguage;
    QMap<QString, QString> m_languages;

    QString m_strConfigurationDirectory;
    QString m_strSysconfigPath;
    QString m_strTranslationDirectory;
    std::shared_ptr<ISystemControl> m_pSystemControl;
};
