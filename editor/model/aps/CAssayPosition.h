#pragma once

#include "core/serialize/CEnumConverter.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

// One well of a custom plate pattern: what is placed there and its kind.
class CAssayPosition : public ISerializedClass, public CKTracerSupport, public ILoaderErrorHandler
{
public:
    enum EAssayPositionType
    {
        TYPE_NONE = 0,
        TYPE_STANDARD = 1,
        TYPE_ASSAY_CONTROL = 2,
        TYPE_NTC_WITH_IC = 3,
        TYPE_NTC_WITHOUT_IC = 4,
        TYPE_RESERVED = 5
    };

    CAssayPosition() = default;
    CAssayPosition(const QString& liquidName, EAssayPositionType type) : m_strLiquidName(liquidName), m_eType(type) {}

    const char* GetClassName() const override { return "AssayPosition"; }
    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "AssayParameterSetManager"; }
    bool HandleNode(const char* name, const char* value) override;

    QString GetLiquidName() const { return m_strLiquidName; }
    void SetLiquidName(const QString& name) { m_strLiquidName = name; }
    EAssayPositionType GetAssayPositionType() const { return m_eType; }
    void SetAssayPositionType(EAssayPositionType type) { m_eType = type; }
    // The liquid as the editor names it wherever it shows a pattern: a no-template control's
    // name with "+IC" (with internal control) or "-IC" (without), so that its two forms stand
    // apart; every other liquid by its name.
    static QString DisplayName(const QString& liquidName, int type)
    {
        if (type == TYPE_NTC_WITH_IC)
            return liquidName + QStringLiteral("+IC");
        if (type == TYPE_NTC_WITHOUT_IC)
            return liquidName + QStringLiteral("-IC");
        return liquidName;
    }

    bool operator==(const CAssayPosition& other) const
    {
        return m_strLiquidName == other.m_strLiquidName && m_eType == other.m_eType;
    }
    bool operator!=(const CAssayPosition& other) const { return !(*this == other); }

private:
    QString m_strLiquidName;
    EAssayPositionType m_eType = TYPE_NONE;
};

// The texts of the position kinds ("", "STD", "AC", "NTC(MM+IC)", "NTC(MM-IC)", "RESERVED").
class CAssayPositionTypeConverter : public CEnumConverter<CAssayPosition::EAssayPositionType>
{
public:
    CAssayPositionTypeConverter();
    static const CAssayPositionTypeConverter& Instance();
};
