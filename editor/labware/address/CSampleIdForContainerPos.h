/*
 * A value record with plain accessors, meant as a base class: comparison goes through a virtual
 * method so that derived records can include their own fields.
 */
#pragma once

#include <QString>

// Ties a sample id to a container position. The batch planner derives its
// sample detail from it and gives the further texts and counters their use.
class CSampleIdForContainerPos
{
public:
    CSampleIdForContainerPos() = default;
    // The second text comes before the sample id. Both are strings, so swapped arguments compile
    // without a warning. The note and the two counters are not covered and keep their defaults
    // until set.
    CSampleIdForContainerPos(int position, const QString& secondText, const QString& sampleId, const QString& thirdText)
        : m_iPosition(position), m_strSampleId(sampleId), m_strSecondText(secondText), m_strThirdText(thirdText)
    {}
    // Copying through a base reference takes only the fields of this class; what a derived record
    // adds is left behind.
    CSampleIdForContainerPos(const CSampleIdForContainerPos&) = default;
    CSampleIdForContainerPos& operator=(const CSampleIdForContainerPos&) = default;
    virtual ~CSampleIdForContainerPos() = default;

    // Every field equal, texts compared exactly. Derived records override it.
    virtual bool IsEqual(const CSampleIdForContainerPos& other) const
    {
        return m_iPosition == other.m_iPosition && m_strNote == other.m_strNote && m_strSampleId == other.m_strSampleId
               && m_strSecondText == other.m_strSecondText && m_strThirdText == other.m_strThirdText
               && m_iFirstCounter == other.m_iFirstCounter && m_iSecondCounter == other.m_iSecondCounter;
    }
    // The left operand's type picks the IsEqual that runs. An override receives a base reference
    // and has to check for itself that the other record is of its own type, or the result may
    // depend on the order of the operands.
    bool operator==(const CSampleIdForContainerPos& other) const { return IsEqual(other); }

    int GetPosition() const { return m_iPosition; }
    void SetPosition(int position) { m_iPosition = position; }
    const QString& GetNote() const { return m_strNote; }
    void SetNote(const QString& note) { m_strNote = note; }
    const QString& GetSampleId() const { return m_strSampleId; }
    void SetSampleId(const QString& sampleId) { m_strSampleId = sampleId; }
    const QString& GetSecondText() const { return m_strSecondText; }
    void SetSecondText(const QString& text) { m_strSecondText = text; }
    const QString& GetThirdText() const { return m_strThirdText; }
    void SetThirdText(const QString& text) { m_strThirdText = text; }
    int GetFirstCounter() const { return m_iFirstCounter; }
    void SetFirstCounter(int value) { m_iFirstCounter = value; }
    int GetSecondCounter() const { return m_iSecondCounter; }
    void SetSecondCounter(int value) { m_iSecondCounter = value; }

private:
    // No position set yet; 0 is a different value and does not compare equal to it.
    int m_iPosition = -1;
    QString m_strNote;
    QString m_strSampleId;
    QString m_strSecondText;
    QString m_strThirdText;
    int m_iFirstCounter = 0;
    int m_iSecondCounter = 0;
};
