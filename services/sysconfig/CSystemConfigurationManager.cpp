/*
 * Keeps the system's settings in memory behind one mutex and moves them to and from disk. Init and
 * Load fill m_sysconfig from the sysconfig file and m_items from the XML file; Save writes both
 * and the language file. In between, setters check a value where a rule exists, store it and
 * mostly log it through SetLogged, and the files stay as they are until Save. Public methods take
 * m_lock before they touch shared members, while helpers such as SetLogged, SetClock and LoadFiles
 * expect it to be held already. The constructor publishes the manager in the component registry
 * and the destructor withdraws it.
 */
#include "CSystemConfigurationManager.h"

#include "ISystemControl.h"
#include "LanguageFile.h"
#include "TimeZoneNames.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/CProcEvent.h"
#include "core/procevent/ProcEventLog.h"
#include "core/translation/CLanguagePackageLoader.h"
#include "platform/klog/CKLogger.h"
#include "platform/klog/CKTracer.h"
#include "services/ServicesCodes.h"
#include "services/eventlogger/CEventLogger.h"
#include "services/registry/CComponentService.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace
{
const char* const SystemLog = "Log.System";
const char* const SystemManagerLog = "Log.SystemManager";

// The version of the instrument software this configuration belongs to.
constexpr int Version[] = {4, 1, 0, 33};
constexpr int VersionBuild = 56514;

QString WithSlash(const QString& directory)
{
    return directory.endsWith(QLatin1Char('/')) ? directory : directory + QLatin1Char('/');
}
}

CSystemConfigurationManager* CSystemConfigurationManager::CreateInstance()
{
    // A function-local static is built once, on the first call, even when threads race for it, and
    // is destroyed at program exit.
    static CSystemConfigurationManager manager;
    static CSystemConfigurationManager* const pInstance = &manager;
    return pInstance;
}

// The current language is entered in m_languages so that SetLanguage accepts it before
// SetLanguages has supplied a list. Registration comes last, when the language members a caller
// may ask for are set.
CSystemConfigurationManager::CSystemConfigurationManager() : m_pSystemControl(std::make_shared<CPcSystemControl>())
{
    const CLanguagePackageLoader languageLoader;
    m_strLanguage = languageLoader.GetCurrentLanguage();
    m_languages.insert(m_strLanguage, QStringLiteral("English"));
    CComponentService::Instance().SetSystemConfigurationManager(this);
}

CSystemConfigurationManager::~CSystemConfigurationManager()
{
    CComponentService::Instance().SetSystemConfigurationManager(nullptr);
}

// ----------------------------------------------------------------- files and paths

void CSystemConfigurationManager::SetConfigurationDirectory(const QString& directory)
{
    // Only the override is stored. The path is worked out again at each use, so the next Load or
    // Save follows the new directory; an empty text brings back the application's own.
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

// The public path getters lock and then call the unlocked versions below; LoadFiles and Save,
// which run under m_lock, call those versions directly so that the lock is not taken twice.
QString CSystemConfigurationManager::GetXmlFilePath() const
{
    QMutexLocker lock(&m_lock);
    return XmlFilePath();
}

QString CSystemConfigurationManager::GetSysconfigPath() const
{
    QMutexLocker lock(&m_lock);
    return SysconfigPath();
}

QString CSystemConfigurationManager::GetLanguageFilePath() const
{
    QMutexLocker lock(&m_lock);
    return LanguageFilePath();
}

QString CSystemConfigurationManager::XmlFilePath() const
{
    const QString directory = m_strConfigurationDirectory.isEmpty() ? GetApplicationPath(PATH_CONFIG)
                                                                    : m_strConfigurationDirectory;
    return WithSlash(directory) + QLatin1String(XmlFileName);
}

QString CSystemConfigurationManager::SysconfigPath() const
{
    // Without an override the sysconfig file lies beside the XML file, so
    // SetConfigurationDirectory moves both.
    if (!m_strSysconfigPath.isEmpty())
        return m_strSysconfigPath;
    return QFileInfo(XmlFilePath()).dir().filePath(QLatin1String(SysconfigFileName));
}

QString CSystemConfigurationManager::LanguageFilePath() const
{
    const QString directory = m_strTranslationDirectory.isEmpty() ? GetApplicationPath(PATH_TRANSLATION)
                                                                  : m_strTranslationDirectory;
    return WithSlash(directory) + QLatin1String(LanguageFileName);
}

// ----------------------------------------------------------------- addresses

quint32 CSystemConfigurationManager::ParseIpAddress(const QString& text)
{
    // Empty parts are kept so that 1.2.3..4 counts five parts and is refused; skipping them would
    // leave four valid ones. The result 0 stands for a refused text.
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

// The inverse of ParseIpAddress, highest byte first: 0x01020304 becomes 1.2.3.4.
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
    CEventLogger(SystemLog, session).LogError(SysconfigCode::InvalidAddress, text);
    return false;
}

// Shared by the address, netmask and gateway setters. An asterisk passes unchecked for all of
// them, an empty text only where emptyAllowed is set, as for the gateway; a refused text leaves
// the member unchanged. The caller holds m_lock.
bool CSystemConfigurationManager::SetAddressText(QString& member, const QString& text, bool emptyAllowed,
                                                 const char* key, const QString& session)
{
    const bool free = text == QLatin1String("*") || (emptyAllowed && text.isEmpty());
    if (!free && !CheckAddress(text, session))
        return false;
    return SetLogged(member, text, key, session);
}

// ----------------------------------------------------------------- getters and setters

template<typename T>
bool CSystemConfigurationManager::SetLogged(T& member, T value, const char* key, const QString& session)
{
    // Stores and logs even when the value equals the old one; a setter with a rule has to check it
    // beforehand. The fixed true lets setters return the call's result directly.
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
    // Type 2 has SP as its partner; other values, not just 1, give AS.
    return m_nSystemType == 2 ? QStringLiteral("SP") : QStringLiteral("AS");
}

// The auxiliary text is not part of m_items or m_sysconfig, so Load and Save pass it by, and
// changes to it are not logged.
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
    name = m_sysconfig.hostName;
    return true;
}

bool CSystemConfigurationManager::SetHostName(const QString& name, const QString& session)
{
    // One or more letters, digits or underscores: node_1 passes, node-1 and an empty name are
    // refused.
    static const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9_]+$"));
    QMutexLocker lock(&m_lock);
    if (!rule.match(name).hasMatch()) {
        CEventLogger(SystemLog, session).LogError(SysconfigCode::ForbiddenCharacters, QStringLiteral("HostName"), name);
        return false;
    }
    return SetLogged(m_sysconfig.hostName, name, "HostName", session);
}

bool CSystemConfigurationManager::SetIpAddress(quint32 address, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetAddressText(m_sysconfig.ipAddress, FormatIpAddress(address), false, "IpAddress", session);
}

// Gives 0 when the stored text is an asterisk or otherwise not a dotted address; GetIpAddressText
// returns the text itself.
quint32 CSystemConfigurationManager::GetIpAddress()
{
    QMutexLocker lock(&m_lock);
    return ParseIpAddress(m_sysconfig.ipAddress);
}

bool CSystemConfigurationManager::SetIpAddressText(const QString& address, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetAddressText(m_sysconfig.ipAddress, address, false, "IpAddress", session);
}

bool CSystemConfigurationManager::GetIpAddressText(QString& address)
{
    QMutexLocker lock(&m_lock);
    address = m_sysconfig.ipAddress;
    return true;
}

bool CSystemConfigurationManager::SetIpNetmask(quint32 netmask, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetAddressText(m_sysconfig.ipNetmask, FormatIpAddress(netmask), false, "IpNetmask", session);
}

quint32 CSystemConfigurationManager::GetIpNetmask()
{
    QMutexLocker lock(&m_lock);
    return ParseIpAddress(m_sysconfig.ipNetmask);
}

bool CSystemConfigurationManager::SetIpNetmaskText(const QString& netmask, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetAddressText(m_sysconfig.ipNetmask, netmask, false, "IpNetmask", session);
}

bool CSystemConfigurationManager::GetIpNetmaskText(QString& netmask)
{
    QMutexLocker lock(&m_lock);
    netmask = m_sysconfig.ipNetmask;
    return true;
}

// The name comes from m_sysconfig, which LoadFiles fills. CResourcesMonitor::Init reads it
// together with GetJovPort to address its stub, so the configuration has to be loaded before that.
bool CSystemConfigurationManager::GetJovHostName(QString& name)
{
    QMutexLocker lock(&m_lock);
    name = m_sysconfig.jovHostName;
    return true;
}

bool CSystemConfigurationManager::GetWuvHostName(QString& name)
{
    QMutexLocker lock(&m_lock);
    name = m_sysconfig.wuvHostName;
    return true;
}

bool CSystemConfigurationManager::SetIpGateway(const QString& gateway, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetAddressText(m_sysconfig.ipGateway, gateway, true, "IpGateway", session);
}

bool CSystemConfigurationManager::GetIpGateway(QString& gateway)
{
    QMutexLocker lock(&m_lock);
    gateway = m_sysconfig.ipGateway;
    return true;
}

bool CSystemConfigurationManager::SetIpResolvNameServers(const QString& servers, const QString& session)
{
    QMutexLocker lock(&m_lock);
    // Entries are parted by spaces and checked one by one; the first bad one refuses the whole
    // list. The text is stored as given, so doubled spaces add no entry but stay in the stored
    // list.
    if (servers != QLatin1String("*") && !servers.isEmpty()) {
        for (const QString& server : servers.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            if (!CheckAddress(server, session))
                return false;
        }
    }
    return SetLogged(m_sysconfig.ipResolvNameServers, servers, "IpResolvNameServers", session);
}

bool CSystemConfigurationManager::GetIpResolvNameServers(QString& servers)
{
    QMutexLocker lock(&m_lock);
    servers = m_sysconfig.ipResolvNameServers;
    return true;
}

bool CSystemConfigurationManager::SetIpResolvSearchList(const QString& list, const QString& session)
{
    // Wider than the host name rule: dots, tildes and spaces are allowed, and the empty text
    // passes, which clears the list.
    static const QRegularExpression rule(QStringLiteral("^[A-Za-z0-9_\\.~ ]*$"));
    QMutexLocker lock(&m_lock);
    if (!rule.match(list).hasMatch()) {
        CEventLogger(SystemLog, session)
            .LogError(SysconfigCode::ForbiddenCharacters, QStringLiteral("IpResolvSearchList"), list);
        return false;
    }
    return SetLogged(m_sysconfig.ipResolvSearchList, list, "IpResolvSearchList", session);
}

bool CSystemConfigurationManager::GetIpResolvSearchList(QString& list)
{
    QMutexLocker lock(&m_lock);
    list = m_sysconfig.ipResolvSearchList;
    return true;
}

void CSystemConfigurationManager::SetPort(int port, const QString& session)
{
    QMutexLocker lock(&m_lock);
    SetLogged(m_items.port, port, "Port", session);
}

// Stores the port like SetPort but without a change entry, which is why no session is needed.
void CSystemConfigurationManager::SetPortSilently(int port)
{
    QMutexLocker lock(&m_lock);
    m_items.port = port;
}

int CSystemConfigurationManager::GetPort()
{
    QMutexLocker lock(&m_lock);
    return m_items.port;
}

int CSystemConfigurationManager::GetJovPort()
{
    QMutexLocker lock(&m_lock);
    // -1 marks a port that is not set: with m_items.port at 5000, a jovPort of -1 gives 5000 and
    // one of 6000 gives 6000.
    return m_sysconfig.jovPort == -1 ? m_items.port : m_sysconfig.jovPort;
}

int CSystemConfigurationManager::GetWuvPort()
{
    QMutexLocker lock(&m_lock);
    if (m_sysconfig.wuvPort != -1)
        return m_sysconfig.wuvPort;
    // Without a port of its own, a standalone system uses the general port, others the fixed 79.
    // The choice is made at each call, so it follows SetRunAsStandalone and SetPort.
    return m_items.runAsStandalone ? m_items.port : 79;
}

bool CSystemConfigurationManager::GetDhcpEnabled()
{
    QMutexLocker lock(&m_lock);
    return m_sysconfig.dhcpEnabled;
}

bool CSystemConfigurationManager::SetDhcpEnabled(bool enabled, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_sysconfig.dhcpEnabled, enabled, "DhcpEnabled", session);
}

bool CSystemConfigurationManager::GetNSUpdateEnabled()
{
    QMutexLocker lock(&m_lock);
    return m_sysconfig.nsUpdateEnabled;
}

bool CSystemConfigurationManager::SetNSUpdateEnabled(bool enabled, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_sysconfig.nsUpdateEnabled, enabled, "NSUpdateEnabled", session);
}

bool CSystemConfigurationManager::GetQuestraAgentEnabled()
{
    QMutexLocker lock(&m_lock);
    return m_sysconfig.questraAgentEnabled;
}

bool CSystemConfigurationManager::SetQuestraAgentEnabled(bool enabled, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_sysconfig.questraAgentEnabled, enabled, "QuestraAgentEnabled", session);
}

bool CSystemConfigurationManager::GetRunAsStandalone()
{
    QMutexLocker lock(&m_lock);
    return m_items.runAsStandalone;
}

bool CSystemConfigurationManager::SetRunAsStandalone(bool standalone, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_items.runAsStandalone, standalone, "RunAsStandalone", session);
}

bool CSystemConfigurationManager::SetDateTime(const QDateTime& dateTime, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetClock(dateTime.toSecsSinceEpoch(), session);
}

bool CSystemConfigurationManager::SetDate(const QDate& date, const QString& session)
{
    QMutexLocker lock(&m_lock);
    // Only the day changes: the time of day is taken from the clock at the moment of the call, in
    // local time.
    return SetClock(QDateTime(date, QTime::currentTime()).toSecsSinceEpoch(), session);
}

bool CSystemConfigurationManager::SetTime(const QTime& time, const QString& session)
{
    QMutexLocker lock(&m_lock);
    // The counterpart of SetDate: today's local date with the given time.
    return SetClock(QDateTime(QDate::currentDate(), time).toSecsSinceEpoch(), session);
}

bool CSystemConfigurationManager::SetSystemTime(qint64 secondsSinceEpoch, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetClock(secondsSinceEpoch, session);
}

// The four clock setters end here. The control receives UTC, while the log shows the same moment
// in local time; a null control counts as a failed set and is logged as ClockNotSet.
bool CSystemConfigurationManager::SetClock(qint64 secondsSinceEpoch, const QString& session)
{
    const QDateTime local = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch);
    const QDateTime utc = local.toUTC();
    // Whole seconds: the clock is set without milliseconds.
    const QString text = local.toString(Qt::TextDate);
    const CEventLogger log(SystemLog, session);
    if (!m_pSystemControl || !m_pSystemControl->SetSystemClock(utc)) {
        log.LogError(SysconfigCode::ClockNotSet, text);
        return false;
    }
    log.LogValueChanged(QStringLiteral("Hardware Clock"), text);
    return true;
}

bool CSystemConfigurationManager::GetTimeZone(QString& zone)
{
    QMutexLocker lock(&m_lock);
    zone = m_sysconfig.timeZone;
    return true;
}

bool CSystemConfigurationManager::SetTimeZone(const QString& zone, const QString& session)
{
    QMutexLocker lock(&m_lock);
    // The name has to match an entry of TimeZoneNames exactly, including case; the asterisk is let
    // through without a lookup.
    if (zone != QLatin1String("*") && !TimeZoneNames().contains(zone, Qt::CaseSensitive)) {
        CEventLogger(SystemLog, session).LogError(SysconfigCode::UnknownTimeZone, zone);
        return false;
    }
    return SetLogged(m_sysconfig.timeZone, zone, "TimeZone", session);
}

bool CSystemConfigurationManager::GetTimeZones(QStringList& zones)
{
    // Appends to what the caller's list already holds, unlike GetLanguages, which replaces the
    // map. No member is read, so no lock is taken.
    zones.append(TimeZoneNames());
    return true;
}

int CSystemConfigurationManager::GetAutoLogOffPeriod()
{
    QMutexLocker lock(&m_lock);
    return m_items.autoLogOffPeriod;
}

bool CSystemConfigurationManager::SetAutoLogOffPeriod(int minutes)
{
    QMutexLocker lock(&m_lock);
    m_items.autoLogOffPeriod = minutes;
    return true;
}

int CSystemConfigurationManager::GetPasswordExpirationPeriod()
{
    QMutexLocker lock(&m_lock);
    return m_items.passwordExpirationPeriod;
}

void CSystemConfigurationManager::SetPasswordExpirationPeriod(int days)
{
    QMutexLocker lock(&m_lock);
    m_items.passwordExpirationPeriod = days;
}

bool CSystemConfigurationManager::GetInetDControlledByLogin()
{
    QMutexLocker lock(&m_lock);
    return m_items.inetDControlledByLogin;
}

bool CSystemConfigurationManager::SetInetDControlledByLogin(bool controlled, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_items.inetDControlledByLogin, controlled, "InetDControlledByLogin", session);
}

// Set by Save and cleared by Reboot and RebootAll.
bool CSystemConfigurationManager::GetRebootRequired()
{
    QMutexLocker lock(&m_lock);
    return m_bRebootRequired;
}

bool CSystemConfigurationManager::Reboot()
{
    QMutexLocker lock(&m_lock);
    m_bRebootRequired = false;
    CEventLogger(SystemManagerLog, QLatin1String(CEventLogger::NoSession)).LogInfo(SysconfigCode::Reboot);
    GetTracer().Debug("Reboot command: %s", "/sbin/reboot");
    return true;
}

bool CSystemConfigurationManager::RebootAll()
{
    QMutexLocker lock(&m_lock);
    m_bRebootRequired = false;
    CEventLogger(SystemManagerLog, QLatin1String(CEventLogger::NoSession)).LogInfo(SysconfigCode::Reboot);
    GetTracer().Debug("Reboot command: %s", "/sbin/rebootall");
    const int status = m_pSystemControl ? m_pSystemControl->StopModules() : CPcSystemControl::NotSupported;
    // 0 from StopModules means success. Another value becomes the parameter of a ModuleStopFailed
    // event, which goes to the trace and to Log.SystemManager, and the call returns false.
    if (status != 0) {
        const CProcEvent event(SysconfigCode::ModuleStopFailed, ERROR, status);
        GetTracer().Error("%s", CKTracer::Printable(event.GetLogText(false, 0)).constData());
        LogEvent(CKLogger(SystemManagerLog), event);
    }
    return status == 0;
}

int CSystemConfigurationManager::GetDiskWarnLevelLow()
{
    QMutexLocker lock(&m_lock);
    return m_items.diskWarnLevelLow;
}

bool CSystemConfigurationManager::SetDiskWarnLevelLow(int percent, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_items.diskWarnLevelLow, percent, "DiskWarnLevelLow", session);
}

int CSystemConfigurationManager::GetDiskWarnLevelHigh()
{
    QMutexLocker lock(&m_lock);
    return m_items.diskWarnLevelHigh;
}

bool CSystemConfigurationManager::SetDiskWarnLevelHigh(int percent, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_items.diskWarnLevelHigh, percent, "DiskWarnLevelHigh", session);
}

int CSystemConfigurationManager::GetDiskWarnLevelHigh2()
{
    QMutexLocker lock(&m_lock);
    return m_items.diskWarnLevelHigh2;
}

bool CSystemConfigurationManager::SetDiskWarnLevelHigh2(int percent, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_items.diskWarnLevelHigh2, percent, "DiskWarnLevelHigh2", session);
}

int CSystemConfigurationManager::GetCycleTimeResourcesMonitor()
{
    QMutexLocker lock(&m_lock);
    return m_items.cycleTimeResourcesMonitor;
}

// The cyclic disk check reads the cycle time when it starts its timer, so a new value does not
// alter a running one. Values up to 1000 are accepted here but replaced by 4000 there.
bool CSystemConfigurationManager::SetCycleTimeResourcesMonitor(int milliseconds, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return SetLogged(m_items.cycleTimeResourcesMonitor, milliseconds, "CycleTimeResourcesMonitor", session);
}

// The version figures are constants: no lock.

void CSystemConfigurationManager::GetVersion(int& major, int& minor, int& third, int& fourth, int& build)
{
    GetVersion(major, minor, third, fourth);
    build = VersionBuild;
}

void CSystemConfigurationManager::GetVersion(int& major, int& minor, int& third, int& fourth)
{
    major = Version[0];
    minor = Version[1];
    third = Version[2];
    fourth = Version[3];
}

QString CSystemConfigurationManager::GetVersionText(bool withBuild)
{
    return VersionText(withBuild);
}

QString CSystemConfigurationManager::VersionText(bool withBuild)
{
    if (withBuild)
        return QStringLiteral("%1.%2.%3.%4").arg(Version[0]).arg(Version[1]).arg(Version[2]).arg(Version[3]);
    return QStringLiteral("%1.%2.%3").arg(Version[0]).arg(Version[1]).arg(Version[2]);
}

bool CSystemConfigurationManager::Synchronize()
{
    // Does nothing beyond taking the lock: it returns once a Load, Save or other call holding
    // m_lock has finished.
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
    // Only a key of m_languages is accepted. The choice reaches the language file with the next
    // Save.
    if (!m_languages.contains(language)) {
        CEventLogger(SystemLog, session).LogError(SysconfigCode::UnknownLanguage, language);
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

// Replaces the whole map, which from then on decides what SetLanguage accepts; m_strLanguage is
// left as it is.
bool CSystemConfigurationManager::SetLanguages(const QMap<QString, QString>& languages)
{
    QMutexLocker lock(&m_lock);
    m_languages = languages;
    return true;
}

// ----------------------------------------------------------------- loading and saving

bool CSystemConfigurationManager::Init(int, int systemType)
{
    // The first parameter is unused. The type is kept even when LoadFiles fails, so the getters
    // that depend on it already answer for the new type.
    QMutexLocker lock(&m_lock);
    m_nSystemType = systemType;
    CEventLogger(SystemLog, QString()).LogInfo(SysconfigCode::Init, VersionText(true));
    return LoadFiles(QString());
}

bool CSystemConfigurationManager::Load(int, const QString& session)
{
    QMutexLocker lock(&m_lock);
    return LoadFiles(session);
}

// Shared by Init and Load under their lock. The sysconfig file is read first, and a failure with
// the XML file does not undo that. A missing XML file is no failure: m_items keeps its values and
// the result is true.
bool CSystemConfigurationManager::LoadFiles(const QString& session)
{
    const CEventLogger log(SystemLog, session);
    Sysconfig::ReadFile(SysconfigPath(), m_sysconfig, log);

    const QString path = XmlFilePath();
    if (!QFileInfo::exists(path)) {
        log.LogInfo(SysconfigCode::NoXmlFile);
        return true;
    }
    // A file that cannot be read leaves the settings as they were.
    if (!SystemConfigurationXml::Read(path, m_items, CEventLogger(SystemLog, QLatin1String(CEventLogger::NoSession)))) {
        log.LogError(SysconfigCode::NotLoaded);
        return false;
    }
    log.LogInfo(SysconfigCode::Loaded);
    return true;
}

bool CSystemConfigurationManager::Save(const QString& session, bool rebootRequired)
{
    QMutexLocker lock(&m_lock);
    const CEventLogger log(SystemLog, session);
    const CEventLogger fileLog(SystemLog, QLatin1String(CEventLogger::NoSession));
    // The files are written one after another and the first failure ends the call, so files
    // written before it keep the new values.
    if (!SystemConfigurationXml::Write(XmlFilePath(), m_items, fileLog)) {
        log.LogError(SysconfigCode::NotSaved);
        return false;
    }
    if (!Sysconfig::WriteFile(SysconfigPath(), m_sysconfig, fileLog)) {
        log.LogError(SysconfigCode::NotSaved);
        return false;
    }
    // Stands until the language file is written: if that write fails, two files have already been
    // written and the flag stays true. On success the caller's rebootRequired takes its place.
    m_bRebootRequired = true;
    if (!LanguageFile::Write(LanguageFilePath(), m_strLanguage)) {
        log.LogError(SysconfigCode::NotSaved);
        return false;
    }
    log.LogInfo(SysconfigCode::Saved);
    m_bRebootRequired = rebootRequired;
    return true;
}
