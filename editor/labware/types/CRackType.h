/*
 * Gives the different kinds of rack types one interface, so that callers can ask for positions and
 * container types without knowing the kind. The common values are private, filled by Serialize and
 * read through getters, and derived classes see them only that way too. What depends on the
 * arrangement of positions is pure virtual. Before a load the members hold their defaults, some of
 * which Check reports as undefined or empty.
 */
#pragma once

#include "CContainerPosOnRackType.h"
#include "LabwareEnums.h"
#include "core/xmlbinding/ISerializedClass.h"
#include "platform/klog/CKTracerSupport.h"

#include <QString>

class CContainerType;
class CHeterogenousRackType;
class CHomogenousRackType;
class CRectangularRackType;

// A carrier of containers: outline, identification, transport and stacking
// properties, and the container positions it offers (numbered from 0).
class CRackType : public ISerializedClass, public CKTracerSupport
{
public:
    // How a rack type is divided into segments (an adapter of wells).
    class CStructureInformation : public ISerializedClass, public CKTracerSupport
    {
    public:
        // Serves as the element name too: CRackType::Serialize passes it to the serializer for
        // this child object.
        const char* GetClassName() const override { return "StructureInformation"; }
        bool Serialize(ISerializer* serializer) override;
        const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

        bool IsPresent() const { return m_bPresent; }
        void SetPresent() { m_bPresent = true; }
        const QString& GetAdapterName() const { return m_strAdapterName; }
        unsigned int GetWellsPerSegment() const { return m_uiWellsPerSegment; }
        const QString& GetSegmentName() const { return m_strSegmentName; }
        bool IsSegmented() const { return m_bSegmented; }
        int GetSegmentOrientation() const { return m_eSegmentOrientation; }

        bool Check(QString& errors) const;

    private:
        // Goes from false to true and is not reset by this class; Check skips everything while it
        // is false.
        bool m_bPresent = false;
        QString m_strAdapterName;
        // Must be above 0 when segmented and exactly 0 when not, which is why 0 serves as the
        // default.
        unsigned int m_uiWellsPerSegment = 0;
        QString m_strSegmentName;
        bool m_bSegmented = false;
        // Undefined is the right value for a type without segments and an error for one with them.
        std::int32_t m_eSegmentOrientation = eSegmentOrientationUndefined;
    };

    bool Serialize(ISerializer* serializer) override;
    const char* GetTracerCategory() const override { return "Inventory.LabwareManager"; }

    // Returns a new object that the caller owns. CRectangularRackType makes it with its copy
    // constructor, so copyable members added to this class are carried over without further code.
    virtual CRackType* Clone() const = 0;                                                              // slot 5
    virtual QString GetAdapterName() const { return m_structureInformation.GetAdapterName(); }         // slot 6
    virtual bool IsHomogenous() const = 0;                                                             // slot 7
    virtual bool IsRectangular() const = 0;                                                            // slot 8
    virtual bool HasSelectableContainerTypes() const = 0;                                              // slot 9
    virtual bool HasGrid() const = 0;                                                                  // slot 10
    // Valid indexes run from 0 to this number less one. CRectangularRackType returns 0 for an
    // implausible grid, so loops over it end at once.
    virtual int GetPositionCount() const = 0;                                                          // slot 11
    virtual bool FindPositionByName(const QString& name, CContainerPosOnRackType& position) const = 0; // 12
    // CRectangularRackType writes the position only when the result is true, so look at the result
    // first.
    virtual bool GetPosition(int index, CContainerPosOnRackType& position) const = 0;                  // slot 13
    virtual const CContainerType* GetContainerTypeAt(int index) const;                                 // slot 14
    virtual int GetRowCount() const = 0;                                                               // slot 15
    virtual int GetColumnCount() const = 0;                                                            // slot 16
    virtual bool GetRowAndColumn(int index, int& row, int& column) const = 0;                          // slot 17
    // Counterpart of GetRowAndColumn. CRectangularRackType counts down the columns and does not
    // check the range: with 8 rows, row 2 in column 1 gives 2 + 1 * 8 = 10.
    virtual int GetIndex(int row, int column) const = 0;                                               // slot 18
    virtual bool IsCompatibleContainerType(const QString& containerTypeId) const = 0;                  // slot 19
    // Appends to errors without clearing it, so a derived class can call this first and add its
    // own messages.
    virtual bool Check(QString& errors);                                                               // slot 20
    virtual QString GetLabwareCategoryOutput() const { return m_strLabwareCategoryOutput; }            // slot 21
    virtual QString GetLabwareCategoryInput() const { return m_strLabwareCategoryInput; }              // slot 22
    virtual QString GetMaterial() const { return m_strMaterial; }                                      // slot 23
    virtual QString GetSupplier() const { return m_strSupplier; }                                      // slot 24
    virtual QString GetCatalogNumberExample() const { return m_strCatalogNumberExample; }              // slot 25
    virtual QString GetAdditionalInformation() const { return m_strAdditionalInformation; }            // slot 26
    virtual QString GetAdapterCatalogNumber() const { return m_strAdapterCatalogNumber; }              // slot 27
    // The As functions take the place of a cast: the base answers null and a derived class returns
    // itself. A rectangular rack type answers both this one and AsRectangularRackType, as it is
    // also homogeneous.
    virtual const CHomogenousRackType* AsHomogenousRackType() const { return nullptr; }                // slot 28
    virtual const CRectangularRackType* AsRectangularRackType() const { return nullptr; }              // slot 29
    virtual const CHeterogenousRackType* AsHeterogenousRackType() const { return nullptr; }            // slot 30
    // Calls through a non-const pointer pick this overload, so a class that overrides only the
    // const one would still give null here.
    virtual CHeterogenousRackType* AsHeterogenousRackType() { return nullptr; }                        // slot 31

    const QString& GetIdentification() const { return m_strIdentification; }
    const QString& GetDescription() const { return m_strDescription; }
    int GetDimensionX() const { return m_iDimensionX; }
    int GetDimensionY() const { return m_iDimensionY; }
    int GetHeight() const { return m_iHeight; }
    int GetRestHeight() const { return m_iRestHeight; }
    int GetRackTypeIdentificationType() const { return m_eRackTypeIdentificationType; }
    int GetShapeIdentRackType() const { return m_eShapeIdentRackType; }
    const QString& GetRackTypeBarcode() const { return m_strRackTypeBarcode; }
    bool AreNonBarcodedAdaptersAllowed() const { return m_bNonBarcodedAdaptersAllowed; }
    const QString& GetRackTypeSpecification() const { return m_strRackTypeSpecification; }
    bool IsTransportable() const { return m_bTransportable; }
    bool IsStackable() const { return m_bStackable; }
    int GetCartridgeHandlerPosOffsetX() const { return m_iCartridgeHandlerPosOffsetX; }
    int GetCartridgeHandlerPosOffsetY() const { return m_iCartridgeHandlerPosOffsetY; }
    int GetCartridgeHandlerPosOffsetZ() const { return m_iCartridgeHandlerPosOffsetZ; }
    int GetCartridgeHandlerGripDepth() const { return m_iCartridgeHandlerGripDepth; }
    int GetStackHeight() const { return m_iStackHeight; }
    int GetStackHeightOnDiffType() const { return m_iStackHeightOnDiffType; }
    const CStructureInformation& GetStructureInformation() const { return m_structureInformation; }
    bool IsTransportModuleCompatible() const { return m_bTransportModuleCompatible; }

private:
    QString m_strIdentification;
    QString m_strDescription;
    int m_iDimensionX = 0;
    int m_iDimensionY = 0;
    int m_iHeight = 0;
    int m_iRestHeight = 0;
    std::int32_t m_eRackTypeIdentificationType = eRackIdentUndefined;
    std::int32_t m_eShapeIdentRackType = eShapeUndefined;
    QString m_strRackTypeBarcode;
    // Starts as true, so non-barcoded adapters are allowed until a load says otherwise.
    bool m_bNonBarcodedAdaptersAllowed = true;
    QString m_strRackTypeSpecification;
    int m_iIdentRegionX1 = 0;
    int m_iIdentRegionY1 = 0;
    int m_iIdentRegionX2 = 0;
    int m_iIdentRegionY2 = 0;
    bool m_bTransportable = false;
    bool m_bStackable = false;
    int m_iCartridgeHandlerPosOffsetX = 0;
    int m_iCartridgeHandlerPosOffsetY = 0;
    int m_iCartridgeHandlerPosOffsetZ = 0;
    int m_iCartridgeHandlerGripDepth = 0;
    int m_iStackHeight = 0;
    int m_iStackHeightOnDiffType = 0;
    // The default is the word itself, not an empty text, so a test with isEmpty does not detect a
    // category that was never set.
    QString m_strLabwareCategoryOutput = QStringLiteral("Undefined");
    QString m_strLabwareCategoryInput = QStringLiteral("Undefined");
    CStructureInformation m_structureInformation;
    QString m_strMaterial;
    QString m_strSupplier;
    QString m_strCatalogNumberExample;
    QString m_strAdditionalInformation;
    QString m_strAdapterCatalogNumber;
    bool m_bTransportModuleCompatible = true;
};
