/*
 * Models the liquids a container can hold as a small class family with value-like copies. Code
 * that holds a CLiquid learns its kind through the virtual As methods, which return null for the
 * other kind, so no dynamic_cast is needed. Copies made through a base pointer go through Clone,
 * which keeps the derived type and its data.
 */
#pragma once

#include "core/xmlbinding/CVolume.h"
#include "platform/klog/CKTracerSupport.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <memory>

class CSampleLiquid;
class CReagentLiquid;

// A liquid in a container on the deck: a sample or a reagent with an
// identification and a volume (-1.0 when unknown).
class CLiquid : public CKTracerSupport
{
public:
    explicit CLiquid(const QString& identification) : m_strIdentification(identification) {}
    CLiquid(const CLiquid&) = default;
    CLiquid& operator=(const CLiquid&) = default;

    const char* GetTracerCategory() const override { return "Inventory.Liquid"; } // slot 1
    virtual bool IsSampleLiquid() const = 0;                                      // slot 2
    virtual const CSampleLiquid* AsSampleLiquid() const { return nullptr; }       // slot 3
    virtual CSampleLiquid* AsSampleLiquid() { return nullptr; }                   // slot 4
    virtual const CReagentLiquid* AsReagentLiquid() const { return nullptr; }     // slot 5
    virtual CReagentLiquid* AsReagentLiquid() { return nullptr; }                 // slot 6
    // The base adds no lines and reports success, so a kind without its own Dump is left out
    // silently.
    virtual bool Dump(QStringList& /*lines*/) const { return true; }              // slot 7
    // A copy of the same kind.
    virtual std::unique_ptr<CLiquid> Clone() const = 0;

    const QString& GetIdentification() const { return m_strIdentification; }
    CVolume GetVolume() const { return m_volume; }
    void SetVolume(const CVolume& volume) { m_volume = volume; }

private:
    // A new liquid has an undefined volume, not zero, until SetVolume is called; the rack code
    // treats the two differently.
    CVolume m_volume = CVolume(CVolume::UNDEFINED);
    QString m_strIdentification;
};

class CSampleLiquid : public CLiquid
{
public:
    using CLiquid::CLiquid;

    const char* GetTracerCategory() const override { return "Inventory.SampleLiquid"; }
    bool IsSampleLiquid() const override { return true; }
    const CSampleLiquid* AsSampleLiquid() const override { return this; }
    CSampleLiquid* AsSampleLiquid() override { return this; }
    bool Dump(QStringList& lines) const override;
    std::unique_ptr<CLiquid> Clone() const override { return std::make_unique<CSampleLiquid>(*this); }
};

// A reagent; carries information the deck only passes on (into CLiquidInfo).
class CReagentLiquid : public CLiquid
{
public:
    using CLiquid::CLiquid;

    const char* GetTracerCategory() const override { return "Inventory.ReagentLiquid"; }
    bool IsSampleLiquid() const override { return false; }
    const CReagentLiquid* AsReagentLiquid() const override { return this; }
    CReagentLiquid* AsReagentLiquid() override { return this; }
    bool Dump(QStringList& lines) const override;
    // Copying the derived object takes the info fields below along with the identification and
    // volume.
    std::unique_ptr<CLiquid> Clone() const override { return std::make_unique<CReagentLiquid>(*this); }

    QDateTime m_infoDateTime;
    QString m_strInfoText;
    QString m_strInfoText2;
    // The one info field that needs an initializer: the Qt members start out empty or invalid by
    // themselves.
    int m_iInfoNumber = 0;
};
