#pragma once

#include "CModificationRecord.h"
#include "CPlatePosition.h"
#include "PlateEnums.h"
#include "core/cdr/IRemoteClass.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QDateTime>
#include <QList>
#include <QString>

// A rack as the instrument keeps it (root element "Rack"): its identity, its
// positions in rack order and the records of its changes. Its text is signed
// when written and verified when read while the signed flag is set.
class CPlate : public ISerializedClass,
               public CKTracerSupport,
               public ILoaderErrorHandler,
               public ISerializerFactory,
               public IRemoteClass
{
public:
    // The version this program writes.
    static constexpr int SOFTWARE_VERSION = 2;

    // Signature states of a rack text.
    enum ESignatureState
    {
        SignatureCheckFailed = 0,
        SignatureValid = 1,
        SignatureInvalid = 2,
        SignatureMissing = 3,
    };

    // A header-only rack keeps neither positions nor modification records when read.
    explicit CPlate(bool headerOnly = false);
    CPlate(const CPlate& other);
    CPlate& operator=(const CPlate& other);
    ~CPlate() override;

    // ISerializedClass
    const char* GetClassName() const override { return "Rack"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return m_bSigned; }

    // CKTracerSupport
    const char* GetTracerCategory() const override { return "RackFile"; }

    // ILoaderErrorHandler: traces the element and fails it.
    bool HandleNode(const char* name, const char* value) override;

    // ISerializerFactory: "RackPosition" and "ModificationRecord".
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // IRemoteClass (modification records are not carried).
    void Marshal(IEncoder* pEncoder) const override;
    void Unmarshal(IDecoder* pDecoder) override;

    void SetRackId(const QString& rackId);
    void SetRackLabware(const QString& labware);
    void SetCreationTimestamp(const QDateTime& timestamp);
    void SetUsageType(int usage);
    void SetCsvConverted(bool converted);
    void SetSigned(bool isSigned) { m_bSigned = isSigned; }
    void SetSignatureState(int state) { m_nSignatureState = state; }
    void SetPositions(const QList<CPlatePosition>& positions);
    void AppendModificationRecord(const CModificationRecord& record);

    int GetLoadedVersion() const { return m_nLoadedVersion; }
    const QString& GetRackId() const { return m_strRackId; }
    EPlateLockType GetLockType() const { return m_eLockType; }
    const QString& GetRackLabware() const { return m_strRackLabware; }
    const QDateTime& GetCreationTimestamp() const { return m_creationTimestamp; }
    EPlateUsageType GetUsageType() const { return m_eUsageType; }
    bool IsCsvConverted() const { return m_bCsvConverted; }
    bool IsHeaderOnly() const { return m_bHeaderOnly; }
    const QList<CPlatePosition>& GetPositions() const { return m_positions; }
    const QList<CModificationRecord>& GetModificationRecords() const { return m_modificationRecords; }
    bool IsModified() const { return m_bModified; }
    int GetSignatureState() const { return m_nSignatureState; }
    // true while no position read holds a sample state other than "empty".
    bool IsEmpty() const { return m_bEmpty; }

private:
    int m_nSoftwareVersion = SOFTWARE_VERSION;
    int m_nLoadedVersion = 0;
    QString m_strRackId;
    EPlateLockType m_eLockType = PlateLockNone;
    QString m_strRackLabware;
    QDateTime m_creationTimestamp;
    EPlateUsageType m_eUsageType = PlateUsageSample;
    bool m_bCsvConverted = false;
    bool m_bHeaderOnly;
    QList<CPlatePosition> m_positions;
    QList<CModificationRecord> m_modificationRecords;
    bool m_bModified = false;
    bool m_bSigned = true;
    int m_nSignatureState = SignatureCheckFailed;
    QString m_strRemoteText;
    bool m_bEmpty = true;
    int m_nRemoteNumber = 0;
    // Set once "ReadyForAS" was read: the rack is then not locked.
    bool m_bReadyForAsRead = false;
};
