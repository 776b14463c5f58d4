/*
 * Fills the labware catalogue from a folder of XML files and empties it again. Initialize walks
 * the folder in name order; LoadLabwareTypeFile turns each labware file into a validated copy, and
 * the Add methods store it by its identification. Rack to slot assignments are put aside and
 * registered after the walk, because they refer to rack types that must be there already. Checks
 * across the types and the separate list and mapping files follow. One bad file does not stop the
 * load: the answer becomes false and the rest is still read.
 */
#include "CLabwareManager.h"

#include "LabwareFileReader.h"
#include "core/paths/CApplicationPath.h"
#include "core/procevent/ProcEventLog.h"
#include "core/xmlbinding/CFileLoader.h"
#include "editor/labware/LabwareCodes.h"
#include "editor/labware/types/CHeterogenousRackType.h"
#include "editor/labware/types/CLabwareType.h"
#include "editor/labware/types/CLiquidContainerType.h"
#include "editor/labware/types/CRectangularRackType.h"
#include "editor/labware/types/CTubeInsertType.h"
#include "platform/klog/CKTracer.h"
#include "platform/sys/CFolder.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace
{
// How loud an event is traced, chosen apart from the type the event itself carries: a missing
// protocol mapping file gives an event of type ERROR that is traced as Info.
enum class ETrace
{
    Info,
    Warning,
    Error
};

void TraceEvent(const CKTracer& tracer, const CProcEvent& event, ETrace level)
{
    switch (level) {
    case ETrace::Info: ::TraceEvent(tracer, EKLogLevel::Info, event); break;
    case ETrace::Warning: ::TraceEvent(tracer, EKLogLevel::Warn, event); break;
    case ETrace::Error: ::TraceEvent(tracer, EKLogLevel::Error, event); break;
    }
}

// Folder and file name joined as a path, with or without a trailing separator on the folder.
QString FilePathIn(const QString& folder, const QString& fileName)
{
    return QDir(folder).absoluteFilePath(fileName);
}

// The loader takes file names as char pointers. The pointer from constData() is good only while
// the returned array lives, so keep the array in a variable or use it within one call.
QByteArray LocalPath(const QString& path)
{
    return QFile::encodeName(path);
}

CProcEvent MakeEvent(int code, int type, const QVariant& p1, const QVariant& p2 = QVariant())
{
    return CProcEvent(code, type, p1, p2);
}

// ", file <path>" for a type added from a file, else nothing.
QByteArray FileNote(const QString& path)
{
    return path.isEmpty() ? QByteArray() : QByteArrayLiteral(" (file ") + CKTracer::Printable(path) + ')';
}
} // namespace

void CLabwareManager::Report(std::list<CProcEvent>& events, const CProcEvent& event) const
{
    events.push_back(event);
}

void CLabwareManager::ReportInconsistency(std::list<CProcEvent>& events, const QString& message) const
{
    const CProcEvent event = MakeEvent(LabwareCodes::CatalogInconsistent, ERROR, message);
    ::TraceEvent(GetTracer(), EKLogLevel::Error, event);
    Report(events, event);
}

// The events are dropped on return, so the caller learns only whether everything went well. False
// does not mean an empty catalogue: the types that did load stay in it.
bool CLabwareManager::InitializeCatalog(const QString& labwareFolder, const QString& versionTableFolder)
{
    std::list<CProcEvent> events;
    return Initialize(labwareFolder, versionTableFolder, events);
}

bool CLabwareManager::Initialize(const QString& labwareFolder, const QString& versionTableFolder,
                                 std::list<CProcEvent>& events)
{
    m_strLabwareFolder = labwareFolder;
    m_strVersionTableFolder = versionTableFolder;
    GetTracer().Debug("Method Initialize entered for labware folder: %s",
                      CKTracer::Printable(labwareFolder).constData());
    // Rack types alone tell whether a catalogue is loaded. To load again, from this or another
    // folder, Clear() must come first; otherwise the call answers true without reading anything.
    if (!m_mapRackTypes.empty()) {
        GetTracer().Debug("Labware-catalog already loaded -> init skipped");
        return true;
    }

    const QDir folder(labwareFolder);
    const auto reportFolderFailure = [&](const QString& message) {
        const CProcEvent event = MakeEvent(LabwareCodes::CatalogFolderFailure, ERROR, message);
        TraceEvent(GetTracer(), event, ETrace::Error);
        Report(events, event);
        return false;
    };
    // An empty name needs its own test, because QDir takes it as the current directory, which
    // exists; the files there would be loaded as labware.
    if (labwareFolder.isEmpty() || !folder.exists())
        return reportFolderFailure(QStringLiteral("Cannot find the folder '%1'!").arg(folder.absolutePath()));

    CLabwareFileReader reader;
    if (!reader.Create(true))
        return reportFolderFailure(QStringLiteral("Failed to init LabwareManager due to CreateXMLReader() failure"));

    bool result = true;
    QStringList assignmentFiles;
    static const QStringList separateFiles = {
        QStringLiteral("LabwareMapping.xml"), QStringLiteral("ReagentLabwareList.xml"),
        QStringLiteral("DilutionLabwareList.xml"), QStringLiteral("ProtocolLabwareMapping.xml")};
    // The order matters for duplicates: the first rack or container type with an identification is
    // stored and a later one is refused, so sorting by name gives the same winner on each run. If
    // A.xml and B.xml both describe rack R, A.xml wins.
    const QFileInfoList files = folder.entryInfoList(QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                                     QDir::Name | QDir::IgnoreCase);
    // The folder is opened once for the whole listing (as the system reaches it), and each file is
    // opened in it by its name.
    const platform::CFolder labwareDir = platform::CFolder::Open(folder.absolutePath(), nullptr,
                                                                 platform::CTrustedOwners::Anyone());
    for (const QFileInfo& file : files) {
        const QString path = file.absoluteFilePath();
        if (separateFiles.contains(file.fileName())) {
            GetTracer().Debug("The file %s is not labware description; it will be loaded separately.",
                              CKTracer::Printable(path).constData());
            continue;
        }
        // The suffix is the part after the last dot and its case counts: Rack.v2.xml is loaded,
        // Rack.XML is passed over.
        if (file.suffix() != QLatin1String("xml")) {
            GetTracer().Debug("The file %s is not an xml file and therefore ignored.",
                              CKTracer::Printable(path).constData());
            continue;
        }
        // Each file is read once: what it holds decides how it is loaded. The name was found in
        // a folder others may write: only a plain file is read, opened without blocking, so that a
        // FIFO exchanged for a labware file neither holds the catalogue nor is read; it is named
        // once.
        QFile content;
        QString why;
        const platform::EPlainOpen opening = labwareDir.OpenPlainFile(content, file.fileName(), &why);
        if (opening == platform::EPlainOpen::NotPlain) {
            if (m_notPlainFiles.ReportNotPlain(path))
                GetTracer().Warn("The labware file %s is left alone: %s", CKTracer::Printable(path).constData(),
                                 CKTracer::Printable(why).constData());
            result = false;
            continue;
        }
        // Any other failed opening goes on without bytes. LoadLabwareTypeFile then has the loader
        // try the path itself, and a failure is reported like that of any unreadable labware file.
        const bool readable = opening == platform::EPlainOpen::Opened;
        const QByteArray bytes = readable ? content.readAll() : QByteArray();
        content.close();
        // Put aside until the folder is read: an assignment is kept only if its rack type is in
        // the catalogue, and that rack may come later in the list. Assignments.xml, for example,
        // sorts before Rack.xml.
        if (readable && IsCustomRackToSlotAssignmentText(bytes)) {
            assignmentFiles << path;
            continue;
        }
        // The call must stand before && result. The other way round, the first failure would
        // short-circuit and every later file would be skipped; the same goes for the checks after
        // the loop.
        result = LoadLabwareTypeFile(path, readable ? &bytes : nullptr, reader.GetFileLoader(), events) && result;
    }

    result = RegisterCustomRackToSlotAssignments(assignmentFiles, reader.GetFileLoader()) && result;
    result = CheckCartridgeRackTypes(events) && result;
    result = CheckTipRackTypes(events) && result;
    result = CheckTubeInsertReferences(events) && result;
    result = CheckRackTypeReferences(events) && result;

    // None of these three changes the result: the catalogue counts as loaded without its version
    // table and its reagent and dilution lists.
    if (ReadLabwareVersionTable())
        GetTracer().Info("LabwareVersions successfully loaded");
    if (ReadReagentLabwareList())
        GetTracer().Info("ReagentLabwareList successfully loaded");
    if (ReadDilutionLabwareList())
        GetTracer().Info("DilutionLabwareList successfully loaded");

    // The protocol mapping does count. The event is filled only on failure, and has then already
    // been traced, so it just needs collecting.
    CProcEvent mappingEvent;
    if (ReadProtocolLabwareMap(mappingEvent)) {
        GetTracer().Info("ProtocolLabwareMapping successfully loaded");
    } else {
        Report(events, mappingEvent);
        result = false;
    }
    return result;
}

// Loads one file: read it, validate a copy of its type, add the copy, note its version. Null bytes
// mean that the loader reads the path itself. A type that fails validation never reaches the maps.
bool CLabwareManager::LoadLabwareTypeFile(const QString& path, const QByteArray* bytes, CFileLoader& loader,
                                          std::list<CProcEvent>& events)
{
    // A refusal is collected as a WARNING event with path and reason; level sets only how it is
    // traced. Duplicates do not pass here: the Add methods trace those themselves, and no event is
    // collected.
    const auto refuse = [&](const QString& message, ETrace level) {
        const CProcEvent event = MakeEvent(LabwareCodes::LabwareFileRefused, WARNING, path, message);
        TraceEvent(GetTracer(), event, level);
        Report(events, event);
        return false;
    };
    // Both values go into one arg() call, which fills %1 and %2 in a single pass. Chained calls
    // would search the inserted text again, so an identification such as R%2 would have its %2
    // replaced by the reason.
    const auto reason = [](const char* text, const QString& id, const QString& why) {
        return QString::fromLatin1(text).arg(id, why);
    };

    CLabwareType labwareType;
    const QByteArray localPath = LocalPath(path);
    const bool loaded = bytes ? loader.LoadFileBytes(*bytes, localPath.constData(), "LabwareType", &labwareType)
                              : loader.LoadFile(localPath.constData(), "LabwareType", &labwareType);
    if (!loaded)
        return refuse(QStringLiteral("Failed reading LabwareType file"), ETrace::Warning);

    QString identification;
    QString why;
    switch (labwareType.GetKind()) {
    case eLabwareKindRack: {
        const CRackType* rackType = labwareType.GetRackType();
        std::unique_ptr<CRackType> copy;
        if (rackType->IsRectangular()) {
            copy = std::make_unique<CRectangularRackType>(*rackType->AsRectangularRackType());
            if (!copy->Check(why))
                return refuse(
                    reason("Data validation of rack type %1 failed. Reason: %2", copy->GetIdentification(), why),
                    ETrace::Warning);
        } else if (rackType->IsHomogenous()) {
            return refuse(QStringLiteral("Unsupported rack type labware file"), ETrace::Error);
        } else {
            // Container references are resolved before the data is validated, and the grid is
            // detected before CheckGrid judges it; keep this order.
            auto heterogenous = std::make_unique<CHeterogenousRackType>(*rackType->AsHeterogenousRackType());
            const QString id = heterogenous->GetIdentification();
            if (!heterogenous->ResolveContainerTypes(why))
                return refuse(
                    reason("Initialization of container references of rack type %1 failed. Reason: %2", id, why),
                    ETrace::Error);
            if (!heterogenous->Check(why))
                return refuse(reason("Data validation of rack type %1 failed. Reason: %2", id, why), ETrace::Error);
            heterogenous->DetectGrid();
            why.clear();
            if (!heterogenous->CheckGrid(why))
                return refuse(reason("Rack type '%1' heterogeneous with rectangular pattern - the positions sequence "
                                     "failed -> %2",
                                     id, why),
                              ETrace::Error);
            copy = std::move(heterogenous);
        }
        // Taken before the add, which moves the object out and leaves copy null; it is still
        // needed for the trace and the version.
        identification = copy->GetIdentification();
        if (!AddFromFile(path, [&] { return AddRackType(copy); }))
            return false;
        GetTracer().Info("Rack type with the Id '%s' successfully loaded.",
                         CKTracer::Printable(identification).constData());
        break;
    }
    case eLabwareKindContainer: {
        const CContainerType* containerType = labwareType.GetContainerType();
        if (!containerType->IsLiquidContainerType())
            return refuse(QStringLiteral("Unsupported container type labware file"), ETrace::Error);
        auto liquid = std::make_unique<CLiquidContainerType>(*containerType->AsLiquidContainerType());
        if (!liquid->Check(why))
            return refuse(
                reason("Data validation of container type %1 failed. Reason: %2", liquid->GetIdentification(), why),
                ETrace::Error);
        identification = liquid->GetIdentification();
        // AddContainerType takes a reference to a base class pointer, which a pointer to the
        // derived class cannot bind to, so ownership first moves into a variable of the matching
        // type.
        std::unique_ptr<CContainerType> copy = std::move(liquid);
        if (!AddFromFile(path, [&] { return AddContainerType(copy); }))
            return false;
        GetTracer().Info("Container type with the Id '%s' successfully loaded.",
                         CKTracer::Printable(identification).constData());
        break;
    }
    case eLabwareKindTubeInsert: {
        auto copy = std::make_unique<CTubeInsertType>(labwareType.GetTubeInsertType());
        if (!copy->Check(why))
            return refuse(
                reason("Data validation of tube insert %1 failed. Reason: %2", copy->GetIdentification(), why),
                ETrace::Error);
        identification = copy->GetIdentification();
        if (!AddFromFile(path, [&] { return AddTubeInsertType(copy); }))
            return false;
        GetTracer().Info("Tube insert type with the Id '%s' successfully loaded.",
                         CKTracer::Printable(identification).constData());
        break;
    }
    }
    AddLabwareVersion(identification, labwareType.GetLabwareVersion());
    m_duplicateFiles.Forget(path);
    return true;
}

bool CLabwareManager::IsDuplicateToTrace()
{
    // A type added from a file is named once while the file stays as it is.
    return m_strFileBeingAdded.isEmpty() || m_duplicateFiles.Report(m_strFileBeingAdded);
}

// Keeps the path in a member while add runs, so that the Add methods can name the file without
// taking it as a parameter. It is cleared right after, since a path left behind would make a later
// direct add look as if it came from this file.
bool CLabwareManager::AddFromFile(const QString& path, const std::function<bool()>& add)
{
    m_strFileBeingAdded = path;
    const bool added = add();
    m_strFileBeingAdded.clear();
    return added;
}

// The pointer is taken by reference so that the caller keeps the object on a refusal: false leaves
// rackType untouched, true leaves it null with the catalogue as owner.
bool CLabwareManager::AddRackType(std::unique_ptr<CRackType>& rackType)
{
    const QString id = rackType->GetIdentification();
    if (m_mapRackTypes.count(id)) {
        if (IsDuplicateToTrace())
            GetTracer().Error("A rack type with the identification %s already exist%s",
                              CKTracer::Printable(id).constData(), FileNote(m_strFileBeingAdded).constData());
        return false;
    }
    m_mapRackTypes.emplace(id, std::move(rackType));
    return true;
}

bool CLabwareManager::AddContainerType(std::unique_ptr<CContainerType>& containerType)
{
    const QString id = containerType->GetIdentification();
    if (m_mapContainerTypes.count(id)) {
        if (IsDuplicateToTrace())
            GetTracer().Error("A container type with the identification %s already exist%s",
                              CKTracer::Printable(id).constData(), FileNote(m_strFileBeingAdded).constData());
        return false;
    }
    m_mapContainerTypes.emplace(id, std::move(containerType));
    return true;
}

// Unlike racks and containers, an identification may come more than once, as long as the container
// types do not overlap. If A and B are stored, a second insert with C is merged, while one with B
// and C is refused because of B. All ids are tested before Merge runs, so an overlap leaves the
// stored insert as it was.
bool CLabwareManager::AddTubeInsertType(std::unique_ptr<CTubeInsertType>& tubeInsertType)
{
    const QString id = tubeInsertType->GetIdentification();
    const auto it = m_mapTubeInsertTypes.find(id);
    if (it == m_mapTubeInsertTypes.end()) {
        m_mapTubeInsertTypes.emplace(id, std::move(tubeInsertType));
        return true;
    }
    CTubeInsertType& stored = *it->second;
    for (const QString& containerTypeId : tubeInsertType->GetAssociatedContainerTypeIds()) {
        if (stored.IsAssociatedContainerType(containerTypeId)) {
            if (IsDuplicateToTrace())
                GetTracer().Error("A tube insert type with the identification %s already exists and the assoc. "
                                  "container types are not disjoint!%s",
                                  CKTracer::Printable(id).constData(), FileNote(m_strFileBeingAdded).constData());
            return false;
        }
    }
    if (stored.GetDescription() != tubeInsertType->GetDescription())
        GetTracer().Warn("Tube insert types with identical TypeId and differing descriptions encountered!");
    if (!stored.Merge(*tubeInsertType))
        return false;
    // Frees the merged object, so that the pointer is null after success just as when the insert
    // is stored.
    tubeInsertType.reset();
    return true;
}

void CLabwareManager::AddLabwareVersion(const QString& identification, int labwareVersion)
{
    m_labwareVersions.Append(CLabwareVersion(identification, labwareVersion));
}

// Makes the manager ready for another Initialize, which tests the rack type map. The folder names
// stay until that call replaces them; the records of files already named in the trace are not
// reset.
void CLabwareManager::Clear()
{
    m_mapRackTypes.clear();
    m_mapTipTypeIdsByVolume.clear();
    m_mapContainerTypes.clear();
    m_mapRackTypeIdsBySlot.clear();
    m_mapCustomAssignments.clear();
    m_mapTubeInsertTypes.clear();
    m_strRodCoverCartridgeRackTypeId.clear();
    m_strTubeCartridgeRackTypeId.clear();
    m_reagentLabwareList.Clear();
    m_dilutionLabwareList.Clear();
    // A later load from another folder must keep nothing of this one.
    m_versionTable = CLabwareVersionTable();
    m_protocolLabwareMap = CProtocolLabwareMap();
    m_labwareVersions = CLabwareVersionVector();
}

bool CLabwareManager::ReadProtocolLabwareMap(CProcEvent& event)
{
    const QString path = FilePathIn(m_strLabwareFolder, CApplicationPath::GetProtocolLabwareMappingFileName());
    GetTracer().Info("Load: Attempt to read xmlFile: %s", CKTracer::Printable(path).constData());
    const auto fail = [&](const QString& message, ETrace level) {
        event.Set(LabwareCodes::ProtocolMappingFailure, ERROR, path, message);
        TraceEvent(GetTracer(), event, level);
        return false;
    };
    CLabwareFileReader reader;
    if (!reader.Create(true))
        return fail(QStringLiteral("Creating CreateXMLReader failed"), ETrace::Error);
    // Asked before loading, so that a missing file is told apart from one that cannot be read: the
    // first is traced as Info, the second as Error, yet both answer false.
    if (!QFile::exists(path))
        return fail(QStringLiteral("Protocol Labware Mapping file not found. No mapping information available."),
                    ETrace::Info);
    if (!reader.Load(path, "ProtocolLabwareMap", &m_protocolLabwareMap))
        return fail(QStringLiteral("Reading ProtocolLabwareMapping file failed"), ETrace::Error);
    QString why;
    // More than a test: Check also fills in default texts for empty recommendations, so the map
    // must not be used before it has run.
    if (!m_protocolLabwareMap.Check(why))
        return fail(QStringLiteral("Validation of ProtocolLabwareMapping data failed. Reason: %1").arg(why),
                    ETrace::Error);
    return true;
}

bool CLabwareManager::ReadLabwareVersionTable()
{
    const QString path = FilePathIn(m_strVersionTableFolder, QStringLiteral("LabwareVersionTable.xml"));
    GetTracer().Info("Load: Attempt to read xmlFile: %s", CKTracer::Printable(path).constData());
    CLabwareFileReader reader;
    if (!reader.Create(true)) {
        GetTracer().Error("Creating CreateXMLReader failed");
        return false;
    }
    if (!QFile::exists(path)) {
        GetTracer().Info("Labware version file not found. No Version information available.");
        return false;
    }
    if (!reader.Load(path, "LabwareVersionTable", &m_versionTable)) {
        GetTracer().Error("Reading LabwareVersionTable configuration file failed");
        return false;
    }
    if (!m_versionTable.Check()) {
        GetTracer().Error("Validation of LabwareVersionTable data failed. Mapping file: %s",
                          CKTracer::Printable(path).constData());
        return false;
    }
    return true;
}

// The list brings its own file name, root element and trace texts, so one routine reads lists that
// differ only in these.
bool CLabwareManager::ReadLabwareIdList(CLabwareIdList& list)
{
    const CLabwareIdList::STexts& texts = list.GetTexts();
    const QString path = FilePathIn(m_strLabwareFolder, QLatin1String(texts.fileName));
    GetTracer().Info("Load: Attempt to read xmlFile: %s", CKTracer::Printable(path).constData());
    CLabwareFileReader reader;
    if (!reader.Create(false)) {
        GetTracer().Error("Creating CreateXMLReader failed");
        return false;
    }
    if (!QFile::exists(path)) {
        GetTracer().Info("%s", texts.missingTrace);
        return false;
    }
    if (!reader.Load(path, texts.rootElement, &list)) {
        GetTracer().Error("%s", texts.failureTrace);
        return false;
    }
    QString errors;
    return list.Check(errors);
}

bool CLabwareManager::IsCustomRackToSlotAssignmentText(const QByteArray& bytes)
{
    // Without the closing bracket the marker also matches a tag with attributes. The byte search
    // works for UTF-8 and other encodings that keep ASCII letters as single bytes; in UTF-16 a
    // zero byte stands beside each letter, so it finds nothing there.
    static const QByteArray marker("<CustomRackToSlotAssignments");
    if (bytes.contains(marker))
        return true;
    // Text in another Unicode form (its byte order mark says so) is looked at decoded.
    if (!bytes.startsWith("\xFF\xFE") && !bytes.startsWith("\xFE\xFF")
        && !bytes.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
        return false;
    // Reached only with a byte order mark. The length 4 above is needed because that mark starts
    // with zero bytes: as a C string it would be empty, every text starts with an empty one, and
    // every file would be decoded.
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;
    QTextStream stream(&buffer);
    QString line;
    while (stream.readLineInto(&line))
        if (line.contains(QLatin1String(marker)))
            return true;
    return false;
}

// Must run after all rack types are loaded. An unknown rack type is warned about and passed over
// without making the answer false; only a file that cannot be loaded does that.
bool CLabwareManager::RegisterCustomRackToSlotAssignments(const QStringList& files, CFileLoader& loader)
{
    // Every file counts: one that cannot be read makes the answer false,
    // wherever it stands in the list.
    bool result = true;
    for (const QString& path : files) {
        CCustomRackToSlotAssignments assignments;
        if (!loader.LoadFile(LocalPath(path).constData(), "CustomRackToSlotAssignments", &assignments)) {
            GetTracer().Warn("The file %s is neither a labwaretype defintion nor a rack to slot assignment file.",
                             CKTracer::Printable(path).constData());
            result = false;
            continue;
        }
        const QString& rackTypeId = assignments.GetRackTypeId();
        if (!m_mapRackTypes.count(rackTypeId)) {
            GetTracer().Warn("The rack type ID %s specified in the rack-to-slots assignment file %s does not exist.",
                             CKTracer::Printable(rackTypeId).constData(), CKTracer::Printable(path).constData());
            continue;
        }
        m_mapCustomAssignments.emplace(rackTypeId, assignments);
        // A slot collects the rack types of all files: if one file assigns R1 to slot S and a
        // later one R2, the list for S is R1, R2.
        for (const QString& slot : assignments.GetAssignedSlotAddrs())
            m_mapRackTypeIdsBySlot[slot].append(rackTypeId);
    }
    return result;
}
