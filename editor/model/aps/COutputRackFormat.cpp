/*
 * Loads and stores the known output rack formats and checks a parameter set's cycler file format
 * against them. The list passes itself to SerializeList as the element factory, with LoadElement
 * taking in one format and StoreElements writing them all. The check treats the output category as
 * a rack format name, finds that entry and looks for the cycler format in its list.
 */
#include "COutputRackFormat.h"

#include "CAssayParameterSet.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "editor/model/common/DefinitionCodes.h"

#include <cstring>

bool COutputRackFormat::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeInt("OutputRackFormatVersion", &m_nVersion);
    // The capital P in "OutPut" is part of the stored element name; changing the spelling here
    // would no longer match files that use it.
    serializer->SerializeString("OutPutRackFormatName", &m_strName);
    serializer->SerializeObject("CyclerFileFormatList", &m_cyclerFileFormats);
    return true;
}

bool COutPutRackFormatList::Serialize(ISerializer* serializer)
{
    return serializer->SerializeList("OutputRackFormat", this);
}

bool COutPutRackFormatList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    COutputRackFormat format;
    if (!serializer->SerializeObject("OutputRackFormat", &format))
        return false;
    // Appended only after a successful read, so a format that fails leaves no partly filled entry
    // behind.
    m_formats.append(format);
    return true;
}

bool COutPutRackFormatList::StoreElements(ISerializer* serializer, const char* name)
{
    if (name && std::strcmp(name, "OutputRackFormat") == 0)
        for (COutputRackFormat& format : m_formats)
            serializer->SerializeObject("OutputRackFormat", &format);
    return true;
}

bool COutPutRackFormatList::HandleNode(const char* name, const char* /*value*/)
{
    RefuseUnloadableNode(*this, name);
    return true;
}

// The result points into m_formats, so it must not be kept across an Append, a Clear or a reload.
const COutputRackFormat* COutPutRackFormatList::FindOutputRackFormat(const QString& name) const
{
    for (const COutputRackFormat& format : m_formats)
        if (format.GetOutputRackFormatName() == name)
            return &format;
    return nullptr;
}

bool COutPutRackFormatList::CheckCyclerFileFormat(const CAssayParameterSet& set,
                                                  const std::optional<QString>& outputCategory,
                                                  QList<CProcEvent>& events) const
{
    if (!outputCategory)
        return true;
    const QString format = set.GetCyclerFileFormat();
    if (format.isEmpty())
        return true;
    // Appends the event and returns false, so that each failing branch reports and ends the check
    // in one statement.
    auto finding = [&](const QString& text) {
        events.append(CProcEvent(DefinitionCodes::PARAMETER_SET_INVALID, 0, text));
        return false;
    };
    if (format == QLatin1String("Select"))
        return finding(QStringLiteral("Select a Cycler File Format"));

    const QString& category = *outputCategory;
    // An empty category is not the same as none: it passes the first test, finds no rack format
    // here and ends in the "Invalid CyclerFileFormat" finding.
    const COutputRackFormat* rackFormat = category.isEmpty() ? nullptr : FindOutputRackFormat(category);
    if (rackFormat) {
        if (rackFormat->GetCyclerFileFormatList().Contains(format))
            return true;
        return finding(QStringLiteral("Output Category of Cycler File format: ") + format
                       + QStringLiteral(" differs from the Output Category: ") + category
                       + QStringLiteral(" selected"));
    }
    return finding(QStringLiteral("Invalid CyclerFileFormat: ") + format);
}
