/*
 * Reads and writes a flat list of labware ids, with the element names and trace texts taken from
 * the STexts given at construction. Serialize hands the object to the serializer as the list's
 * element factory; LoadElement then takes in one id and StoreElements writes them all.
 */
#include "LabwareIdLists.h"

#include "core/xmlbinding/ISerializer.h"
#include "core/xmlbinding/NodeTrace.h"
#include "platform/klog/CKTracer.h"

#include <cstring>

bool CLabwareIdList::Serialize(ISerializer* serializer)
{
    serializer->SerializeList(m_texts.itemElement, this);
    return true;
}

bool CLabwareIdList::HandleNode(const char* name, const char* /*value*/)
{
    return RefuseUnloadableNode(*this, name);
}

// Appends without clearing or looking for duplicates, so an object that is read again needs Clear
// first.
bool CLabwareIdList::LoadElement(ISerializer* serializer, const char* /*className*/)
{
    QString id;
    if (serializer->SerializeString(m_texts.itemElement, &id))
        m_ids << id;
    return true;
}

bool CLabwareIdList::StoreElements(ISerializer* serializer, const char* name)
{
    // The null test must come first, since strcmp on null is undefined. A foreign name writes
    // nothing and still counts as success.
    if (name && std::strcmp(name, m_texts.itemElement) == 0)
        for (QString& id : m_ids)
            serializer->SerializeString(m_texts.itemElement, &id);
    return true;
}

bool CLabwareIdList::Check(QString& /*errors*/) const
{
    // readTrace serves as the format string and so must hold exactly one %s.
    GetTracer().Debug(m_texts.readTrace, CKTracer::Printable(m_ids.join(QLatin1Char(','))).constData());
    return true;
}

CReagentLabwareList::CReagentLabwareList()
    : CLabwareIdList({"ReagentLabwareList", "ReagentLabware", "ReagentLabwareList.xml",
                      "Successfully read the following Reagent Labware List: %s",
                      "Reagent Labware List file not found. No Reagent Labware information available.",
                      "Reading ReagentLabwareList file failed"})
{}

CDilutionLabwareList::CDilutionLabwareList()
    : CLabwareIdList({"DilutionLabwareList", "DilutionLabware", "DilutionLabwareList.xml",
                      "Successfully read the following Dilution Labware List: %s",
                      "Dilution Labware List file not found. No Dilution Labware information available.",
                      "Reading DilutionLabwareList file failed"})
{}
