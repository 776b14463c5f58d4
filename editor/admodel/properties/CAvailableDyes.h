#pragma once

#include <QString>

namespace AcsEditor
{
// One entry of the model's dye list: a dye and whether the definition uses it.
class CAvailableDyes
{
public:
    CAvailableDyes() = default;
    CAvailableDyes(const QString& dyeName, bool isDyeUsed) : m_strDyeName(dyeName), m_bIsDyeUsed(isDyeUsed) {}

    QString GetDyeName() const { return m_strDyeName; }
    void SetDyeName(const QString& dyeName) { m_strDyeName = dyeName; }
    bool GetIsDyeUsed() const { return m_bIsDyeUsed; }
    void SetIsDyeUsed(const bool& isDyeUsed) { m_bIsDyeUsed = isDyeUsed; }

    bool operator==(const CAvailableDyes& other) const = default;

private:
    QString m_strDyeName;
    bool m_bIsDyeUsed = false;
};
}
