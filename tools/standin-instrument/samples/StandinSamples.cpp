// standin-samples FOLDER [--users FILE]
//
// Makes the sample folder of the run command. A folder made before keeps every file it has (also
// those the user changed) and gains each file of the set that it misses:
//   FOLDER/standin-instrument.json  the users of FILE (default: standin-instrument.json next to
//                                   this program), a "fileManager" section over FOLDER/instrument
//                                   and an "assayParameterSets" section over its set folder, with
//                                   the assay definitions of FOLDER/local
//   FOLDER/instrument/<TYPE>/...    the instrument's files, a few of the common types
//   FOLDER/local/...                a local transfer root (every file type's folder) holding some
//                                   of the same files, older, newer or equal, and some of its own
//   <program folder>/../data/AssayParameterSupport/OutPutRackFormatList.xml
//                                   the installation's output rack formats, made when missing
// XML definition files are signed with the suite's signature; a few are left unsigned. The local
// root holds the run data of every work flow: the protocols and assay control sets that the
// process definition editor and the internal control calculator read, and the labware, assay and
// normalization definitions and an assay parameter set of the assay-setup work flows.

#include "EditorSamples.h"
#include "RunData.h"
#include "SampleDocuments.h"
#include "filetransfer/shared/filetypes/FileTypes.h"
#include "filetransfer/shared/filetypes/SubDir.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

#include <zip.h>

#include <cstdio>

namespace
{
int Fail(const QString& message)
{
    std::fprintf(stderr, "standin-samples: %s\n", qPrintable(message));
    return 1;
}

// The local folder of a type, as the file transfer plug-in lays it out below its root.
QString LocalFolder(const char* type)
{
    EFileType fileType = FT_BACKUP;
    const SubDir* pSubDir = FileTypeFromText(QLatin1String(type), fileType) ? FindSubDir(fileType) : nullptr;
    return pSubDir ? pSubDir->GetPath() : QStringLiteral("data");
}

QString XmlDefinition(const QString& root, const QString& name, int version)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<%1 Type=\"Object\" Class=\"%1\">\n"
                          " <Version Type=\"Int\">%3</Version>\n"
                          " <Name Type=\"String\">%2</Name>\n"
                          "</%1>\n")
        .arg(root, name)
        .arg(version);
}

// Writes the file with the given age unless something lies at the path already.
bool WriteMissing(const QString& path, const QByteArray& content, const QDateTime& modified, QString& error)
{
    if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
        return true;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return false;
    }
    QFile stamped(path);
    if (stamped.open(QIODevice::ReadOnly)) {
        stamped.setFileTime(modified, QFileDevice::FileModificationTime);
        stamped.setFileTime(modified, QFileDevice::FileAccessTime);
    }
    return true;
}

// A result archive: one XML report inside.
QByteArray Archive(const QByteArray& entryName, const QByteArray& entry)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* archive = buffer ? zip_open_from_source(buffer, ZIP_TRUNCATE, &error) : nullptr;
    if (!archive)
        return QByteArray();
    zip_source_keep(buffer);
    zip_source_t* content = zip_source_buffer(archive, entry.constData(), zip_uint64_t(entry.size()), 0);
    zip_file_add(archive, entryName.constData(), content, ZIP_FL_ENC_UTF_8);
    zip_close(archive);
    QByteArray bytes;
    if (zip_source_open(buffer) == 0) {
        char block[4096];
        zip_int64_t count;
        while ((count = zip_source_read(buffer, block, sizeof(block))) > 0)
            bytes.append(block, qsizetype(count));
        zip_source_close(buffer);
    }
    zip_source_free(buffer);
    return bytes;
}

struct SSample
{
    const char* type;
    const char* name;
    QByteArray content;
    // Where the file lies and its age in days on each side; -1: not there.
    int instrumentAge;
    int localAge;
};
}

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 2 || arguments.at(1).startsWith(QLatin1Char('-')))
        return Fail(QStringLiteral("usage: standin-samples FOLDER [--users FILE]"));
    const QDir folder(arguments.at(1));
    QString usersPath =
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("standin-instrument.json"));
    const qsizetype users = arguments.indexOf(QStringLiteral("--users"));
    if (users > 0 && users + 1 < arguments.size())
        usersPath = arguments.at(users + 1);

    // The installation's own files (the output rack format list) are made when they are missing,
    // also for a sample folder of an earlier run.
    QString installError;
    const QString applicationRoot = QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/..")).absolutePath();
    if (!StandinSamples::WriteInstallationData(applicationRoot, installError))
        return Fail(installError);

    // The configuration is read only when it is to be written: a folder made before keeps its own.
    const QString configPath = folder.filePath(QStringLiteral("standin-instrument.json"));
    QJsonObject config;
    const bool configMissing = !QFileInfo::exists(configPath);
    if (configMissing) {
        QFile usersFile(usersPath);
        if (!usersFile.open(QIODevice::ReadOnly))
            return Fail(QStringLiteral("cannot read %1: %2").arg(usersPath, usersFile.errorString()));
        config = QJsonDocument::fromJson(usersFile.readAll()).object();
        if (!config.contains(QStringLiteral("users")))
            return Fail(QStringLiteral("%1 holds no users").arg(usersPath));
    }

    const QStringList all{QStringLiteral("upload"), QStringLiteral("download"), QStringLiteral("remove"),
                          QStringLiteral("update")};
    const QStringList readOnly{QStringLiteral("download"), QStringLiteral("remove")};
    QJsonObject types;
    for (const char* type : {"SCRIPT", "ASSAYSET", "ASSAYPARAMETERSET_AS", "CONFIG", "WORKLIST"})
        types.insert(QLatin1String(type), QJsonArray::fromStringList(all));
    for (const char* type : {"LOG", "SAMPLETRACK"})
        types.insert(QLatin1String(type), QJsonArray::fromStringList(readOnly));
    QJsonObject fileManager;
    fileManager.insert(QStringLiteral("root"), QStringLiteral("instrument"));
    fileManager.insert(QStringLiteral("types"), types);
    config.insert(QStringLiteral("fileManager"), fileManager);
    // The assay parameter set service over the instrument's sets, checked against the run data's
    // assay definitions of the local root.
    QJsonObject assayParameterSets;
    assayParameterSets.insert(QStringLiteral("folder"), QStringLiteral("instrument/ASSAYPARAMETERSET_AS"));
    assayParameterSets.insert(QStringLiteral("definitions"),
                              QStringLiteral("local/") + LocalFolder("ASSAYDEFINITION_AS"));
    config.insert(QStringLiteral("assayParameterSets"), assayParameterSets);

    const QByteArray report = XmlDefinition(QStringLiteral("RunReport"), QStringLiteral("Run 0042"), 1).toUtf8();
    // The protocols, read by the editor and by the internal control calculator; the viral one
    // pipettes an internal control.
    QString error;
    using StandinSamples::ProtocolXml;
    using StandinSamples::SignedText;
    const QByteArray viral = SignedText(
        QString::fromUtf8(ProtocolXml(QStringLiteral("Viral_Protocol"), 2, {60, 100}, false, true, error)));
    const QByteArray dna = SignedText(
        QString::fromUtf8(ProtocolXml(QStringLiteral("DNA_Protocol"), 3, {50, 100, 200}, true, false, error)));
    const QByteArray cleanup = ProtocolXml(QStringLiteral("Cleanup_Protocol"), 1, {50}, false, false, error);
    if (!error.isEmpty())
        return Fail(error);
    // A maker-standard set of two versions by the administrator, and one of the operator's own.
    const StandinSamples::SSetSample influenzaSet{QStringLiteral("Influenza"),
                                                  QStringLiteral("Viral"),
                                                  QStringLiteral("Viral_Protocol"),
                                                  2,
                                                  60.0,
                                                  QStringLiteral("IC-Flu"),
                                                  QStringLiteral("IC0101"),
                                                  2,
                                                  QStringLiteral("admin"),
                                                  QStringLiteral("04.03.2024"),
                                                  true};
    const StandinSamples::SSetSample hepatitisSet{QStringLiteral("Hepatitis"),
                                                  QStringLiteral("Viral"),
                                                  QStringLiteral("DNA_Protocol"),
                                                  3,
                                                  100.0,
                                                  QString(),
                                                  QString(),
                                                  1,
                                                  QStringLiteral("operator"),
                                                  QStringLiteral("11.03.2024"),
                                                  false};
    const QByteArray influenza = StandinSamples::SignedSetXml(influenzaSet, error);
    const QByteArray hepatitis = influenza.isEmpty() ? QByteArray() : StandinSamples::SignedSetXml(hepatitisSet, error);
    if (hepatitis.isEmpty())
        return Fail(error);
    const SSample samples[] = {
        {"SCRIPT", "Viral_Protocol.xml", viral, 3, 3},
        {"SCRIPT", "DNA_Protocol.xml", dna, 2, 4},
        {"SCRIPT", "Cleanup_Protocol.xml", cleanup, -1, 1},
        {"ASSAYSET", "ACS_Influenza.xml", influenza, 1, 9},
        {"ASSAYSET", "ACS_Hepatitis.xml", hepatitis, 6, 2},
        {"CONFIG", "sysconfig.xml",
         XmlDefinition(QStringLiteral("SystemConfiguration"), QStringLiteral("SP-07"), 1).toUtf8(), 5, 5},
        // The CSV files of the converter: a work list of the run data's sets and an eluate rack.
        {"WORKLIST", "Worklist_Morning.csv",
         QByteArray("FileType;Worklist;1\nTable;Worklist\n"
                    "SampleID;AssayControlSetName;RequiredSPSampleTubeType;RequiredSPElutionRackID;"
                    "AssayParameterSetName\n"
                    "S-1001;Influenza;Tube1;E-0042;HBV_Routine\nS-1002;Influenza;Tube1;E-0042;HBV_Routine\n"),
         -1, 1},
        {"PLATEFILE", "Rack_E-0042.csv",
         QByteArray("FileType;RackFile;1\n\nTable;RackInfo\nRackId;RackLabware;DateTime;Usage\n"
                    "E-0042;SampleRack24;20240304 09:30:00.000;Eluate\n\nTable;RackPosition\n"
                    "SampleID;PositionName;PositionIndex;Labware;TotalVolume;InternalControlName;State;SampleType;"
                    "Concentration\n"
                    "S-1001;A1;1;Tube1;60;IC-Flu;valid;Sample;\nS-1002;A2;2;Tube1;60;IC-Flu;valid;Sample;\n"),
         -1, 1},
        {"LOG", "instrument_2024-05-02.log", QByteArray("2024-05-02 08:00:01 INFO  Instrument started\n"), 2, -1},
        {"SAMPLETRACK", "Run_0042.zip", Archive("Run_0042.xml", report), 1, -1},
    };
    const QDateTime now = QDateTime::currentDateTime();
    for (const SSample& sample : samples) {
        if (sample.instrumentAge >= 0
            && !WriteMissing(
                folder.filePath(
                    QStringLiteral("instrument/%1/%2").arg(QLatin1String(sample.type), QLatin1String(sample.name))),
                sample.content, now.addDays(-sample.instrumentAge), error))
            return Fail(error);
        if (sample.localAge >= 0
            && !WriteMissing(
                folder.filePath(
                    QStringLiteral("local/%1/%2").arg(LocalFolder(sample.type), QLatin1String(sample.name))),
                sample.content, now.addDays(-sample.localAge), error))
            return Fail(error);
    }
    // The whole local tree, so that the plug-in finds it complete, with the assay-setup run data.
    for (const SubDir& subDir : SubDirTable())
        folder.mkpath(QStringLiteral("local/") + subDir.GetPath());
    if (!StandinSamples::WriteAssaySetupData(folder.filePath(QStringLiteral("local")), error))
        return Fail(error);
    // The set of the run data is on the instrument too.
    const QString set = QStringLiteral("local/%1/APS_HBV_Routine.xml").arg(LocalFolder("ASSAYPARAMETERSET_AS"));
    const QString instrumentSet = folder.filePath(
        QStringLiteral("instrument/ASSAYPARAMETERSET_AS/APS_HBV_Routine.xml"));
    if (!QFileInfo::exists(instrumentSet)) {
        QFile setFile(folder.filePath(set));
        if (!setFile.open(QIODevice::ReadOnly)
            || !WriteMissing(instrumentSet, setFile.readAll(), now.addDays(-4), error))
            return Fail(error.isEmpty() ? set + QStringLiteral(": ") + setFile.errorString() : error);
    }
    // The configuration last.
    if (configMissing && !WriteMissing(configPath, QJsonDocument(config).toJson(), now, error))
        return Fail(error);
    return 0;
}
