#pragma once

#include "CCsvElement.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>

// One line of a table: one element per header name, in header order.
class CCsvRecord : public CKTracerSupport
{
public:
    CCsvRecord() = default;
    CCsvRecord(const CCsvRecord&) = default;
    CCsvRecord& operator=(const CCsvRecord&) = default;
    ~CCsvRecord() override = default;

    // Appends an element; always true.
    bool AddElement(const QString& name, const QString& value);
    // Replaces the list by a copy of the elements, in order; always true.
    bool GetElementList(QList<CCsvElement>& elements) const;
    const QList<CCsvElement>& GetElements() const { return m_elements; }
    // Room for that many elements.
    void Reserve(qsizetype count) { m_elements.reserve(count); }
    // true when every value is empty (also for a record without elements).
    bool HasOnlyEmptyValues() const;

    bool operator==(const CCsvRecord& other) const { return m_elements == other.m_elements; }

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

private:
    QList<CCsvElement> m_elements;
};
