#pragma once

#include "editor/model/acs/CAssayControlSet.h"
#include "tests/xml/loader/PersistenceLibraries.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// The files the assay control set editor reads, as tests write them into their folders.
namespace AcsTestFiles
{
// A protocol with the script version 2, one step per elution volume text and, on request, an
// internal-control step ("AddIC").
inline QByteArray ProtocolXml(const QStringList& volumes, bool addIC)
{
    QByteArray xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<BioScript>\n <Header><ScriptVersion>1"
                     "</ScriptVersion></Header>\n <ScriptVersion>2</ScriptVersion>\n"
                     " <DisplayEluateVolumeOnScreen>EluateVolume</DisplayEluateVolumeOnScreen>\n";
    for (const QString& volume : volumes)
        xml += " <Step><EluateVolume>" + volume.toUtf8() + "</EluateVolume></Step>\n";
    if (addIC)
        xml += " <Step><AddIC/></Step>\n";
    return xml + "</BioScript>\n";
}

// The text of an unsigned set file of version 1 with the name, package and internal control, as
// the writer library makes it; empty when the writer fails.
inline QString SetFileText(CPersistenceLibraries& libraries, const QString& name, const QString& category,
                           const QString& icName, const QString& icID)
{
    CAssayControlSet set{name};
    set.SetAssayControlSetName(name);
    set.SetCategory(category);
    CBioInternalControl ic;
    ic.SetName(icName);
    ic.SetInternalControlID(icID);
    set.SetInternalControl(ic);
    CHistoryItem item;
    item.SetVersion(1);
    item.SetAuthor(QStringLiteral("Maker"));
    item.SetModificationDate(QStringLiteral("01.02.2024"));
    set.AddHistoryItem(item);
    const QString text = libraries.Write(&set, "AssayControlSet");
    return libraries.LastWriteOk() ? text : QString();
}
} // namespace AcsTestFiles
