/*
 * Holds, per protocol category, what is recommended for each labware: a minimum volume and three
 * recommendations, each a text with a colour. Loading and storing share the Serialize methods; the
 * maps hand themselves to the serializer, and LoadElement reads one element and files it under its
 * own key. Check has to run after loading, because besides testing the data it puts defaults where
 * text and colour were both left out. The lookups return copies, and when nothing is found they
 * give false with defaults in the outputs.
 */
#include "CProtocolLabwareMap.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

namespace
{
// The colour value of a colour text; false for a text that is no colour.
bool ColorFromText(const QString& text, std::int32_t& color)
{
    // The case of the text does not matter, and an empty text counts as yellow, the default for a
    // recommendation without a colour. For an unknown text, color keeps its old value.
    const QString upper = text.toUpper();
    if (upper == QLatin1String("GREEN"))
        color = eRecommendationGreen;
    else if (upper == QLatin1String("RED"))
        color = eRecommendationRed;
    else if (upper == QLatin1String("YELLOW") || upper.isEmpty())
        color = eRecommendationYellow;
    else
        return false;
    return true;
}
} // namespace

bool CLabwareEntry::Serialize(ISerializer* serializer)
{
    static const char* const textNames[eKindCount] = {"InputRecommendation", "InternalControlRecommendation",
                                                      "OutputRecommendation"};
    static const char* const colorNames[eKindCount] = {"InputRecommendationColor", "InternalControlRecommendationColor",
                                                       "OutputRecommendationColor"};
    serializer->SerializeString("LabwareId", &m_strLabwareId);
    for (int kind = 0; kind < eKindCount; ++kind) {
        SRecommendation& recommendation = m_recommendations[kind];
        serializer->SerializeString(textNames[kind], &recommendation.text);
        // The string call must stand first: it also has to run when storing, where the colour
        // value needs no update. A wrong colour text is not refused here; it is kept for Check to
        // report.
        if (serializer->SerializeString(colorNames[kind], &recommendation.colorText) && serializer->IsLoading())
            ColorFromText(recommendation.colorText, recommendation.color);
    }
    QString minVolume = serializer->IsLoading() ? QString() : m_minVolume.ToString();
    if (serializer->SerializeString("MinVolume", &minVolume) && serializer->IsLoading()) {
        // Read with a decimal point whatever the locale: 12.5 with blanks around it gives 12.5,
        // while 12,5 or a word gives 0.0. A bad volume does not fail the load.
        bool ok = false;
        const double value = minVolume.trimmed().toDouble(&ok);
        m_minVolume = CVolume(ok ? value : 0.0);
    }
    return true;
}

bool CLabwareEntry::Check(QString& errors)
{
    static const char* const kindNames[eKindCount] = {"Input", "InternalControl", "Output"};
    bool valid = true;
    if (m_strLabwareId.isEmpty()) {
        errors += QStringLiteral("LabwareId is empty.");
        valid = false;
    }
    for (int kind = 0; kind < eKindCount; ++kind) {
        SRecommendation& recommendation = m_recommendations[kind];
        // Text and colour come together or not at all, save that the user defined text may stand
        // without a colour. That exception also lets Check run twice, since it puts this very text
        // where both were empty. A text X without a colour is an error, as is red without a text.
        const bool bothOrNone = recommendation.text.isEmpty() == recommendation.colorText.isEmpty()
                                || (recommendation.text == UserDefined() && recommendation.colorText.isEmpty());
        if (!bothOrNone) {
            errors += QLatin1String(kindNames[kind])
                      + QStringLiteral(" Recommendation and Color must be filled both or none. Labware Id: ")
                      + m_strLabwareId;
            valid = false;
        } else if (!ColorFromText(recommendation.colorText, recommendation.color)) {
            errors += QLatin1String(kindNames[kind])
                      + QStringLiteral(" Recommendation Color is not filled correctly (must be red, yellow or green). "
                                       "Labware Id: ")
                      + m_strLabwareId;
            valid = false;
        } else if (recommendation.text.isEmpty()) {
            // The colour text is empty here too, and ColorFromText has just set yellow, so the
            // recommendation ends as user defined and yellow.
            recommendation.text = UserDefined();
        }
    }
    return valid;
}

bool CProtocolLabwareMapEntry::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("ProtocolCategory", &m_strProtocolCategory);
    serializer->SerializeList("LabwareEntry", this);
    return true;
}

bool CProtocolLabwareMapEntry::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    CLabwareEntry entry;
    if (!serializer->SerializeObject("LabwareEntry", &entry))
        return false;
    // The key is known only after the element has been read. A second entry with the same id
    // replaces the first.
    m_labwareEntries.insert_or_assign(entry.GetLabwareId(), entry);
    return true;
}

bool CProtocolLabwareMapEntry::StoreElements(ISerializer* serializer, const char* name)
{
    bool result = true;
    for (auto& [id, entry] : m_labwareEntries)
        result = serializer->SerializeObject(name, &entry) && result;
    return result;
}

bool CProtocolLabwareMapEntry::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

// Not const, as checking an entry can fill in its defaults. Each entry is checked even after a
// failure, and errors is only appended to, so it names the problems of all entries at once.
bool CProtocolLabwareMapEntry::Check(QString& errors)
{
    bool valid = true;
    if (m_strProtocolCategory.isEmpty()) {
        errors += QStringLiteral("Protocol category is empty - ");
        valid = false;
    }
    for (auto& [id, entry] : m_labwareEntries)
        valid = entry.Check(errors) && valid;
    return valid;
}

bool CProtocolLabwareMapEntry::FindLabwareEntry(const QString& labwareId, CLabwareEntry& entry) const
{
    const auto it = m_labwareEntries.find(labwareId);
    if (it == m_labwareEntries.end()) {
        GetTracer().Debug("No Entry found for labwareId %s", CKTracer::Printable(labwareId).constData());
        // Emptied so that a caller reusing its variable does not go on with the values of an
        // earlier find.
        entry = CLabwareEntry();
        return false;
    }
    entry = it->second;
    return true;
}

bool CProtocolLabwareMap::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // Version and header are read into locals and dropped on return; the entries and the footer
    // are what the object keeps.
    int labwareVersion = 0;
    serializer->SerializeInt("LabwareVersion", &labwareVersion);
    CLabwareHeader header;
    serializer->SerializeObject("Header", &header);
    serializer->SerializeList("ProtocolLabwareMapEntry", this);
    serializer->SerializeObject("Footer", &m_footer);
    return true;
}

bool CProtocolLabwareMap::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    CProtocolLabwareMapEntry entry;
    if (!serializer->SerializeObject("ProtocolLabwareMapEntry", &entry))
        return false;
    m_entries.insert_or_assign(entry.GetProtocolCategory(), entry);
    return true;
}

bool CProtocolLabwareMap::StoreElements(ISerializer* serializer, const char* name)
{
    bool result = true;
    for (auto& [category, entry] : m_entries)
        result = serializer->SerializeObject(name, &entry) && result;
    return result;
}

bool CProtocolLabwareMap::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CProtocolLabwareMap::Check(QString& errors)
{
    bool valid = true;
    for (auto& [category, entry] : m_entries)
        valid = entry.Check(errors) && valid;
    return valid;
}

bool CProtocolLabwareMap::GetEntry(const QString& category, CProtocolLabwareMapEntry& entry) const
{
    const auto it = m_entries.find(category);
    if (it == m_entries.end()) {
        GetTracer().Debug("No Entry found for Protocol %s", CKTracer::Printable(category).constData());
        entry = CProtocolLabwareMapEntry();
        return false;
    }
    entry = it->second;
    return true;
}

bool CProtocolLabwareMap::FindLabwareEntry(const QString& labwareId, const QString& category,
                                           CLabwareEntry& entry) const
{
    // Searches the stored category in place; going through GetEntry would copy all of it for one
    // labware.
    const auto it = m_entries.find(category);
    if (it == m_entries.end()) {
        GetTracer().Debug("No Entry found for Protocol %s with Labware %s", CKTracer::Printable(category).constData(),
                          CKTracer::Printable(labwareId).constData());
        entry = CLabwareEntry();
        return false;
    }
    return it->second.FindLabwareEntry(labwareId, entry);
}

bool CProtocolLabwareMap::GetMinVolume(const QString& labwareId, const QString& category, double& volume) const
{
    // 0.0 is also what an unreadable volume becomes, so only the return value tells a missing
    // entry from a volume of zero.
    volume = 0.0;
    CLabwareEntry entry;
    if (!FindLabwareEntry(labwareId, category, entry))
        return false;
    volume = entry.GetMinVolume().GetValue();
    return true;
}

bool CProtocolLabwareMap::GetRecommendation(CLabwareEntry::EKind kind, const QString& labwareId,
                                            const QString& category, QString& text, int& color) const
{
    // Set before the lookup, so the outputs have usable values even on false. They equal what
    // Check gives an unfilled recommendation, so only the return value shows the difference.
    text = CLabwareEntry::UserDefined();
    color = eRecommendationYellow;
    CLabwareEntry entry;
    if (!FindLabwareEntry(labwareId, category, entry))
        return false;
    text = entry.GetRecommendation(kind);
    color = entry.GetRecommendationColor(kind);
    return true;
}

bool CProtocolLabwareMap::GetInputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                                 int& color) const
{
    return GetRecommendation(CLabwareEntry::eInput, labwareId, category, text, color);
}

bool CProtocolLabwareMap::GetInternalControlRecommendation(const QString& labwareId, const QString& category,
                                                           QString& text, int& color) const
{
    return GetRecommendation(CLabwareEntry::eInternalControl, labwareId, category, text, color);
}

bool CProtocolLabwareMap::GetOutputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                                  int& color) const
{
    return GetRecommendation(CLabwareEntry::eOutput, labwareId, category, text, color);
}

// Only the output recommendation is looked at. Entries without an output colour count as yellow,
// so asking for yellow returns them too. An unknown category and one without a match both give an
// empty list.
QStringList CProtocolLabwareMap::GetProtocolLabwareIds(const QString& category, int color) const
{
    QStringList ids;
    CProtocolLabwareMapEntry entry;
    if (!GetEntry(category, entry))
        return ids;
    for (const auto& [id, labware] : entry.GetLabwareEntries())
        if (labware.GetRecommendationColor(CLabwareEntry::eOutput) == color)
            ids << id;
    return ids;
}
