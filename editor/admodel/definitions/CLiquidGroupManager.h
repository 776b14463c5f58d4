#pragma once

#include "checksum/signature/CXMLChecksumSignature.h"
#include "core/xmlbinding/CLoaderPlugIn.h"
#include "core/xmlbinding/CStoragePlugIn.h"
#include "scriptmodel/liquids/CLiquidGroupList.h"

#include <QStringList>

namespace AcsEditor
{
// The liquid groups that the assay definition model checks names and volumes against. One per
// process (GetInstance), used on the GUI thread. It starts with no groups; SetLiquidGroups
// replaces them.
class CLiquidGroupManager
{
public:
    // Liquid classes whose MaxVolume exceeds the largest one so far by no more than this do not
    // raise it.
    static constexpr double kVolumeTolerance = 0.1;
    // The largest volume of a group that has no class other than mixing ones.
    static constexpr double kDefaultMaxVolume = 50.0;

    // The process's manager, made on the first call and ended at process exit.
    static CLiquidGroupManager& GetInstance();

    CLiquidGroupManager();
    virtual ~CLiquidGroupManager();
    CLiquidGroupManager(const CLiquidGroupManager&) = delete;
    CLiquidGroupManager& operator=(const CLiquidGroupManager&) = delete;

    // Replaces the groups the manager holds.
    void SetLiquidGroups(const SCRIPTMODEL_NS::CLiquidGroupList& groups);
    // The names of the groups, in list order.
    QStringList GetLiquidGroupNames() const;
    // The largest MaxVolume of the group's classes that are not mixing classes; a volume that
    // exceeds the largest so far by kVolumeTolerance or less does not count. kDefaultMaxVolume
    // when the group has no such class.
    double GetMaxVolume(const SCRIPTMODEL_NS::CLiquidGroup& group) const;

private:
    SCRIPTMODEL_NS::CLiquidGroupList m_liquidGroups;
    // The signature tool of the reader; destroyed after the reader's binder.
    CXMLChecksumSignature m_signature;
    CLoaderPlugIn m_loaderPlugIn;
    CStoragePlugIn m_storagePlugIn;
};
} // namespace AcsEditor
