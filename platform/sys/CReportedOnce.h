#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace platform
{
// What was reported, so that a cause that lasts is reported once, not at every look: junk in a
// folder read again and again writes one line per file, a link in a folder's place one line while
// it is there. A subject (a file's path, a cause's text) is noted with its stamp, what it is now
// (for a file: ChangeStamp of its status; none for a cause that is only there or not), and a note
// answers whether to report it. Two policies:
//
// - UntilItChanges: a subject is reported again only once its stamp changes (the file changed),
//   or once it was forgotten (the file was read after all).
// - WhileItLasts: each look (Begin ... End) notes the subjects it finds; a subject the last look
//   found too is not reported again; one a look no longer finds is forgotten at its end, and
//   reported anew should it come back.
//
// At most MaxSubjects are remembered; beyond that the memory starts anew (each subject is
// reported once more), so that a long run over many folders does not grow without bound. Not
// thread-safe: an owner shared by threads guards it.
class CReportedOnce
{
public:
    enum class EPolicy
    {
        UntilItChanges,
        WhileItLasts
    };
    static constexpr qsizetype MaxSubjects = 100000;

    explicit CReportedOnce(EPolicy policy = EPolicy::WhileItLasts) : m_ePolicy(policy) {}

    // WhileItLasts: starts a look.
    void Begin();
    // Notes the subject as found now; true when it is to be reported: it is not known (found
    // neither by the last look nor before in this one, for WhileItLasts), or its stamp changed.
    bool Note(const QByteArray& subject, const QByteArray& stamp = QByteArray());
    bool Note(const QString& subject, const QByteArray& stamp = QByteArray()) { return Note(subject.toUtf8(), stamp); }
    // Whether the subject is known with this stamp (a note would answer false). WhileItLasts:
    // found by the last look or in this one.
    bool Knows(const QByteArray& subject, const QByteArray& stamp = QByteArray()) const;
    bool Knows(const QString& subject, const QByteArray& stamp = QByteArray()) const
    {
        return Knows(subject.toUtf8(), stamp);
    }
    // Whether the subject is known at all, whatever its stamp: a look that costs nothing before a
    // stamp is made (a file's status read).
    bool Holds(const QByteArray& subject) const { return m_known.contains(subject); }
    // WhileItLasts: ends the look; what it did not find is forgotten.
    void End();
    // The subject is gone or was dealt with: it is reported again should it come back.
    void Forget(const QByteArray& subject);
    void Forget(const QString& subject) { Forget(subject.toUtf8()); }
    // Forgets every subject for which stillSo(subject, stamp) answers false (the file is gone or
    // has changed, say).
    void ForgetUnless(const std::function<bool(const QByteArray& subject, const QByteArray& stamp)>& stillSo);
    void Clear();
    qsizetype Count() const { return m_known.size(); }
    // The subjects known and their stamps, in the order they were first noted.
    std::vector<std::pair<QByteArray, QByteArray>> Known() const;

private:
    struct SKnown
    {
        QByteArray stamp;
        quint64 order = 0;
    };

    EPolicy m_ePolicy;
    QHash<QByteArray, SKnown> m_known; // subject -> its stamp
    QSet<QByteArray> m_found;          // WhileItLasts: noted by the look under way
    quint64 m_nextOrder = 0;
};
} // namespace platform
