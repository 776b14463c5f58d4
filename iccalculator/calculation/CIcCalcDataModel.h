#pragma once

#include "iccalculator/calculation/CIcCalcInfoData.h"

#include "scriptmodel/ScriptModelBuild.h"
#include "scriptmodel/document/CBioScript.h"

#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CUnreadableFiles.h"
#include "editor/model/acs/CAssayControlSet.h"
#include "platform/klog/CKTracerSupport.h"

#include <QDir>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <vector>

// The protocols of the protocol folder and the assay control sets (ACS) of the
// ACS folder, as far as the internal control calculator can use them, and for
// a chosen ACS every value the calculation takes from its protocol.
//
// A protocol is usable when it adds an internal control (an AddIC command),
// gives its IC tubes with a capacity above their dead volume, its carrier RNA
// volume and its additional dispense volume, and adds at least the carrier RNA
// volume with AddIC. An ACS is offered when it has an internal control and its
// protocol was read and found usable; an ACS whose protocol was found unusable
// is listed after those, as invalid. The first file of a name, in the order of
// the file names ignoring case, wins. Hidden files and symbolic links are not
// read. The model reads files only when told to; it writes nothing.
class CIcCalcDataModel : public QObject, public CKTracerSupport
{
    Q_OBJECT

public:
    using CBioScript = SCRIPTMODEL_NS::CBioScript;

    explicit CIcCalcDataModel(QObject* parent = nullptr);
    ~CIcCalcDataModel() override;

    // Takes the folder and reads it when it exists and differs from the
    // current one; otherwise nothing changes. A new protocol folder also
    // decides anew which of the ACSs read so far are valid.
    void SetBioScriptDirPath(const QString& path);
    void SetAcsDirPath(const QString& path);
    QString GetBioScriptDirPath() const { return m_bioScriptDir.path(); }
    QString GetAcsDirPath() const { return m_acsDir.path(); }
    // Reads both folders again. An ACS whose values were in use (asked for)
    // before and are the same after it counts as unchanged.
    void RefreshData();
    // True when the last reading was a refresh that found the ACS offered with
    // the very values its protocol gave before: whatever a user chose and
    // entered for it still holds. False after a folder was set anew.
    bool IsAcsUnchanged(const QString& acsName) const;

    // The usable ACSs in name order, then the invalid ones in the order found.
    QStringList GetAcsNames() const;
    bool IsAcsMarkedInvalid(const QString& acsName) const;

    // The values of an ACS's protocol; 0, 0.0 or empty for a name the model
    // does not offer.
    QList<float> GetEluateVolumes(const QString& acsName);
    QStringList GetLabwares(const QString& acsName);
    quint32 GetInitialElutionVolume(const QString& acsName, quint32 eluateVolume);
    quint32 GetTotalVolumeCapacity(const QString& acsName, const QString& labware);
    quint32 GetAdditionalTubeDependingVolume(const QString& acsName, const QString& labware);
    quint32 GetAddIcVolume(const QString& acsName);
    double GetCarrierRnaPerSample(const QString& acsName);
    double GetAdditionalDispenseVolumePerTube(const QString& acsName);

    // The protocol of an ACS, or null. Valid until either folder is read again.
    const CBioScript* GetBioScript(const QString& acsName) const;
    // The values of an ACS's protocol, made on first use; null without a
    // protocol. Valid until either folder is read again.
    const CIcCalcInfoData* GetIcCalcInfoData(const QString& acsName);

    bool IsAcsValidForIC(const CAssayControlSet& acs) const;
    bool IsBioScriptValidForIC(const CBioScript& script, const QString& name) const;

    const char* GetTracerCategory() const override { return "PluginICCalculator"; }

signals:
    // The list of ACSs may have changed.
    void Datachanged();

private:
    void LoadBioScriptData();
    void LoadAcsData();
    void ReadBioScripts();
    void ReadAcsFiles();
    // Sorts the ACSs read into valid and invalid ones, finds which of the
    // values in use before are unchanged and announces the change.
    void ClassifyAcs(const std::map<QString, CIcCalcInfoData>& inUseBefore = {});
    const CIcCalcInfoData* CreateIcCalcInfoData(const CBioScript& script, const QString& acsName);
    // The first tube of that labware (compared exactly) of an ACS's protocol, or null.
    const SIcTube* FindTube(const QString& acsName, const QString& labware);
    static QList<SIcEluateVolume> ExtractEluateVolumeInfoData(const CBioScript& script, quint32 filter);
    static quint32 ExtractAddIcVolume(const CBioScript* script);
    // Reads every plain file of the folder (hidden names left out), by name ignoring case, opened
    // one by one through the folder opened once: read is given each file open and its path. A
    // link, a FIFO, a device or a socket is never opened: it is traced once while it stays the
    // same, saying what it is, however often the folder is read or its name exchanged with a file.
    void ReadFiles(const QDir& dir, const std::function<void(QFile& file, const QString& path)>& read);
    static bool SetDir(QDir& dir, const QString& path);
    // Reads one document from the file open; false when it cannot be read.
    bool LoadFile(QFile& file, const QString& path, const char* rootName, ISerializedClass* object);

    CLoaderPlugIn m_loader;
    QDir m_bioScriptDir;
    QDir m_acsDir;
    bool m_bAcsRead = false;
    std::map<QString, CBioScript> m_bioScripts;      // by ScriptName
    QStringList m_invalidBioScriptNames;             // read, but not usable
    std::vector<CAssayControlSet> m_acsWithIc;       // every ACS with IC read, in folder order
    std::map<QString, CAssayControlSet> m_acsByName; // the valid ones
    QStringList m_invalidAcsNames;                   // in the order found
    std::map<QString, CIcCalcInfoData> m_infoCache;  // by ACS name
    QStringList m_unchangedAcsNames;                 // by the last refresh
    // The files of either folder whose names are no UTF-8 text, traced once until they change,
    // and what of them is no plain file, traced once while it stays the same.
    CUnreadableFiles m_undecodableFiles;
};
