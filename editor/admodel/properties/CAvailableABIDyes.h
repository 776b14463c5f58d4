#pragma once

#include <QString>

namespace AcsEditor
{
// One entry of the model's ABI dye list: the six texts of an ABI dye and
// whether the definition uses it.
class CAvailableABIDyes
{
public:
    QString GetDetector() const { return m_strDetector; }
    void SetDetector(const QString& detector) { m_strDetector = detector; }
    QString GetReporter() const { return m_strReporter; }
    void SetReporter(const QString& reporter) { m_strReporter = reporter; }
    QString GetQuencher() const { return m_strQuencher; }
    void SetQuencher(const QString& quencher) { m_strQuencher = quencher; }
    QString GetSequence() const { return m_strSequence; }
    void SetSequence(const QString& sequence) { m_strSequence = sequence; }
    QString GetDescription() const { return m_strDescription; }
    void SetDescription(const QString& description) { m_strDescription = description; }
    QString GetComments() const { return m_strComments; }
    void SetComments(const QString& comments) { m_strComments = comments; }
    bool GetIsABIDyeUsed() const { return m_bIsABIDyeUsed; }
    void SetIsABIDyeUsed(const bool& isUsed) { m_bIsABIDyeUsed = isUsed; }

    // All six texts (exactly) and the used flag.
    bool operator==(const CAvailableABIDyes& other) const = default;

private:
    QString m_strDetector;
    QString m_strReporter;
    QString m_strQuencher;
    QString m_strSequence;
    QString m_strDescription;
    QString m_strComments;
    bool m_bIsABIDyeUsed = false;
};
}
