#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

#include <map>

// Concentrations by sample id (root element "ConcentrationMap"). Sample ids
// compare without regard to case; an id keeps the text it was first stored
// with, and entries are written in that order. Not signed.
class CConcentrationMap : public ISerializedClass,
                          public CKTracerSupport,
                          public ILoaderErrorHandler,
                          public ISerializerFactory
{
public:
    static constexpr int SOFTWARE_VERSION = 1;
    // The answer of GetConcentration for an id the map does not hold.
    static constexpr double NO_CONCENTRATION = -1.0;

    // One entry as it is written (element "ConcentrationMapEntry").
    class CConcentrationMapEntry : public ISerializedClass
    {
    public:
        const char* GetClassName() const override { return "ConcentrationMapEntry"; }
        bool Serialize(ISerializer* serializer) override;

        QString m_strSampleId;
        double m_dConcentration = 0.0;
    };

    struct SCaseInsensitiveLess
    {
        bool operator()(const QString& a, const QString& b) const
        {
            return QString::compare(a, b, Qt::CaseInsensitive) < 0;
        }
    };
    using Concentrations = std::map<QString, double, SCaseInsensitiveLess>;

    CConcentrationMap() = default;
    ~CConcentrationMap() override = default;

    // ISerializedClass
    const char* GetClassName() const override { return "ConcentrationMapClass"; }
    bool Serialize(ISerializer* serializer) override;

    // CKTracerSupport
    const char* GetTracerCategory() const override { return "ConcentrationDataManager"; }

    // ILoaderErrorHandler: traces the element and fails it.
    bool HandleNode(const char* name, const char* value) override;

    // ISerializerFactory: "ConcentrationMapEntry"; a repeated id fails.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;

    // Stores the value under the id, replacing the value of the same id in any
    // case; an empty id is ignored.
    void SetConcentration(const QString& sampleId, double value);
    // The value of the id, or -1 when the map does not hold it.
    double GetConcentration(const QString& sampleId) const;
    bool Contains(const QString& sampleId) const { return m_concentrations.count(sampleId) > 0; }
    const Concentrations& GetConcentrations() const { return m_concentrations; }
    int GetLoadedVersion() const { return m_nLoadedVersion; }

private:
    int m_nSoftwareVersion = SOFTWARE_VERSION;
    int m_nLoadedVersion = 0;
    Concentrations m_concentrations;
};
