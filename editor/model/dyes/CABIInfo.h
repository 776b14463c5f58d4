/*
 * Holds the ABI details of a dye as six plain texts and lets a dye own, copy, compare and store
 * them through the general details interface. A dye does not share these details: it clones what
 * it is given and deletes its own copy. The texts are kept as given, without a check, and two sets
 * of details count as the same on Detector or Reporter alone.
 */
#pragma once

#include "IDyeInfo.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

// Dye details of the ABI kind.
class CABIInfo : public IDyeInfo, public CKTracerSupport
{
public:
    CABIInfo() = default;
    // Clone relies on this copy, so a field added later has to be copyable by value.
    CABIInfo(const CABIInfo& other) = default;
    CABIInfo& operator=(const CABIInfo& other) = default;
    ~CABIInfo() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "ABIInfo"; }
    bool Serialize(ISerializer* serializer) override;
    ISerializedEventClass* GetEventHandler() override { return nullptr; }
    bool IsSigned() const override { return false; }

    // IDyeInfo
    int GetKind() const override { return KIND_ABI; }
    IDyeInfo* Clone() const override { return new CABIInfo(*this); }
    // The same object, or ABI details with an equal Detector or an equal Reporter.
    bool IsEqual(const IDyeInfo* other) const override;

    // ISerializerFactory: nothing to do.
    bool LoadElement(ISerializer*, const char*) override { return true; }
    bool StoreElements(ISerializer*, const char*) override { return true; }

    // ILoaderErrorHandler: fails a node named like the element, drops any other.
    bool HandleNode(const char* name, const char* value) override;

    const char* GetTracerCategory() const override { return "ABIDye"; }

    QString GetDetector() const { return m_strDetector; }
    void SetDetector(const QString& text) { m_strDetector = text; }
    QString GetReporter() const { return m_strReporter; }
    void SetReporter(const QString& text) { m_strReporter = text; }
    QString GetQuencher() const { return m_strQuencher; }
    void SetQuencher(const QString& text) { m_strQuencher = text; }
    QString GetSequence() const { return m_strSequence; }
    void SetSequence(const QString& text) { m_strSequence = text; }
    QString GetDescription() const { return m_strDescription; }
    void SetDescription(const QString& text) { m_strDescription = text; }
    QString GetComments() const { return m_strComments; }
    void SetComments(const QString& text) { m_strComments = text; }

private:
    // CDye::SetDyeInfo takes this text as the new name of the dye, even when it is empty.
    QString m_strDetector;
    QString m_strReporter;
    // This text and the ones below are stored but have no influence on IsEqual.
    QString m_strQuencher;
    QString m_strSequence;
    QString m_strDescription;
    QString m_strComments;
};
