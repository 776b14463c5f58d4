/*
 * Reads protocols and assay control sets from two folders, decides which of them the internal
 * control calculator can use, and answers queries for the values of one set's protocol. Setting or
 * refreshing a folder fills the protocol maps and the raw list of sets, after which ClassifyAcs
 * splits that list into valid and invalid names and emits the change signal. The value getters go
 * through GetIcCalcInfoData, which finds the protocol by way of the set and builds a cached record
 * on first use. That cache is emptied by each reading of protocols and each classification, so
 * pointers into it do not outlive them.
 */
#include "iccalculator/calculation/CIcCalcDataModel.h"

#include "scriptmodel/commands/CDataACAddIC.h"
#include "scriptmodel/commands/CScriptItem.h"
#include "scriptmodel/document/CEluateItemList.h"
#include "scriptmodel/document/CICItemList.h"

#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CFileLoader.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/CMethodTrace.h"
#include "platform/sys/CFolder.h"

#include <QFile>

#include <algorithm>
#include <cmath>

// The calculator's build of the protocol script model.
namespace IcScriptModel = SCRIPTMODEL_NS;

namespace IcCalcDataModel
{
// A volume of a protocol as a whole number of µl, truncated toward zero; an
// unknown or negative volume counts as none.
quint32 WholeMicrolitres(double volume)
{
    // Written as a negated comparison so that NaN, which compares false with everything, also ends
    // up as 0.
    if (!(volume > 0))
        return 0;
    // The cap comes before the cast because converting a double beyond the range of quint32 is
    // undefined. It stops one short of 0xFFFFFFFF, which CreateIcCalcInfoData relies on as a
    // filter value that no item can have. For example, 60.9 becomes 60.
    return static_cast<quint32>(std::trunc(std::min(volume, 4294967294.0)));
}
} // namespace IcCalcDataModel

CIcCalcDataModel::CIcCalcDataModel(QObject* parent) : QObject(parent)
{
    // A failure is traced but does not stop construction; no folder is read here.
    if (!m_loader.CreateLoader(false))
        GetTracer().Error("The XML reader is not available: no protocol or assay control set can be read");
}

CIcCalcDataModel::~CIcCalcDataModel() = default;

bool CIcCalcDataModel::SetDir(QDir& dir, const QString& path)
{
    platform::SFileStatus status;
    // A link to a folder is accepted here, unlike links among the files inside it. The comparison
    // is on the path text, so another spelling of the current folder counts as a new one and is
    // read.
    if (!platform::ReadFileStatus(path, status, platform::ELinks::Followed)
        || status.kind != platform::EFileKind::Folder || path == dir.path())
        return false;
    dir.setPath(path);
    return true;
}

void CIcCalcDataModel::SetBioScriptDirPath(const QString& path)
{
    CMethodTrace trace(*this, "CIcCalcDataModel::SetBioScriptDirPath");
    if (SetDir(m_bioScriptDir, path))
        LoadBioScriptData();
}

void CIcCalcDataModel::SetAcsDirPath(const QString& path)
{
    CMethodTrace trace(*this, "CIcCalcDataModel::SetAcsDirPath");
    if (SetDir(m_acsDir, path))
        LoadAcsData();
}

void CIcCalcDataModel::RefreshData()
{
    CMethodTrace trace(*this, "CIcCalcDataModel::RefreshData");
    // The values in use: reading empties the cache.
    const std::map<QString, CIcCalcInfoData> inUse = m_infoCache;
    // Both readings come before the classification, which needs the new list of unusable protocols
    // as well as the new sets. Classifying once at the end also means one signal for the whole
    // refresh.
    ReadBioScripts();
    ReadAcsFiles();
    ClassifyAcs(inUse);
}

bool CIcCalcDataModel::IsAcsUnchanged(const QString& acsName) const
{
    return m_unchangedAcsNames.contains(acsName, Qt::CaseSensitive);
}

void CIcCalcDataModel::LoadBioScriptData()
{
    // Before any ACS folder has been read there is nothing to classify, so no signal is sent
    // either. The folders can be set in either order: LoadAcsData classifies in any case, and sets
    // read first are sorted again here from memory, without opening their files.
    ReadBioScripts();
    // Which ACSs are valid depends on their protocols.
    if (m_bAcsRead)
        ClassifyAcs();
}

void CIcCalcDataModel::LoadAcsData()
{
    ReadAcsFiles();
    ClassifyAcs();
}

void CIcCalcDataModel::ReadFiles(const QDir& dir, const std::function<void(QFile& file, const QString& path)>& read)
{
    // The names of the folder (hidden ones left out), in the order of their names, case aside;
    // each is opened in the folder by descriptor, as a plain file only.
    const platform::CFolder opened = platform::CFolder::Open(dir.path(), nullptr, platform::CTrustedOwners::Anyone());
    QStringList names;
    for (const platform::SFolderEntry& entry : opened.List(platform::ENameOrder::AsStored)) {
        // Names that could not be decoded are left to the report at the end of this method.
        if (entry.decoded)
            names.append(entry.name);
    }
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        // The exact comparison breaks ties between names that differ only in case, so "A.xml"
        // comes before "a.xml" whatever order the folder stores them in. Since the first file of a
        // name wins, an unstable order here could change which document is used.
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    for (const QString& name : std::as_const(names)) {
        const QString path = dir.absoluteFilePath(name);
        // Declared inside the loop, so each file is closed before the next is opened; the callback
        // must not keep the reference it is given.
        QFile file;
        QString why;
        platform::SFileStatus met;
        switch (opened.OpenPlainFile(file, name, &why, platform::ELinks::NotFollowed, &met)) {
        case platform::EPlainOpen::Opened: read(file, path); break;
        case platform::EPlainOpen::NotPlain:
            // A folder is no file of the folder; anything else is named once while it stays the
            // same, however often its name is exchanged with a file.
            if (met.kind != platform::EFileKind::Folder && m_undecodableFiles.ReportNotPlain(path, met))
                GetTracer().Error("Cannot open file %s: it is %s, which is not read",
                                  CKTracer::Printable(path).constData(), platform::FileKindText(met.kind));
            break;
        case platform::EPlainOpen::Failed:
            if (m_undecodableFiles.Report(path))
                GetTracer().Error("Cannot open file %s: %s", CKTracer::Printable(path).constData(),
                                  CKTracer::Printable(why).constData());
            break;
        // A name that was listed but is gone when it is opened is passed over without a trace.
        case platform::EPlainOpen::Missing: break;
        }
    }
    // A file whose name is no UTF-8 text is in no listing, and no reader opens it: traced as the
    // reader traces a file it cannot open, once until it changes.
    const QByteArray folder = CKTracer::Printable(dir.absolutePath() + QLatin1Char('/'));
    for (const QByteArray& name : m_undecodableFiles.ReportUndecodableNames(dir.absolutePath(), false))
        GetTracer().Error("Cannot open file %s%s: its name is no UTF-8 text", folder.constData(),
                          CKTracer::PrintableUtf8(name).constData());
}

bool CIcCalcDataModel::LoadFile(QFile& file, const QString& path, const char* rootName, ISerializedClass* object)
{
    // Each file gets its own loader on top of the one shared plug-in. The event is dropped on
    // return, so callers learn only whether reading succeeded.
    CFileLoader loader(&m_loader);
    CProcEvent event;
    return loader.LoadOpenFileWithEvent(file, QFile::encodeName(path).constData(), rootName, object, event);
}

void CIcCalcDataModel::ReadBioScripts()
{
    CMethodTrace trace(*this, "CIcCalcDataModel::LoadBioScriptData");
    // The cached values derive from the protocols and must go with them. The sets in m_acsByName
    // are left as they are, to be sorted anew by ClassifyAcs.
    m_bioScripts.clear();
    m_invalidBioScriptNames.clear();
    m_infoCache.clear();
    ReadFiles(m_bioScriptDir, [this](QFile& file, const QString& path) {
        CBioScript script;
        // A file that cannot be read enters neither list. A set naming such a protocol is
        // therefore not marked invalid; GetAcsNames just leaves it out.
        if (!LoadFile(file, path, "BioScript", &script))
            return;
        const QString name = script.GetHeader().GetScriptName();
        if (IsBioScriptValidForIC(script, name))
            m_bioScripts.try_emplace(name, script); // the first file of a name wins
        else
            m_invalidBioScriptNames.append(name);
    });
}

void CIcCalcDataModel::ReadAcsFiles()
{
    CMethodTrace trace(*this, "CIcCalcDataModel::LoadAcsData");
    m_acsWithIc.clear();
    ReadFiles(m_acsDir, [this](QFile& file, const QString& path) {
        CAssayControlSet acs(QString{});
        if (!LoadFile(file, path, "AssayControlSet", &acs))
            return;
        // A set without internal control is dropped for good and does not even show up among the
        // invalid names.
        if (acs.HasInternalControl())
            m_acsWithIc.push_back(acs);
    });
    // Set even if the folder gave no usable set: it records that a reading took place, not that it
    // found something.
    m_bAcsRead = true;
}

// The argument must not be m_infoCache itself, which is emptied here before the old values are
// compared; RefreshData passes a copy. Without an argument no set counts as unchanged.
void CIcCalcDataModel::ClassifyAcs(const std::map<QString, CIcCalcInfoData>& inUseBefore)
{
    m_acsByName.clear();
    m_invalidAcsNames.clear();
    m_infoCache.clear();
    m_unchangedAcsNames.clear();
    for (const CAssayControlSet& acs : m_acsWithIc) {
        if (IsAcsValidForIC(acs))
            m_acsByName.try_emplace(acs.GetAssayControlSetName(), acs); // the first file of a name wins
        else
            m_invalidAcsNames.append(acs.GetAssayControlSetName());
    }
    for (const auto& [name, before] : inUseBefore) {
        // Values exist only for an ACS the model offers with a usable protocol.
        const CIcCalcInfoData* now = GetIcCalcInfoData(name);
        if (now && *now == before)
            m_unchangedAcsNames.append(name);
    }
    // Comes last because directly connected slots run inside the emit and may query the lists at
    // once.
    emit Datachanged();
}

// Missing basics end the check at once, while a bad tube only clears the result, so that a carrier
// RNA volume that is too large is traced in the same pass.
bool CIcCalcDataModel::IsBioScriptValidForIC(const CBioScript& script, const QString& name) const
{
    const QByteArray printableName = CKTracer::Printable(name);
    if (!script.UsesInternalControl()) {
        GetTracer().Debug("Bioscript \"%s\" is invalid since it does not use Internal Control.",
                          printableName.constData());
        return false;
    }
    const IcScriptModel::CICItemList& icItems = script.GetICItemList();
    if (icItems.GetCarrierRNAVolumePerSample() == IcScriptModel::CICItemList::kUnset
        || icItems.GetAdditionalDispenseVolumePerTube() == IcScriptModel::CICItemList::kUnset
        || icItems.GetTubeList().IsEmpty()) {
        GetTracer().Debug("Bioscript \"%s\" is invalid since it does not have ICItemList tag.",
                          printableName.constData());
        return false;
    }
    bool valid = true;
    for (const IcScriptModel::CICTube& tube : icItems.GetTubeList().GetTubes()) {
        const int capacity = tube.GetTotalVolumeCapacity();
        const int deadVolume = tube.GetAdditionalTubeDependingVolume();
        if (capacity <= 0 || deadVolume < 0) {
            GetTracer().Debug("Bioscript \"%s\" is invalid since at least one of the value of "
                              "AdditionalTubeDependingVolume and TotalVolumeCapacity is zero or negative for tube "
                              "\"%s\".",
                              printableName.constData(), CKTracer::Printable(tube.GetLabwareID()).constData());
            valid = false;
            break;
        }
        // Equality is refused as well: a tube of 1200 µl with a dead volume of 1200 µl has nothing
        // left for samples, and CIcCalculator's Compute would reject it.
        if (capacity <= deadVolume) {
            GetTracer().Debug("Bioscript \"%s\" is invalid since TotalVolumeCapacity has to be greater than "
                              "AdditionalTubeDependingVolume for tube \"%s\".",
                              printableName.constData(), CKTracer::Printable(tube.GetLabwareID()).constData());
            valid = false;
            break;
        }
    }
    // The AddIC volume arrives truncated: 110.9 µl counts as 110, which fails against 111 µl of
    // carrier RNA but passes against 110. A protocol without an AddIC command gives 0 and so fails
    // for any positive carrier RNA volume.
    if (ExtractAddIcVolume(&script) < icItems.GetCarrierRNAVolumePerSample()) {
        GetTracer().Debug("Bioscript \"%s\" is invalid since carrier RNA volume is greater than AddIC volume.",
                          printableName.constData());
        valid = false;
    }
    return valid;
}

bool CIcCalcDataModel::IsAcsValidForIC(const CAssayControlSet& acs) const
{
    // Only protocols read and found unusable count against a set. One whose protocol was not found
    // at all passes here and is held back by GetAcsNames and GetBioScript instead.
    return !m_invalidBioScriptNames.contains(acs.GetScriptName(), Qt::CaseSensitive);
}

QStringList CIcCalcDataModel::GetAcsNames() const
{
    QStringList names;
    for (const auto& [name, acs] : m_acsByName) {
        // Checked at query time, since m_acsByName may hold sets whose protocol is not in the
        // folder.
        if (m_bioScripts.count(acs.GetScriptName()))
            names.append(name);
    }
    return names + m_invalidAcsNames;
}

bool CIcCalcDataModel::IsAcsMarkedInvalid(const QString& acsName) const
{
    return m_invalidAcsNames.contains(acsName, Qt::CaseSensitive);
}

const CIcCalcDataModel::CBioScript* CIcCalcDataModel::GetBioScript(const QString& acsName) const
{
    if (acsName.isEmpty())
        return nullptr;
    // The lookup takes two steps, from set name to script name to protocol, and either may fail.
    // The result points into m_bioScripts.
    const auto acs = m_acsByName.find(acsName);
    if (acs == m_acsByName.end())
        return nullptr;
    const auto script = m_bioScripts.find(acs->second.GetScriptName());
    return script == m_bioScripts.end() ? nullptr : &script->second;
}

const CIcCalcInfoData* CIcCalcDataModel::GetIcCalcInfoData(const QString& acsName)
{
    const auto cached = m_infoCache.find(acsName);
    // Entries of a std::map stay in place when others are added, so a pointer handed out for one
    // set survives queries for another. A null result is not cached and is looked up again each
    // time.
    if (cached != m_infoCache.end())
        return &cached->second;
    const CBioScript* script = GetBioScript(acsName);
    return script ? CreateIcCalcInfoData(*script, acsName) : nullptr;
}

const CIcCalcInfoData* CIcCalcDataModel::CreateIcCalcInfoData(const CBioScript& script, const QString& acsName)
{
    CMethodTrace trace(*this, "CIcCalcDataModel::CreateIcCalcInfoData");
    CIcCalcInfoData info;
    info.m_strProtocolName = script.GetHeader().GetScriptName();
    const IcScriptModel::CICItemList& icItems = script.GetICItemList();
    info.m_dCarrierRnaPerSample = icItems.GetCarrierRNAVolumePerSample();
    info.m_dAdditionalDispenseVolumePerTube = icItems.GetAdditionalDispenseVolumePerTube();
    for (const IcScriptModel::CICTube& tube : icItems.GetTubeList().GetTubes())
        info.m_labwares.append(
            SIcTube{tube.GetLabwareID(), tube.GetTotalVolumeCapacity(), tube.GetAdditionalTubeDependingVolume()});
    info.m_uAddIcVolume = ExtractAddIcVolume(&script);

    // An ACS that fixes its elution volume offers only the protocol's items of that volume.
    quint32 filter = 0;
    const auto acs = m_acsByName.find(acsName);
    if (acs != m_acsByName.end() && !acs->second.CanOverWriteEluateVolume()) {
        const double own = std::round(acs->second.GetEluateVolume()); // halves away from zero
        // A volume no item can show matches none of them.
        filter = own >= 0 && own <= 4294967294.0 ? static_cast<quint32>(own) : 0xFFFFFFFFu;
    }
    info.m_eluateVolumes = ExtractEluateVolumeInfoData(script, filter);
    return &m_infoCache.insert_or_assign(acsName, std::move(info)).first->second;
}

QList<SIcEluateVolume> CIcCalcDataModel::ExtractEluateVolumeInfoData(const CBioScript& script, quint32 filter)
{
    const IcScriptModel::CEluateItemList& eluates = script.GetEluateItemList();
    const bool showMinimum = eluates.GetDisplayEluateVolumeOnScreen()
                             == IcScriptModel::EDisplayEluateVolume::MinElutionVol;
    QList<SIcEluateVolume> volumes;
    for (const IcScriptModel::CEluateItem& item : eluates.GetItems()) {
        // Starting from zero makes a volume that its getter leaves untouched count as none.
        double eluateVolume = 0;
        double minElutionVolume = 0;
        double bufferVolume = 0;
        item.GetEluateVolume(eluateVolume);
        item.GetMinElutionVol(minElutionVolume);
        item.GetBufferVolume(bufferVolume);
        quint32 shown = IcCalcDataModel::WholeMicrolitres(eluateVolume);
        // The minimum replaces the eluate volume only if at least 1 µl remains after truncation.
        // With 60 and a minimum of 50 the item shows 50; with a minimum of 0.8 it still shows 60.
        if (showMinimum && IcCalcDataModel::WholeMicrolitres(minElutionVolume) > 0)
            shown = IcCalcDataModel::WholeMicrolitres(minElutionVolume);
        // The filter compares the volume as shown, so it is the minimum that must match when the
        // protocol displays minimums.
        if (filter == 0 || filter == shown)
            volumes.append(SIcEluateVolume{shown, IcCalcDataModel::WholeMicrolitres(bufferVolume)});
    }
    return volumes;
}

quint32 CIcCalcDataModel::ExtractAddIcVolume(const CBioScript* script)
{
    if (!script)
        return 0;
    // The first AddIC command in script order decides, and later ones are ignored. Entries that
    // are not script items, or whose command is of another type, fail the casts and are skipped.
    for (const std::unique_ptr<IcScriptModel::IScriptItem>& entry : script->GetScriptItemList().GetEntries()) {
        const auto* item = dynamic_cast<const IcScriptModel::CScriptItem*>(entry.get());
        if (const auto* addIc = item ? dynamic_cast<const IcScriptModel::CDataACAddIC*>(item->GetCommand()) : nullptr)
            return IcCalcDataModel::WholeMicrolitres(addIc->m_pipetParameters.m_volVolume.GetValue());
    }
    return 0;
}

QList<float> CIcCalcDataModel::GetEluateVolumes(const QString& acsName)
{
    QList<float> volumes;
    if (const CIcCalcInfoData* info = GetIcCalcInfoData(acsName)) {
        // A float holds whole numbers exactly up to 16777216, so volumes up to there convert back
        // unchanged for GetInitialElutionVolume, which compares for equality.
        for (const SIcEluateVolume& volume : info->m_eluateVolumes)
            volumes.append(static_cast<float>(volume.m_uShownVolume));
    }
    return volumes;
}

QStringList CIcCalcDataModel::GetLabwares(const QString& acsName)
{
    QStringList labwares;
    if (const CIcCalcInfoData* info = GetIcCalcInfoData(acsName)) {
        for (const SIcTube& tube : info->m_labwares)
            labwares.append(tube.m_strLabwareID);
    }
    return labwares;
}

quint32 CIcCalcDataModel::GetInitialElutionVolume(const QString& acsName, quint32 eluateVolume)
{
    if (const CIcCalcInfoData* info = GetIcCalcInfoData(acsName)) {
        for (const SIcEluateVolume& volume : info->m_eluateVolumes) {
            // If several items show the same volume, the first in protocol order supplies the
            // buffer volume. Zero is also the answer when nothing matches, and Compute refuses a
            // zero unless the IC per sample is specified directly.
            if (volume.m_uShownVolume == eluateVolume)
                return volume.m_uInitialElutionVolume;
        }
    }
    return 0;
}

// The pointer leads into the cached record and is subject to the same lifetime as that record.
const SIcTube* CIcCalcDataModel::FindTube(const QString& acsName, const QString& labware)
{
    if (const CIcCalcInfoData* info = GetIcCalcInfoData(acsName)) {
        for (const SIcTube& tube : info->m_labwares) {
            if (tube.m_strLabwareID == labware)
                return &tube;
        }
    }
    return nullptr;
}

quint32 CIcCalcDataModel::GetTotalVolumeCapacity(const QString& acsName, const QString& labware)
{
    const SIcTube* tube = FindTube(acsName, labware);
    // Clamping before the cast keeps a negative number from wrapping around, as -1 would turn into
    // 4294967295. Protocols with such tubes are already refused by IsBioScriptValidForIC, so this
    // is a second barrier.
    return tube ? static_cast<quint32>(std::max(tube->m_nTotalVolumeCapacity, 0)) : 0;
}

quint32 CIcCalcDataModel::GetAdditionalTubeDependingVolume(const QString& acsName, const QString& labware)
{
    const SIcTube* tube = FindTube(acsName, labware);
    return tube ? static_cast<quint32>(std::max(tube->m_nAdditionalTubeDependingVolume, 0)) : 0;
}

quint32 CIcCalcDataModel::GetAddIcVolume(const QString& acsName)
{
    const CIcCalcInfoData* info = GetIcCalcInfoData(acsName);
    // Zero stands for an unknown set here; CIcCalculator's Compute reports an AddIC volume of zero
    // as an error instead of dividing by it.
    return info ? info->m_uAddIcVolume : 0;
}

double CIcCalcDataModel::GetCarrierRnaPerSample(const QString& acsName)
{
    const CIcCalcInfoData* info = GetIcCalcInfoData(acsName);
    // Handed on with its fraction, unlike the AddIC volume. As 0.0 may also be a protocol's real
    // value, it does not show that the set is unknown.
    return info ? info->m_dCarrierRnaPerSample : 0.0;
}

double CIcCalcDataModel::GetAdditionalDispenseVolumePerTube(const QString& acsName)
{
    const CIcCalcInfoData* info = GetIcCalcInfoData(acsName);
    return info ? info->m_dAdditionalDispenseVolumePerTube : 0.0;
}

#include "moc_CIcCalcDataModel.cpp"
