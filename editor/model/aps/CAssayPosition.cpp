/*
 * Reads and writes one well position. The liquid name goes through as plain text, and the kind is
 * translated by the converter's table.
 */
#include "CAssayPosition.h"

#include "core/serialize/CEnumSerialize.h"
#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"

CAssayPositionTypeConverter::CAssayPositionTypeConverter()
    : CEnumConverter({{CAssayPosition::TYPE_NONE, ""},
                      {CAssayPosition::TYPE_STANDARD, "STD"},
                      {CAssayPosition::TYPE_ASSAY_CONTROL, "AC"},
                      {CAssayPosition::TYPE_NTC_WITH_IC, "NTC(MM+IC)"},
                      {CAssayPosition::TYPE_NTC_WITHOUT_IC, "NTC(MM-IC)"},
                      {CAssayPosition::TYPE_RESERVED, "RESERVED"}})
{}

const CAssayPositionTypeConverter& CAssayPositionTypeConverter::Instance()
{
    // Built on the first call and shared from then on; C++ makes this initialization happen once
    // even with concurrent callers.
    static const CAssayPositionTypeConverter converter;
    return converter;
}

bool CAssayPosition::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("LiquidName", &m_strLiquidName);
    // The kind is kept as text, not as its number: TYPE_NTC_WITH_IC appears as "NTC(MM+IC)", not
    // 3.
    SerializeEnum(serializer, "AssayPositionType", &m_eType, CAssayPositionTypeConverter::Instance());
    return true;
}

bool CAssayPosition::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}
