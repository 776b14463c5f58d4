/*
 * Remembers a stamp for each subject, so that a caller can report a state once and again only when
 * its stamp changes. Under WhileItLasts, the notes between Begin and End form a round, and End
 * drops the subjects not noted in it, so they count as new when they return.
 */
#include "CReportedOnce.h"

#include <algorithm>

namespace platform
{
void CReportedOnce::Begin()
{
    m_found.clear();
}

// True means that it is to be reported: a subject with stamp a gives true, the same again false,
// then with stamp b true.
bool CReportedOnce::Note(const QByteArray& subject, const QByteArray& stamp)
{
    if (m_ePolicy == EPolicy::WhileItLasts)
        m_found.insert(subject);
    const auto known = m_known.find(subject);
    if (known != m_known.end()) {
        if (known->stamp == stamp)
            return false;
        known->stamp = stamp;
        return true;
    }
    // Emptying the full table bounds the memory; the price is that subjects known before are
    // reported once more.
    if (m_known.size() >= MaxSubjects)
        m_known.clear();
    m_known.insert(subject, SKnown{stamp, m_nextOrder++});
    return true;
}

bool CReportedOnce::Knows(const QByteArray& subject, const QByteArray& stamp) const
{
    const auto known = m_known.constFind(subject);
    return known != m_known.cend() && known->stamp == stamp;
}

void CReportedOnce::End()
{
    if (m_ePolicy != EPolicy::WhileItLasts)
        return;
    m_known.removeIf([this](const auto& known) { return !m_found.contains(known.key()); });
    m_found.clear();
}

void CReportedOnce::Forget(const QByteArray& subject)
{
    m_known.remove(subject);
    m_found.remove(subject);
}

void CReportedOnce::ForgetUnless(const std::function<bool(const QByteArray& subject, const QByteArray& stamp)>& stillSo)
{
    m_known.removeIf([&stillSo](const auto& known) { return !stillSo(known.key(), known.value().stamp); });
}

std::vector<std::pair<QByteArray, QByteArray>> CReportedOnce::Known() const
{
    // Sorted by the number given at the first note; a changed stamp keeps its subject's place.
    std::vector<std::pair<quint64, QByteArray>> order;
    order.reserve(size_t(m_known.size()));
    for (auto known = m_known.cbegin(); known != m_known.cend(); ++known)
        order.emplace_back(known->order, known.key());
    std::sort(order.begin(), order.end());
    std::vector<std::pair<QByteArray, QByteArray>> subjects;
    subjects.reserve(order.size());
    for (const auto& [position, subject] : order)
        subjects.emplace_back(subject, m_known.value(subject).stamp);
    return subjects;
}

void CReportedOnce::Clear()
{
    m_known.clear();
    m_found.clear();
}
} // namespace platform
