#pragma once

#include "CContent.h"
#include "DeckRecords.h"
#include "core/xmlbinding/CVolume.h"
#include "editor/labware/address/CDeckCoordinate.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class CContainerPosition;
class CContainerType;
class CLiquidContainer;
class CLiquidContainerType;
class CTipContainer;
class CTipContainerType;
class CVersionedLCTData;

// The information record of a liquid: a reagent's carried fields, the current time for a sample.
CLiquidInfo MakeLiquidInfo(const CLiquid& liquid);

// A container standing on a position of a rack: a liquid container or a tip.
class CContainer : public CKTracerSupport
{
public:
    CContainer() = default;
    CContainer(const CContainer& other);
    CContainer& operator=(const CContainer& other);

    const char* GetTracerCategory() const override { return "Inventory.Container"; } // slot 1
    virtual bool IsLiquidContainer() const = 0;                                      // slot 2
    virtual const CContainerType* GetContainerType() const = 0;                      // slot 3
    virtual CContent* GetContent() const { return m_pContent.get(); }                // slot 4
    virtual void SetContainerFlag(bool flag) { m_bContainerFlag = flag; }            // slot 5
    virtual bool GetContainerFlag() const { return m_bContainerFlag; }               // slot 6
    virtual std::vector<CLiquidInfo> GetLiquidInfos() const;                         // slot 7
    virtual bool Dump(QStringList& /*lines*/) const { return true; }                 // slot 8
    virtual const CLiquidContainer* AsLiquidContainer() const { return nullptr; }    // slot 9
    virtual CLiquidContainer* AsLiquidContainer() { return nullptr; }                // slot 10
    virtual const CTipContainer* AsTipContainer() const { return nullptr; }          // slot 11
    virtual CTipContainer* AsTipContainer() { return nullptr; }                      // slot 12
    // A deep copy of the same kind, not yet placed.
    virtual std::unique_ptr<CContainer> Clone() const = 0;

    // The container's reference position: its position's, raised by the container's height.
    CDeckCoordinate GetAbsolutePosition(bool applyModuleCorrection) const;
    // The content's total volume; 0 without content.
    CVolume GetVolume() const;
    CLiquid* FindLiquid(const QString& identification) const;
    // The volume that can be aspirated (the total volume for a tip).
    virtual CVolume GetUsableVolume(int trackEnd, int levelOffset) const { return GetVolume(); }

    CContainerPosition* GetPosition() const { return m_pPosition; }
    void SetPosition(CContainerPosition* position) { m_pPosition = position; }

protected:
    // The data version whose height counts (1 for a tip).
    virtual int GetTypeVersion() const { return 1; }
    void SetContent(std::unique_ptr<CContent> content) { m_pContent = std::move(content); }

private:
    std::unique_ptr<CContent> m_pContent;
    CContainerPosition* m_pPosition = nullptr;
    bool m_bContainerFlag = false;
};

// A tube, well, bottle or trough, with the data version of its type that applies.
class CLiquidContainer : public CContainer
{
public:
    explicit CLiquidContainer(const CLiquidContainerType* containerType) : m_pContainerType(containerType) {}
    CLiquidContainer(const CLiquidContainer& other);
    CLiquidContainer& operator=(const CLiquidContainer& other);

    const char* GetTracerCategory() const override { return "Inventory.LiquidContainer"; }
    bool IsLiquidContainer() const override { return true; }
    const CContainerType* GetContainerType() const override;
    bool Dump(QStringList& lines) const override;
    const CLiquidContainer* AsLiquidContainer() const override { return this; }
    CLiquidContainer* AsLiquidContainer() override { return this; }
    std::unique_ptr<CContainer> Clone() const override { return std::make_unique<CLiquidContainer>(*this); }
    CVolume GetUsableVolume(int trackEnd, int levelOffset) const override;

    virtual bool SetLiquidLevel(int level);                              // slot 13
    virtual bool SetLiquidVolume(const CVolume& volume, bool fromLevel); // slot 14

    // The content becomes one sample or reagent liquid.
    bool SetLiquid(const QString& identification, const CVolume& volume, bool isSample);
    // The content becomes one reagent liquid; the parameters are copied.
    bool SetReagentLiquid(const QString& identification, const CVolume& volume, const CLiquidLLDParameters* parameters);
    // Adds a sample liquid, emptying the content first when asked.
    bool AddSampleLiquid(const QString& identification, bool replace, const CVolume& volume);
    // The absolute height of the liquid surface.
    double GetLiquidLevel() const;
    // The volume held when the surface stands at the absolute level; false
    // (volume 0) for a level outside the container's curve.
    bool GetLiquidVolume(double level, CVolume& volume) const;

    const CLiquidContainerType* GetLiquidContainerType() const { return m_pContainerType; }
    int GetTypeVersion() const override { return m_iTypeVersion; }
    void SetTypeVersion(int version) { m_iTypeVersion = version; }
    const CLiquidLLDParameters* GetLldParameters() const { return m_pLldParameters.get(); }
    // The data of the container's version; null (after the type's trace) when it has none.
    const CVersionedLCTData* GetData() const;

private:
    QString m_strText;
    const CLiquidContainerType* m_pContainerType = nullptr;
    int m_iTypeVersion = 1;
    std::unique_ptr<CLiquidLLDParameters> m_pLldParameters;
};

// A pipetting tip.
class CTipContainer : public CContainer
{
public:
    explicit CTipContainer(const CTipContainerType* tipContainerType) : m_pTipContainerType(tipContainerType) {}

    const char* GetTracerCategory() const override { return "Inventory.TipContainer"; }
    bool IsLiquidContainer() const override { return false; }
    const CContainerType* GetContainerType() const override;
    bool Dump(QStringList& lines) const override;
    const CTipContainer* AsTipContainer() const override { return this; }
    CTipContainer* AsTipContainer() override { return this; }
    std::unique_ptr<CContainer> Clone() const override { return std::make_unique<CTipContainer>(*this); }

    const CTipContainerType* GetTipContainerType() const { return m_pTipContainerType; }

private:
    const CTipContainerType* m_pTipContainerType = nullptr;
};
