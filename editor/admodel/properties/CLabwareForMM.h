#pragma once

#include <QString>

namespace AcsEditor
{
// One labware of the master mix (the selected and the deselected lists alike).
class CLabwareForMM
{
public:
    CLabwareForMM() = default;
    explicit CLabwareForMM(const QString& labwareName) : m_strLabwareName(labwareName) {}

    QString GetLabwareName() const { return m_strLabwareName; }
    void SetLabwareName(const QString& labwareName) { m_strLabwareName = labwareName; }

    bool operator==(const CLabwareForMM& other) const = default;

private:
    QString m_strLabwareName;
};
}
