#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

namespace SCRIPTMODEL_NS
{
// The header of a protocol: its name and the description of its release. The
// editor's build has Authentic (a maker-supplied protocol) instead of
// ProtocolCategory.
class CScriptHeader : public ISerializedClass, public ILoaderErrorHandler, public CKTracerSupport
{
public:
    static constexpr int kVersion = 2;

    CScriptHeader();
    // Copies every member and the item meta data state.
    CScriptHeader(const CScriptHeader& other);
    CScriptHeader& operator=(const CScriptHeader& other);
    ~CScriptHeader() override;

    const char* GetClassName() const override { return "ScriptHeader"; }
    // HeaderVersion (only 2 is read), then the texts and flags.
    bool Serialize(ISerializer* serializer) override;
    // Traces and refuses a node an item could not read.
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    int GetHeaderVersion() const { return m_nHeaderVersion; }
    const QString& GetScriptName() const { return m_strScriptName; }
    const QString& GetScriptVersion() const { return m_strScriptVersion; }
    const QString& GetAuthor() const { return m_strAuthor; }
    const QString& GetOwnerRole() const { return m_strOwnerRole; }
    const QString& GetLastModified() const { return m_strLastModified; }
    bool GetEditAble() const { return m_bEditAble; }
    const QString& GetReleaseState() const { return m_strReleaseState; }
    bool GetIvD() const { return m_bIvD; }
    const QString& GetAbstract() const { return m_strAbstract; }
    const QString& GetApplication() const { return m_strApplication; }
    const QString& GetComment() const { return m_strComment; }
#if SCRIPTMODEL_EDITOR_BUILD
    bool GetAuthentic() const
    {
        return m_bAuthentic;
    }
    void SetAuthentic(bool authentic)
    {
        m_bAuthentic = authentic;
    }
#else
    const QString& GetProtocolCategory() const
    {
        return m_strProtocolCategory;
    }
    void SetProtocolCategory(const QString& category)
    {
        m_strProtocolCategory = category;
    }
#endif

    // Each setter replaces its member and changes nothing else.
    void SetScriptName(const QString& name)
    {
        m_strScriptName = name;
    }
    void SetScriptVersion(const QString& version)
    {
        m_strScriptVersion = version;
    }
    void SetAuthor(const QString& author)
    {
        m_strAuthor = author;
    }
    void SetOwnerRole(const QString& role)
    {
        m_strOwnerRole = role;
    }
    void SetLastModified(const QString& date)
    {
        m_strLastModified = date;
    }
    void SetEditAble(bool editAble)
    {
        m_bEditAble = editAble;
    }
    void SetReleaseState(const QString& releaseState)
    {
        m_strReleaseState = releaseState;
    }
    void SetIvD(bool ivd)
    {
        m_bIvD = ivd;
    }
    void SetAbstract(const QString& text)
    {
        m_strAbstract = text;
    }
    void SetApplication(const QString& application)
    {
        m_strApplication = application;
    }
    void SetComment(const QString& comment)
    {
        m_strComment = comment;
    }

private:
    void RegisterItems();
    void CopyMembers(const CScriptHeader& other);

    int m_nHeaderVersion = kVersion;
    QString m_strScriptName;
#if !SCRIPTMODEL_EDITOR_BUILD
    QString m_strProtocolCategory;
#endif
    QString m_strScriptVersion; // a version text, not a number
    QString m_strAuthor;
    QString m_strOwnerRole;
    QString m_strLastModified; // a date as text
    bool m_bEditAble = true;
    QString m_strReleaseState;
#if SCRIPTMODEL_EDITOR_BUILD
    bool m_bAuthentic = false;
#endif
    bool m_bIvD = false;
    QString m_strAbstract;
    QString m_strApplication;
    QString m_strComment;
};
} // namespace SCRIPTMODEL_NS
