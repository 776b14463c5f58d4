#pragma once

#include <QMetaType>
#include <QString>

#include <map>

namespace AcsEditor
{
// What one container position of a drawn rack shows: its name, the content text (shown in the
// circle and the key of the liquid-type colours, a sample type text such as "S" or "NTC") and a
// display state (0: colour by content; 11 to 15: hatched; see the colour pickers).
class CRackPositionData
{
public:
    // The state of a record nobody has set.
    static constexpr int DefaultState = 18;

    CRackPositionData() = default;
    CRackPositionData(const QString& positionName, const QString& content, int state)
        : m_strPositionName(positionName), m_strContent(content), m_iState(state)
    {}

    const QString& GetPositionName() const { return m_strPositionName; }
    void SetPositionName(const QString& name) { m_strPositionName = name; }
    const QString& GetContent() const { return m_strContent; }
    void SetContent(const QString& content) { m_strContent = content; }
    int GetState() const { return m_iState; }
    void SetState(int state) { m_iState = state; }

    bool operator==(const CRackPositionData& other) const = default;

    // Registers the record as a meta-type, so that queued signals and QVariant carry it.
    static void RegisterMetaType();

private:
    QString m_strPositionName;
    QString m_strContent;
    int m_iState = DefaultState;
};

// The natural order of position names: A:2 before A:10.
struct CNaturalPositionOrder
{
    bool operator()(const QString& a, const QString& b) const;
};

// The positions a rack view draws, by position name in natural order. The first key is the
// rack's first position, and the key order is the order in which racks without a grid are
// walked.
using CRackPositionMap = std::map<QString, CRackPositionData, CNaturalPositionOrder>;
} // namespace AcsEditor

Q_DECLARE_METATYPE(AcsEditor::CRackPositionData)
