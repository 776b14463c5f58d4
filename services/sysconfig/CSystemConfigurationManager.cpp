#include "CSystemConfigurationManager.h"

#include "ISystemControl.h"
#include "SysconfigFormat.h"
#include "TimeZoneNames.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "core/translation/CLanguagePackageLoader.h"
#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/ISerializer.h"
#include "editor/model/storage/CFileStorage.h"
#include "editor/model/storage/CStoragePlugIn.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"
#include "services/eventlogger/CEventLogger.h"
#include "services/registry/CComponentService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace
{
const char* const SystemLog = "Log.System";
const char* const SystemManagerLog = "Log.SystemManager";

// The keys the manager writes into the sysconfig file, in the order they are appended.
const char* const WrittenKeys[] = {
    "HOSTNAME",       "IP_ADDR",      "IP_NETMASK",    "IP_GATEWAY", "IP_RESOLV_NAME_SERVERS", "IP_RESOLV_SEARCH_LIST",
    "NETWORK_CONFIG", "USE_NSUPDATE", "QUESTRA_AGENT", "TIME_ZONE"};
constexpr int WrittenKeyCount = int(std::size(WrittenKeys));

int WrittenKeyIndex(const QString& key)
{
    for (int i = 0; i < WrittenKeyCount; ++i) {
        if (key == QLatin1String(WrittenKeys[i]))
            return i;
    }
    return -1;
}

// The version of the instrument software this configuration belongs to.
constexpr int Version[] = {4, 1, 0, 33};
constexpr int VersionBuild = 56514;

QString WithSlash(const QString& directory)
{
    return directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
}

// Lines of a file's text; a line end at the very end adds no empty line.
QStringList SplitLines(const QString& text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}
}

CSystemConfigurationManager* CSystemConfigurationManager::CreateInstance()
{
    static CSystemConfigurationManager manager;
    static CSystemConfigurationManager* const pInstance = &manager;
    return pInstance;
}

CSystemConfigurationManager::CSystemConfigurationManager() : m_pSystemControl(std::make_shared<CPcSystemControl>())
{
    ResetSysconfigValues();
    const CLanguagePackageLoader languageLoader;
    m_strLanguage = languageLoader.GetCurrentLanguage();
    m_languages.insert(m_strLanguage, QStringLiteral("English"));
    CComponentService::Instance().SetSystemConfigurationManager(this);
}

CSystemConfigurationManager::~CSystemConfigurationManager()
{
    CComponentService::Instance().SetSystemConfigurationManager(nullptr);
}

void CSystemConfigurationManager::ResetSysconfigValues()
{
    m_strHostName = QLatin1String(DefaultHostName);
    m_strIpAddress = QStringLiteral("127.0.0.1");
    m_strIpNetmask = QStringLiteral("255.255.255.0");
    m_strJovHostName = QStringLiteral("localhost");
    m_strWuvHostName = QStringLiteral("localhost");
    m_strIpGateway.clear();
    m_strIpResolvNameServers.clear();
    m_strIpResolvSearchList.clear();
    m_bDhcpEnabled = true;
    m_bNSUpdateEnabled = false;
    m_bQuestraAgentEnabled = false;
    m_strTimeZone = QStringLiteral("Europe/Zurich");
}

// ----------------------------------------------------------------- files and paths

void CSystemConfigurationManager::SetConfigurationDirectory(const QString& directory)
{
    QMutexLocker lock(&m_lock);
    m_strConfigurationDirectory = directory;
}

void CSystemConfigurationManager::SetSysconfigPath(const QString& path)
{
    QMutexLocker lock(&m_lock);
    m_strSysconfigPath = path;
}

void CSystemConfigurationManager::SetTranslationDirectory(const QString& directory)
{
    QMutexLocker lock(&m_lock);
    m_strTranslationDirectory = directory;
}

void CSystemConfigurationManager::SetSystemControl(std::shared_ptr<ISystemControl> control)
{
    QMutexLocker lock(&m_lock);
    m_pSystemControl = std::move(control);
}

QString CSystemConfigurationManager::GetXmlFilePath() const
{
    QMutexLocker lock(&m_lock);
    const QString directory = m_strConfigurationDirectory.isEmpty() ? GetApplicationPath(PATH_CONFIG)
                                                                    : m_strConfigurationDirectory;
    return WithSlash(directory) + QLatin1String(XmlFileName);
}

QString CSystemConfigurationManager::GetSysconfigPath() const
{
    QMutexLocker lock(&m_lock);
    if (!m_strSysconfigPath.isEmpty())
        return m_strSysconfigPath;
    return QFileInfo(GetXmlFilePath()).dir().filePath(QLatin1String(SysconfigFileName));
}

QString CSystemConfigurationManager::GetLanguageFilePath() const
{
    QMutexLocker lock(&m_lock);
    const QString directory = m_strTranslationDirectory.isEmpty() ? GetApplicationPath(PATH_TRANSLATION)
                                                                  : m_strTranslationDirectory;
    return WithSlash(directory) + QLatin1String(LanguageFileName);
}

// ----------------------------------------------------------------- addresses

quint32 CSystemConfigurationManager::ParseIpAddress(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'), Qt::KeepEmptyParts);
    if (parts.size() != 4)
        return 0;
    quint32 address = 0;
    for (const QString& part : parts) {
        bool ok = false;
        const int octet = part.toInt(&ok, 10);
        if (!ok || octet < 0 || octet > 255)
            return 0;
        address = (address << 8) | quint32(octet);
    }
    return address;
}

QString CSystemConfigurationManager::FormatIpAddress(quint32 address)
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg((address >> 24) & 0xff)
        .arg((address >> 16) & 0xff)
        .arg((address >> 8) & 0xff)
        .arg(address & 0xff);
}

bool CSystemConfigurationManager::CheckAddress(const QString& text, const QString& session)
{
    if (ParseIpAddress(text) != 0)
        return true;
    CEventLogger(SystemLog, session).LogError(CODE_INVALID_ADDRESS, text);
    return false;
}

// ----------------------------------------------------------------- getters and setters

template<typename T>
bool CSystemConfigurationManager::SetLogged(T& member, T value, const char* key, const QString& session)
{
    QMutexLocker lock(&m_lock);
    member = value;
    CEventLogger(SystemLog, session).LogValueChanged(QLatin1String(key), value);
    return true;
}

int CSystemConfigurationManager::GetSystemType()
{
    QMutexLocker lock(&m_lock);
    return m_nSystemType;
}

QString CSystemConfigurationManager::GetPartnerSystemName()
{
    QMutexLocker lock(&m_lock);
    return m_nSystemType == 2 ? QStringLiteral("SP") : QStringLiteral("AS");
}

bool CSystemConfigurationManager::GetAuxiliaryText(QString& text)
{
    QMutexLocker lock(&m_lock);
    text = m_strAuxiliaryText;
    return true;
}

bool CSystemConfigurationManager::SetAuxiliaryText(const QString& text)
{
    QMutexLocker lock(&m_lock);
    m_strAuxiliaryText = text;
    return true;
}

bool CSystemConfigurationManager::GetHostName(QString& name)
{
    QMutexLocker lock(&m_lock);
    name = m_strHostName;
    return true;
}

bool CSystemConfigurationManager::SetHostName(const QString& name, const QString& session)
{
    static const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9_]+$"));
    QMutexLocker lock(&m_lock);
    const CEventLogger log(SystemLog, session);
    if (!rule.match(name).hasMatch()) {
        log.LogError(CODE_FORBIDDEN_CHARACTERS, QStringLiteral("HostName"), name);
        return false;
    }
    return SetLogged(m_strHostName, name, "HostName", session);
}

bool CSystemConfigurationManager::SetIpAddress(quint32 address, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetIpAddressText(FormatIpAddress(address), session);
}

quint32 CSystemConfigurationManager::GetIpAddress()
{
    QMutexLocker lock(&m_lock);
    return ParseIpAddress(m_strIpAddress);
}

bool CSystemConfigurationManager::SetIpAddressText(const QString& address, const QString& session)
{
    QMutexLocker lock(&m_lock);
    if (address != QLatin1String("*") && !CheckAddress(address, session))
        return false;
    return SetLogged(m_strIpAddress, address, "IpAddress", session);
}

bool CSystemConfigurationManager::GetIpAddressText(QString& address)
{
    QMutexLocker lock(&m_lock);
    address = m_strIpAddress;
    return true;
}

bool CSystemConfigurationManager::SetIpNetmask(quint32 netmask, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetIpNetmaskText(FormatIpAddress(netmask), session);
}

quint32 CSystemConfigurationManager::GetIpNetmask()
{
    QMutexLocker lock(&m_lock);
    return ParseIpAddress(m_strIpNetmask);
}

bool CSystemConfigurationManager::SetIpNetmaskText(const QString& netmask, const QString& session)
{
    QMutexLocker lock(&m_lock);
    if (netmask != QLatin1String("*") && !CheckAddress(netmask, session))
        return false;
    return SetLogged(m_strIpNetmask, netmask, "IpNetmask", session);
}

bool CSystemConfigurationManager::GetIpNetmaskText(QString& netmask)
{
    QMutexLocker lock(&m_lock);
    netmask = m_strIpNetmask;
    return true;
}

bool CSystemConfigurationManager::GetJovHostName(QString& name)
{
    QMutexLocker lock(&m_lock);
    name = m_strJovHostName;
    return true;
}

bool CSystemConfigurationManager::GetWuvHostName(QString& name)
{
    QMutexLocker lock(&m_lock);
    name = m_strWuvHostName;
    return true;
}

bool CSystemConfigurationManager::SetIpGateway(const QString& gateway, const QString& session)
{
    QMutexLocker lock(&m_lock);
    if (gateway != QLatin1String("*") && !gateway.isEmpty() && !CheckAddress(gateway, session))
        return false;
    return SetLogged(m_strIpGateway, gateway, "IpGateway", session);
}

bool CSystemConfigurationManager::GetIpGateway(QString& gateway)
{
    QMutexLocker lock(&m_lock);
    gateway = m_strIpGateway;
    return true;
}

bool CSystemConfigurationManager::SetIpResolvNameServers(const QString& servers, const QString& session)
{
    QMutexLocker lock(&m_lock);
    if (servers != QLatin1String("*") && !servers.isEmpty()) {
        for (const QString& server : servers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!CheckAddress(server, session))
                return false;
        }
    }
    return SetLogged(m_strIpResolvNameServers, servers, "IpResolvNameServers", session);
}

bool CSystemConfigurationManager::GetIpResolvNameServers(QString& servers)
{
    QMutexLocker lock(&m_lock);
    servers = m_strIpResolvNameServers;
    return true;
}

bool CSystemConfigurationManager::SetIpResolvSearchList(const QString& list, const QString& session)
{
    static const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9_\\.~ ]*$"));
    QMutexLocker lock(&m_lock);
    const CEventLogger log(SystemLog, session);
    if (!rule.match(list).hasMatch()) {
        log.LogError(CODE_FORBIDDEN_CHARACTERS, QStringLiteral("IpResolvSearchList"), list);
        return false;
    }
    return SetLogged(m_strIpResolvSearchList, list, "IpResolvSearchList", session);
}

bool CSystemConfigurationManager::GetIpResolvSearchList(QString& list)
{
    QMutexLocker lock(&m_lock);
    list = m_strIpResolvSearchList;
    return true;
}

void CSystemConfigurationManager::SetPort(int port, const QString& session)
{
    SetLogged(m_nPort, port, "Port", session);
}

void CSystemConfigurationManager::SetPortSilently(int port)
{
    QMutexLocker lock(&m_lock);
    m_nPort = port;
}

int CSystemConfigurationManager::GetPort()
{
    QMutexLocker lock(&m_lock);
    return m_nPort;
}

int CSystemConfigurationManager::GetJovPort()
{
    QMutexLocker lock(&m_lock);
    return m_nJovPort == -1 ? m_nPort : m_nJovPort;
}

int CSystemConfigurationManager::GetWuvPort()
{
    QMutexLocker lock(&m_lock);
    if (m_nWuvPort != -1)
        return m_nWuvPort;
    return m_bRunAsStandalone ? m_nPort : 79;
}

bool CSystemConfigurationManager::GetDhcpEnabled()
{
    QMutexLocker lock(&m_lock);
    return m_bDhcpEnabled;
}

bool CSystemConfigurationManager::SetDhcpEnabled(bool enabled, const QString& session)
{
    return SetLogged(m_bDhcpEnabled, enabled, "DhcpEnabled", session);
}

bool CSystemConfigurationManager::GetNSUpdateEnabled()
{
    QMutexLocker lock(&m_lock);
    return m_bNSUpdateEnabled;
}

bool CSystemConfigurationManager::SetNSUpdateEnabled(bool enabled, const QString& session)
{
    return SetLogged(m_bNSUpdateEnabled, enabled, "NSUpdateEnabled", session);
}

bool CSystemConfigurationManager::GetQuestraAgentEnabled()
{
    QMutexLocker lock(&m_lock);
    return m_bQuestraAgentEnabled;
}

bool CSystemConfigurationManager::SetQuestraAgentEnabled(bool enabled, const QString& session)
{
    return SetLogged(m_bQuestraAgentEnabled, enabled, "QuestraAgentEnabled", session);
}

bool CSystemConfigurationManager::GetRunAsStandalone()
{
    QMutexLocker lock(&m_lock);
    return m_bRunAsStandalone;
}

bool CSystemConfigurationManager::SetRunAsStandalone(bool standalone, const QString& session)
{
    return SetLogged(m_bRunAsStandalone, standalone, "RunAsStandalone", session);
}

bool CSystemConfigurationManager::SetDateTime(const QDateTime& dateTime, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetSystemTime(dateTime.toSecsSinceEpoch(), session);
}

bool CSystemConfigurationManager::SetDate(const QDate& date, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetSystemTime(QDateTime(date, QTime::currentTime()).toSecsSinceEpoch(), session);
}

bool CSystemConfigurationManager::SetTime(const QTime& time, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetSystemTime(QDateTime(QDate::currentDate(), time).toSecsSinceEpoch(), session);
}

bool CSystemConfigurationManager::SetSystemTime(qint64 secondsSinceEpoch, const QString& session)
{
    QMutexLocker lock(&m_lock);
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    const QDateTime utc = local.toUTC();
    // Whole seconds: the clock is set without milliseconds.
    const QString text = local.toString(Qt::TextDate);
    const CEventLogger log(SystemLog, session);
    if (!m_pSystemControl || !m_pSystemControl->SetSystemClock(utc)) {
        log.LogError(CODE_CLOCK_NOT_SET, text);
        return false;
    }
    log.LogValueChanged(QStringLiteral("Hardware Clock"), text);
    return true;
}

bool CSystemConfigurationManager::GetTimeZone(QString& zone)
{
    QMutexLocker lock(&m_lock);
    zone = m_strTimeZone;
    return true;
}

bool CSystemConfigurationManager::SetTimeZone(const QString& zone, const QString& session)
{
    QMutexLocker lock(&m_lock);
    const CEventLogger log(SystemLog, session);
    if (zone != QLatin1String("*")) {
        QStringList zones;
        GetTimeZones(zones);
        if (!zones.contains(zone, Qt::CaseSensitive)) {
            log.LogError(CODE_UNKNOWN_TIME_ZONE, zone);
            return false;
        }
    }
    return SetLogged(m_strTimeZone, zone, "TimeZone", session);
}

bool CSystemConfigurationManager::GetTimeZones(QStringList& zones)
{
    QMutexLocker lock(&m_lock);
    zones.append(TimeZoneNames());
    return true;
}

int CSystemConfigurationManager::GetAutoLogOffPeriod()
{
    QMutexLocker lock(&m_lock);
    return m_nAutoLogOffPeriod;
}

bool CSystemConfigurationManager::SetAutoLogOffPeriod(int minutes)
{
    QMutexLocker lock(&m_lock);
    m_nAutoLogOffPeriod = minutes;
    return true;
}

int CSystemConfigurationManager::GetPasswordExpirationPeriod()
{
    QMutexLocker lock(&m_lock);
    return m_nPasswordExpirationPeriod;
}

void CSystemConfigurationManager::SetPasswordExpirationPeriod(int days)
{
    QMutexLocker lock(&m_lock);
    m_nPasswordExpirationPeriod = days;
}

bool CSystemConfigurationManager::GetInetDControlledByLogin()
{
    QMutexLocker lock(&m_lock);
    return m_bInetDControlledByLogin;
}

bool CSystemConfigurationManager::SetInetDControlledByLogin(bool controlled, const QString& session)
{
    return SetLogged(m_bInetDControlledByLogin, controlled, "InetDControlledByLogin", session);
}

bool CSystemConfigurationManager::GetRebootRequired()
{
    QMutexLocker lock(&m_lock);
    return m_bRebootRequired;
}

bool CSystemConfigurationManager::Reboot()
{
    QMutexLocker lock(&m_lock);
    m_bRebootRequired = false;
    CEventLogger(SystemManagerLog, QLatin1String(CEventLogger::NoSession)).LogInfo(CODE_REBOOT);
    GetTracer().Debug("Reboot command: %s", "/sbin/reboot");
    return true;
}

bool CSystemConfigurationManager::RebootAll()
{
    QMutexLocker lock(&m_lock);
    m_bRebootRequired = false;
    CEventLogger(SystemManagerLog, QLatin1String(CEventLogger::NoSession)).LogInfo(CODE_REBOOT);
    GetTracer().Debug("Reboot command: %s", "/sbin/rebootall");
    const int status = m_pSystemControl ? m_pSystemControl->StopModules() : CPcSystemControl::NotSupported;
    if (status != 0) {
        const CProcEvent event(CODE_MODULE_STOP_FAILED, ERROR, status);
        GetTracer().Error("%s", qUtf8Printable(event.GetLogText(false, 0)));
        CKLogger(SystemManagerLog).Log(event);
    }
    return status == 0;
}

int CSystemConfigurationManager::GetDiskWarnLevelLow()
{
    QMutexLocker lock(&m_lock);
    return m_nDiskWarnLevelLow;
}

bool CSystemConfigurationManager::SetDiskWarnLevelLow(int percent, const QString& session)
{
    return SetLogged(m_nDiskWarnLevelLow, percent, "DiskWarnLevelLow", session);
}

int CSystemConfigurationManager::GetDiskWarnLevelHigh()
{
    QMutexLocker lock(&m_lock);
    return m_nDiskWarnLevelHigh;
}

bool CSystemConfigurationManager::SetDiskWarnLevelHigh(int percent, const QString& session)
{
    return SetLogged(m_nDiskWarnLevelHigh, percent, "DiskWarnLevelHigh", session);
}

int CSystemConfigurationManager::GetDiskWarnLevelHigh2()
{
    QMutexLocker lock(&m_lock);
    return m_nDiskWarnLevelHigh2;
}

bool CSystemConfigurationManager::SetDiskWarnLevelHigh2(int percent, const QString& session)
{
    return SetLogged(m_nDiskWarnLevelHigh2, percent, "DiskWarnLevelHigh2", session);
}

int CSystemConfigurationManager::GetCycleTimeResourcesMonitor()
{
    QMutexLocker lock(&m_lock);
    return m_nCycleTimeResourcesMonitor;
}

bool CSystemConfigurationManager::SetCycleTimeResourcesMonitor(int milliseconds, const QString& session)
{
    return SetLogged(m_nCycleTimeResourcesMonitor, milliseconds, "CycleTimeResourcesMonitor", session);
}

void CSystemConfigurationManager::GetVersion(int& major, int& minor, int& third, int& fourth, int& build)
{
    QMutexLocker lock(&m_lock);
    GetVersion(major, minor, third, fourth);
    build = VersionBuild;
}

void CSystemConfigurationManager::GetVersion(int& major, int& minor, int& third, int& fourth)
{
    QMutexLocker lock(&m_lock);
    major = Version[0];
    minor = Version[1];
    third = Version[2];
    fourth = Version[3];
}

QString CSystemConfigurationManager::GetVersionText(bool withBuild)
{
    QMutexLocker lock(&m_lock);
    if (withBuild)
        return QStringLiteral("%1.%2.%3.%4").arg(Version[0]).arg(Version[1]).arg(Version[2]).arg(Version[3]);
    return QStringLiteral("%1.%2.%3").arg(Version[0]).arg(Version[1]).arg(Version[2]);
}

bool CSystemConfigurationManager::Synchronize()
{
    QMutexLocker lock(&m_lock);
    return true;
}

bool CSystemConfigurationManager::GetLanguage(QString& language)
{
    QMutexLocker lock(&m_lock);
    language = m_strLanguage;
    return true;
}

bool CSystemConfigurationManager::SetLanguage(const QString& language, const QString& session)
{
    QMutexLocker lock(&m_lock);
    const CEventLogger log(SystemLog, session);
    if (!m_languages.contains(language)) {
        log.LogError(CODE_UNKNOWN_LANGUAGE, language);
        return false;
    }
    return SetLogged(m_strLanguage, language, "Language", session);
}

bool CSystemConfigurationManager::GetLanguages(QMap<QString, QString>& languages)
{
    QMutexLocker lock(&m_lock);
    languages = m_languages;
    return true;
}

bool CSystemConfigurationManager::SetLanguages(const QMap<QString, QString>& languages)
{
    QMutexLocker lock(&m_lock);
    m_languages = languages;
    return true;
}

// ----------------------------------------------------------------- start-up and loading

bool CSystemConfigurationManager::Init(int reserved, int systemType)
{
    QMutexLocker lock(&m_lock);
    m_nSystemType = systemType;
    CEventLogger(SystemLog, QString()).LogInfo(CODE_INIT, GetVersionText(true));
    return Load(reserved, QString());
}

bool CSystemConfigurationManager::Load(int, const QString& session)
{
    QMutexLocker lock(&m_lock);
    ReadSysconfig(session);

    const CEventLogger log(SystemLog, session);
    const QString path = GetXmlFilePath();
    if (!QFileInfo::exists(path)) {
        log.LogInfo(CODE_NO_XML_FILE);
        return true;
    }
    CLoaderPlugIn loader;
    if (!loader.CreateLoader(false)) {
        log.LogError(CODE_NOT_LOADED);
        return false;
    }
    // A file that cannot be read leaves the settings as they were.
    const SXmlItems before = GetXmlItems();
    CFileLoader fileLoader(loader.GetLoader());
    if (!fileLoader.LoadFile(QFile::encodeName(path).constData(), GetClassName(), this)) {
        SetXmlItems(before);
        log.LogError(CODE_NOT_LOADED);
        return false;
    }
    log.LogInfo(CODE_LOADED);
    return true;
}

CSystemConfigurationManager::SXmlItems CSystemConfigurationManager::GetXmlItems() const
{
    return {m_nPort,
            m_nPasswordExpirationPeriod,
            m_nAutoLogOffPeriod,
            m_bRunAsStandalone,
            m_bInetDControlledByLogin,
            m_nDiskWarnLevelLow,
            m_nDiskWarnLevelHigh,
            m_nDiskWarnLevelHigh2,
            m_nCycleTimeResourcesMonitor};
}

void CSystemConfigurationManager::SetXmlItems(const SXmlItems& items)
{
    m_nPort = items.port;
    m_nPasswordExpirationPeriod = items.passwordExpirationPeriod;
    m_nAutoLogOffPeriod = items.autoLogOffPeriod;
    m_bRunAsStandalone = items.runAsStandalone;
    m_bInetDControlledByLogin = items.inetDControlledByLogin;
    m_nDiskWarnLevelLow = items.diskWarnLevelLow;
    m_nDiskWarnLevelHigh = items.diskWarnLevelHigh;
    m_nDiskWarnLevelHigh2 = items.diskWarnLevelHigh2;
    m_nCycleTimeResourcesMonitor = items.cycleTimeResourcesMonitor;
}

const char* CSystemConfigurationManager::GetClassName() const
{
    return "SystemConfiguration";
}

bool CSystemConfigurationManager::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    bool any = serializer->SerializeInt("Port", &m_nPort);

    unsigned int expiration = unsigned(m_nPasswordExpirationPeriod);
    if (serializer->SerializeUInt("PasswordExpirationPeriod", &expiration)) {
        any = true;
        if (loading)
            m_nPasswordExpirationPeriod = int(expiration);
    }
    unsigned int logOff = unsigned(m_nAutoLogOffPeriod);
    if (serializer->SerializeUInt("AutoLogOffPeriod", &logOff)) {
        any = true;
        if (loading)
            m_nAutoLogOffPeriod = int(logOff);
    }
    any = serializer->SerializeBool("RunAsStandalone", &m_bRunAsStandalone) || any;
    any = serializer->SerializeBool("InetDControlledByLogin", &m_bInetDControlledByLogin) || any;
    any = serializer->SerializeInt("DiskWarnLevelLow", &m_nDiskWarnLevelLow) || any;
    any = serializer->SerializeInt("DiskWarnLevelHigh", &m_nDiskWarnLevelHigh) || any;
    any = serializer->SerializeInt("DiskWarnLevelHigh2", &m_nDiskWarnLevelHigh2) || any;
    any = serializer->SerializeInt("CycleTimeResourcesMonitor", &m_nCycleTimeResourcesMonitor) || any;
    return any;
}

bool CSystemConfigurationManager::HandleNode(const char*, const char*)
{
    CEventLogger(SystemLog, QLatin1String(CEventLogger::NoSession)).LogError(CODE_UNKNOWN_NODE);
    return false;
}

// ----------------------------------------------------------------- sysconfig file

bool CSystemConfigurationManager::ReadSysconfig(const QString& session)
{
    ResetSysconfigValues();
    const QString path = GetSysconfigPath();
    const QString name = QFileInfo(path).fileName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CEventLogger(SystemLog, session).LogInfo(CODE_SYSCONFIG_NOT_OPENED, name);
        return false;
    }
    const QStringList lines = SplitLines(QString::fromLocal8Bit(file.readAll()));
    for (const QString& line : lines) {
        QString key;
        QString value;
        if (!Sysconfig::ParseLine(line, key, value))
            continue;
        if (key == QLatin1String("HOSTNAME"))
            m_strHostName = value;
        else if (key == QLatin1String("IP_ADDR"))
            m_strIpAddress = value;
        else if (key == QLatin1String("IP_NETMASK"))
            m_strIpNetmask = value;
        else if (key == QLatin1String("HOSTNAME_JOV"))
            m_strJovHostName = value;
        else if (key == QLatin1String("HOSTNAME_WUV"))
            m_strWuvHostName = value;
        else if (key == QLatin1String("PORT_JOV"))
            m_nJovPort = value.toInt();
        else if (key == QLatin1String("PORT_WUV"))
            m_nWuvPort = value.toInt();
        else if (key == QLatin1String("IP_GATEWAY"))
            m_strIpGateway = value;
        else if (key == QLatin1String("IP_RESOLV_NAME_SERVERS"))
            m_strIpResolvNameServers = value;
        else if (key == QLatin1String("IP_RESOLV_SEARCH_LIST"))
            m_strIpResolvSearchList = value;
        else if (key == QLatin1String("NETWORK_CONFIG"))
            m_bDhcpEnabled = value == QLatin1String("dhcp");
        else if (key == QLatin1String("USE_NSUPDATE"))
            m_bNSUpdateEnabled = value.toLower() == QLatin1String("yes");
        else if (key == QLatin1String("QUESTRA_AGENT"))
            m_bQuestraAgentEnabled = value.toLower() == QLatin1String("yes");
        else if (key == QLatin1String("TIME_ZONE"))
            m_strTimeZone = value;
    }
    return true;
}

QString CSystemConfigurationManager::SysconfigValue(const QString& key) const
{
    const auto yesNo = [](bool value) { return value ? QStringLiteral("yes") : QStringLiteral("no"); };
    switch (WrittenKeyIndex(key)) {
    case 0: return m_strHostName;
    case 1: return m_strIpAddress;
    case 2: return m_strIpNetmask;
    case 3: return m_strIpGateway;
    case 4: return m_strIpResolvNameServers;
    case 5: return m_strIpResolvSearchList;
    case 6: return m_bDhcpEnabled ? QStringLiteral("dhcp") : QStringLiteral("static");
    case 7: return yesNo(m_bNSUpdateEnabled);
    case 8: return yesNo(m_bQuestraAgentEnabled);
    case 9: return m_strTimeZone;
    default: return QString();
    }
}

QString CSystemConfigurationManager::RewriteSysconfig(const QStringList& oldLines) const
{
    bool written[WrittenKeyCount] = {};
    QString text;
    for (const QString& line : oldLines) {
        QString key;
        QString value;
        if (!Sysconfig::ParseLine(line, key, value)) {
            text += line + QLatin1Char('\n');
            continue;
        }
        const int index = WrittenKeyIndex(key);
        if (index < 0) {
            text += line + QLatin1Char('\n');
            continue;
        }
        // Host name lines stay as they are, every one of them, while the host name is the default.
        if (index == 0 && m_strHostName == QLatin1String(DefaultHostName)) {
            text += line + QLatin1Char('\n');
            written[0] = true;
            continue;
        }
        if (written[index])
            continue;
        text += Sysconfig::FormatLine(key, SysconfigValue(key)) + QLatin1Char('\n');
        written[index] = true;
    }
    for (int i = 0; i < WrittenKeyCount; ++i) {
        if (!written[i]) {
            const QString key = QLatin1String(WrittenKeys[i]);
            text += Sysconfig::FormatLine(key, SysconfigValue(key)) + QLatin1Char('\n');
        }
    }
    return text;
}

bool CSystemConfigurationManager::WriteSysconfig()
{
    const CEventLogger log(SystemLog, QLatin1String(CEventLogger::NoSession));
    const QString path = GetSysconfigPath();
    const QString backupPath = path + QStringLiteral(".bak");
    const QString name = QFileInfo(path).fileName();
    const QString backupName = QFileInfo(backupPath).fileName();

    QStringList oldLines;
    const bool existed = QFileInfo::exists(path);
    if (existed) {
        QFile::remove(backupPath);
        if (!QFile::copy(path, backupPath)) {
            log.LogError(CODE_BACKUP_NOT_MADE, name);
            return false;
        }
        QFile backup(backupPath);
        if (backup.open(QIODevice::ReadOnly))
            oldLines = SplitLines(QString::fromLocal8Bit(backup.readAll()));
        else
            log.LogWarning(CODE_BACKUP_NOT_READ, backupName);
    }

    // The new text replaces the old file only once it is written completely.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        log.LogError(existed ? CODE_SYSCONFIG_NOT_OPENED : CODE_SYSCONFIG_NOT_CREATED, name);
        return false;
    }
    file.write(RewriteSysconfig(oldLines).toLocal8Bit());
    if (!file.commit()) {
        log.LogError(CODE_SYSCONFIG_NOT_OPENED, name);
        return false;
    }
    m_bRebootRequired = true;
    log.LogInfo(CODE_SYSCONFIG_WRITTEN, name);
    return true;
}

bool CSystemConfigurationManager::WriteLanguageFile()
{
    const QString path = GetLanguageFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(m_strLanguage.toLatin1());
    return file.commit();
}

bool CSystemConfigurationManager::Save(const QString& session, bool rebootRequired)
{
    QMutexLocker lock(&m_lock);
    const CEventLogger log(SystemLog, session);
    CStoragePlugIn storage;
    if (!storage.CreateWriter(false)) {
        log.LogError(CODE_NOT_SAVED);
        return false;
    }
    const QString path = GetXmlFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    CFileStorage fileStorage(storage.GetStorage(), false);
    if (!fileStorage.Save(QFile::encodeName(path).constData(), GetClassName(), this)) {
        log.LogError(CODE_NOT_SAVED);
        return false;
    }
    if (!WriteSysconfig() || !WriteLanguageFile()) {
        log.LogError(CODE_NOT_SAVED);
        return false;
    }
    log.LogInfo(CODE_SAVED);
    m_bRebootRequired = rebootRequired;
    return true;
}
