#pragma once

#include "CFileObject.h"
#include "CGenericFileLoader.h"
#include "CSetFolder.h"

#include "checksum/crypto/CipherKey.h"
#include "core/CoreCodes.h"
#include "core/procevent/ProcEventLog.h"
#include "editor/model/common/FolderFiles.h"
#include "editor/model/common/WildcardPattern.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CFolder.h"
#include "platform/sys/CSaveTemporary.h"
#include "platform/sys/FileStatus.h"
#include "platform/sys/PlainFile.h"
#include "services/filemanager/FileManagerObserver.h"
#include "services/registry/CComponentService.h"
#include "services/resourcesmonitor/IResourcesMonitor.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QList>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace AcsEditor
{
// Keeps every definition file of one kind of a folder in memory: reads each file matching the
// filters, refuses duplicate names and objects that fail the owner's check, answers lookups by
// name and follows the single files that the instrument's file manager announces. Failures are
// process events with the codes of DefinitionFileCodes on the caller's event or list.
//
// The public operations that change or read the list take the recursive mutex; FindObject,
// AddObject, LoadObject, GetValidObjects and _AddObject expect the caller to hold it.
template<typename T>
class CGenericFileManager : public CGenericFileLoader<T>, public CFileManagerObserver
{
public:
    using CEntry = CFileObject<T>;
    using CGenericFileLoader<T>::GetDirectory;
    using CGenericFileLoader<T>::GetTypeName;
    using CGenericFileLoader<T>::GetObjectName;
    using CGenericFileLoader<T>::GetAbsoluteFileName;
    using CGenericFileLoader<T>::ValidateObject;
    using CGenericFileLoader<T>::CreateReader;
    using CGenericFileLoader<T>::LoadObject;
    using CKTracerSupport::GetTracer;

    // Time a folder reload may spend before it skips the remaining files, in milliseconds.
    static constexpr int kDefaultReloadBudget = 1190000;
    // Share of the total memory that must stay free besides the next file.
    static constexpr double kDefaultReservationFactor = 0.25;

    CGenericFileManager() = default;
    ~CGenericFileManager() override = default;

    // The file type (EFileType) of the files this manager follows.
    virtual int GetFileType() const = 0;
    // The patterns of the file names read (whole names, case-sensitive).
    virtual QStringList GetFileFilters() const { return {QStringLiteral("*.xml")}; }
    // Hooks around a folder reload.
    virtual void OnBeforeReload() {}
    virtual void OnAfterReload() {}
    virtual bool RejectsDuplicates() const { return true; }
    virtual bool KeepsInvalidObjects() const { return false; }
    // Called after an object was appended.
    virtual void OnObjectAdded(const T& object) { Q_UNUSED(object); }
    // Called before RemoveFile removes the object of that name.
    virtual void OnBeforeRemove(const QString& objectName, IProcEvent& event)
    {
        Q_UNUSED(objectName);
        Q_UNUSED(event);
    }

    // Makes the reader and reads the folder.
    bool Init(std::list<CProcEvent>& events)
    {
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("Init"));
        if (!CreateReader(events))
            return false;
        if (!ReloadDirectory(events)) {
            GetTracer().Error("Init failed");
            return false;
        }
        GetTracer().Info("Initialization succeeded");
        return true;
    }

    // Reads the folder again; findings become one summary event 200307 (WARNING when the
    // folder was read, ERROR when it was not).
    bool reload(IProcEvent& event)
    {
        CMethodTrace trace(*this, TraceName("reload"));
        std::list<CProcEvent> events;
        const bool result = ReloadDirectory(events);
        if (!result || !events.empty())
            event.Set(DefinitionFileCodes::ReloadFindings, result ? WARNING : ERROR, GetTypeName(),
                      CProcEventListToStringList(events, 0).join(QLatin1Char('\n')));
        return result;
    }

    // Reads one file of the folder and adds its object. True when the object was added, and
    // when it was refused with an event that is not an error. A link, a FIFO, a device or a
    // socket is never opened (a link may lead out of the folder): it is left out like a file that
    // is not there, and named once in the trace while it stays the same; so is the temporary file
    // of a save, without a word.
    bool AddFile(const QString& fileName, IProcEvent& event)
    {
        QMutexLocker lock(&m_mutex);
        const CSetFolder folder = CSetFolder::Open(GetDirectory());
        return AddFileIn(folder, fileName, event);
    }

    // Removes the object read from that file; a file that was not read changes nothing.
    bool RemoveFile(const QString& fileName, IProcEvent& event)
    {
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("RemoveFile"));
        for (const auto& entry : m_objects) {
            if (entry->m_fileName != fileName)
                continue;
            const QString objectName = GetObjectName(*entry);
            CProcEvent inner;
            OnBeforeRemove(objectName, inner);
            remove(objectName, event);
            GetTracer().Info("Removed %s '%s' loaded from file '%s'", CKTracer::Printable(GetTypeName()).constData(),
                             CKTracer::Printable(objectName).constData(), CKTracer::Printable(fileName).constData());
            return true;
        }
        GetTracer().Info("Removing file '%s' has no effect, since it is not loaded",
                         CKTracer::Printable(fileName).constData());
        return true;
    }

    // Removes the object of the file and reads the file again. A name with a folder part is
    // refused with 200309 before anything changes.
    bool UpdateFile(const QString& fileName, IProcEvent& event)
    {
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("UpdateFile"));
        if (!IsBareName(fileName, event))
            return false;
        RemoveFile(fileName, event);
        return AddFile(fileName, event);
    }

    // Adds an object without a file: refused (200304) when its name is loaded already and
    // duplicates are refused; refused (200305) when it fails the check, unless invalid objects
    // are kept (then marked invalid).
    bool AddObject(const T& object, IProcEvent& event)
    {
        CMethodTrace trace(*this, TraceName("AddObject"));
        const QString name = GetObjectName(object);
        // An object without a name (a file without its header, signed again) could never be
        // found by its name: it is refused, never kept under an empty one.
        if (name.trimmed().isEmpty()) {
            const CProcEvent nameless(DefinitionFileCodes::ObjectNotFound, ERROR, GetTypeName(), name);
            event.Set(DefinitionFileCodes::ObjectInvalid, ERROR, GetTypeName(), name, ProcEventToVariant(nameless));
            return false;
        }
        if (RejectsDuplicates() && IsNameLoaded(name)) {
            event.Set(DefinitionFileCodes::NameLoadedAlready, ERROR, GetTypeName(), GetFileNameForObject(name));
            return false;
        }
        auto entry = std::make_unique<CEntry>(object);
        CProcEvent inner;
        if (!ValidateObject(*entry, inner)) {
            event.Set(DefinitionFileCodes::ObjectInvalid, inner.GetType(), GetTypeName(), name,
                      ProcEventToVariant(inner));
            if (!KeepsInvalidObjects())
                return false;
            entry->m_valid = false;
        }
        AppendEntry(std::move(entry));
        OnObjectAdded(*m_objects.back());
        return true;
    }

    // Removes the first object of that name, if any.
    void remove(const QString& objectName, IProcEvent& event)
    {
        Q_UNUSED(event);
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("remove"));
        for (auto it = m_objects.begin(); it != m_objects.end(); ++it) {
            if (GetObjectName(**it) != objectName)
                continue;
            GetTracer().Debug("Remove %s at position %d", CKTracer::Printable(objectName).constData(),
                              static_cast<int>(it - m_objects.begin()));
            EraseEntry(it);
            return;
        }
    }

    bool HasObject(const QString& name)
    {
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("HasObject"));
        return FindEntry(name) != nullptr;
    }

    // The file the first object of that name was read from; empty when there is none.
    QString GetFileNameForObject(const QString& name)
    {
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("GetFileNameForObject"));
        const CEntry* entry = FindEntry(name);
        return entry ? entry->m_fileName : QString();
    }

    // The names of all loaded objects in list order, invalid ones included.
    QStringList GetNames()
    {
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("GetNames"));
        QStringList names;
        names.reserve(static_cast<qsizetype>(m_objects.size()));
        for (const auto& entry : m_objects)
            names << GetObjectName(*entry);
        return names;
    }

    // The first object of that name; throws a CProcEvent 200306 when there is none. The caller
    // holds the lock and catches.
    CEntry& FindObject(const QString& name)
    {
        if (CEntry* entry = FindEntry(name))
            return *entry;
        throw CProcEvent(DefinitionFileCodes::ObjectNotFound, ERROR, GetTypeName(), name);
    }

    // Copies the object of that name into out (only the definition's own fields); false with
    // 200306 on the event, out untouched, when there is none.
    bool GetObject(const QString& name, T& out, IProcEvent& event)
    {
        QMutexLocker lock(&m_mutex);
        try {
            out = static_cast<const T&>(FindObject(name));
            return true;
        } catch (const CProcEvent& thrown) {
            event.Assign(thrown);
            TraceEvent(GetTracer(), EKLogLevel::Warn, thrown);
            return false;
        }
    }

    // Copies of the objects that passed the check, in list order.
    std::list<T> GetValidObjects() const
    {
        std::list<T> objects;
        for (const auto& entry : m_objects) {
            if (entry->m_valid)
                objects.push_back(static_cast<const T&>(*entry));
        }
        return objects;
    }

    // Appends a copy of the object without checks, hooks or events.
    void _AddObject(const T& object)
    {
        CMethodTrace trace(*this, TraceName("_AddObject"));
        AppendEntry(std::make_unique<CEntry>(object));
    }

    // Whether a file name is read by this manager: a bare name of the folder that matches one
    // of the filters. Otherwise 200309.
    bool IsNameAccepted(const QString& fileName, IProcEvent& event)
    {
        if (!IsBareName(fileName, event))
            return false;
        if (MatchesFilters(fileName))
            return true;
        RefuseName(fileName, event);
        return false;
    }

    // Whether the name matches one of the filters (whole names); a folder's reading lists the
    // names that match them in any case, so that a name the filters refuse only for its case is
    // named (200309) rather than passed over.
    bool MatchesFilters(const QString& fileName, Qt::CaseSensitivity sensitivity = Qt::CaseSensitive)
    {
        // The filters' patterns are made once, and anew only when the filters change.
        const QStringList filters = GetFileFilters();
        if (filters != m_filterNames) {
            m_filterPatterns.clear();
            m_anyCasePatterns.clear();
            for (const QString& filter : filters) {
                m_filterPatterns.append(MakeWildcardRegExp(filter));
                QRegularExpression anyCase = m_filterPatterns.back();
                anyCase.setPatternOptions(anyCase.patternOptions() | QRegularExpression::CaseInsensitiveOption);
                m_anyCasePatterns.append(anyCase);
            }
            m_filterNames = filters;
        }
        const QList<QRegularExpression>& patterns = sensitivity == Qt::CaseSensitive ? m_filterPatterns
                                                                                     : m_anyCasePatterns;
        return std::any_of(patterns.cbegin(), patterns.cend(), [&fileName](const QRegularExpression& pattern) {
            return pattern.match(fileName).hasMatch();
        });
    }

    // Empties the list and reads every file of the folder that matches the filters, in name
    // order; links are left out. A missing folder appends 200301 and answers false; a file that
    // cannot be taken in appends its event as a warning, and a file reached after the time budget
    // was spent appends 200313 unread. A file whose name is no UTF-8 text appends 200303 (with
    // its printable name) the first time it is found, until it changes.
    bool ReloadDirectory(std::list<CProcEvent>& events)
    {
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("ReloadDirectory"));
        QElapsedTimer timer;
        timer.start();
        OnBeforeReload();
        ClearEntries();

        const QString directory = GetDirectory();
        GetTracer().Info("Reloading %s list from directory %s", CKTracer::Printable(GetTypeName()).constData(),
                         CKTracer::Printable(directory).constData());
        // The folder is opened once for the whole listing (as the system reaches it): every file
        // is listed and opened through it by its name; the key its signatures are checked with is
        // read once for all of them.
        const CSetFolder folder = CSetFolder::Open(directory);
        if (directory.isEmpty() || !folder.IsOpen()) {
            events.push_back(CProcEvent(DefinitionFileCodes::DirectoryMissing, ERROR, GetTypeName(),
                                        QDir::toNativeSeparators(directory)));
            TraceEvent(GetTracer(), events.back());
            return false;
        }

        const CSetFolder::SListing listing = folder.List(false);
        const CipherKey::CKeyScope keyScope;
        for (const QString& name : listing.names) {
            // Only the names the filters take are read.
            if (!MatchesFilters(name, Qt::CaseInsensitive))
                continue;
            CProcEvent event;
            if (timer.elapsed() >= m_reloadBudget) {
                event.Set(DefinitionFileCodes::ReloadTimeSpent, WARNING, GetTypeName(), name);
                events.push_back(event);
                continue;
            }
            if (AddFileIn(folder, name, event) || event.GetCode() == 0)
                continue;
            if (event.GetType() == ERROR)
                event.SetType(WARNING);
            events.push_back(event);
        }
        // A file whose name is no UTF-8 text is in no listing, and no reader opens it: it is
        // reported once, under its printable name, until it changes.
        for (const QByteArray& name :
             this->m_unreadableTraced.ReportUndecodableNames(directory, false, GetFileFilters())) {
            const QByteArray printable = CKTracer::PrintableUtf8(name);
            GetTracer().Warn("Cannot read file %s: its name is no UTF-8 text", printable.constData());
            const CProcEvent inner(XmlBindingCode::CannotOpenFile, ERROR, QString::fromUtf8(printable));
            events.push_back(CProcEvent(DefinitionFileCodes::FileUnreadable, WARNING, GetTypeName(),
                                        QString::fromUtf8(printable), ProcEventToVariant(inner)));
        }
        OnAfterReload();
        GetTracer().Info("Successfully reloaded %s list", CKTracer::Printable(GetTypeName()).constData());
        return true;
    }

    bool HasSchemaFile() const { return CGenericFileLoader<T>::HasSchemaFile(); }

    // File manager notifications of this manager's file type; others are agreed to at once.
    bool OnNotifyBeforeRemove(int fileType, const QString& fileName, IProcEvent& event) override
    {
        if (fileType != GetFileType())
            return true;
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("OnNotifyBeforeRemove"));
        return IsBareName(fileName, event) && RemoveFile(fileName, event);
    }
    bool OnNotifyAfterUpload(int fileType, const QString& fileName, IProcEvent& event) override
    {
        if (fileType != GetFileType())
            return true;
        CMethodTrace trace(*this, TraceName("OnNotifyAfterUpload"));
        return AddFile(fileName, event);
    }
    // An empty file name reads the whole folder again.
    bool OnNotifyAfterUpdate(int fileType, const QString& fileName, IProcEvent& event) override
    {
        if (fileType != GetFileType())
            return true;
        CMethodTrace trace(*this, TraceName("OnNotifyAfterUpdate"));
        if (fileName.isEmpty())
            return reload(event);
        GetTracer().Info("Updating %s for file %s", CKTracer::Printable(GetTypeName()).constData(),
                         CKTracer::Printable(fileName).constData());
        return UpdateFile(fileName, event);
    }

protected:
    // AddFile, for a file of the folder opened once (for the whole reload, or for the one file).
    bool AddFileIn(const CSetFolder& folder, const QString& fileName, IProcEvent& event)
    {
        QMutexLocker lock(&m_mutex);
        CMethodTrace trace(*this, TraceName("AddFile"));
        if (!IsNameAccepted(fileName, event))
            return false;
        // The temporary file of a save (one that runs, or the leftover of one cut off) holds no
        // object, whatever the filters take.
        if (platform::IsSaveTemporaryName(fileName)) {
            GetTracer().Info("Left out temporary file %s", CKTracer::Printable(fileName).constData());
            return false;
        }
        const QString path = GetAbsoluteFileName(fileName);
        // The name itself, opened as a plain file only: not what a link leads to.
        QFile file;
        QString why;
        platform::SFileStatus met;
        const platform::EPlainOpen opened = folder.IsOpen() ? folder.OpenFile(file, fileName, &why, &met)
                                                            : platform::EPlainOpen::Missing;
        if (opened == platform::EPlainOpen::Missing)
            return false;
        if (opened == platform::EPlainOpen::NotPlain) {
            // What it is is named once while it stays the same, however often its name is
            // exchanged with a file; a folder is no file of the folder at all.
            if (met.kind != platform::EFileKind::Folder && this->m_unreadableTraced.ReportNotPlain(path, met))
                GetTracer().Warn("Left out %s file %s: it is %s, which is not read",
                                 CKTracer::Printable(GetTypeName()).constData(),
                                 CKTracer::Printable(fileName).constData(), platform::FileKindText(met.kind));
            return false;
        }
        if (opened == platform::EPlainOpen::Failed) {
            const CProcEvent inner(XmlBindingCode::CannotOpenFile, ERROR, path);
            event.Set(DefinitionFileCodes::FileUnreadable, WARNING, GetTypeName(), fileName, ProcEventToVariant(inner));
            // Traced once until it changes; its event goes back each time.
            if (this->m_unreadableTraced.Report(path))
                TraceEvent(GetTracer(), event);
            return false;
        }
        const qint64 sizeKB = met.size / 1024;
        if (!FitsIntoMemory(fileName, sizeKB, event))
            return false;

        T object;
        if (!this->LoadObjectFromFile(file, path, fileName, object, event)) {
            // An unreadable file is traced once until it changes; its event goes back each time.
            if (event.GetCode() != DefinitionFileCodes::FileUnreadable || this->m_unreadableTraced.Report(path))
                TraceEvent(GetTracer(), event);
            return false;
        }
        this->m_unreadableTraced.Forget(path);
        const QString objectName = GetObjectName(object);
        CProcEvent inner;
        if (!AddObject(object, inner)) {
            event.Set(DefinitionFileCodes::FileRefused, inner.GetType(), GetTypeName(), objectName, fileName,
                      ProcEventToVariant(inner));
            TraceEvent(GetTracer(), event);
            return inner.GetType() != ERROR;
        }
        // AddObject appended the entry of this file last.
        m_objects.back()->m_fileName = fileName;
        GetTracer().Info("Successfully added %s %s from file %s", CKTracer::Printable(GetTypeName()).constData(),
                         CKTracer::Printable(objectName).constData(), CKTracer::Printable(fileName).constData());
        return true;
    }

    // The qualified name of an operation in the method traces
    // ("CGenericFileManager<class CNormalizationDefinition>::AddFile"); the text lives as long
    // as the program.
    static const char* TraceName(const char* operation)
    {
        static QRecursiveMutex namesMutex;
        static std::list<QByteArray> names;
        QMutexLocker lock(&namesMutex);
        const QByteArray name = QByteArrayLiteral("CGenericFileManager<class C")
                                + CGenericFileLoader<T>::ClassElementName() + QByteArrayLiteral(">::") + operation;
        for (const QByteArray& known : names) {
            if (known == name)
                return known.constData();
        }
        names.push_back(name);
        return names.back().constData();
    }

    // Whether an object of that name is loaded, answered from the index of names.
    virtual bool IsNameLoaded(const QString& name)
    {
        QMutexLocker lock(&m_mutex);
        return FindEntry(name) != nullptr;
    }

    // The first entry of that name in list order, or null; the caller holds the lock. Answered
    // from the index of names, so that adding each file of a large folder stays cheap.
    CEntry* FindEntry(const QString& name) const
    {
        SyncNameIndex();
        const auto found = m_entriesByName.constFind(name);
        return found == m_entriesByName.cend() ? nullptr : found->first;
    }

    // The list changes through these three, which keep the index of names with it. An owner that
    // appends to m_objects directly makes the next lookup build the index anew.
    void AppendEntry(std::unique_ptr<CEntry> entry)
    {
        SyncNameIndex();
        m_objects.push_back(std::move(entry));
        IndexEntry(m_objects.back().get());
        m_indexedCount = m_objects.size();
    }
    void EraseEntry(typename std::vector<std::unique_ptr<CEntry>>::iterator position)
    {
        SyncNameIndex();
        const QString name = GetObjectName(**position);
        const auto found = m_entriesByName.find(name);
        if (found != m_entriesByName.end()) {
            if (--found->count == 0) {
                m_entriesByName.erase(found);
            } else if (found->first == position->get()) {
                // The next entry of the name in list order becomes the one found.
                const auto next = std::find_if(
                    position + 1, m_objects.end(),
                    [this, &name](const std::unique_ptr<CEntry>& entry) { return GetObjectName(*entry) == name; });
                found->first = next == m_objects.end() ? nullptr : next->get();
            }
        }
        m_objects.erase(position);
        m_indexedCount = m_objects.size();
    }
    void ClearEntries()
    {
        m_objects.clear();
        m_entriesByName.clear();
        m_indexedCount = 0;
    }

    // Whether the name has no folder part; otherwise 200309.
    bool IsBareName(const QString& fileName, IProcEvent& event)
    {
        if (IsBareFileName(fileName))
            return true;
        RefuseName(fileName, event);
        return false;
    }
    void RefuseName(const QString& fileName, IProcEvent& event)
    {
        event.Set(DefinitionFileCodes::FileNameRefused, ERROR, GetTypeName(), fileName,
                  GetFileFilters().join(QStringLiteral(" or ")));
        TraceEvent(GetTracer(), event);
    }

    // The memory rule: the file and a reserve of the total memory must fit into the free
    // memory, else 200314. Without a resources monitor, or when it cannot tell, the file is read.
    bool FitsIntoMemory(const QString& fileName, qint64 sizeKB, IProcEvent& event)
    {
        IResourcesMonitor* monitor = CComponentService::Instance().FindResourcesMonitor();
        if (!monitor)
            return true;
        double total = 0.0;
        double used = 0.0;
        double free = 0.0;
        QList<CProcEvent> memoryEvents;
        if (!monitor->GetMemoryInfo(total, used, free, memoryEvents))
            return true;
        const qint64 reservation = static_cast<qint64>(m_reservationFactor * total);
        if (static_cast<double>(reservation + sizeKB) <= free)
            return true;
        GetTracer().Debug("%s",
                          CKTracer::Printable(QStringLiteral("Retrieved memory info (in KB): Total %1, Used %2, Free "
                                                             "%3, Reservation %4, Next file size %5")
                                                  .arg(total, 0, 'g')
                                                  .arg(used, 0, 'g')
                                                  .arg(free, 0, 'g')
                                                  .arg(reservation)
                                                  .arg(sizeKB))
                              .constData());
        event.Set(DefinitionFileCodes::NotEnoughMemory, WARNING, GetTypeName(), fileName);
        TraceEvent(GetTracer(), event);
        return false;
    }

    mutable QRecursiveMutex m_mutex;
    // The file filters and their patterns as last made (under the lock).
    QStringList m_filterNames;
    QList<QRegularExpression> m_filterPatterns;
    QList<QRegularExpression> m_anyCasePatterns;
    // The loaded objects in the order they were added; the list owns them.
    std::vector<std::unique_ptr<CEntry>> m_objects;
    int m_reloadBudget = kDefaultReloadBudget;
    double m_reservationFactor = kDefaultReservationFactor;

private:
    // Per name: the first entry of that name in list order and how many entries carry it.
    struct SNamedEntries
    {
        CEntry* first = nullptr;
        int count = 0;
    };

    void IndexEntry(CEntry* entry) const
    {
        SNamedEntries& named = m_entriesByName[GetObjectName(*entry)];
        if (named.count++ == 0)
            named.first = entry;
    }
    // Builds the index anew when the list changed behind it.
    void SyncNameIndex() const
    {
        if (m_indexedCount == m_objects.size())
            return;
        m_entriesByName.clear();
        m_entriesByName.reserve(static_cast<qsizetype>(m_objects.size()));
        for (const auto& entry : m_objects)
            IndexEntry(entry.get());
        m_indexedCount = m_objects.size();
    }

    // The index of m_objects by object name, and the list size it was made for.
    mutable QHash<QString, SNamedEntries> m_entriesByName;
    mutable std::size_t m_indexedCount = 0;
};
} // namespace AcsEditor
