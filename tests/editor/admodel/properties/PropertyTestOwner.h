#pragma once

#include "editor/admodel/properties/CLabwareForMM.h"
#include "editor/admodel/properties/CListProperty.h"
#include "editor/admodel/properties/CProperty.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// A small owner with a field per value type, every getter and setter form, a
// setter that clamps, a list setter that sorts, and validators that count
// their calls.
class CTestOwner
{
public:
    // Getter forms 1 to 4 and setter forms 1 to 3 of the count.
    int GetCount() const { return m_nCount; }
    int GetCountMutable() { return m_nCount; }
    const int& GetCountReference() const { return m_nCount; }
    // Writing through this reference changes the count without a setter, so nothing reaches
    // m_setterCalls.
    int& GetCountMutableReference() { return m_nCount; }
    // The three plain count setters store the same value and differ only in the text they log,
    // which is how a test learns the form that was called.
    void SetCount(const int& count)
    {
        m_setterCalls.append(QStringLiteral("reference"));
        m_nCount = count;
    }
    void SetCountMutable(int& count)
    {
        m_setterCalls.append(QStringLiteral("mutable reference"));
        m_nCount = count;
    }
    void SetCountByValue(int count)
    {
        m_setterCalls.append(QStringLiteral("value"));
        m_nCount = count;
    }
    // Keeps the count within 0 to 10.
    void SetCountClamped(const int& count) { m_nCount = std::clamp(count, 0, 10); }

    double GetReal() const { return m_dReal; }
    void SetReal(const double& real)
    {
        m_setterCalls.append(QStringLiteral("real"));
        m_dReal = real;
    }
    bool GetFlag() const { return m_bFlag; }
    // Leaves no trace in m_setterCalls, like the clamped, unsigned, text and labware setters;
    // check the field itself to see that one of these ran.
    void SetFlag(bool flag) { m_bFlag = flag; }
    unsigned int GetUnsigned() const { return m_uUnsigned; }
    void SetUnsigned(const unsigned int& value) { m_uUnsigned = value; }
    QString GetText() const { return m_strText; }
    void SetText(const QString& text) { m_strText = text; }

    // The labware list, kept sorted by name.
    QList<AcsEditor::CLabwareForMM> GetLabware() const { return m_labware; }
    void SetLabwareSorted(const QList<AcsEditor::CLabwareForMM>& labware)
    {
        m_labware = labware;
        // The sort runs on the owner's copy, so the caller's list keeps its order: Z, A is stored
        // as A, Z. std::sort is not stable, so entries with equal names may swap places.
        std::sort(m_labware.begin(), m_labware.end(),
                  [](const auto& a, const auto& b) { return a.GetLabwareName() < b.GetLabwareName(); });
    }

    // Like the other validators, it logs the call before testing the value and writes the message
    // only on failure. Zero fails.
    bool IsPositive(const int& value, QString& message)
    {
        m_validatorCalls.append(QStringLiteral("IsPositive"));
        if (value > 0)
            return true;
        message = QStringLiteral("Enter a positive count.");
        return false;
    }
    bool IsEven(const int& value, QString& message)
    {
        m_validatorCalls.append(QStringLiteral("IsEven"));
        // Holds for negative values too: -3 % 2 is -1, which is not 0, so -3 is refused. Zero
        // passes.
        if (value % 2 == 0)
            return true;
        message = QStringLiteral("Enter an even count.");
        return false;
    }
    bool IsBelowFive(const int& value, QString& message)
    {
        m_validatorCalls.append(QStringLiteral("IsBelowFive"));
        if (value < 5)
            return true;
        message = QStringLiteral("Enter a count below five.");
        return false;
    }
    // Refuses NaN and both infinities. Unlike the other validators it leaves no entry in
    // m_validatorCalls.
    bool IsFiniteReal(const double& value, QString& message)
    {
        if (std::isfinite(value))
            return true;
        message = QStringLiteral("Enter a number.");
        return false;
    }
    bool IsListNotEmpty(const QList<AcsEditor::CLabwareForMM>& list, QString& message)
    {
        m_validatorCalls.append(QStringLiteral("IsListNotEmpty"));
        if (!list.isEmpty())
            return true;
        message = QStringLiteral("Labware list should not be empty.");
        return false;
    }
    // Passes only while the given list still has its first entry in place:
    // tells the list given to SetList from the sorted one the owner keeps.
    bool IsFirstLabwareZ(const QList<AcsEditor::CLabwareForMM>& list, QString& message)
    {
        m_validatorCalls.append(QStringLiteral("IsFirstLabwareZ"));
        // The empty check must come first, because first() needs a list with at least one entry.
        if (!list.isEmpty() && list.first().GetLabwareName() == QStringLiteral("Z"))
            return true;
        message = QStringLiteral("The first labware is not Z.");
        return false;
    }
    bool HasAtMostThree(const QList<AcsEditor::CLabwareForMM>& list, QString& message)
    {
        m_validatorCalls.append(QStringLiteral("HasAtMostThree"));
        // An empty list passes, so this check and IsListNotEmpty disagree on it.
        if (list.size() <= 3)
            return true;
        message = QStringLiteral("At most three labware.");
        return false;
    }

    // The initial 1 passes IsPositive and IsBelowFive but fails IsEven; cases that rely on a valid
    // start depend on this.
    int m_nCount = 1;
    double m_dReal = 1.5;
    bool m_bFlag = false;
    unsigned int m_uUnsigned = 7;
    QString m_strText = QStringLiteral("Text");
    QList<AcsEditor::CLabwareForMM> m_labware;
    QStringList m_setterCalls;
    QStringList m_validatorCalls;
};

// Keeps the given order and duplicates, so an unsorted input can be told from the list the owner
// sorts.
inline QList<AcsEditor::CLabwareForMM> Labware(const QStringList& names)
{
    QList<AcsEditor::CLabwareForMM> list;
    for (const QString& name : names)
        list.append(AcsEditor::CLabwareForMM(name));
    return list;
}

// Records the signals of properties in the order of emission.
class CSignalRecorder
{
public:
    // The lambdas capture this and the connections have no receiver object, so the recorder must
    // outlive the last signal of each watched property. Watching a property twice records its
    // signals twice.
    void Watch(IPropertyChangedNotification& property)
    {
        QObject::connect(&property, &IPropertyChangedNotification::PropertyChanged,
                         [this](const QString& name, const QString& owner) {
                             // Both texts are filled in by one arg call, so a percent mark inside
                             // the name is not taken for a placeholder.
                             m_signals.append(QStringLiteral("PropertyChanged(%1,%2)").arg(name, owner));
                         });
        QObject::connect(&property, &IPropertyChangedNotification::PropertyStatuschanged, [this](const QString& name) {
            m_signals.append(QStringLiteral("PropertyStatuschanged(%1)").arg(name));
        });
    }
    const QStringList& GetSignals() const { return m_signals; }
    void Clear() { m_signals.clear(); }

private:
    QStringList m_signals;
};
}

namespace AcsEditor
{
// Must be declared before the name of this owner type is first used, and in the namespace of the
// primary template. The validator tests expect exactly this text as the owner type name of a
// result.
template<>
struct PropertyTypeName<CTestOwner>
{
    static constexpr const char* kText = "class CTestOwner";
};
}
