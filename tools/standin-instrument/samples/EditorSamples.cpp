#include "EditorSamples.h"

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "core/xmlbinding/IStorageInterface.h"
#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/acs/CBioInternalControl.h"
#include "editor/model/acs/CHistoryItem.h"

#include <QTextStream>

namespace StandinSamples
{

QByteArray ProtocolXml(int scriptVersion, const QList<int>& volumes, bool minimums, bool internalControl)
{
    QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript>\n"
                                  " <Header><ScriptVersion>1</ScriptVersion></Header>\n"
                                  " <ScriptVersion>%1</ScriptVersion>\n"
                                  " <DisplayEluateVolumeOnScreen>%2</DisplayEluateVolumeOnScreen>\n")
                       .arg(scriptVersion)
                       .arg(minimums ? QStringLiteral("MinElutionVol") : QStringLiteral("EluateVolume"));
    for (const int volume : volumes) {
        text += minimums ? QStringLiteral(" <Step><EluateVolume>%1</EluateVolume><MinElutionVol>0</MinElutionVol>"
                                          "</Step>\n")
                               .arg(volume)
                         : QStringLiteral(" <Step><EluateVolume>%1</EluateVolume></Step>\n").arg(volume);
    }
    if (internalControl)
        text += QStringLiteral(" <Step><AddIC/></Step>\n");
    text += QStringLiteral("</BioScript>\n");
    return text.toUtf8();
}

QByteArray SignedSetXml(const SSetSample& sample, QString& error)
{
    CStoragePlugIn storage;
    if (!storage.CreateWriter(false) || !storage.GetStorage()) {
        error = QStringLiteral("the XML writer library could not be loaded");
        return {};
    }
    CAssayControlSet set(sample.name);
    set.SetAssayControlSetName(sample.name);
    set.SetCategory(sample.package);
    set.SetScriptName(sample.protocol);
    set.SetRequiredScriptVersion(sample.scriptVersion);
    set.SetEluateVolume(sample.eluateVolume);
    set.SetAuthentic(sample.authentic);
    CBioInternalControl control;
    control.SetName(sample.icName);
    control.SetInternalControlID(sample.icId);
    set.SetInternalControl(control);
    for (int version = 1; version <= sample.versions; ++version) {
        CHistoryItem item;
        item.SetVersion(version);
        item.SetAuthor(sample.author);
        item.SetModificationDate(sample.date);
        item.SetComment(version == 1 ? QStringLiteral("Created") : QStringLiteral("Volume checked"));
        set.AddHistoryItem(item);
    }
    QString text;
    QTextStream stream(&text);
    const bool written = storage.GetStorage()->Store(&stream, "AssayControlSet", &set, nullptr);
    stream.flush();
    CXMLChecksumSignature signature;
    CProcEvent event;
    if (!written || !signature.Sign(event, text)) {
        error = QStringLiteral("the assay control set %1 could not be written and signed").arg(sample.name);
        return {};
    }
    return text.toUtf8();
}

} // namespace StandinSamples
