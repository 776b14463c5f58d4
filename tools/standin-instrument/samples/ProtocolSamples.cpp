// The protocols of the sample folder, in the calculator's build of the protocol model: only that
// build knows the internal control command "AddIC". Its library links the model privately, so that
// the editor's build of the other samples stays apart.
#include "SampleDocuments.h"

#include "scriptmodel/commands/CDataACAddIC.h"
#include "scriptmodel/commands/CScriptItem.h"
#include "scriptmodel/document/CBioScript.h"

namespace StandinSamples
{
QByteArray ProtocolXml(const QString& name, int scriptVersion, const QList<int>& volumes, bool minimums,
                       bool internalControl, QString& error)
{
    using namespace scriptmodel_calc;
    CBioScript script;
    script.GetHeader().SetScriptName(name);
    script.GetHeader().SetScriptVersion(QString::number(scriptVersion));
    script.GetHeader().SetAuthor(QStringLiteral("admin"));
    script.GetEluateItemList().SetDisplayEluateVolumeOnScreen(minimums ? EDisplayEluateVolume::MinElutionVol
                                                                       : EDisplayEluateVolume::EluateVolume);
    for (const int volume : volumes) {
        CEluateItem item;
        item.m_dEluateVolume = volume;
        item.m_dMinElutionVol = 0;
        item.m_dBufferVolume = volume + 40;
        script.GetEluateItemList().AddItem(item);
    }
    if (internalControl) {
        CICItemList& ic = script.GetICItemList();
        ic.SetCarrierRNAVolumePerSample(1.0);
        ic.SetAdditionalDispenseVolumePerTube(20.0);
        ic.GetTubeList().AddTube(CICTube(QStringLiteral("Tube1"), 1200, 120));
        ic.GetTubeList().AddTube(CICTube(QStringLiteral("Tube2"), 1500, 0));
        auto* pAddIc = new CDataACAddIC;
        pAddIc->SetNumber(1);
        pAddIc->m_pipetParameters.m_volVolume = 60.0;
        auto* pItem = new CScriptItem;
        pItem->SetCommand(pAddIc);
        script.GetScriptItemList().Add(pItem);
    }
    return StoredXml(&script, "BioScript", false, error);
}
} // namespace StandinSamples
