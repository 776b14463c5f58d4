#pragma once

#include "PlateEnums.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QDateTime>
#include <QString>

// One change of a rack (element "ModificationRecord"): when, by which batch,
// instrument and system, and a comment.
class CModificationRecord : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    CModificationRecord() = default;
    CModificationRecord(const CModificationRecord& other);
    CModificationRecord& operator=(const CModificationRecord& other);
    ~CModificationRecord() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "ModificationRecord"; }
    bool Serialize(ISerializer* serializer) override;

    // ISerializerFactory: nothing of its own is listed.
    bool LoadElement(ISerializer*, const char*) override { return true; }
    bool StoreElements(ISerializer*, const char*) override { return true; }

    // ILoaderErrorHandler: a failed element fails the record.
    bool HandleNode(const char*, const char*) override { return false; }

    bool operator==(const CModificationRecord& other) const;

    QDateTime m_timestamp;
    quint32 m_nBatchId = 0;
    QString m_strInstrument;
    EPlateSystemType m_eInstrumentType = PlateSystemSamplePreparation;
    QString m_strComment;
};
