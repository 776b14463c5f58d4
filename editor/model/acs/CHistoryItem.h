#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"

#include <QString>

#include <algorithm>

// One revision entry of an assay control set, assay parameter set or assay
// definition. The modification date is plain text.
class CHistoryItem : public ISerializedClass, public ILoaderErrorHandler
{
public:
    CHistoryItem() = default;
    CHistoryItem(const CHistoryItem& other);
    CHistoryItem& operator=(const CHistoryItem& other);
    ~CHistoryItem() override = default;

    // The versions a history entry may hold; a file with another is refused when read.
    static constexpr int MIN_VERSION = 1;
    static constexpr int MAX_VERSION = 999999;
    static bool IsVersionInRange(int version) { return version >= MIN_VERSION && version <= MAX_VERSION; }
    // The version after the given one, without overflow: a version beyond the range counts as
    // its end, so the answer is at most MAX_VERSION + 1 (which no save writes).
    static int NextVersion(int version) { return std::clamp(version, MIN_VERSION - 1, MAX_VERSION) + 1; }

    const char* GetClassName() const override { return "HistoryItem"; }
    bool Serialize(ISerializer* serializer) override;
    bool HandleNode(const char* name, const char* value) override;

    int GetVersion() const { return m_nVersion; }
    void SetVersion(int version) { m_nVersion = version; }
    QString GetAuthor() const { return m_strAuthor; }
    void SetAuthor(const QString& author) { m_strAuthor = author; }
    QString GetComment() const { return m_strComment; }
    void SetComment(const QString& comment) { m_strComment = comment; }
    QString GetModificationDate() const { return m_strModificationDate; }
    void SetModificationDate(const QString& date) { m_strModificationDate = date; }

    bool operator==(const CHistoryItem& other) const;

private:
    int m_nSoftwareVersion = 1;
    int m_nVersion = 1;
    QString m_strAuthor;
    QString m_strComment;
    QString m_strModificationDate;
};
