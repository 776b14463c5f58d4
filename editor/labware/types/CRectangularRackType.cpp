/*
 * Computes the positions of a grid rack type from a few numbers instead of storing them.
 * GetRowAndColumn ties an index to its row and column, and GetPosition builds name, offset and
 * container types on each call. FindPositionByName goes the other way by trying the names of the
 * indexes in turn. The lookups rest on HasPlausibleSize: GetPositionCount turns an implausible
 * size into 0, which makes them fail, while Check reports it.
 */
#include "CRectangularRackType.h"

#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"
#include "platform/klog/CKTracer.h"

bool CRectangularRackType::Serialize(ISerializer* serializer)
{
    if (!serializer->IsLoading())
        return false; // read from labware files only
    serializer->SetErrorHandler(CatalogErrorHandler());
    const bool result = CHomogenousRackType::Serialize(serializer);
    serializer->SerializeInt("Pos1OffsetX", &m_iPos1OffsetX);
    serializer->SerializeInt("Pos1OffsetY", &m_iPos1OffsetY);
    serializer->SerializeInt("NumberOfRows", &m_iNumberOfRows);
    serializer->SerializeInt("NumberOfCols", &m_iNumberOfCols);
    serializer->SerializeInt("RowDistance", &m_iRowDistance);
    serializer->SerializeInt("ColDistance", &m_iColDistance);
    SerializeLabwareEnumText(serializer, "RowLabeling", m_eRowLabeling, LabelingTexts(), eLabelingUndefined);
    SerializeLabwareEnumText(serializer, "ColLabeling", m_eColLabeling, LabelingTexts(), eLabelingUndefined);
    return result;
}

bool CRectangularRackType::HasPlausibleSize() const
{
    const auto plausible = [](int extent) { return extent >= 1 && extent <= MaxRowsOrColumns; };
    return plausible(m_iNumberOfRows) && plausible(m_iNumberOfCols);
}

// The cast cannot lose anything, since the largest accepted grid has 100 * 100 = 10000 positions.
int CRectangularRackType::GetPositionCount() const
{
    // Bounded by the check: a rack type of absurd size offers nothing to loop over.
    return HasPlausibleSize() ? int(GetGridSize()) : 0;
}

bool CRectangularRackType::GetRowAndColumn(int index, int& row, int& column) const
{
    if (m_iNumberOfRows == 0 || index < 0 || index >= GetPositionCount())
        return false;
    // With 8 rows and 12 columns, index 10 is row 10 % 8 = 2 and column 10 / 8 = 1, both counted
    // from 0.
    row = index % m_iNumberOfRows;
    column = index / m_iNumberOfRows;
    return true;
}

QString CRectangularRackType::GetPositionName(int index) const
{
    // The index is not checked against the grid here; without rows both numbers fall back to 0 to
    // avoid a division by zero.
    const int row = m_iNumberOfRows > 0 ? index % m_iNumberOfRows : 0;
    const int column = m_iNumberOfRows > 0 ? index / m_iNumberOfRows : 0;
    // One part of the name; false when the labeling numbers the positions.
    const auto part = [&](std::int32_t labeling, int number, const char* which, QString& text) {
        switch (labeling) {
        case eLabelingAlphabetic: text = QChar(65 + number); return true;
        case eLabelingNumeric: text = QString::number(number + 1); return true;
        case eLabelingEnumeration: return false;
        default:
            GetTracer().Error("Invalid %s labeling enum value %d", which, labeling);
            text = QStringLiteral("--");
            return true;
        }
    };
    QString columnPart;
    QString rowPart;
    // If either labeling is an enumeration, the whole name is the number counted from 1: index 10
    // gives 11. With 8 alphabetic rows and numeric columns it is C:2.
    if (!part(m_eColLabeling, column, "col", columnPart) || !part(m_eRowLabeling, row, "row", rowPart))
        return QString::number(index + 1);
    return rowPart + QLatin1Char(':') + columnPart;
}

bool CRectangularRackType::GetPosition(int index, CContainerPosOnRackType& position) const
{
    int row = 0;
    int column = 0;
    if (!GetRowAndColumn(index, row, column))
        return false;
    // Starts from a fresh object so that nothing from an earlier use of the caller's position
    // remains.
    position = CContainerPosOnRackType();
    position.SetPositionName(GetPositionName(index));
    // Columns advance along X and rows along Y: with Pos1OffsetX 1000 and ColDistance 900, column
    // 1 lies at X 1900.
    position.SetOffset(CDeckCoordinate(m_iColDistance * column + m_iPos1OffsetX, m_iRowDistance * row + m_iPos1OffsetY,
                                       GetContainerBaseHeight()));
    position.SetContainerType(GetContainerType());
    position.SetDefaultContainerTypeId(GetDefaultContainerTypeId());
    position.SetCompatibleContainerTypes(GetCompatibleContainerTypes());
    return true;
}

bool CRectangularRackType::FindPositionByName(const QString& name, CContainerPosOnRackType& position) const
{
    const int count = GetPositionCount();
    // Names need not be unique, for example when both labelings are undefined and each name is
    // --:--; the lowest index wins.
    for (int index = 0; index < count; ++index)
        if (GetPositionName(index) == name)
            return GetPosition(index, position);
    return false;
}

bool CRectangularRackType::Check(QString& errors)
{
    // A failure here does not end the check, so errors also receives the grid messages.
    bool result = CHomogenousRackType::Check(errors);
    if (m_eRowLabeling == eLabelingUndefined) {
        errors += QStringLiteral("RowLabeling undefined - ");
        result = false;
    }
    if (m_eColLabeling == eLabelingUndefined) {
        errors += QStringLiteral("ColLabeling undefined - ");
        result = false;
    }
    if (!HasPlausibleSize()) {
        errors += QStringLiteral("NumberOfRows %1 x NumberOfCols %2 (%3 positions) outside 1 to %4 - ")
                      .arg(m_iNumberOfRows)
                      .arg(m_iNumberOfCols)
                      .arg(GetGridSize())
                      .arg(MaxRowsOrColumns);
        result = false;
    }
    return result;
}
