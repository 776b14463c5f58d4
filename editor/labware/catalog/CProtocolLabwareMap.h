#pragma once

#include "core/xmlbinding/CVolume.h"
#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "editor/labware/types/LabwareFileRecords.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>
#include <QStringList>

#include <map>

// Colours of a recommendation: the text compared in upper case.
enum ERecommendationColor : std::int32_t
{
    eRecommendationYellow = 0,
    eRecommendationGreen = 1,
    eRecommendationRed = 2,
};

// How well one labware suits a protocol category as input, for the internal
// control and as output, and the least volume it needs.
class CLabwareEntry : public ISerializedClass
{
public:
    // The kinds of recommendation.
    enum EKind
    {
        eInput = 0,
        eInternalControl = 1,
        eOutput = 2,
        eKindCount = 3
    };

    // The recommendation text that stands for one the file leaves empty.
    static QString UserDefined() { return QStringLiteral("user defined"); }

    const char* GetClassName() const override { return "LabwareEntry"; }
    bool Serialize(ISerializer* serializer) override;
    // Checks the recommendations and completes the empty ones with "user defined".
    virtual bool Check(QString& errors); // slot 5

    const QString& GetLabwareId() const { return m_strLabwareId; }
    const QString& GetRecommendation(EKind kind) const { return m_recommendations[kind].text; }
    int GetRecommendationColor(EKind kind) const { return m_recommendations[kind].color; }
    CVolume GetMinVolume() const { return m_minVolume; }

private:
    struct SRecommendation
    {
        QString text;
        QString colorText;
        std::int32_t color = eRecommendationYellow;
    };

    QString m_strLabwareId;
    SRecommendation m_recommendations[eKindCount];
    CVolume m_minVolume = 0.0;
};

// The labware entries of one protocol category, by labware id.
class CProtocolLabwareMapEntry : public ISerializedClass,
                                 public ISerializerFactory,
                                 public ILoaderErrorHandler,
                                 public CKTracerSupport
{
public:
    const char* GetClassName() const override { return "ProtocolLabwareMapEntry"; }
    bool Serialize(ISerializer* serializer) override;
    virtual bool Check(QString& errors); // slot 5
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    const QString& GetProtocolCategory() const { return m_strProtocolCategory; }
    const std::map<QString, CLabwareEntry>& GetLabwareEntries() const { return m_labwareEntries; }
    // A copy of the entry of the labware id; an empty entry and false when there is none.
    bool FindLabwareEntry(const QString& labwareId, CLabwareEntry& entry) const;

private:
    QString m_strProtocolCategory;
    std::map<QString, CLabwareEntry> m_labwareEntries;
};

// For each protocol category the labware that suits it ("ProtocolLabwareMapping.xml", signed).
class CProtocolLabwareMap : public ISerializedClass,
                            public ISerializerFactory,
                            public ILoaderErrorHandler,
                            public CKTracerSupport
{
public:
    const char* GetClassName() const override { return "ProtocolLabwareMap"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    virtual bool Check(QString& errors);                                                                // slot 5
    virtual bool GetMinVolume(const QString& labwareId, const QString& category, double& volume) const; // slot 6
    virtual bool GetInputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                        int& color) const; // slot 7
    virtual bool GetInternalControlRecommendation(const QString& labwareId, const QString& category, QString& text,
                                                  int& color) const; // slot 8
    virtual bool GetOutputRecommendation(const QString& labwareId, const QString& category, QString& text,
                                         int& color) const; // slot 9

    bool GetEntry(const QString& category, CProtocolLabwareMapEntry& entry) const;
    bool FindLabwareEntry(const QString& labwareId, const QString& category, CLabwareEntry& entry) const;
    // The labware ids of the category whose output colour is the given one, ascending.
    QStringList GetProtocolLabwareIds(const QString& category, int color) const;

    const std::map<QString, CProtocolLabwareMapEntry>& GetEntries() const { return m_entries; }
    const CLabwareFooter& GetFooter() const { return m_footer; }

private:
    // "user defined" and 0 first; the entry's recommendation of the kind when there is one.
    bool GetRecommendation(CLabwareEntry::EKind kind, const QString& labwareId, const QString& category, QString& text,
                           int& color) const;

    std::map<QString, CProtocolLabwareMapEntry> m_entries;
    CLabwareFooter m_footer;
};
