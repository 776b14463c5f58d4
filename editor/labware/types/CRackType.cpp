/*
 * Loads and saves the properties shared by all rack types, judges them, and looks up the container
 * type at a position. Serialize hands each member to the serializer by element name, and the same
 * calls serve reading and writing. The nested structure information goes along as a child object
 * and keeps its own flag for whether it was there at all. Check gathers readable messages in one
 * string and passes that string on to the nested check. Positions are not held here:
 * GetContainerTypeAt asks the derived class through GetPositionCount and GetPosition.
 */
#include "CRackType.h"

#include "core/xmlbinding/ISerializer.h"

// The result is true only for a load without an unknown orientation text; a save ends with false.
bool CRackType::CStructureInformation::Serialize(ISerializer* serializer)
{
    // Set before anything is read, so the information counts as present even if the orientation
    // below is refused.
    m_bPresent = true;
    serializer->SerializeString("AdapterName", &m_strAdapterName);
    serializer->SerializeUInt("WellsPerSegment", &m_uiWellsPerSegment);
    serializer->SerializeString("SegmentName", &m_strSegmentName);
    serializer->SerializeBool("Segmented", &m_bSegmented);
    // The orientation travels as text while the member holds a number. A save fills the text
    // first; a load starts with an empty one for the serializer to fill.
    QString orientation = serializer->IsLoading() ? QString()
                                                  : LabwareEnumToText(m_eSegmentOrientation, SegmentOrientationTexts());
    if (serializer->SerializeString("SegmentOrientation", &orientation) && serializer->IsLoading()) {
        // The match is case-sensitive, and the undefined value doubles as the not-found answer. On
        // unknown text the member keeps its earlier value.
        const std::int32_t value = LabwareEnumFromText(orientation, SegmentOrientationTexts(),
                                                       eSegmentOrientationUndefined, Qt::CaseSensitive);
        if (value == eSegmentOrientationUndefined)
            return false;
        m_eSegmentOrientation = value;
    }
    return serializer->IsLoading();
}

bool CRackType::CStructureInformation::Check(QString& errors) const
{
    // Structure information is optional: without it there is nothing to check, and the empty
    // defaults are not reported.
    if (!m_bPresent)
        return true;
    bool valid = true;
    // Appends the message and marks the result, so one call reports all problems instead of
    // stopping at the first.
    const auto fail = [&](const char* message) {
        errors += QLatin1String(message);
        valid = false;
    };
    if (m_strAdapterName.isEmpty())
        fail("AdapterName is empty - ");
    if (m_bSegmented) {
        if (m_strSegmentName.isEmpty())
            fail("SegmentName is empty - ");
        if (m_uiWellsPerSegment == 0)
            fail("WellsPerSegment are 0 - ");
        if (m_eSegmentOrientation == eSegmentOrientationUndefined)
            fail("SegmentOrientation is empty - ");
    } else {
        // Without segments the three segment values must still be at their defaults. For example,
        // Segmented false with WellsPerSegment 8 is reported as implausible and fails.
        if (!m_strSegmentName.isEmpty())
            fail("Implausible: Not segmented but SegmentName is defined - ");
        if (m_uiWellsPerSegment != 0)
            fail("Implausible: Not segmented but WellsPerSegment is defined - ");
        if (m_eSegmentOrientation != eSegmentOrientationUndefined)
            fail("Implausible: Not segmented but SegmentOrientation is defined - ");
    }
    return valid;
}

bool CRackType::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("Identification", &m_strIdentification);
    serializer->SerializeString("Description", &m_strDescription);
    serializer->SerializeInt("DimensionX", &m_iDimensionX);
    serializer->SerializeInt("DimensionY", &m_iDimensionY);
    serializer->SerializeInt("Height", &m_iHeight);
    serializer->SerializeInt("RestHeight", &m_iRestHeight);
    SerializeLabwareEnumText(serializer, "RackTypeIdentificationType", m_eRackTypeIdentificationType,
                             RackTypeIdentificationTypeTexts(), eRackIdentUndefined);
    SerializeLabwareEnumText(serializer, "ShapeIdentRackType", m_eShapeIdentRackType, ShapeIdentRackTypeTexts(),
                             eShapeUndefined);
    serializer->SerializeString("RackTypeBarcode", &m_strRackTypeBarcode);
    serializer->SerializeBool("NonBarcodedAdaptersAllowed", &m_bNonBarcodedAdaptersAllowed);
    serializer->SerializeString("RackTypeSpecification", &m_strRackTypeSpecification);
    serializer->SerializeInt("IdentRegionX1", &m_iIdentRegionX1);
    serializer->SerializeInt("IdentRegionY1", &m_iIdentRegionY1);
    serializer->SerializeInt("IdentRegionX2", &m_iIdentRegionX2);
    serializer->SerializeInt("IdentRegionY2", &m_iIdentRegionY2);
    serializer->SerializeBool("Transportable", &m_bTransportable);
    serializer->SerializeBool("Stackable", &m_bStackable);
    serializer->SerializeInt("CartridgeHandlerPosOffsetX", &m_iCartridgeHandlerPosOffsetX);
    serializer->SerializeInt("CartridgeHandlerPosOffsetY", &m_iCartridgeHandlerPosOffsetY);
    serializer->SerializeInt("CartridgeHandlerPosOffsetZ", &m_iCartridgeHandlerPosOffsetZ);
    serializer->SerializeInt("CartridgeHandlerGripDepth", &m_iCartridgeHandlerGripDepth);
    serializer->SerializeInt("StackHeight", &m_iStackHeight);
    serializer->SerializeInt("StackHeightOnDiffType", &m_iStackHeightOnDiffType);
    serializer->SerializeString("LabwareCategoryOutput", &m_strLabwareCategoryOutput);
    serializer->SerializeString("LabwareCategoryInput", &m_strLabwareCategoryInput);
    // An empty element has no children to serialize: reading it at all marks
    // the structure information present.
    if (serializer->SerializeObject(m_structureInformation.GetClassName(), &m_structureInformation)
        && serializer->IsLoading())
        m_structureInformation.SetPresent();
    serializer->SerializeString("Material", &m_strMaterial);
    serializer->SerializeString("Supplier", &m_strSupplier);
    serializer->SerializeString("CatalogNumberExample", &m_strCatalogNumberExample);
    serializer->SerializeString("AdditionalInformation", &m_strAdditionalInformation);
    serializer->SerializeString("AdapterCatalogNumber", &m_strAdapterCatalogNumber);
    serializer->SerializeBool("TransportModuleCompatible", &m_bTransportModuleCompatible);
    return serializer->IsLoading();
}

const CContainerType* CRackType::GetContainerTypeAt(int index) const
{
    // A negative index is not stopped here; it is left to GetPosition, which CRectangularRackType
    // answers with false.
    if (index >= GetPositionCount())
        return nullptr;
    CContainerPosOnRackType position;
    if (!GetPosition(index, position))
        return nullptr;
    return position.GetContainerType();
}

bool CRackType::Check(QString& errors)
{
    if (m_strIdentification.isEmpty())
        errors += QStringLiteral("Identification is empty - ");
    if (m_eRackTypeIdentificationType == eRackIdentUndefined)
        errors += QStringLiteral("RackTypeIdentificationType undefined - ");
    if (m_eShapeIdentRackType == eShapeUndefined)
        errors += QStringLiteral("ShapeIdentRackType undefined - ");
    return m_structureInformation.Check(errors);
}
