#pragma once

#include <QRegularExpressionValidator>
#include <QString>

namespace AcsEditor
{
// The check of the assay control set chosen for an integrated run: a name that matches the
// pattern (the placeholder entry never does), and not the one name the folder does not hold.
class CAcsNameValidator : public QRegularExpressionValidator
{
public:
    explicit CAcsNameValidator(const QString& pattern) : QRegularExpressionValidator(QRegularExpression(pattern)) {}

    // The name that is shown but never accepted; empty for none.
    void SetRefusedName(const QString& name) { m_refused = name; }
    const QString& GetRefusedName() const { return m_refused; }

    State validate(QString& input, int& pos) const override
    {
        if (!m_refused.isEmpty() && input == m_refused)
            return Invalid;
        return QRegularExpressionValidator::validate(input, pos);
    }

private:
    QString m_refused;
};
} // namespace AcsEditor
