#include "KLogCore.h"

#include "CKFolderFileAppender.h"
#include "CKQuietScope.h"

#include <log4cxx/consoleappender.h>
#include <log4cxx/fileappender.h>
#include <log4cxx/helpers/bytearrayinputstream.h>
#include <log4cxx/helpers/pool.h>
#include <log4cxx/helpers/properties.h>
#include <log4cxx/helpers/transcoder.h>
#include <log4cxx/hierarchy.h>
#include <log4cxx/logmanager.h>
#include <log4cxx/patternlayout.h>
#include <log4cxx/propertyconfigurator.h>
#include <log4cxx/spi/defaultrepositoryselector.h>
#include <log4cxx/spi/loggerrepository.h>

#include "platform/sys/CFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

using namespace log4cxx;

namespace klog
{
namespace
{
const char* const kDefaultPattern = "%d{yyyy-MM-dd HH:mm:ss.SSS} %-5p [%c] %m%n";
// The longest logging configuration read.
constexpr qsizetype kMaxProperties = 1024 * 1024;

// Warnings and above to standard error: the state before (or without) a
// readable configuration file.
void ConfigureDefault(const spi::LoggerRepositoryPtr& repository)
{
    LoggerPtr root = repository->getRootLogger();
    root->removeAllAppenders();
    root->setLevel(Level::getWarn());
    auto appender = std::make_shared<ConsoleAppender>(std::make_shared<PatternLayout>(kDefaultPattern),
                                                      ConsoleAppender::getSystemErr());
    root->addAppender(appender);
}

struct CState
{
    std::once_flag setUp;
    std::mutex mutex; // categories and configuration
    std::map<std::string, std::unique_ptr<CKCategory>> categories;
    std::atomic<CKCategory*> errorCategory{nullptr};
    // A configuration file named but not read yet: it is read when the first entry is
    // written or asked for, so that a program's start does not wait for it.
    std::atomic<bool> pending{false};
    QByteArray pendingProperties; // the file's octets, read when it was named
    std::string pendingConfigDir;
    std::string pendingLogDir;
};

// Deliberately never destroyed: objects that trace from their destructors at
// process exit must still find their categories.
CState& State()
{
    static CState* state = new CState;
    std::call_once(state->setUp, [] {
        // Our own repository, configured before anyone can use it: log4cxx's
        // default configurator (which looks for configuration files in the
        // working directory) never runs.
        HierarchyPtr repository = Hierarchy::create();
        ConfigureDefault(repository);
        repository->setConfigured(true);
        static int guard;
        LogManager::setRepositorySelector(std::make_shared<spi::DefaultRepositorySelector>(repository), &guard);
    });
    return *state;
}

CKCategory* CategoryLocked(CState& state, const std::string& name)
{
    auto& slot = state.categories[name];
    if (!slot) {
        slot = std::make_unique<CKCategory>();
        slot->name = name;
        slot->logger = LogManager::getLogger(name);
    }
    return slot.get();
}
}

CKCategory* Category(const char* name)
{
    CState& state = State();
    const std::string key = (name && *name) ? std::string(name) : std::string("Default");
    std::lock_guard<std::mutex> lock(state.mutex);
    return CategoryLocked(state, key);
}

void SetErrorCategory(const char* name)
{
    CKCategory* category = (name && *name) ? Category(name) : nullptr;
    State().errorCategory.store(category);
}

int Configure(const std::string& configFile, const std::string& configDir, const std::string& logDir)
{
    CState& state = State();
    const QString file = QFile::decodeName(configFile.c_str());
    const QString dir = QFile::decodeName(configDir.c_str());
    const QString path = (QFileInfo(file).isAbsolute() || dir.isEmpty()) ? file : QDir(dir).filePath(file);

    std::lock_guard<std::mutex> lock(state.mutex);
    // Made where missing, under the owner rule (the log files themselves are opened by
    // CKFolderFileAppender).
    if (!logDir.empty())
        platform::CFolder::OpenHolding(QFile::decodeName(logDir.c_str()), 0755);
    // The configuration names the files the logs are written to: read, now and once, only where
    // no other account can change it or its way (CFolder::OpenOwnFile).
    QByteArray properties;
    bool readable = false;
    if (!file.isEmpty()) {
        QFile opened;
        platform::SFolderOpening opening;
        switch (platform::CFolder::OpenOwnFile(opened, path, &opening)) {
        case platform::EPlainOpen::Opened:
            properties = opened.read(kMaxProperties + 1);
            readable = opened.error() == QFileDevice::NoError && properties.size() <= kMaxProperties;
            break;
        case platform::EPlainOpen::Missing: break;
        case platform::EPlainOpen::NotPlain:
        case platform::EPlainOpen::Failed:
            if (opening.IsUntrusted())
                CKFolderFileAppender::Refuse(
                    path,
                    QStringLiteral("The logging configuration %1 is not read: %2")
                        .arg(path, platform::OpeningFaultText(opening, QStringLiteral("this program's account"))));
            break;
        }
        if (readable)
            CKFolderFileAppender::Accept(path);
    }
    if (!readable) {
        state.pending.store(false, std::memory_order_release);
        spi::LoggerRepositoryPtr repository = LogManager::getLoggerRepository();
        repository->resetConfiguration();
        ConfigureDefault(repository);
        return -1;
    }
    state.pendingProperties = properties;
    state.pendingConfigDir = configDir;
    state.pendingLogDir = logDir;
    state.pending.store(true, std::memory_order_release);
    return 0;
}

namespace
{
// The state with the configuration named last in force: read here, once, by the first
// thread that writes or asks for an entry after it was named.
CState& Configured()
{
    CState& state = State();
    if (!state.pending.load(std::memory_order_acquire))
        return state;
    std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.pending.load(std::memory_order_relaxed))
        return state;

    helpers::Properties properties;
    bool read = true;
    try {
        const helpers::ByteList bytes(state.pendingProperties.cbegin(), state.pendingProperties.cend());
        helpers::InputStreamPtr input = std::make_shared<helpers::ByteArrayInputStream>(bytes);
        properties.load(input);
    } catch (const std::exception&) {
        read = false;
    }
    spi::LoggerRepositoryPtr repository = LogManager::getLoggerRepository();
    repository->resetConfiguration();
    if (read) {
        // Every file appender named is ours: its file is opened in its folder by descriptor, never
        // by a name that a link could lead elsewhere.
        klog::CKFolderFileAppender::registerClass();
        const LogString prefix = LOG4CXX_STR("log4j.appender.");
        for (const LogString& key : properties.propertyNames()) {
            bool rolling = false;
            if (key.compare(0, prefix.size(), prefix) != 0 || key.find('.', prefix.size()) != LogString::npos
                || !klog::CKFolderFileAppender::StandsInFor(properties.getProperty(key), &rolling))
                continue;
            properties.setProperty(key, LOG4CXX_STR("CKFolderFileAppender"));
            if (!rolling)
                properties.setProperty(key + LOG4CXX_STR(".MaxFileSize"), LOG4CXX_STR("0"));
        }
        properties.setProperty(LOG4CXX_STR("LogDir"), state.pendingLogDir);
        properties.setProperty(LOG4CXX_STR("ConfigDir"), state.pendingConfigDir);
        PropertyConfigurator::configure(properties);
    } else {
        ConfigureDefault(repository);
    }
    state.pending.store(false, std::memory_order_release);
    return state;
}
}

std::vector<std::string> LogFiles()
{
    Configured();
    std::vector<std::string> files;
    const spi::LoggerRepositoryPtr repository = LogManager::getLoggerRepository();
    LoggerList loggers = repository->getCurrentLoggers();
    loggers.push_back(repository->getRootLogger());
    for (const LoggerPtr& logger : loggers) {
        for (const AppenderPtr& appender : logger->getAllAppenders()) {
            std::string name;
            if (const auto ours = log4cxx::cast<klog::CKFolderFileAppender>(appender))
                name = ours->GetFile();
            else if (const FileAppenderPtr file = log4cxx::cast<FileAppender>(appender))
                helpers::Transcoder::encode(file->getFile(), name);
            else
                continue;
            if (!name.empty() && std::find(files.begin(), files.end(), name) == files.end())
                files.push_back(name);
        }
    }
    return files;
}

bool IsEnabled(const CKCategory* category, const LevelPtr& level)
{
    Configured();
    return !CKQuietScope::IsQuiet() && category->logger->isEnabledFor(level);
}

namespace
{
// An entry that a log cannot take (its disk full, its file over the size limit) is lost there,
// and nothing else: the program that traces goes on, as do the categories after it (the error
// category's copy) and every later entry.
void ForcedLog(const log4cxx::LoggerPtr& logger, const LevelPtr& level, const std::string& text)
{
    try {
        logger->forcedLog(level, text, spi::LocationInfo::getLocationUnavailable());
    } catch (const std::exception&) {}
}
}

void Write(const CKCategory* category, const LevelPtr& level, const std::string& text)
{
    CState& state = Configured();
    if (CKQuietScope::IsQuiet())
        return;
    if (category->logger->isEnabledFor(level))
        ForcedLog(category->logger, level, text);

    if (level->isGreaterOrEqual(Level::getError())) {
        const CKCategory* errors = state.errorCategory.load();
        if (errors && errors != category && errors->logger->isEnabledFor(level))
            ForcedLog(errors->logger, level, "[" + category->name + "] " + text);
    }
}

bool Wants(const CKCategory* category, const LevelPtr& level)
{
    const CKCategory* errors = Configured().errorCategory.load();
    if (CKQuietScope::IsQuiet())
        return false;
    return category->logger->isEnabledFor(level)
           || (errors && level->isGreaterOrEqual(Level::getError()) && errors->logger->isEnabledFor(level));
}

LevelPtr LevelOf(EKLogLevel level)
{
    switch (level) {
    case EKLogLevel::ApiDebug: return Level::getTrace();
    case EKLogLevel::Debug: return Level::getDebug();
    case EKLogLevel::Info: return Level::getInfo();
    case EKLogLevel::Warn: return Level::getWarn();
    case EKLogLevel::Error: return Level::getError();
    case EKLogLevel::Fatal: return Level::getFatal();
    }
    return Level::getInfo();
}

void WriteFormatted(const CKCategory* category, const LevelPtr& level, const char* format, va_list args)
{
    if (!format || !Wants(category, level))
        return;

    char buffer[512];
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(buffer, sizeof buffer, format, copy);
    va_end(copy);
    if (length < 0)
        return;
    if (static_cast<size_t>(length) < sizeof buffer) {
        Write(category, level, std::string(buffer, static_cast<size_t>(length)));
        return;
    }
    std::vector<char> text(static_cast<size_t>(length) + 1);
    std::vsnprintf(text.data(), text.size(), format, args);
    Write(category, level, std::string(text.data(), static_cast<size_t>(length)));
}
}
