#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>

#include <vector>

namespace SCRIPTMODEL_NS
{
// One elution volume a protocol offers. The volumes are written as whole numbers.
class CEluateItem : public ISerializedClass, public ILoaderErrorHandler
{
public:
    static constexpr int kVersion = 3;

    CEluateItem() = default;
    CEluateItem(const CEluateItem& other) = default;
    CEluateItem& operator=(const CEluateItem& other) = default;
    ~CEluateItem() override = default;

    const char* GetClassName() const override { return "EluateItem"; }
    // EluateItemVersion (exactly 3), EluateVolume, MinElutionVol, BufferVolume,
    // ExpectedVolumeBeforeTransferEluate.
    bool Serialize(ISerializer* serializer) override;
    bool HandleNode(const char* name, const char* value) override;

    void GetEluateVolume(double& volume) const { volume = m_dEluateVolume; }
    void GetMinElutionVol(double& volume) const { volume = m_dMinElutionVol; }
    void GetBufferVolume(double& volume) const { volume = m_dBufferVolume; }
    double GetExpectedVolumeBeforeTransferEluate() const { return m_dExpectedVolumeBeforeTransferEluate; }
    // The event of the volume the last Serialize refused; unset when none was.
    const CProcEvent& GetRefusal() const { return m_refusal; }

    int m_nEluateItemVersion = kVersion;
    double m_dEluateVolume = 0.0;
    double m_dMinElutionVol = 0.0;
    double m_dBufferVolume = 0.0;
    double m_dExpectedVolumeBeforeTransferEluate = 0.0;

private:
    CProcEvent m_refusal;
};

// Which volume the screen and the result file show.
enum class EDisplayEluateVolume : int
{
    EluateVolume = 1,
    MinElutionVol = 2,
    Both = 3 // the result file only
};

// The elution volumes a protocol offers and which of them are shown.
class CEluateItemList : public ISerializedClass,
                        public ISerializerFactory,
                        public ILoaderErrorHandler,
                        public CKTracerSupport
{
public:
    static constexpr int kVersion = 3;

    CEluateItemList() = default;
    CEluateItemList(const CEluateItemList& other) = default;
    CEluateItemList& operator=(const CEluateItemList& other) = default;
    ~CEluateItemList() override = default;

    const char* GetClassName() const override { return "EluateItemList"; }
    // EluateItemListVersion (exactly 3), the two display settings as texts,
    // DisplayBufferVolumeInResultFile, one EluateItem per item.
    bool Serialize(ISerializer* serializer) override;
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // Accepts every node but the list itself while its version was refused.
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    const std::vector<CEluateItem>& GetItems() const { return m_items; }
    void AddItem(const CEluateItem& item) { m_items.push_back(item); }
    EDisplayEluateVolume GetDisplayEluateVolumeOnScreen() const { return m_eDisplayEluateVolumeOnScreen; }
    EDisplayEluateVolume GetDisplayEluateVolumeInResultFile() const { return m_eDisplayEluateVolumeInResultFile; }
    bool GetDisplayBufferVolumeInResultFile() const { return m_bDisplayBufferVolumeInResultFile; }
    void SetDisplayEluateVolumeOnScreen(EDisplayEluateVolume display) { m_eDisplayEluateVolumeOnScreen = display; }
    void SetDisplayEluateVolumeInResultFile(EDisplayEluateVolume display)
    {
        m_eDisplayEluateVolumeInResultFile = display;
    }
    void SetDisplayBufferVolumeInResultFile(bool display) { m_bDisplayBufferVolumeInResultFile = display; }
    bool IsValid() const { return m_bValid; }
    // The events of the items refused for a volume no unsigned whole number
    // holds, in the order met while reading or writing; such an item is left
    // out of the list (reading) or fails the write.
    const QList<CProcEvent>& GetRefusals() const { return m_refusals; }

private:
    int m_nVersion = kVersion;
    bool m_bValid = true; // cleared when the version is refused
    std::vector<CEluateItem> m_items;
    EDisplayEluateVolume m_eDisplayEluateVolumeOnScreen = EDisplayEluateVolume::EluateVolume;
    EDisplayEluateVolume m_eDisplayEluateVolumeInResultFile = EDisplayEluateVolume::EluateVolume;
    bool m_bDisplayBufferVolumeInResultFile = false;
    QList<CProcEvent> m_refusals;
};
} // namespace SCRIPTMODEL_NS
