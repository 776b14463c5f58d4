/*
 * Reads and writes an assay control set through one Serialize for both directions, with callbacks
 * for list items and for nodes. While loading, the version comes first because it decides how the
 * history is taken: versions 1 and 2 build one entry from root texts, others read HistoryItem
 * elements. Serialize notes the offered name in m_pszOffered before each list, and LoadElement
 * goes by that name, not by its class name argument. An elution volume that is refused leaves an
 * event in m_refusals.
 */
#include "CAssayControlSet.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/UnsignedVolume.h"

#include <cstring>

namespace
{
// The null check is needed because m_pszOffered is null until Serialize offers a list, and strcmp
// must not be given null.
bool IsName(const char* name, const char* expected)
{
    return name && std::strcmp(name, expected) == 0;
}
}

CAssayControlSet::CAssayControlSet(const QString& name) : m_strName(name) {}

CAssayControlSet::CAssayControlSet(const CAssayControlSet& other)
    : ISerializedClass(other), ISerializerFactory(other), ILoaderErrorHandler(other)
{
    *this = other;
}

CAssayControlSet& CAssayControlSet::operator=(const CAssayControlSet& other)
{
    if (this == &other)
        return *this;
    // A new persistent member needs a line here, and the copy constructor gets it through this
    // assignment too. A set that is assigned to keeps the refusals it already had.
    m_nSoftwareVersion = other.m_nSoftwareVersion;
    m_nLoadedVersion = other.m_nLoadedVersion;
    m_strCategory = other.m_strCategory;
    m_strName = other.m_strName;
    m_strScriptName = other.m_strScriptName;
    m_nRequiredScriptVersion = other.m_nRequiredScriptVersion;
    m_dEluateVolume = other.m_dEluateVolume;
    m_bCanOverWriteEluateVolume = other.m_bCanOverWriteEluateVolume;
    m_internalControl = other.m_internalControl;
    m_bAuthentic = other.m_bAuthentic;
    m_history = other.m_history;
    m_bIndependentRunAllowed = other.m_bIndependentRunAllowed;
    return *this;
}

bool CAssayControlSet::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();

    if (loading) {
        serializer->SerializeInt("AssayControlSetVersion", &m_nLoadedVersion);
        unsigned int eluateVolume = 0;
        if (serializer->SerializeUInt("EluateVolume", &eluateVolume))
            m_dEluateVolume = eluateVolume;
        // These names are offered for newer files as well: LoadElement then answers false, and
        // HandleNode accepts the name as outdated.
        for (const char* legacy : {"Author", "ChangeDate", "Comment"}) {
            m_pszOffered = legacy;
            serializer->SerializeList(legacy, this);
        }
    } else {
        serializer->SerializeInt("AssayControlSetVersion", &m_nSoftwareVersion);
        // The file holds an unsigned whole number, so a fractional volume such as 12.5 does not
        // come back as 12.5 after saving and loading. The version has already been handed to the
        // serializer when a refusal ends the write.
        if (UnsignedVolume::IsWritable(m_dEluateVolume)) {
            unsigned int eluateVolume = UnsignedVolume::Rounded(m_dEluateVolume);
            serializer->SerializeUInt("EluateVolume", &eluateVolume);
        } else {
            // Nothing wrapped is written: the set is refused as a whole.
            RefuseEluateVolume(QString::number(m_dEluateVolume, 'g', 17));
            return false;
        }
    }

    serializer->SerializeString("Category", &m_strCategory);
    serializer->SerializeString("AssayControlSetName", &m_strName);
    serializer->SerializeString("ScriptName", &m_strScriptName);
    serializer->SerializeInt("RequiredScriptVersion", &m_nRequiredScriptVersion);
    serializer->SerializeBool("CanOverWriteEluateVolume", &m_bCanOverWriteEluateVolume);
    serializer->SerializeBool("IndependentRunAllowed", &m_bIndependentRunAllowed);
    serializer->SerializeObject("InternalControl", &m_internalControl);
    serializer->SerializeBool("Authentic", &m_bAuthentic);
    m_pszOffered = "HistoryItem";
    serializer->SerializeList("HistoryItem", this);
    m_pszOffered = nullptr;
    return true;
}

bool CAssayControlSet::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    const char* name = m_pszOffered;
    if (IsName(name, "HistoryItem")) {
        // Files of versions 1 and 2 keep their history at the root; their
        // HistoryItem elements count as read and are dropped.
        if (IsLegacyVersion())
            return true;
        CHistoryItem item;
        if (!serializer->SerializeObject("HistoryItem", &item))
            return false;
        m_history.append(item);
        return true;
    }
    if (!IsLegacyVersion())
        return false; // the node handler drops the outdated element
    QString text;
    if (!serializer->SerializeString(name, &text))
        return false;
    if (IsName(name, "Author"))
        return SetLegacyAuthor(text);
    if (IsName(name, "ChangeDate"))
        return SetLegacyChangeDate(text);
    if (IsName(name, "Comment"))
        return SetLegacyComment(text);
    return true;
}

bool CAssayControlSet::StoreElements(ISerializer* serializer, const char* name)
{
    if (!IsName(name, "HistoryItem"))
        return false;
    bool result = true;
    // The call stands before && so that later entries are still written after one fails: with
    // three entries and a failure at the second, the third is tried and the result is false.
    for (CHistoryItem& item : m_history)
        result = serializer->SerializeObject("HistoryItem", &item) && result;
    return result;
}

bool CAssayControlSet::SetEluateVolume(double volume)
{
    if (!UnsignedVolume::IsWritable(volume)) {
        // Seventeen significant digits identify a double exactly, so the event shows the refused
        // value itself and not a rounded neighbour.
        RefuseEluateVolume(QString::number(volume, 'g', 17));
        return false;
    }
    m_dEluateVolume = volume;
    return true;
}

void CAssayControlSet::RefuseEluateVolume(const QString& value)
{
    CProcEvent event;
    UnsignedVolume::SetRefusal(event, "EluateVolume", value);
    m_refusals.append(event);
}

bool CAssayControlSet::HandleNode(const char* name, const char* value)
{
    // An elution volume that no unsigned whole number holds fails the set.
    if (IsName(name, "EluateVolume")) {
        RefuseEluateVolume(QString::fromUtf8(value ? value : ""));
        return false;
    }
    for (const char* dropped : {"BatchParamList", "SampleInputVolume", "Author", "Version", "ChangeDate", "Comment"})
        if (IsName(name, dropped))
            return true;
    return false;
}

// The first root text read creates the entry that the others fill: Author appends a default entry
// with version 1, then ChangeDate and Comment find a size of 1 and set their fields in that same
// entry.
template<typename Setter>
bool CAssayControlSet::SetLegacyField(Setter setter)
{
    if (m_history.size() > 1)
        return false;
    if (m_history.isEmpty())
        m_history.append(CHistoryItem());
    setter(m_history.first());
    return true;
}

bool CAssayControlSet::SetLegacyAuthor(const QString& author)
{
    return SetLegacyField([&](CHistoryItem& item) { item.SetAuthor(author); });
}

bool CAssayControlSet::SetLegacyChangeDate(const QString& date)
{
    return SetLegacyField([&](CHistoryItem& item) { item.SetModificationDate(date); });
}

bool CAssayControlSet::SetLegacyComment(const QString& comment)
{
    return SetLegacyField([&](CHistoryItem& item) { item.SetComment(comment); });
}
