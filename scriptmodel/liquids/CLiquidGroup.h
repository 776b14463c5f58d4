#pragma once

#include "CLiquidClass.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QString>

#include <vector>

namespace SCRIPTMODEL_NS
{
// A named group of liquid classes. Every pipetting command holds one; pipetting
// parameter sets name their group by LiquidGroupName.
class CLiquidGroup : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    static constexpr int kVersion = 2;
    static constexpr int kLowestVersion = 1;

    CLiquidGroup();
    // Copies the members and the state of the version item.
    CLiquidGroup(const CLiquidGroup& other);
    // Copies version, valid flag, name and classes.
    CLiquidGroup& operator=(const CLiquidGroup& other);
    ~CLiquidGroup() override;

#if SCRIPTMODEL_EDITOR_BUILD
    // The assignment followed by the states of the item meta data, as the
    // editor's records copy their groups.
    CLiquidGroup& AssignWithItemStates(const CLiquidGroup& other);
#endif

    // ISerializedClass
    const char* GetClassName() const override
    {
        return "LiquidGroup";
    }
    // LiquidGroupVersion (1 to 2), LiquidGroupName, the classes.
    bool Serialize(ISerializer* serializer) override;
    // ISerializerFactory: one LiquidClass element per class.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // ILoaderErrorHandler: refuses every node an item could not read.
    bool HandleNode(const char* name, const char* value) override;

    // The class that fits a volume: among the classes of the tip size and modes
    // whose MaxVolume the volume exceeds by at most 0.1, the one with the
    // smallest MaxVolume; of classes within 0.1 of each other the later one.
    // Null (traced at information level) when none fits.
    const CLiquidClass* FindLiquidClass(unsigned int tipSize, double volume, ELiquidPipettingMode mode,
                                        ELiquidDispenseMode dispenseMode) const;
    // The first class of the two modes, or null (traced).
    const CLiquidClass* FindLiquidClass(ELiquidPipettingMode mode, ELiquidDispenseMode dispenseMode) const;

    // The same version and name and, for every class of this group, an equal
    // class found in the other group by its tip size, volume and modes. The
    // valid flag takes no part.
    bool operator==(const CLiquidGroup& other) const;
    bool operator!=(const CLiquidGroup& other) const
    {
        return !(*this == other);
    }

    bool IsValid() const
    {
        return m_bValid;
    }
    const QString& GetLiquidGroupName() const
    {
        return m_strLiquidGroupName;
    }

    int m_nLiquidGroupVersion = kVersion;
    bool m_bValid = true; // cleared when a version is refused
    QString m_strLiquidGroupName;
    std::vector<CLiquidClass> m_liquidClasses; // in document order

private:
    void RegisterItems();
};
} // namespace SCRIPTMODEL_NS
