/*
 * Stores and loads where a master mix goes, with the type text deciding which parts are written.
 * Loading turns the text into a type number and then offers all the parts; storing turns the
 * number back into text and writes only the parts that belong to it. The two container records
 * nest their formulas as child objects.
 */
#include "editor/model/assay/CMasterMixDestinationInfo.h"

#include "core/xmlbinding/ISerializer.h"
#include "platform/klog/CKTracer.h"

bool CPrimaryMMXContainer::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("ReagentName", &m_strReagentName);
    serializer->SerializeObject("MMXFormula", &m_formula);
    return true;
}

bool CSecondaryMMXContainer::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    serializer->SerializeString("ContainerName", &m_strContainerName);
    serializer->SerializeObject("MMXFormulaList", &m_formulaList);
    return true;
}

bool CMasterMixDestinationInfo::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    if (serializer->IsLoading()) {
        QString text;
        // The type changes only when the text was read, so a definition without it keeps the value
        // held before. The match is exact: "schema 1" in lower case gives SchemaUnknown.
        if (serializer->SerializeString("Type", &text))
            m_nType = SchemaTypeFromText(text);
        serializer->SerializeObject("LabwareList", &m_labwareList);
        serializer->SerializeObject("PrimaryMMXContainer", &m_primaryContainer);
        serializer->SerializeObject("SecondaryMMXContainer", &m_secondaryContainer);
        return true;
    }
    QString text = SchemaTypeToText(m_nType);
    serializer->SerializeString("Type", &text);
    // Schema 3 and an unknown type write their Type text and nothing else. Parts of another schema
    // stay in memory but are not stored: after a change from Schema2 to Schema1, the containers
    // are missing from the next file.
    if (m_nType == Schema1) {
        serializer->SerializeObject("LabwareList", &m_labwareList);
    } else if (m_nType == Schema2) {
        serializer->SerializeObject("PrimaryMMXContainer", &m_primaryContainer);
        serializer->SerializeObject("SecondaryMMXContainer", &m_secondaryContainer);
    }
    return true;
}

QString CMasterMixDestinationInfo::SchemaTypeToText(int type)
{
    switch (type) {
    case Schema1: return QStringLiteral("Schema 1");
    case Schema2: return QStringLiteral("Schema 2");
    case Schema3: return QStringLiteral("Schema 3");
    default: return QStringLiteral("Unknown");
    }
}

int CMasterMixDestinationInfo::SchemaTypeFromText(const QString& text) const
{
    // These literals must stay equal to those in SchemaTypeToText, or a stored type would load as
    // SchemaUnknown.
    if (text == QLatin1String("Schema 1")) {
        GetTracer().Info("Identified Schema1 MMXType %i", int(Schema1));
        return Schema1;
    }
    if (text == QLatin1String("Schema 2")) {
        GetTracer().Info("Identified Schema2 MMXType %i", int(Schema2));
        return Schema2;
    }
    if (text == QLatin1String("Schema 3")) {
        GetTracer().Info("Identified Schema3 MMXType %i", int(Schema3));
        return Schema3;
    }
    GetTracer().Error("Unknown Schema MMXType %s", CKTracer::Printable(text).constData());
    return SchemaUnknown;
}
