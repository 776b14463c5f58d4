#pragma once

#include "core/broker/CKey.h"
#include "core/broker/CObject.h"

#include <QString>
#include <QStringList>

#include <cstdint>

class IProcEvent;

namespace AcsEditor
{
// The assay parameter set component as remote programs see it: seven questions, no changes.
// Each operation takes the caller's process event last and answers whether it was served.
class IRemoteAssayParameterSetManager : public virtual CObject
{
public:
    static constexpr const char* TypeId = "IDL:RemoteAssayParameterSetManager:1.0";
    static constexpr std::uint8_t ObjectKey = CKey::AssayParameterSetManagerKey;

    virtual bool GetPanelNames(QStringList& names, IProcEvent& event) = 0;            // 0
    virtual bool GetAssayParameterSetList(QStringList& names, IProcEvent& event) = 0; // 1
    virtual bool GetAssayParameterSetsInPanel(QStringList& names, const QString& panel,
                                              IProcEvent& event) = 0; // 2
    virtual bool GetAssayParameterSetListFiltered(QStringList& names, const QStringList& selected,
                                                  bool assayControlSetMode, IProcEvent& event) = 0; // 3
    virtual bool GetAssayControlSetNameToAssayParameterSetName(QString& assayControlSetName, const QString& name,
                                                               IProcEvent& event) = 0; // 4
    virtual bool AreAssayParameterSetsCompatible(bool& compatible, const QStringList& names,
                                                 IProcEvent& event) = 0; // 5
    // One category per name, in the same order; an unknown name gives an empty category.
    virtual bool GetAssayParameterSetGuiCategories(QStringList& categories, const QStringList& names,
                                                   IProcEvent& event) = 0; // 6
};
} // namespace AcsEditor
