/*
 * Binds two kinds of version data to XML: the table of versioned labware articles, which is only
 * read, and the list of file versions, which is read and written. The table collects entries in a
 * set ordered by CVersionedLabware's operator<, and its rules are tested by a separate Check after
 * loading. The list instead goes through the factory callbacks LoadElement and StoreElements.
 */
#include "LabwareVersions.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <cstring>
#include <tuple>

// The results of the single fields do not count here; a missing text or version number keeps its
// default and shows up in Check.
bool CVersionedLabware::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("Identification", &m_strIdentification);
    serializer->SerializeString("IdentNumber", &m_strIdentNumber);
    QString counter = QString::number(m_iCounter);
    // The counter is 64 bits wide and travels as text, because SerializeInt is used with plain
    // int. Blanks around it are ignored, and text that is no number, such as "12x", gives 0.
    if (serializer->SerializeString("Counter", &counter) && serializer->IsLoading()) {
        bool ok = false;
        const qlonglong value = counter.trimmed().toLongLong(&ok, 10);
        m_iCounter = ok ? value : 0;
    }
    serializer->SerializeInt("VersionNumber", &m_iVersionNumber);
    return serializer->IsLoading();
}

bool CVersionedLabware::Check() const
{
    bool valid = true;
    if (m_strIdentification.isEmpty()) {
        GetTracer().Warn("Bad identification value: Empty");
        valid = false;
    }
    if (m_strIdentNumber.isEmpty()) {
        GetTracer().Warn("Bad ident number value: Empty");
        valid = false;
    }
    if (m_iVersionNumber == 0) {
        GetTracer().Warn("Version number must not be zero (start with 1)");
        valid = false;
    }
    // Example: version 1 with counter 5 is refused, while version 2 with counter 5 passes.
    if (m_iVersionNumber == 1 && m_iCounter != 0 && m_iCounter != 1) {
        GetTracer().Warn("Version 1 must start with counter value 1 or 0");
        valid = false;
    }
    return valid;
}

// The version number is no part of the key. If the same article comes with version 1 and then with
// version 2, the set keeps version 1.
bool CVersionedLabware::operator<(const CVersionedLabware& other) const
{
    return std::tie(m_strIdentification, m_strIdentNumber, m_iCounter)
           < std::tie(other.m_strIdentification, other.m_strIdentNumber, other.m_iCounter);
}

bool CLabwareVersionTable::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading())
        return false;
    CVersionedLabware entry;
    if (serializer->SerializeObject("LabwareVersion", &entry)) {
        m_entries.insert(entry);
        GetTracer().Debug("Found version number %d for labware %s with IdentNumber %s and LotNumber/Counter %s in "
                          "LabwareVersionTable",
                          entry.GetVersionNumber(), CKTracer::Printable(entry.GetIdentification()).constData(),
                          CKTracer::Printable(entry.GetIdentNumber()).constData(),
                          CKTracer::Printable(QString::number(entry.GetCounter())).constData());
    }
    return true;
}

bool CLabwareVersionTable::Check() const
{
    for (const CVersionedLabware& entry : m_entries)
        if (!entry.Check())
            return false;
    return true;
}

bool CLabwareVersion::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    // Both calls run before the results are combined, so a failed first field does not skip the
    // second. Loading accepts one field alone, leaving the other at its default; storing needs
    // both.
    const bool identification = serializer->SerializeString("Identification", &m_strIdentification);
    const bool version = serializer->SerializeInt("LabwareVersion", &m_iLabwareVersion);
    return serializer->IsLoading() ? (identification || version) : (identification && version);
}

bool CLabwareVersion::HandleNode(const char* name, const char* /*value*/)
{
    NodeTrace::CouldNotLoad(GetTracer(), name);
    return true;
}

bool CLabwareVersionVector::Serialize(ISerializer* serializer)
{
    return serializer->SerializeList("LabwareVersion", this);
}

bool CLabwareVersionVector::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    CLabwareVersion version;
    if (serializer->SerializeObject("LabwareVersion", &version))
        m_versions.append(version);
    return true;
}

bool CLabwareVersionVector::StoreElements(ISerializer* serializer, const char* name)
{
    if (!name || std::strcmp(name, "LabwareVersion") != 0)
        return true;
    bool result = true;
    for (CLabwareVersion& version : m_versions)
        result = serializer->SerializeObject("LabwareVersion", &version) && result;
    return result;
}

bool CLabwareVersionVector::HandleNode(const char* name, const char* /*value*/)
{
    NodeTrace::CouldNotLoad(GetTracer(), name);
    return true;
}
