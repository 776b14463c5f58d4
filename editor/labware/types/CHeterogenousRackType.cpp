/*
 * Handles racks whose positions are listed one by one, singly or in groups, and may name a liquid
 * container type by id. Serialize fills the lists, ResolveContainerTypes turns the ids into
 * pointers to the rack's own container types, and copying redirects those pointers to the copy.
 * Position lookup by index uses one numbering, single positions first and then the groups in
 * order. DetectGrid derives row and column counts from the single positions; CheckGrid, GetIndex
 * and GetRowAndColumn rely on them, so it has to run first.
 */
#include "CHeterogenousRackType.h"

#include "core/xmlbinding/ISerializer.h"
#include "editor/labware/catalog/CatalogErrorHandler.h"

#include <set>

CHeterogenousRackType::CHeterogenousRackType(const CHeterogenousRackType& other)
    : CRackType(other)
    , m_bHasGrid(other.m_bHasGrid)
    , m_iGridRows(other.m_iGridRows)
    , m_iGridColumns(other.m_iGridColumns)
    , m_positions(other.m_positions)
    , m_groups(other.m_groups)
    , m_containerTypes(other.m_containerTypes)
{
    // The copied positions still point into the other rack's container types and would dangle once
    // that rack is gone.
    RepointContainerTypes(other);
}

// Assignment replaces the container type vector, so pointers to this rack's container types
// obtained earlier must not be used afterwards.
CHeterogenousRackType& CHeterogenousRackType::operator=(const CHeterogenousRackType& other)
{
    if (this != &other) {
        CRackType::operator=(other);
        m_bHasGrid = other.m_bHasGrid;
        m_iGridRows = other.m_iGridRows;
        m_iGridColumns = other.m_iGridColumns;
        m_positions = other.m_positions;
        m_groups = other.m_groups;
        m_containerTypes = other.m_containerTypes;
        RepointContainerTypes(other);
    }
    return *this;
}

// Matches by address: a position pointing at element 2 of the source's vector is set to element 2
// of this rack's vector, while a null pointer matches nothing and stays null. Both vectors must
// have the same length and order, so this may run only after m_containerTypes has been copied.
void CHeterogenousRackType::RepointContainerTypes(const CHeterogenousRackType& source)
{
    const auto repoint = [&](CContainerPosOnRackType& position) {
        const std::vector<CLiquidContainerType>& types = source.m_containerTypes.m_types;
        for (size_t i = 0; i < types.size(); ++i)
            if (position.GetContainerType() == &types[i])
                position.SetContainerType(&m_containerTypes.m_types[i]);
    };
    for (CContainerPosOnRackType& position : m_positions.m_positions)
        repoint(position);
    for (CContainerPosGroupOnRackType& group : m_groups.m_groups)
        for (CContainerPosOnRackType& position : group.m_positions.m_positions)
            repoint(position);
}

bool CHeterogenousRackType::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(CatalogErrorHandler());
    CRackType::Serialize(serializer);
    serializer->SerializeObject("ContainerPosOnRackTypeList", &m_positions);
    serializer->SerializeObject("ContainerPosGroupOnRackTypeList", &m_groups);
    serializer->SerializeObject("LiquidContainerTypeList", &m_containerTypes);
    return true;
}

int CHeterogenousRackType::GetPositionCount() const
{
    int count = static_cast<int>(m_positions.m_positions.size());
    for (const CContainerPosGroupOnRackType& group : m_groups.m_groups)
        count += static_cast<int>(group.m_positions.m_positions.size());
    return count;
}

bool CHeterogenousRackType::GetPosition(int index, CContainerPosOnRackType& position, bool& inGroup,
                                        CContainerPosGroupOnRackType& group, int& groupStart) const
{
    const int singles = static_cast<int>(m_positions.m_positions.size());
    if (index < singles) {
        // A negative index always ends up in this branch, because the number of single positions
        // is never below zero.
        if (index < 0)
            return false;
        position = m_positions.m_positions.at(index);
        // For a single position, group and groupStart keep whatever the caller had in them.
        inGroup = false;
        return true;
    }
    inGroup = true;
    // Walks the groups with the index at which each one starts. With 3 single positions and groups
    // of 2 and 4, index 6 skips the first group (3 to 4) and finds element 1 of the second, with
    // groupStart 5.
    int start = singles;
    for (const CContainerPosGroupOnRackType& candidate : m_groups.m_groups) {
        const int count = static_cast<int>(candidate.m_positions.m_positions.size());
        if (index < start + count) {
            position = candidate.m_positions.m_positions.at(index - start);
            group = candidate;
            groupStart = start;
            return true;
        }
        start += count;
    }
    // Beyond the last position: nothing is copied (callers stay below the count).
    return true;
}

bool CHeterogenousRackType::GetPosition(int index, CContainerPosOnRackType& position, bool& inGroup,
                                        CContainerPosGroupOnRackType& group) const
{
    int groupStart = 0;
    return GetPosition(index, position, inGroup, group, groupStart);
}

bool CHeterogenousRackType::GetPosition(int index, CContainerPosOnRackType& position) const
{
    bool inGroup = false;
    CContainerPosGroupOnRackType group;
    return GetPosition(index, position, inGroup, group);
}

bool CHeterogenousRackType::GetRowAndColumn(int index, int& row, int& column) const
{
    // DetectGrid reports a grid with 0 rows when there are no single positions, so the row count
    // is tested before it is used as a divisor.
    if (index < 0 || index >= GetPositionCount() || !m_bHasGrid || m_iGridRows == 0)
        return false;
    // Indexes run down a column before moving to the next: with 4 rows, index 6 is row 2, column
    // 1.
    row = index % m_iGridRows;
    column = index / m_iGridRows;
    return true;
}

int CHeterogenousRackType::GetIndex(int row, int column) const
{
    // Inverse of GetRowAndColumn: with 4 rows, row 2 and column 1 give 2 + 1 * 4 = 6. Row and
    // column are not range checked, so the caller must keep them inside the grid.
    return m_bHasGrid ? row + column * m_iGridRows : -1;
}

bool CHeterogenousRackType::FindPositionByName(const QString& name, CContainerPosOnRackType& position) const
{
    // Searches the single positions only; the first match wins, and without one the output
    // position is left untouched.
    for (const CContainerPosOnRackType& candidate : m_positions.m_positions) {
        if (candidate.GetPositionName() == name) {
            position = candidate;
            return true;
        }
    }
    return false;
}

bool CHeterogenousRackType::HasSelectableContainerTypes() const
{
    // ResolveContainerTypes leaves positions with an empty id without a type, and such a position
    // counts as selectable. The answer is therefore meaningful only after the ids have been
    // resolved.
    for (const CContainerPosOnRackType& position : m_positions.m_positions)
        if (!position.GetContainerType())
            return true;
    return false;
}

bool CHeterogenousRackType::IsCompatibleContainerType(const QString& containerTypeId) const
{
    // The id has to be in the list of every single position; a rack without single positions
    // accepts any id.
    for (const CContainerPosOnRackType& position : m_positions.m_positions)
        if (!position.GetCompatibleContainerTypes().Contains(containerTypeId))
            return false;
    return true;
}

bool CHeterogenousRackType::ResolveContainerTypes(QString& errors)
{
    const auto resolve = [&](QList<CContainerPosOnRackType>& positions) {
        for (CContainerPosOnRackType& position : positions) {
            // An empty id is not an error: the position simply gets no fixed container type.
            if (position.GetContainerTypeId().isEmpty())
                continue;
            const CLiquidContainerType* type = m_containerTypes.Find(position.GetContainerTypeId());
            if (!type) {
                // Replaces earlier error text. Resolving stops here, and positions handled before
                // this one keep the pointers they were given.
                errors = QStringLiteral("There is no definition available for container type id ")
                         + position.GetContainerTypeId() + QStringLiteral(" assigned to the container position ")
                         + position.GetPositionName();
                return false;
            }
            // The position does not own the type; the pointer holds only while m_containerTypes is
            // neither changed nor destroyed.
            position.SetContainerType(type);
        }
        return true;
    };
    if (!resolve(m_positions.m_positions))
        return false;
    for (CContainerPosGroupOnRackType& group : m_groups.m_groups)
        if (!resolve(group.m_positions.m_positions))
            return false;
    return true;
}

bool CHeterogenousRackType::Check(QString& errors)
{
    // If the base check or the position list check fails, the remaining checks are skipped.
    if (!CRackType::Check(errors) || !m_positions.Check(errors))
        return false;
    bool result = true;
    for (const CContainerPosOnRackType& position : m_positions.m_positions) {
        const QString& id = position.GetContainerTypeId();
        if (!id.isEmpty() && !m_containerTypes.Find(id)) {
            // The loop goes on after a missing definition, and each message replaces the one
            // before, so the last position concerned is the one reported.
            errors = QStringLiteral("No type infile definition is available for the container type Id ") + id
                     + QStringLiteral(" assigned to the container position ") + position.GetPositionName();
            result = false;
        }
    }
    return result && m_groups.Check(errors) && m_containerTypes.Check(errors);
}

void CHeterogenousRackType::DetectGrid()
{
    // The sets keep distinct values only, so their sizes are the numbers of different X offsets
    // (columns) and Y offsets (rows).
    std::set<int> columns;
    std::set<int> rows;
    for (const CContainerPosOnRackType& position : m_positions.m_positions) {
        columns.insert(position.GetOffset().GetX());
        rows.insert(position.GetOffset().GetY());
    }
    const int rowCount = static_cast<int>(rows.size());
    const int columnCount = static_cast<int>(columns.size());
    // A full grid has one position per row and column pair: 12 positions with 4 different X and 3
    // different Y values pass, 11 do not. Only the counts are compared here; order and row spacing
    // are left to CheckGrid.
    if (m_positions.m_positions.size() == rowCount * columnCount) {
        m_bHasGrid = true;
        m_iGridRows = rowCount;
        m_iGridColumns = columnCount;
    } else {
        // The row and column counts keep their previous values, so they mean something only while
        // HasGrid is true.
        m_bHasGrid = false;
    }
}

bool CHeterogenousRackType::CheckGrid(QString& errors) const
{
    errors.clear();
    if (!m_bHasGrid)
        return true;
    const QList<CContainerPosOnRackType>& positions = m_positions.m_positions;
    // Uses the same column by column order as GetIndex, so positions listed row by row fail the
    // checks below even if their offsets form a grid.
    const auto at = [&](int row, int column) { return positions.at(column * m_iGridRows + row).GetOffset(); };
    int previousY = 0;
    int rowSpacing = 0;
    for (int row = 0; row < m_iGridRows; ++row) {
        for (int column = 1; column < m_iGridColumns; ++column) {
            // X must rise strictly from column to column in each row; the distance between columns
            // may vary.
            if (at(row, column).GetX() <= at(row, column - 1).GetX()) {
                errors = QStringLiteral("X-values of columns is not increasing");
                return false;
            }
        }
        const int y = at(row, m_iGridColumns - 1).GetY();
        if (row == 0) {
            previousY = y;
            // The first row sets the expected spacing from position 1, which is row 1 of the first
            // column when there is more than one row.
            rowSpacing = positions.size() > 1 && m_iGridRows > 1 ? positions.at(1).GetOffset().GetY() - y : 0;
            continue;
        }
        if (y <= previousY) {
            errors = QStringLiteral("Y-values of rows is not increasing");
            return false;
        }
        // Spacing must match exactly: rows at Y 10, 19 and 28 pass with a spacing of 9, while 10,
        // 19 and 29 fail at the last row.
        if (y - previousY != rowSpacing) {
            errors = QStringLiteral("rows are not equally spaced");
            return false;
        }
        previousY = y;
    }
    return true;
}
