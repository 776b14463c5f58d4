#pragma once

#include "tests/xml/loader/PersistenceLibraries.h"

#include "editor/model/acs/CAssayControlSet.h"
#include "scriptmodel/commands/CDataACAddIC.h"
#include "scriptmodel/commands/CScriptItem.h"
#include "scriptmodel/document/CBioScript.h"

#include <QDir>
#include <QFile>

// Writes a usable protocol "Viral NA" (AddIC 60 µl, carrier RNA 1 µl, 20 µl additional dispense
// volume; tubes "Tube 2ml" of 1200 µl with 120 µl dead volume and "Tube 1.5ml" of 1500 µl without;
// elution volumes 60 and 85 µl) and the assay control sets "Viral ACS" on it and "Broken ACS" on a
// protocol without AddIC, through the real writer library.
inline bool WriteCalculatorFolders(const QString& protocols, const QString& acsFolder)
{
    using namespace scriptmodel_calc;
    CPersistenceLibraries io;
    if (!io.IsReady() || !QDir().mkpath(protocols) || !QDir().mkpath(acsFolder))
        return false;
    const auto save = [&io](ISerializedClass* pObject, const char* root, const QString& path) {
        const QString text = io.Write(pObject, root);
        QFile file(path);
        return io.LastWriteOk() && file.open(QIODevice::WriteOnly) && file.write(text.toUtf8()) > 0;
    };
    bool ok = true;
    for (const bool withIc : {true, false}) {
        CBioScript script;
        script.GetHeader().SetScriptName(withIc ? QStringLiteral("Viral NA") : QStringLiteral("No IC"));
        CICItemList& ic = script.GetICItemList();
        ic.SetCarrierRNAVolumePerSample(1.0);
        ic.SetAdditionalDispenseVolumePerTube(20.0);
        ic.GetTubeList().AddTube(CICTube(QStringLiteral("Tube 2ml"), 1200, 120));
        ic.GetTubeList().AddTube(CICTube(QStringLiteral("Tube 1.5ml"), 1500, 0));
        for (const double volume : {60.0, 85.0}) {
            CEluateItem item;
            item.m_dEluateVolume = volume;
            item.m_dMinElutionVol = 0;
            item.m_dBufferVolume = volume + 40;
            script.GetEluateItemList().AddItem(item);
        }
        if (withIc) {
            auto* pAddIc = new CDataACAddIC;
            pAddIc->SetNumber(1);
            pAddIc->m_pipetParameters.m_volVolume = 60.0;
            auto* pItem = new CScriptItem;
            pItem->SetCommand(pAddIc);
            script.GetScriptItemList().Add(pItem);
        }
        ok = ok && save(&script, "BioScript", QDir(protocols).filePath(withIc ? "viral.xml" : "noic.xml"));
    }
    for (const bool usable : {true, false}) {
        CAssayControlSet set(usable ? QStringLiteral("Viral ACS") : QStringLiteral("Broken ACS"));
        set.SetScriptName(usable ? QStringLiteral("Viral NA") : QStringLiteral("No IC"));
        set.SetCanOverWriteEluateVolume(true);
        set.SetEluateVolume(60);
        CBioInternalControl control;
        control.SetName(QStringLiteral("IC-A"));
        set.SetInternalControl(control);
        ok = ok && save(&set, "AssayControlSet", QDir(acsFolder).filePath(usable ? "viral.xml" : "broken.xml"));
    }
    return ok;
}
