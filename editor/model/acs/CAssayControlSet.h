#pragma once

#include "CBioInternalControl.h"
#include "CHistoryItem.h"
#include "core/procevent/CProcEvent.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"

#include <QList>
#include <QString>

// An assay control set: the protocol script a run uses, the version of it the
// set requires, the elution volume, the internal control and the history of
// edits. Root element "AssayControlSet"; the document is signed.
//
// Files of versions 1 and 2 kept the author, change date and comment at the
// root; they are read as the one history entry of the set.
class CAssayControlSet : public ISerializedClass, public ISerializerFactory, public ILoaderErrorHandler
{
public:
    static constexpr int SOFTWARE_VERSION = 3;

    CAssayControlSet() = default;
    explicit CAssayControlSet(const QString& name);
    CAssayControlSet(const CAssayControlSet& other);
    CAssayControlSet& operator=(const CAssayControlSet& other);
    ~CAssayControlSet() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "AssayControlSet"; }
    bool Serialize(ISerializer* serializer) override;
    ISerializedEventClass* GetEventHandler() override { return nullptr; }
    bool IsSigned() const override { return true; }
    // Fields of the one history entry of a version-1 or -2 file; false when
    // the set holds more than one entry (nothing changes then).
    virtual bool SetLegacyAuthor(const QString& author);
    virtual bool SetLegacyChangeDate(const QString& date);
    virtual bool SetLegacyComment(const QString& comment);

    // ISerializerFactory: the history entries (and the legacy root texts).
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // ILoaderErrorHandler: drops the outdated root elements.
    bool HandleNode(const char* name, const char* value) override;

    int GetLoadedVersion() const { return m_nLoadedVersion; }
    QString GetCategory() const { return m_strCategory; }
    void SetCategory(const QString& category) { m_strCategory = category; }
    QString GetAssayControlSetName() const { return m_strName; }
    void SetAssayControlSetName(const QString& name) { m_strName = name; }
    QString GetScriptName() const { return m_strScriptName; }
    void SetScriptName(const QString& name) { m_strScriptName = name; }
    int GetRequiredScriptVersion() const { return m_nRequiredScriptVersion; }
    void SetRequiredScriptVersion(int version) { m_nRequiredScriptVersion = version; }
    double GetEluateVolume() const { return m_dEluateVolume; }
    // A volume that is negative or, rounded, beyond 4294967295 is refused: the
    // set keeps its volume and the refusal its event (see GetRefusals).
    bool SetEluateVolume(double volume);
    bool CanOverWriteEluateVolume() const { return m_bCanOverWriteEluateVolume; }
    void SetCanOverWriteEluateVolume(bool can) { m_bCanOverWriteEluateVolume = can; }
    CBioInternalControl& GetInternalControl() { return m_internalControl; }
    const CBioInternalControl& GetInternalControl() const { return m_internalControl; }
    void SetInternalControl(const CBioInternalControl& control) { m_internalControl = control; }
    bool HasInternalControl() const { return !m_internalControl.GetName().isEmpty(); }
    bool IsAuthentic() const { return m_bAuthentic; }
    void SetAuthentic(bool authentic) { m_bAuthentic = authentic; }
    bool IsIndependentRunAllowed() const { return m_bIndependentRunAllowed; }
    void SetIndependentRunAllowed(bool allowed) { m_bIndependentRunAllowed = allowed; }

    bool HasHistory() const { return !m_history.isEmpty(); }
    // A default entry when there is no history.
    CHistoryItem GetLastHistoryItem() const { return m_history.isEmpty() ? CHistoryItem() : m_history.last(); }
    QList<CHistoryItem> GetHistoryItems() const { return m_history; }
    bool AddHistoryItem(const CHistoryItem& item)
    {
        m_history.append(item);
        return true;
    }
    void ClearHistory() { m_history.clear(); }

    // The events of the elution volumes refused since the set was made, in the
    // order met: when set, when read (the load then fails) and when written
    // (nothing wrapped is written; the write fails). Not copied with the set.
    const QList<CProcEvent>& GetRefusals() const { return m_refusals; }

private:
    bool IsLegacyVersion() const { return m_nLoadedVersion == 1 || m_nLoadedVersion == 2; }
    // Keeps the event of a refused elution volume (the value as given or read).
    void RefuseEluateVolume(const QString& value);
    // Sets one field of the single legacy history entry.
    template<typename Setter>
    bool SetLegacyField(Setter setter);

    int m_nSoftwareVersion = SOFTWARE_VERSION;
    int m_nLoadedVersion = 0;
    QString m_strCategory;
    QString m_strName;
    QString m_strScriptName;
    int m_nRequiredScriptVersion = 0;
    double m_dEluateVolume = 0.0;
    bool m_bCanOverWriteEluateVolume = true;
    CBioInternalControl m_internalControl;
    bool m_bAuthentic = false;
    QList<CHistoryItem> m_history;
    bool m_bIndependentRunAllowed = true;

    // The name whose list item Serialize is offering the factory.
    const char* m_pszOffered = nullptr;
    QList<CProcEvent> m_refusals;
};
