#pragma once

#include <QString>
#include <QStringList>

class QFileInfo;

namespace AcsEditor
{

// The summary of one protocol (bio script) file that the assay control set editor needs: its name,
// its script version, the elution volumes it offers and whether it adds an internal control.
class CBioScriptObject
{
public:
    CBioScriptObject() = default;
    CBioScriptObject(const CBioScriptObject&) = default;
    CBioScriptObject& operator=(const CBioScriptObject&) = default;
    virtual ~CBioScriptObject() = default;

    // Reads the file. False when it cannot be parsed or holds fewer than two "ScriptVersion"
    // elements; the object's fields are then not to be used. A file beyond the bounds of outside
    // documents, one that cannot be opened or one that does not fit in memory gives the reason in
    // why, when given. Only a plain file is read, opened without blocking: a link, a FIFO or a
    // device at the name is left alone (pNotPlain then set).
    bool LoadFromFile(const QFileInfo& file, QString* why = nullptr, bool* pNotPlain = nullptr);

    QString GetName() const { return m_strName; }
    int GetScriptVersion() const { return m_nScriptVersion; }
    QStringList GetElutionVolumes() const { return m_elutionVolumes; }
    bool HasInternalControl() const { return m_bHasInternalControl; }

private:
    bool Load(const QFileInfo& file, QString* why, bool* pNotPlain);

    QString m_strName;
    int m_nScriptVersion = 0;
    QStringList m_elutionVolumes;
    bool m_bHasInternalControl = false;
};

}
