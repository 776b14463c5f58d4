/*
 * Turns a plain sample description into the XML of a signed assay control set. The values go into
 * the editor's own model objects, which StoredXml then writes out.
 */
#include "EditorSamples.h"

#include "SampleDocuments.h"

#include "editor/model/acs/CAssayControlSet.h"
#include "editor/model/acs/CBioInternalControl.h"
#include "editor/model/acs/CHistoryItem.h"

namespace StandinSamples
{

QByteArray SignedSetXml(const SSetSample& sample, QString& error)
{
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
    // With versions = 3 the entries are 1 "Created", then 2 and 3 "Volume checked"; with 0 the
    // history stays empty.
    for (int version = 1; version <= sample.versions; ++version) {
        CHistoryItem item;
        item.SetVersion(version);
        item.SetAuthor(sample.author);
        item.SetModificationDate(sample.date);
        item.SetComment(version == 1 ? QStringLiteral("Created") : QStringLiteral("Volume checked"));
        set.AddHistoryItem(item);
    }
    const QByteArray text = StoredXml(&set, "AssayControlSet", true, error);
    // Empty text is the sign of failure. The message set here replaces any reason StoredXml gave,
    // so that it names the set.
    if (text.isEmpty())
        error = QStringLiteral("the assay control set %1 could not be written and signed").arg(sample.name);
    return text;
}

} // namespace StandinSamples
