#pragma once

#include <QDir>
#include <QMap>
#include <QMutex>
#include <QString>

// Path ids of the application directory table (relative to the root, the
// parent of the program's "bin" folder). {system} is "SP" on the PC and "AS"
// on the instrument.
enum EApplicationPathId : int
{
    PATH_ASSAY_CONTROL_SETS = 0,               // data/AssayControlSets (ref data_ref/AssayControlSets)
    PATH_ASSAY_DEFINITIONS = 1,                // data/AssayDefinitions (ref data_ref/AssayDefinitions)
    PATH_BACKUP = 2,                           // data/backup
    PATH_BIN = 3,                              // bin
    PATH_CONFIG = 4,                           // data/config
    PATH_DATA = 5,                             // data
    PATH_ROOT = 6,                             // .
    PATH_IMAGES = 7,                           // data/images
    PATH_LABWARE_SYSTEM = 8,                   // data/Labware/{system} (ref data_ref/Labware/{system})
    PATH_LOG = 9,                              // log
    PATH_SERVICE_SCRIPTS_SYSTEM = 10,          // data/ServiceScripts/{system}
    PATH_ORDERS = 11,                          // data/Orders
    PATH_REPORTS = 12,                         // data/Reports
    PATH_RESULTS_SYSTEM = 13,                  // log/Results/{system}
    PATH_START_BATCH_CONFIRMATION_SYSTEM = 14, // log/StartBatchConfirmation/{system}
    PATH_SCHEMA_SYSTEM = 15,                   // data/schema/{system}
    PATH_BIO_SCRIPTS = 16,                     // data/BioScripts (ref data_ref/BioScripts)
    PATH_SERVICE_SCRIPTS_DEVELOPER = 17,       // data/ServiceScripts/{system}/developer
    PATH_SERVICE_SCRIPTS_OPERATOR = 18,        // data/ServiceScripts/{system}/operator
    PATH_SERVICE_SCRIPTS_SERVICE = 19,         // data/ServiceScripts/{system}/service (ref data_ref/...)
    PATH_SERVICE_SCRIPTS_MAINTENANCE = 20,     // data/ServiceScripts/{system}/maintenance
    PATH_TEMP = 21,                            // temp
    PATH_TRANSLATION = 22,                     // data/translation
    PATH_USERS = 23,                           // data/Users
    PATH_WORKLISTS = 24,                       // data/Worklists
    PATH_DATA_2 = 25,                          // data
    PATH_RACK_FILES = 26,                      // data/RackFiles
    PATH_REAGENT_DEFINITIONS = 27,             // data/ReagentDefinitions
    PATH_FIRMWARE = 28,                        // fw
    PATH_LABWARE = 29,                         // data/Labware (ref data_ref/Labware)
    PATH_LABWARE_AS = 30,                      // data/Labware/AS
    PATH_SERVICE_SCRIPTS_AS_DEVELOPER = 31,    // data/ServiceScripts/AS/developer
    PATH_SERVICE_SCRIPTS_AS_OPERATOR = 32,     // data/ServiceScripts/AS/operator
    PATH_SERVICE_SCRIPTS_AS_SERVICE = 33,      // data/ServiceScripts/AS/service
    PATH_SERVICE_SCRIPTS_AS_MAINTENANCE = 34,  // data/ServiceScripts/AS/maintenance
    PATH_RESULTS_AS = 35,                      // log/Results/AS
    PATH_ASSAY_PARAMETER_SETS = 36,            // data/AssayParameterSets (ref data_ref/AssayParameterSets)
    PATH_CYCLER_EXPORT = 37,                   // log/CyclerExport
    PATH_LOADING_INFORMATION = 38,             // log/LoadingInformation
    PATH_SOURCE_SYSTEM = 39,                   // {system}/source
    PATH_MOUNT = 40,                           // /mnt
    PATH_INSTRUMENT_REPORTS = 41,              // log/InstrumentReports
    PATH_PROFILES = 42,                        // data/config/Profiles
    PATH_PROFILES_DEFAULT = 43,                // data/config/Profiles-default
    PATH_PROFILES_TEMP_SP = 44,                // data/config/Profiles-tempSP
    PATH_PROFILES_TEMP_AS = 45,                // data/config/Profiles-tempAS
    PATH_DEV_LOG = 46,                         // dev_log
    PATH_RECORD_SYSTEM = 47,                   // log/Record/{system}
    PATH_RECORD_AS = 48,                       // log/Record/AS
    PATH_DURATION_SYSTEM = 49,                 // data/Duration/{system}
    PATH_DURATION_AS = 50,                     // data/Duration/AS
    PATH_STATIC_SYSTEM_CONFIG = 51,            // data/StaticSystemConfig
    PATH_NORMALIZATION_DEFINITIONS = 52,       // data/NormalizationDefinitions (ref data_ref/...)
    PATH_CONCENTRATION_DATA = 53,              // data/ConcentrationData
    PATH_SERVICE_REPORTS = 54,                 // service_reports
    PATH_XSL_SYSTEM = 55,                      // data/XSL/{system}
    PATH_TRANSLATION_BACKUP = 56,              // data/translation/backup
    PATH_TRANSLATION_TEMP = 57,                // data/translation/temp
    PATH_TRANSLATION_EN = 58                   // data/translation/en
};

// Properties answered by GetSystemProperty.
enum ESystemProperty : int
{
    SYSTEM_PROPERTY_INSTRUMENT_TYPE = 302, // 1 on the instrument, 0 on the PC
    SYSTEM_PROPERTY_BUILD_SERIES = 303     // 3 on the instrument, 2 on the PC
};

// The table of application directories by path id. One instance per
// process, created on first use.
class CApplicationPath
{
public:
    static CApplicationPath* GetInstance();

    // Root = the parent of the first folder named "bin" (any case) on the way
    // up from applicationDir; the top of the file system when there is none.
    // The table names the system of the running program.
    explicit CApplicationPath(const QString& applicationDir);
    // The same for an explicit system name ("SP" or "AS").
    CApplicationPath(const QString& applicationDir, const QString& systemName);

    CApplicationPath(const CApplicationPath&) = delete;
    CApplicationPath& operator=(const CApplicationPath&) = delete;

    // "<root>/<directory>/" for an id of the table (the reference directory
    // when asked for and present), "<root>/" for any other id.
    QString GetPath(int pathId, bool useReference = false) const;
    // The id's directory relative to the root ("data/AssayControlSets", never the
    // reference directory), or the empty text for an id without entry.
    QString GetRelativePath(int pathId) const;
    void SetPath(int pathId, const QString& relative);
    void SetPath(int pathId, const QString& relative, const QString& reference);

    QString GetRoot() const;

    // Name of the instrument configuration file, made when the table is built:
    // "InstrumentConfig", "-" and the system name, "-" and the build series
    // name, ".xml" ("InstrumentConfig-SP-serie.xml" on the PC).
    QString GetInstrumentConfigName() const { return m_strInstrumentConfigName; }
    // Name of the protocol labware mapping file of the labware folder.
    static QString GetProtocolLabwareMappingFileName() { return QStringLiteral("ProtocolLabwareMapping.xml"); }

private:
    struct SEntry
    {
        QString relative;
        QString reference;
    };

    void FillTable(const QString& systemName);

    mutable QMutex m_mutex;
    QMap<int, SEntry> m_table;
    QDir m_root;
    QString m_strInstrumentConfigName;
};

// The process instance's directory of the id, without reference directory.
QString GetApplicationPath(int pathId);
// The process instance's relative directory of the id (empty without entry).
QString GetRelativeApplicationPath(int pathId);

// Running-on-instrument test on the program's file path: property 302
// answers 1 on the instrument and 0 on the PC, 303 answers 3 and 2; every
// other property 0.
int GetSystemProperty(int propertyId);
// The same test for a given program file path.
int GetSystemProperty(int propertyId, const QString& applicationFilePath);

// "SP" for 1, "AS" for 2, "undefined" otherwise.
const char* GetSystemTypeName(int type);
