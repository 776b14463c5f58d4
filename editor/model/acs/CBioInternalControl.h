/*
 * Holds the name and ID of an internal control as a value that can be copied, compared and
 * serialized.
 */
#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"

#include <QString>

// The internal control of an assay control set; a set has one when its name is not empty.
class CBioInternalControl : public ISerializedClass, public ILoaderErrorHandler
{
public:
    CBioInternalControl() = default;
    CBioInternalControl(const CBioInternalControl& other);
    CBioInternalControl& operator=(const CBioInternalControl& other);
    ~CBioInternalControl() override = default;

    const char* GetClassName() const override { return "BioInternalControl"; }
    bool Serialize(ISerializer* serializer) override;
    bool HandleNode(const char* name, const char* value) override;

    QString GetName() const { return m_strName; }
    void SetName(const QString& name) { m_strName = name; }
    QString GetInternalControlID() const { return m_strInternalControlID; }
    void SetInternalControlID(const QString& id) { m_strInternalControlID = id; }

    // The version is left out of the comparison; both texts must match exactly, so "K1" and "k1"
    // differ.
    bool operator==(const CBioInternalControl& other) const
    {
        return m_strName == other.m_strName && m_strInternalControlID == other.m_strInternalControlID;
    }

private:
    // Nothing but this initializer and copying sets the member, so it stays 1, and that is the
    // version written.
    int m_nSoftwareVersion = 1;
    QString m_strName;
    QString m_strInternalControlID;
};
