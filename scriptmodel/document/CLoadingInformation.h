/*
 * Holds the texts naming the containers to load and binds them to XML through a list class and a
 * class that wraps it. The list is its own element factory, so reading appends to the same
 * QStringList that the accessors expose and writing walks it in order.
 */
#pragma once

#include "scriptmodel/ScriptModelBuild.h"

#include "core/xmlbinding/ILoaderErrorHandler.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "core/xmlbinding/ISerializerFactory.h"
#include "platform/klog/CKTracerSupport.h"

#include <QStringList>

namespace SCRIPTMODEL_NS
{
// The containers the operator must load before a protocol runs, in file order.
class CRequiredContainerList : public ISerializedClass,
                               public ISerializerFactory,
                               public ILoaderErrorHandler,
                               public CKTracerSupport
{
public:
    CRequiredContainerList() = default;
    CRequiredContainerList(const CRequiredContainerList& other) = default;
    CRequiredContainerList& operator=(const CRequiredContainerList& other) = default;
    ~CRequiredContainerList() override = default;

    const char* GetClassName() const override { return "RequiredContainerList"; }
    // One RequiredContainer (String) per container.
    bool Serialize(ISerializer* serializer) override;
    // Appends one text for each successful call. The class name is not consulted, since the
    // entries are plain strings.
    bool LoadElement(ISerializer* serializer, const char* className) override;
    // Writes only when asked for RequiredContainer; another name writes nothing and returns true.
    bool StoreElements(ISerializer* serializer, const char* name) override;
    // Traces and refuses a node an item could not read.
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    const QStringList& GetContainers() const { return m_containers; }
    // The cast is explicit because the container's size type can be wider than int.
    int GetCount() const { return static_cast<int>(m_containers.size()); }
    // Duplicates and empty texts are kept, and each one counts in GetCount.
    void AddContainer(const QString& container) { m_containers.append(container); }

private:
    QStringList m_containers;
};

// The loading information of a protocol: its required-container list.
class CLoadingInformation : public ISerializedClass, public ILoaderErrorHandler, public CKTracerSupport
{
public:
    CLoadingInformation() = default;
    CLoadingInformation(const CLoadingInformation& other) = default;
    CLoadingInformation& operator=(const CLoadingInformation& other) = default;
    ~CLoadingInformation() override = default;

    const char* GetClassName() const override { return "LoadingInformation"; }
    // RequiredContainerList.
    bool Serialize(ISerializer* serializer) override;
    bool HandleNode(const char* name, const char* value) override;
    const char* GetTracerCategory() const override { return "BioScript"; }

    const CRequiredContainerList& GetRequiredContainerList() const { return m_requiredContainers; }
    // Gives direct access for filling the list in place; the reference is valid only while this
    // object lives.
    CRequiredContainerList& GetRequiredContainerList() { return m_requiredContainers; }

private:
    CRequiredContainerList m_requiredContainers;
};
} // namespace SCRIPTMODEL_NS
