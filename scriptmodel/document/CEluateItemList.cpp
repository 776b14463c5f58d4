/*
 * Reads and writes the eluate volumes and the settings for displaying them. The list's Serialize
 * checks the version and then starts three list calls, which come back through LoadElement or
 * StoreElements for each element. An item handles its four volumes itself and keeps a refusal when
 * one is not taken; the list gathers these refusals for its user. A refused list version is
 * remembered in m_bValid, on which HandleNode later bases its answer.
 */
#include "CEluateItemList.h"

#include "scriptmodel/VersionCheck.h"
#include "scriptmodel/parameters/VolumeItems.h"

#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"
#include "platform/klog/KFileTrace.h"

#include <QLatin1String>

#include <cstring>
#include <initializer_list>
#include <utility>

// The category behind KLOG_FILE_TRACER in CEluateItem; the list traces through its own GetTracer
// instead.
KLOG_FILE_CATEGORY("BioScript.EluateItem")

namespace SCRIPTMODEL_NS
{
namespace
{
QString DisplayText(EDisplayEluateVolume display)
{
    switch (display) {
    case EDisplayEluateVolume::EluateVolume: return QStringLiteral("EluateVolume");
    case EDisplayEluateVolume::MinElutionVol: return QStringLiteral("MinElutionVol");
    case EDisplayEluateVolume::Both: return QStringLiteral("Both");
    }
    // Reached only by a value outside the enum, which gives an empty text.
    return QString();
}

// The texts are compared exactly; "Both" only where the result file is meant.
bool DisplayFromText(const QString& text, bool bothAllowed, EDisplayEluateVolume& display)
{
    // display is assigned only on a match, so a refused text leaves the caller's setting in place.
    if (text == QLatin1String("EluateVolume"))
        display = EDisplayEluateVolume::EluateVolume;
    else if (text == QLatin1String("MinElutionVol"))
        display = EDisplayEluateVolume::MinElutionVol;
    else if (bothAllowed && text == QLatin1String("Both"))
        display = EDisplayEluateVolume::Both;
    else
        return false;
    return true;
}
} // namespace

bool CEluateItem::Serialize(ISerializer* serializer)
{
    const CKTracer& tracer = KLOG_FILE_TRACER();
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    // Dropping the refusal of an earlier attempt ensures that one found after writing belongs to
    // this writing.
    if (!loading) {
        m_nEluateItemVersion = kVersion;
        m_refusal.Reset();
    }
    // The check applies only when a version was actually read. Returning here leaves the volumes
    // unread.
    if (serializer->SerializeInt("EluateItemVersion", &m_nEluateItemVersion) && serializer->IsLoading()
        && !IsLoadableVersion(tracer, "EluateItem", m_nEluateItemVersion, kVersion, kVersion,
                              ENewerVersionText::WithColon))
        return false;
    bool volumesTaken = true;
    for (auto [name, member] : {std::pair<const char*, double*>{"EluateVolume", &m_dEluateVolume},
                                {"MinElutionVol", &m_dMinElutionVol},
                                {"BufferVolume", &m_dBufferVolume},
                                {"ExpectedVolumeBeforeTransferEluate", &m_dExpectedVolumeBeforeTransferEluate}}) {
        const bool taken = loading ? ReadUnsignedVolume(serializer, name, *member, tracer, &m_refusal)
                                   : WriteUnsignedVolume(serializer, name, *member, tracer, &m_refusal);
        // The volume is handled before the flags are joined, so a failure in the first does not
        // keep the other three from being read or written. One failure is enough to make the
        // result false.
        volumesTaken = taken && volumesTaken;
    }
    return volumesTaken;
}

bool CEluateItem::HandleNode(const char* /*name*/, const char* /*value*/)
{
    return false;
}

bool CEluateItemList::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    if (!serializer->IsLoading())
        m_nVersion = kVersion;
    if (serializer->SerializeInt("EluateItemListVersion", &m_nVersion) && serializer->IsLoading()
        && !IsLoadableVersion(GetTracer(), "EluateItemList", m_nVersion, kVersion, kVersion,
                              ENewerVersionText::WithColon)) {
        // Kept for HandleNode, which then refuses the EluateItemList node.
        m_bValid = false;
        return false;
    }
    serializer->SerializeList("DisplayEluateVolumeOnScreen", this);
    serializer->SerializeList("DisplayEluateVolumeInResultFile", this);
    serializer->SerializeBool("DisplayBufferVolumeInResultFile", &m_bDisplayBufferVolumeInResultFile);
    serializer->SerializeList("EluateItem", this);
    return true;
}

// The class name is not used; the possible elements are tried in turn, the eluate item first. A
// fresh item for each call means that no refusal is carried over from the one before.
bool CEluateItemList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    CEluateItem item;
    if (serializer->SerializeObject("EluateItem", &item)) {
        m_items.push_back(item);
        return true;
    }
    // A set refusal shows that this was an eluate item with a volume not taken, so it is recorded
    // and the display texts are not tried.
    if (item.GetRefusal().IsSet()) {
        m_refusals.append(item.GetRefusal());
        return false;
    }
    QString text;
    // "Both" is not allowed for the screen: it returns false and the setting keeps its value.
    if (serializer->SerializeString("DisplayEluateVolumeOnScreen", &text))
        return DisplayFromText(text, false, m_eDisplayEluateVolumeOnScreen);
    if (serializer->SerializeString("DisplayEluateVolumeInResultFile", &text))
        return DisplayFromText(text, true, m_eDisplayEluateVolumeInResultFile);
    return false;
}

bool CEluateItemList::StoreElements(ISerializer* serializer, const char* name)
{
    if (std::strcmp(name, "EluateItem") == 0) {
        bool result = true;
        // Goes on after a failure. If the second of three items fails, the third is still written,
        // a refusal set by the second is recorded and the result is false.
        for (CEluateItem& item : m_items) {
            if (serializer->SerializeObject("EluateItem", &item))
                continue;
            result = false;
            if (item.GetRefusal().IsSet())
                m_refusals.append(item.GetRefusal());
        }
        return result;
    }
    // A name that is none of the three writes nothing and still counts as success.
    QString text;
    if (std::strcmp(name, "DisplayEluateVolumeOnScreen") == 0)
        text = DisplayText(m_eDisplayEluateVolumeOnScreen);
    else if (std::strcmp(name, "DisplayEluateVolumeInResultFile") == 0)
        text = DisplayText(m_eDisplayEluateVolumeInResultFile);
    else
        return true;
    return serializer->SerializeString(name, &text);
}

// False only when the version was refused and the node is the list itself; other nodes are
// accepted in either case.
bool CEluateItemList::HandleNode(const char* name, const char* /*value*/)
{
    return m_bValid || std::strcmp(name, "EluateItemList") != 0;
}
} // namespace SCRIPTMODEL_NS
