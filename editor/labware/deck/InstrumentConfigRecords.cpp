/*
 * Reads and writes the instrument configuration records and answers questions on them: the slots
 * of a named place, the tools of the arm and the correction of positions by reference points. The
 * Serialize methods serve both directions, and the two that hold lists branch on IsLoading. For
 * positions, a CReferencePointList finds the point, and the point works out its offset from CAD or
 * turns a target about itself. Those two results rest on the measured position and plane angles,
 * which Serialize does not read and which must be set separately.
 */
#include "InstrumentConfigRecords.h"

#include "core/xmlbinding/ISerializer.h"
#include "editor/sampleinfo/NumericHelpers.h"
#include "platform/klog/CKTracer.h"

bool CPlaceToSlotAddrMap::CPlace::CSlotAddrList::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (QString& address : m_slotAddrs)
            serializer->SerializeString("SlotAddr", &address);
        return true;
    }
    // While loading, one call takes in at most one address and appends it, so a list of several
    // addresses is filled by repeated calls. Addresses already held are kept.
    QString address;
    if (serializer->SerializeString("SlotAddr", &address))
        m_slotAddrs << address;
    return true;
}

bool CPlaceToSlotAddrMap::CPlace::Serialize(ISerializer* serializer)
{
    serializer->SerializeString("Name", &m_strName);
    serializer->SerializeObject("SlotAddrList", &m_slotAddrList);
    return true;
}

bool CPlaceToSlotAddrMap::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading()) {
        for (CPlace& place : m_places)
            serializer->SerializeObject("Place", &place);
        return true;
    }
    // A fresh place for each call keeps the slot addresses of one place from running into the
    // next, since loading a slot list appends.
    CPlace place;
    if (serializer->SerializeObject("Place", &place))
        m_places.push_back(place);
    return true;
}

bool CPlaceToSlotAddrMap::GetSlotAddresses(const QString& placeName, QStringList& slotAddrs, int maxCount) const
{
    // Cleared before the search, so the caller gets an empty list along with false and loses
    // whatever the list held before.
    slotAddrs.clear();
    bool found = false;
    int count = maxCount;
    for (const CPlace& place : m_places) {
        if (place.m_strName != placeName)
            continue;
        const QStringList& addresses = place.m_slotAddrList.m_slotAddrs;
        if (count == 0 || count > addresses.size())
            count = static_cast<int>(addresses.size());
        slotAddrs << addresses.mid(0, count);
        // Set by the name alone: a place without any slot address still counts as found and gives
        // true with nothing added.
        found = true;
    }
    if (!found)
        GetTracer().Error("GetSlotAddresses: place '%s' is not contained in the PlaceToSlotAddrMap of the instrument "
                          "configuration xml file.",
                          CKTracer::Printable(placeName).constData());
    return found;
}

namespace
{
// QPoint hands out its coordinates by value, so they pass through two locals. These start with the
// current coordinates, which is what gets written when saving, and go back into the point
// afterwards for loading.
void SerializePoint(ISerializer* serializer, const char* nameX, const char* nameY, QPoint& point)
{
    int x = point.x();
    int y = point.y();
    serializer->SerializeInt(nameX, &x);
    serializer->SerializeInt(nameY, &y);
    point = QPoint(x, y);
}
} // namespace

bool CArmType::Serialize(ISerializer* serializer)
{
    serializer->SerializeInt("SyringeSize", &m_iSyringeSize);
    serializer->SerializeInt("NumberOfChannels", &m_iNumberOfChannels);
    serializer->SerializeBool("CartridgeHandler", &m_bCartridgeHandler);
    serializer->SerializeBool("Laser", &m_bLaser);
    serializer->SerializeBool("BarcodeCam", &m_bBarcodeCam);
    SerializePoint(serializer, "ToolOffsetP2X", "ToolOffsetP2Y", m_toolOffsetP2);
    SerializePoint(serializer, "ToolOffsetP3X", "ToolOffsetP3Y", m_toolOffsetP3);
    SerializePoint(serializer, "ToolOffsetP4X", "ToolOffsetP4Y", m_toolOffsetP4);
    SerializePoint(serializer, "ToolOffsetCartridgeHandlerX", "ToolOffsetCartridgeHandlerY",
                   m_toolOffsetCartridgeHandler);
    SerializePoint(serializer, "ToolOffsetLaserX", "ToolOffsetLaserY", m_toolOffsetLaser);
    SerializePoint(serializer, "ToolOffsetBarcodeCamX", "ToolOffsetBarcodeCamY", m_toolOffsetBarcodeCam);
    serializer->SerializeInt("PipetterChannelMinZ", &m_iPipetterChannelMinZ);
    serializer->SerializeInt("PipetterChannelMaxZ", &m_iPipetterChannelMaxZ);
    serializer->SerializeInt("PipetterLldMeasuringTolerance", &m_iPipetterLldMeasuringTolerance);
    serializer->SerializeInt("CartridgeHandlerMinZ", &m_iCartridgeHandlerMinZ);
    serializer->SerializeInt("CartridgeHandlerMaxZ", &m_iCartridgeHandlerMaxZ);
    return true;
}

bool CArmType::HasTool(int tool) const
{
    switch (tool) {
    case eChannel1:
    case eChannel2:
    case eChannel3:
    // Channels are numbered from 0, so the count must be greater than the tool number. An arm with
    // 2 channels has tools 0 and 1, while tool 2 fails because 2 > 2 is false.
    case eChannel4: return m_iNumberOfChannels > tool;
    case eCartridgeHandler: return m_bCartridgeHandler;
    case eLaser: return m_bLaser;
    case eBarcodeCam: return m_bBarcodeCam;
    default: return false;
    }
}

// Offsets are relative to channel 1, which has no entry of its own and falls to the default of (0,
// 0). HasTool is not consulted, so a caller who needs to know whether the arm carries the tool
// must ask that separately.
QPoint CArmType::GetToolOffset(int tool) const
{
    switch (tool) {
    case eChannel2: return m_toolOffsetP2;
    case eChannel3: return m_toolOffsetP3;
    case eChannel4: return m_toolOffsetP4;
    case eCartridgeHandler: return m_toolOffsetCartridgeHandler;
    case eLaser: return m_toolOffsetLaser;
    case eBarcodeCam: return m_toolOffsetBarcodeCam;
    default: return QPoint(0, 0);
    }
}

bool CReferencePoint::Serialize(ISerializer* serializer)
{
    serializer->SerializeInt("CadOffsetX", &m_iCadOffsetX);
    serializer->SerializeInt("CadOffsetY", &m_iCadOffsetY);
    serializer->SerializeInt("CadOffsetZ", &m_iCadOffsetZ);
    serializer->SerializeInt("RefPointDeltaX", &m_iRefPointDeltaX);
    serializer->SerializeInt("RefPointDeltaY", &m_iRefPointDeltaY);
    serializer->SerializeInt("CadOffsetLldPointX", &m_iCadOffsetLldPointX);
    serializer->SerializeInt("CadOffsetLldPointY", &m_iCadOffsetLldPointY);
    serializer->SerializeInt("CadOffsetLldPointZ", &m_iCadOffsetLldPointZ);
    // Only the text is serialized; the number is derived from it after a successful read. When
    // saving, the text is written as it stands, so a change to the number alone does not reach the
    // file.
    if (serializer->SerializeString("MeasuringMethod", &m_strMeasuringMethod) && serializer->IsLoading())
        ParseMeasuringMethod(m_strMeasuringMethod, m_iMeasuringMethod);
    serializer->SerializeBool("Linked", &m_bLinked);
    serializer->SerializeString("LinkedRP", &m_strLinkedRP);
    serializer->SerializeString("Id", &m_strId);
    return true;
}

bool CReferencePoint::ParseMeasuringMethod(const QString& text, int& method)
{
    // Indexed by the enum value, so the order must match EMeasuringMethod from eLaser to
    // eNonAutomatic. The text "laserclld" matches at index 2, which is eLaserCLLD.
    static const char* const names[] = {"Laser", "cLLD", "LaserCLLD", "NonAutomatic"};
    for (int value = eLaser; value <= eNonAutomatic; ++value) {
        if (text.compare(QLatin1String(names[value]), Qt::CaseInsensitive) == 0) {
            method = value;
            return true;
        }
    }
    method = eUndefined;
    return false;
}

CDeckCoordinate CReferencePoint::GetDeltaToCad() const
{
    // A measured position equal to the default coordinate counts as not calibrated and gives no
    // delta.
    if (m_measuredPosition == CDeckCoordinate())
        return CDeckCoordinate();
    // Only a component above 0 counts as measured; the others give 0 rather than a large negative
    // delta. Z is compared with the Z of the LLD point, not with CadOffsetZ. With CAD values 1000,
    // 2000 and 500 and a measured position of (1005, 0, 498), the delta is (5, 0, -2).
    return CDeckCoordinate(m_measuredPosition.GetX() > 0 ? m_measuredPosition.GetX() - m_iCadOffsetX : 0,
                           m_measuredPosition.GetY() > 0 ? m_measuredPosition.GetY() - m_iCadOffsetY : 0,
                           m_measuredPosition.GetZ() > 0 ? m_measuredPosition.GetZ() - m_iCadOffsetLldPointZ : 0);
}

CDeckCoordinate CReferencePoint::AdjustWithPlaneInformation(const CDeckCoordinate& target) const
{
    // Without any angle the target is returned exactly, and a point that was never calibrated
    // causes no error trace.
    if (m_dPlaneAngleYZ == 0.0 && m_dPlaneAngleXZ == 0.0 && m_dPlaneAngleXY == 0.0)
        return target;
    CDeckCoordinate origin = m_measuredPosition;
    // One component of 0 is enough to discard the whole measured position, so the origin never
    // mixes measured and CAD values. The correction still goes ahead, about the CAD point.
    if (origin.GetX() == 0 || origin.GetY() == 0 || origin.GetZ() == 0) {
        origin = CDeckCoordinate(m_iCadOffsetX, m_iCadOffsetY, m_iCadOffsetLldPointZ);
        GetTracer().Error("Angles of plane information have been set without autocalibrating the complete reference "
                          "point %s of module '%s'. CAD values will be used instead.",
                          CKTracer::Printable(m_strId).constData(), CKTracer::Printable(m_strModuleName).constData());
    }
    const CDeckCoordinate vector(target.GetX() - origin.GetX(), target.GetY() - origin.GetY(),
                                 target.GetZ() - origin.GetZ());
    const double x = vector.GetX();
    const double y = vector.GetY();
    const double z = vector.GetZ();
    // First-order form of a rotation: for small angles in radians the sine is taken as the angle
    // and the cosine as 1. All three sums use the unrotated x, y and z. With the origin at (1000,
    // 2000, 500), a target of (1100, 2200, 500) and an XY angle of 0.01, the vector (100, 200, 0)
    // becomes (98, 201, 0), so the result is (1098, 2201, 500). A YZ angle of 0.01 would add 200 *
    // 0.01 = 2 to Z.
    const double rotatedX = x - y * m_dPlaneAngleXY;
    const double rotatedY = y + x * m_dPlaneAngleXY;
    const double rotatedZ = z + (y * m_dPlaneAngleYZ - x * m_dPlaneAngleXZ);
    GetTracer().Debug("Position translated with rotation matrix of RP %s (of module'%s') from (%f, %f, %f) to (%f, %f, "
                      "%f), values before rounding.",
                      CKTracer::Printable(m_strId).constData(), CKTracer::Printable(m_strModuleName).constData(), x, y,
                      z, rotatedX, rotatedY, rotatedZ);
    // The origin is already in whole numbers, so only the rotated vector needs rounding before it
    // is added back.
    const CDeckCoordinate rotated(RoundToInt(rotatedX), RoundToInt(rotatedY), RoundToInt(rotatedZ));
    CDeckCoordinate result = origin;
    result.Add(rotated);
    GetTracer().Debug("New absolute position changed with plane information from (%d, %d, %d) to (%d, %d, %d), vector "
                      "from RP %s (of module'%s') to target changed from (%d, %d, %d) to (%d, %d, %d).",
                      target.GetX(), target.GetY(), target.GetZ(), result.GetX(), result.GetY(), result.GetZ(),
                      CKTracer::Printable(m_strId).constData(), CKTracer::Printable(m_strModuleName).constData(),
                      vector.GetX(), vector.GetY(), vector.GetZ(), rotated.GetX(), rotated.GetY(), rotated.GetZ());
    return result;
}

// Compares the ids exactly, including case; if two points share an id, the one appended first
// wins.
int CReferencePointList::IndexOf(const QString& name) const
{
    for (size_t i = 0; i < m_points.size(); ++i)
        if (m_points[i].m_strId == name)
            return static_cast<int>(i);
    return -1;
}

const CReferencePoint* CReferencePointList::Find(const QString& name) const
{
    const int index = IndexOf(name);
    // Points into the vector, so the pointer must not be kept across an Append, which may move the
    // elements.
    return index < 0 ? nullptr : &m_points[static_cast<size_t>(index)];
}

CDeckCoordinate CReferencePointList::GetReferencePointDelta(const QString& name) const
{
    const CReferencePoint* point = Find(name);
    // An unknown name gives the same default coordinate as a point that was not calibrated; a
    // caller who must tell them apart can use Find.
    if (!point)
        return CDeckCoordinate();
    CDeckCoordinate delta = point->GetDeltaToCad();
    // Follows one link only: a link of the linked point itself is not looked at. If the linked
    // name is not in the list, the point's own delta stands alone. An own delta of (5, 0, -2) and
    // a linked one of (1, 1, 0) give (6, 1, -2).
    if (point->m_bLinked)
        if (const CReferencePoint* linked = Find(point->m_strLinkedRP))
            delta.Add(linked->GetDeltaToCad());
    return delta;
}

CDeckCoordinate CReferencePointList::AdjustPosition(int index, const CDeckCoordinate& position) const
{
    // This also covers the -1 that IndexOf returns for an unknown name, so its result can be
    // passed on unchecked. The size is cast to int so that the comparison stays signed.
    if (index < 0 || index >= static_cast<int>(m_points.size()))
        return position;
    return m_points[static_cast<size_t>(index)].AdjustWithPlaneInformation(position);
}
