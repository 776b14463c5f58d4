#pragma once

#include "platform/klog/CKTracerSupport.h"

#include <QChar>
#include <QString>
#include <QStringList>

// Writes fields as one line of CSV text: every field in quotes, quotes in a
// value doubled, the fields joined by the delimiter, no line end.
class CCsvLineEncoder : public CKTracerSupport
{
public:
    explicit CCsvLineEncoder(QChar delimiter);

    QString EncodeField(const QString& value) const;
    QString EncodeLine(const QStringList& fields) const;

    const char* GetTracerCategory() const override { return "PluginCsvConverter"; }

private:
    QChar m_delimiter;
    QChar m_quote{u'"'};
};
