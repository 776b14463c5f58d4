/*
 * Works out the folders of an installation from the place of the running program. The program's
 * file path decides between the PC and the instrument, which gives the system name; the folder
 * above "bin" gives the root; a fixed table of relative directories, with the system name filled
 * in, gives the rest. The free functions go through one shared instance made on first use, while
 * lookups and later changes of the table are guarded by the instance's mutex.
 */
#include "CApplicationPath.h"

#include <QCoreApplication>
#include <QMutex>
#include <QMutexLocker>
#include <QRegularExpression>

#include <memory>

namespace
{
QString SystemNameOfProgram()
{
    switch (GetSystemProperty(SYSTEM_PROPERTY_INSTRUMENT_TYPE)) {
    case 0: return QStringLiteral("SP");
    case 1: return QStringLiteral("AS");
    default: return QString();
    }
}

// GetSystemProperty answers 2 or 3 for the build series, so the running program gets "serie" on
// the PC and "pilot2" on the instrument.
QString BuildSeriesName(int series)
{
    switch (series) {
    case 0: return QStringLiteral("pilot");
    case 1: return QStringLiteral("0serie");
    case 2: return QStringLiteral("serie");
    case 3: return QStringLiteral("pilot2");
    default: return QString();
    }
}

QString InstrumentConfigName(const QString& systemName)
{
    QString name = QStringLiteral("InstrumentConfig");
    if (!systemName.isEmpty())
        name += QLatin1Char('-') + systemName;
    // The series follows the running program even when the system name was given explicitly: "AS"
    // passed on the PC makes "InstrumentConfig-AS-serie.xml".
    const QString series = BuildSeriesName(GetSystemProperty(SYSTEM_PROPERTY_BUILD_SERIES));
    if (!series.isEmpty())
        name += QLatin1Char('-') + series;
    return name + QStringLiteral(".xml");
}

QDir DetectRoot(const QString& applicationDir)
{
    QDir dir(applicationDir);
    // The name is tested before moving up, so a start in "bin" itself stays there. From
    // "/opt/app/bin/tools" the loop stops at "/opt/app/bin" and the step after it gives
    // "/opt/app". At the top of the file system cdUp fails, which ends the loop.
    while (dir.dirName().toLower() != QLatin1String("bin") && dir.cdUp()) {}
    dir.cdUp();
    return dir;
}
}

CApplicationPath* CApplicationPath::GetInstance()
{
    // Kept per library (each binary that links the core has its cache): what it holds is derived
    // from the program's own folder and name alone, which are the same for every library of the
    // process, and nothing sets it afterwards, so every copy holds the same paths.
    static QMutex creationMutex;
    static std::unique_ptr<CApplicationPath> instance;
    QMutexLocker locker(&creationMutex);
    // The first call fixes the root for the whole process, so it must come after the application
    // object exists; applicationDirPath has no folder to give before that. The instance stays
    // owned here and callers must not delete it.
    if (!instance)
        instance = std::make_unique<CApplicationPath>(QCoreApplication::applicationDirPath());
    return instance.get();
}

CApplicationPath::CApplicationPath(const QString& applicationDir)
    : CApplicationPath(applicationDir, SystemNameOfProgram())
{}

CApplicationPath::CApplicationPath(const QString& applicationDir, const QString& systemName)
    : m_root(DetectRoot(applicationDir)), m_strInstrumentConfigName(InstrumentConfigName(systemName))
{
    FillTable(systemName);
}

// Runs without the mutex because only the constructor calls it, before another thread can hold the
// object.
void CApplicationPath::FillTable(const QString& systemName)
{
    struct SRow
    {
        int id;
        const char* relative;
        const char* reference;
    };
    // Rows may stand in any order, since they are looked up by id, but a repeated id would let the
    // later row win. An empty reference means that GetPath falls back to the normal directory.
    static const SRow rows[] = {
        {PATH_ASSAY_CONTROL_SETS, "data/AssayControlSets", "data_ref/AssayControlSets"},
        {PATH_ASSAY_DEFINITIONS, "data/AssayDefinitions", "data_ref/AssayDefinitions"},
        {PATH_BACKUP, "data/backup", ""},
        {PATH_BIN, "bin", ""},
        {PATH_CONFIG, "data/config", ""},
        {PATH_DATA, "data", ""},
        {PATH_ROOT, ".", ""},
        {PATH_IMAGES, "data/images", ""},
        {PATH_LABWARE_SYSTEM, "data/Labware/{system}", "data_ref/Labware/{system}"},
        {PATH_LOG, "log", ""},
        {PATH_SERVICE_SCRIPTS_SYSTEM, "data/ServiceScripts/{system}", ""},
        {PATH_ORDERS, "data/Orders", ""},
        {PATH_REPORTS, "data/Reports", ""},
        {PATH_RESULTS_SYSTEM, "log/Results/{system}", ""},
        {PATH_START_BATCH_CONFIRMATION_SYSTEM, "log/StartBatchConfirmation/{system}", ""},
        {PATH_SCHEMA_SYSTEM, "data/schema/{system}", ""},
        {PATH_BIO_SCRIPTS, "data/BioScripts", "data_ref/BioScripts"},
        {PATH_SERVICE_SCRIPTS_DEVELOPER, "data/ServiceScripts/{system}/developer", ""},
        {PATH_SERVICE_SCRIPTS_OPERATOR, "data/ServiceScripts/{system}/operator", ""},
        {PATH_SERVICE_SCRIPTS_SERVICE, "data/ServiceScripts/{system}/service",
         "data_ref/ServiceScripts/{system}/service"},
        {PATH_SERVICE_SCRIPTS_MAINTENANCE, "data/ServiceScripts/{system}/maintenance", ""},
        {PATH_TEMP, "temp", ""},
        {PATH_TRANSLATION, "data/translation", ""},
        {PATH_USERS, "data/Users", ""},
        {PATH_WORKLISTS, "data/Worklists", ""},
        {PATH_DATA_2, "data", ""},
        {PATH_RACK_FILES, "data/RackFiles", ""},
        {PATH_REAGENT_DEFINITIONS, "data/ReagentDefinitions", ""},
        {PATH_FIRMWARE, "fw", ""},
        {PATH_LABWARE, "data/Labware", "data_ref/Labware"},
        {PATH_LABWARE_AS, "data/Labware/AS", ""},
        {PATH_SERVICE_SCRIPTS_AS_DEVELOPER, "data/ServiceScripts/AS/developer", ""},
        {PATH_SERVICE_SCRIPTS_AS_OPERATOR, "data/ServiceScripts/AS/operator", ""},
        {PATH_SERVICE_SCRIPTS_AS_SERVICE, "data/ServiceScripts/AS/service", ""},
        {PATH_SERVICE_SCRIPTS_AS_MAINTENANCE, "data/ServiceScripts/AS/maintenance", ""},
        {PATH_RESULTS_AS, "log/Results/AS", ""},
        {PATH_ASSAY_PARAMETER_SETS, "data/AssayParameterSets", "data_ref/AssayParameterSets"},
        {PATH_CYCLER_EXPORT, "log/CyclerExport", ""},
        {PATH_LOADING_INFORMATION, "log/LoadingInformation", ""},
        {PATH_SOURCE_SYSTEM, "{system}/source", ""},
        {PATH_MOUNT, "/mnt", ""},
        {PATH_INSTRUMENT_REPORTS, "log/InstrumentReports", ""},
        {PATH_PROFILES, "data/config/Profiles", ""},
        {PATH_PROFILES_DEFAULT, "data/config/Profiles-default", ""},
        {PATH_PROFILES_TEMP_SP, "data/config/Profiles-tempSP", ""},
        {PATH_PROFILES_TEMP_AS, "data/config/Profiles-tempAS", ""},
        {PATH_DEV_LOG, "dev_log", ""},
        {PATH_RECORD_SYSTEM, "log/Record/{system}", ""},
        {PATH_RECORD_AS, "log/Record/AS", ""},
        {PATH_DURATION_SYSTEM, "data/Duration/{system}", ""},
        {PATH_DURATION_AS, "data/Duration/AS", ""},
        {PATH_STATIC_SYSTEM_CONFIG, "data/StaticSystemConfig", ""},
        {PATH_NORMALIZATION_DEFINITIONS, "data/NormalizationDefinitions", "data_ref/NormalizationDefinitions"},
        {PATH_CONCENTRATION_DATA, "data/ConcentrationData", ""},
        {PATH_SERVICE_REPORTS, "service_reports", ""},
        {PATH_XSL_SYSTEM, "data/XSL/{system}", ""},
        {PATH_TRANSLATION_BACKUP, "data/translation/backup", ""},
        {PATH_TRANSLATION_TEMP, "data/translation/temp", ""},
        {PATH_TRANSLATION_EN, "data/translation/en", ""},
    };

    const QString placeholder = QStringLiteral("{system}");
    for (const SRow& row : rows) {
        QString relative = QString::fromLatin1(row.relative);
        QString reference = QString::fromLatin1(row.reference);
        // With "SP", "data/Labware/{system}" becomes "data/Labware/SP". Rows that spell out "AS"
        // have no placeholder and stay the same on both systems.
        relative.replace(placeholder, systemName);
        reference.replace(placeholder, systemName);
        m_table.insert(row.id, SEntry{relative, reference});
    }
}

QString CApplicationPath::GetPath(int pathId, bool useReference) const
{
    QMutexLocker locker(&m_mutex);
    const QString root = m_root.absolutePath();
    const auto it = m_table.constFind(pathId);
    if (it == m_table.constEnd())
        return root + QLatin1Char('/');
    // This reference points into the table, so the lock has to last until the result is joined.
    // Under "/opt/app", PATH_ASSAY_CONTROL_SETS with useReference gives
    // "/opt/app/data_ref/AssayControlSets/", while PATH_BACKUP gives "/opt/app/data/backup/"
    // either way.
    const QString& directory = useReference && !it->reference.isEmpty() ? it->reference : it->relative;
    return root + QLatin1Char('/') + directory + QLatin1Char('/');
}

QString CApplicationPath::GetRelativePath(int pathId) const
{
    QMutexLocker locker(&m_mutex);
    const auto it = m_table.constFind(pathId);
    return it == m_table.constEnd() ? QString() : it->relative;
}

// Also drops a reference directory the id had before. The lock is left to the overload below,
// because QMutex is not recursive and taking it twice would deadlock.
void CApplicationPath::SetPath(int pathId, const QString& relative)
{
    SetPath(pathId, relative, QString());
}

void CApplicationPath::SetPath(int pathId, const QString& relative, const QString& reference)
{
    QMutexLocker locker(&m_mutex);
    // Adds the id or replaces its entry. The texts are stored as given: "{system}" is filled in
    // only while the table is built.
    m_table.insert(pathId, SEntry{relative, reference});
}

QString CApplicationPath::GetRoot() const
{
    QMutexLocker locker(&m_mutex);
    return m_root.absolutePath();
}

QString GetApplicationPath(int pathId)
{
    return CApplicationPath::GetInstance()->GetPath(pathId, false);
}

QString GetRelativeApplicationPath(int pathId)
{
    return CApplicationPath::GetInstance()->GetRelativePath(pathId);
}

int GetSystemProperty(int propertyId)
{
    if (propertyId != SYSTEM_PROPERTY_INSTRUMENT_TYPE && propertyId != SYSTEM_PROPERTY_BUILD_SERIES)
        return 0;
    // Every process event asks for its origin: the program's path is read
    // once per process (it needs the application object) and kept.
    if (!QCoreApplication::instance())
        return GetSystemProperty(propertyId, QString());
    // Reached only once the application object exists. A path kept earlier would be empty, match
    // no instrument program and answer the PC values 0 and 2 for the rest of the process.
    static const QString programPath = QCoreApplication::applicationFilePath();
    return GetSystemProperty(propertyId, programPath);
}

int GetSystemProperty(int propertyId, const QString& applicationFilePath)
{
    // Searched anywhere in the path, anchored at its very end ("\\z": a
    // trailing line break does not count as the end).
    static const QRegularExpression instrumentProgram(QStringLiteral("(RS|AS|WuvApp).exe\\z"));
    // The comparison respects case: "/opt/app/bin/WuvApp.exe" counts as the instrument,
    // "/opt/app/bin/wuvapp.exe" as the PC.
    const bool onInstrument = instrumentProgram.match(applicationFilePath).hasMatch();
    switch (propertyId) {
    case SYSTEM_PROPERTY_INSTRUMENT_TYPE: return onInstrument ? 1 : 0;
    case SYSTEM_PROPERTY_BUILD_SERIES: return onInstrument ? 3 : 2;
    default: return 0;
    }
}

// The numbers here are not those of SYSTEM_PROPERTY_INSTRUMENT_TYPE: 1 gives "SP" here, while the
// property answers 1 for "AS". Don't pass the property's value straight in.
const char* GetSystemTypeName(int type)
{
    switch (type) {
    case 1: return "SP";
    case 2: return "AS";
    default: return "undefined";
    }
}
