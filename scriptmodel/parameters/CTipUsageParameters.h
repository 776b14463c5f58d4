#pragma once

#include "AbstractCommandEnums.h"
#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

namespace SCRIPTMODEL_NS
{
// The values of CTipUsageParameters, copied as one.
struct STipUsageValues
{
    abstractcommands::ETipType m_eTipType = abstractcommands::ETipType::Tip200;
#if !SCRIPTMODEL_EDITOR_BUILD
    abstractcommands::EPickTipStrategy m_ePickTip = abstractcommands::EPickTipStrategy::CleanTips;
    abstractcommands::EDropTipLocation m_eDropTipLocation = abstractcommands::EDropTipLocation::Waste;
#endif
    abstractcommands::ETipUsageStrategy m_eTipUsageStrategy = abstractcommands::ETipUsageStrategy::AfterEachSourceWell;
#if !SCRIPTMODEL_EDITOR_BUILD
    abstractcommands::EKeepTips m_eKeepTips = abstractcommands::EKeepTips::No;
#endif
    bool m_bSplitEqualForTipSize = false;
#if SCRIPTMODEL_EDITOR_BUILD
    int m_nMaxTipUsage = 0;
#endif
};

// Which tips a pipetting command uses and how they are picked, dropped, changed
// and kept. Reading takes every item; writing the items of the command context,
// in the context's order.
class CTipUsageParameters : public ISerializedClass,
                            public ISerializerFactory,
                            public CKTracerSupport,
                            public STipUsageValues
{
public:
    CTipUsageParameters();
    CTipUsageParameters(const CTipUsageParameters& other);
    CTipUsageParameters& operator=(const CTipUsageParameters& other);
    ~CTipUsageParameters() override;

    // ISerializedClass
    const char* GetClassName() const override { return "TipUsageParameters"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: the enumerated members as texts.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    const char* GetTracerCategory() const override { return "Batch.AbstractCommand"; }

    // The calculator's build compares every member and the context; the
    // editor's the tip type, SplitEqualForTipSize and MaxTipUsage.
    bool operator==(const CTipUsageParameters& other) const;
    bool operator!=(const CTipUsageParameters& other) const { return !(*this == other); }

    // Text conversions of the enumerated members (see CPipetParameters).
    QString GetTipTypeText() const;
    bool SetTipTypeFromText(const QString& text);
    QString GetTipUsageStrategyText() const;
    bool SetTipUsageStrategyFromText(const QString& text);
#if !SCRIPTMODEL_EDITOR_BUILD
    QString GetPickTipText() const;
    bool SetPickTipFromText(const QString& text);
    QString GetDropTipLocationText() const;
    bool SetDropTipLocationFromText(const QString& text);
    QString GetKeepTipsText() const;
    bool SetKeepTipsFromText(const QString& text);
#endif

    const char* GetContext() const
    {
        return m_pszContext;
    }
    void SetContext(const char* context)
    {
        m_pszContext = context;
    }

private:
    bool WriteItems(ISerializer* serializer);

    const char* m_pszContext;
};
} // namespace SCRIPTMODEL_NS
