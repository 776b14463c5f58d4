#pragma once

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "editor/model/common/CStringList.h"
#include "platform/klog/CKTracerSupport.h"

#include <QList>
#include <QString>

#include <optional>

class CAssayParameterSet;
class CProcEvent;

// A kind of assay output rack and the cycler file formats that can be produced for it.
class COutputRackFormat : public ISerializedClass, public ILoaderErrorHandler
{
public:
    COutputRackFormat() = default;
    COutputRackFormat(const COutputRackFormat& other) = default;
    COutputRackFormat& operator=(const COutputRackFormat& other) = default;
    ~COutputRackFormat() override = default;

    const char* GetClassName() const override { return "OutputRackFormat"; }
    bool Serialize(ISerializer* serializer) override;
    // A value that cannot be converted is dropped.
    bool HandleNode(const char*, const char*) override { return true; }

    int GetVersion() const { return m_nVersion; }
    QString GetOutputRackFormatName() const { return m_strName; }
    void SetOutputRackFormatName(const QString& name) { m_strName = name; }
    const CStringList& GetCyclerFileFormatList() const { return m_cyclerFileFormats; }
    void SetCyclerFileFormats(const QStringList& formats) { m_cyclerFileFormats.SetStrings(formats); }

private:
    int m_nVersion = 1;
    CStringList m_cyclerFileFormats{QStringLiteral("CyclerFileFormat")};
    QString m_strName;
};

// The list of output rack formats of the installation ("OutPutRackFormatList.xml"
// in the assay parameter support folder, root "OutputRackFormatList"; signed).
// A format that cannot be read fails the list.
class COutPutRackFormatList : public ISerializedClass,
                              public ISerializerFactory,
                              public ILoaderErrorHandler,
                              public CKTracerSupport
{
public:
    static constexpr const char* FILE_NAME = "OutPutRackFormatList.xml";

    const char* GetClassName() const override { return "OutputRackFormatList"; }
    bool Serialize(ISerializer* serializer) override;
    bool IsSigned() const override { return true; }

    bool LoadElement(ISerializer* serializer, const char* className) override;
    bool StoreElements(ISerializer* serializer, const char* name) override;
    bool HandleNode(const char* name, const char* value) override;

    const char* GetTracerCategory() const override { return "AssayDefinitionManager"; }

    const QList<COutputRackFormat>& GetFormats() const { return m_formats; }
    void Append(const COutputRackFormat& format) { m_formats.append(format); }
    void Clear() { m_formats.clear(); }
    // The first format of that name (exact text), or null.
    const COutputRackFormat* FindOutputRackFormat(const QString& name) const;

    // Checks the cycler file format of a set against the output category of
    // the assay definition loaded in the editor (none: no definition loaded).
    // A finding is appended as event 320019 (ERROR) with its text as parameter 1.
    bool CheckCyclerFileFormat(const CAssayParameterSet& set, const std::optional<QString>& outputCategory,
                               QList<CProcEvent>& events) const;

private:
    QList<COutputRackFormat> m_formats;
};
