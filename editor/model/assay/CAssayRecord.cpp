/*
 * Supplies the node refusal and the version check that assay records inherit.
 */
#include "editor/model/assay/CAssayRecord.h"

#include "scriptmodel/VersionCheck.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

#include <QString>

bool CAssayRecord::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

bool CVersionedAssayRecord::CheckVersion(const QString& name, int lowestVersion)
{
    return SCRIPTMODEL_NS::IsLoadableVersion(GetTracer(), name.toUtf8().constData(), m_nVersion, kSoftwareVersion,
                                             lowestVersion, SCRIPTMODEL_NS::ENewerVersionText::WithoutColon);
}

bool CVersionedAssayRecord::SerializeVersion(ISerializer* serializer, const char* elementName, const char* name)
{
    // Writing stamps the current version, so a record read as version 0 is stored as 2.
    if (!serializer->IsLoading())
        m_nVersion = kSoftwareVersion;
    if (!serializer->SerializeInt(elementName, &m_nVersion))
        return true;
    // Lowest and highest accepted version coincide here: 2 passes, 1 and 3 are refused, unless a
    // subclass overrides CheckVersion.
    return CheckVersion(QString::fromLatin1(name), kSoftwareVersion);
}
