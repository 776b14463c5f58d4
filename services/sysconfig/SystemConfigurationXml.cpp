/*
 * Loads and stores the system configuration items as XML through one shared description of the
 * fields. Read and Write each wrap a local copy of the items in a CSystemConfigurationObject and
 * hand it to the file loader or file storage, which work through its Serialize. The same Serialize
 * serves both directions, so a field added there is both read and written. The object also acts as
 * the error handler while loading.
 */
#include "SystemConfigurationXml.h"

#include "core/xmlbinding/CFileLoader.h"
#include "core/xmlbinding/CFileStorage.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializer.h"
#include "services/ServicesCodes.h"
#include "services/eventlogger/CEventLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{
// The items as a persisted object.
class CSystemConfigurationObject : public ISerializedClass, public ILoaderErrorHandler
{
public:
    CSystemConfigurationObject(SSystemConfigurationItems& items, const CEventLogger& log) : m_items(items), m_log(log)
    {}

    const char* GetClassName() const override { return SystemConfigurationXml::ClassName; }

    // Returns true when at least one serializer call reported success.
    bool Serialize(ISerializer* serializer) override
    {
        serializer->SetErrorHandler(this);
        const bool loading = serializer->IsLoading();
        bool any = serializer->SerializeInt("Port", &m_items.port);

        // The item is an int but the serializer wants an unsigned int, so the value travels
        // through a local and is copied back only when loading.
        unsigned int expiration = unsigned(m_items.passwordExpirationPeriod);
        if (serializer->SerializeUInt("PasswordExpirationPeriod", &expiration)) {
            any = true;
            if (loading)
                m_items.passwordExpirationPeriod = int(expiration);
        }
        unsigned int logOff = unsigned(m_items.autoLogOffPeriod);
        if (serializer->SerializeUInt("AutoLogOffPeriod", &logOff)) {
            any = true;
            if (loading)
                m_items.autoLogOffPeriod = int(logOff);
        }
        // The serializer call stands left of the || on purpose: with any first, a true value would
        // short-circuit and the remaining items would be neither read nor written.
        any = serializer->SerializeBool("RunAsStandalone", &m_items.runAsStandalone) || any;
        any = serializer->SerializeBool("InetDControlledByLogin", &m_items.inetDControlledByLogin) || any;
        any = serializer->SerializeInt("DiskWarnLevelLow", &m_items.diskWarnLevelLow) || any;
        any = serializer->SerializeInt("DiskWarnLevelHigh", &m_items.diskWarnLevelHigh) || any;
        any = serializer->SerializeInt("DiskWarnLevelHigh2", &m_items.diskWarnLevelHigh2) || any;
        any = serializer->SerializeInt("CycleTimeResourcesMonitor", &m_items.cycleTimeResourcesMonitor) || any;
        return any;
    }

    // A node that no item takes fails the read.
    bool HandleNode(const char*, const char*) override
    {
        m_log.LogError(SysconfigCode::UnknownNode);
        return false;
    }

private:
    // Both members are references, so the items and the log must outlive this object; Read and
    // Write declare their copy before it.
    SSystemConfigurationItems& m_items;
    const CEventLogger& m_log;
};
}

namespace SystemConfigurationXml
{
bool Read(const QString& path, SSystemConfigurationItems& items, const CEventLogger& log)
{
    CLoaderPlugIn loader;
    if (!loader.CreateLoader(false))
        return false;
    // The items change only when the whole file was read.
    SSystemConfigurationItems read = items;
    // Works on a copy that starts from the caller's items, so an item the load does not assign
    // keeps the caller's value.
    CSystemConfigurationObject object(read, log);
    CFileLoader fileLoader(loader.GetLoader());
    if (!fileLoader.LoadFile(QFile::encodeName(path).constData(), ClassName, &object))
        return false;
    items = read;
    return true;
}

bool Write(const QString& path, const SSystemConfigurationItems& items, const CEventLogger& log)
{
    CStoragePlugIn storage;
    if (!storage.CreateWriter(false))
        return false;
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Serialize needs items it can modify, and the caller's are const, so a copy is handed over.
    SSystemConfigurationItems written = items;
    CSystemConfigurationObject object(written, log);
    CFileStorage fileStorage(storage.GetStorage(), false);
    return fileStorage.Save(QFile::encodeName(path).constData(), ClassName, &object);
}
}
