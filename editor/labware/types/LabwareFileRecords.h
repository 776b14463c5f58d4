#pragma once

#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QList>
#include <QString>

// The "Header" of a labware type file and of the protocol labware map file.
class CLabwareHeader : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "LabwareHeader"; }
    bool Serialize(ISerializer* serializer) override;

    const QString& GetAuthor() const { return m_strAuthor; }
    const QString& GetLastModified() const { return m_strLastModified; }
    bool IsEditable() const { return m_bEditable; }
    const QString& GetReleaseState() const { return m_strReleaseState; }
    const QString& GetAbstract() const { return m_strAbstract; }

private:
    QString m_strAuthor;
    QString m_strLastModified;
    bool m_bEditable = true;
    QString m_strReleaseState;
    QString m_strAbstract;
};

// One entry of a file's modification history.
class CModification : public ISerializedClass
{
public:
    const char* GetClassName() const override { return "Modification"; }
    bool Serialize(ISerializer* serializer) override;

    int GetModificationVersion() const { return m_iModificationVersion; }
    const QString& GetAuthor() const { return m_strAuthor; }
    const QString& GetComment() const { return m_strComment; }
    // As written in the file, not parsed as a date.
    const QString& GetModificationDate() const { return m_strModificationDate; }

private:
    int m_iModificationVersion = 100;
    QString m_strAuthor;
    QString m_strComment;
    QString m_strModificationDate;
};

// The "Footer": the modification history, in file order.
class CLabwareFooter : public ISerializedClass, public ISerializerFactory
{
public:
    const char* GetClassName() const override { return "LabwareFooter"; }
    bool Serialize(ISerializer* serializer) override;
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    const QList<CModification>& GetModifications() const { return m_modifications; }

private:
    QList<CModification> m_modifications;
};
