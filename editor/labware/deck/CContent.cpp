/*
 * Keeps the list of liquids in a container and does the arithmetic on their volumes, where a
 * volume may be unknown. AddLiquid merges by identification, so a liquid normally appears once,
 * and AdjustKnownPartialVolumes shares out a new total over the list. One unknown part makes the
 * whole sum unknown, so the helpers that sum the known parts and count the unknown ones exist to
 * work around that. The flag for uncertain parts is raised whenever the split had to be assumed.
 */
#include "CContent.h"

#include "DeckDump.h"
#include "platform/klog/CKTracer.h"

#include <cmath>

CContent::CContent(const CContent& other)
    : CKTracerSupport(other)
    , m_bVolumeFromLevel(other.m_bVolumeFromLevel)
    , m_bUncertainPartialVolumes(other.m_bUncertainPartialVolumes)
{
    for (const auto& liquid : other.m_liquids)
        m_liquids.push_back(liquid->Clone());
}

CContent& CContent::operator=(const CContent& other)
{
    if (this != &other) {
        // The clones are made before anything here changes, so an exception while cloning leaves
        // this content as it was.
        CContent copy(other);
        m_bVolumeFromLevel = copy.m_bVolumeFromLevel;
        m_bUncertainPartialVolumes = copy.m_bUncertainPartialVolumes;
        m_liquids = std::move(copy.m_liquids);
    }
    return *this;
}

CLiquid* CContent::FindLiquid(const QString& identification) const
{
    for (const auto& liquid : m_liquids)
        if (liquid->GetIdentification().compare(identification, Qt::CaseInsensitive) == 0)
            return liquid.get();
    return nullptr;
}

void CContent::AddLiquid(const CLiquid& liquid)
{
    if (CLiquid* existing = FindLiquid(liquid.GetIdentification())) {
        const CVolume added = liquid.GetVolume();
        const CVolume present = existing->GetVolume();
        // Known volumes add up, so 20 present and 30 added give 50; if either is unknown, so is
        // the result.
        existing->SetVolume(added.IsUndefined() || present.IsUndefined()
                                ? CVolume(CVolume::UNDEFINED)
                                : CVolume(present.GetValue() + added.GetValue()));
    } else {
        m_liquids.push_back(liquid.Clone());
    }
    // Once raised, the flag stays up until another content is assigned; later volume changes do
    // not lower it.
    if (liquid.GetVolume().IsUndefined())
        m_bUncertainPartialVolumes = true;
}

CVolume CContent::GetVolume() const
{
    double sum = 0.0;
    for (const auto& liquid : m_liquids) {
        if (liquid->GetVolume().IsUndefined())
            return CVolume(CVolume::UNDEFINED);
        sum += liquid->GetVolume().GetValue();
    }
    return CVolume(sum);
}

CVolume CContent::GetKnownPartsVolume() const
{
    double sum = 0.0;
    for (const auto& liquid : m_liquids)
        if (!liquid->GetVolume().IsUndefined())
            sum += liquid->GetVolume().GetValue();
    return CVolume(sum);
}

int CContent::CountUnknownVolumes() const
{
    int count = 0;
    for (const auto& liquid : m_liquids)
        if (liquid->GetVolume().IsUndefined())
            ++count;
    return count;
}

void CContent::SetAllVolumes(const CVolume& volume)
{
    for (const auto& liquid : m_liquids)
        liquid->SetVolume(volume);
}

// The cases are tried in order: unknown total, negative total, single liquid, some parts unknown,
// all parts known. Later branches rely on the earlier ones having returned.
bool CContent::AdjustKnownPartialVolumes(const CVolume& volume)
{
    const double newTotal = volume.GetValue();
    if (volume.IsUndefined()) {
        SetAllVolumes(CVolume(CVolume::UNDEFINED));
        return true;
    }
    // A total below zero by no more than the tolerance counts as rounding and is accepted.
    if (newTotal < 0 && std::fabs(newTotal) > CVolume::TOLERANCE) {
        GetTracer().Error("AdjustVolume: Negative volume value %g", newTotal);
        return false;
    }
    // A single liquid takes the whole total, so its old volume does not matter, even if it was
    // unknown.
    if (m_liquids.size() == 1) {
        m_liquids.front()->SetVolume(volume);
        return true;
    }
    const int unknown = CountUnknownVolumes();
    if (unknown > 0) {
        // The unknown parts must make up what the known ones leave: a total of 100 with 30 known
        // leaves 70. A total of 20 would leave -10, which contradicts the known parts, so all
        // volumes become unknown.
        const double rest = newTotal - GetKnownPartsVolume().GetValue();
        if (rest < -CVolume::TOLERANCE) {
            SetAllVolumes(CVolume(CVolume::UNDEFINED));
            m_bUncertainPartialVolumes = true;
            return true;
        }
        bool first = true;
        for (const auto& liquid : m_liquids) {
            if (!liquid->GetVolume().IsUndefined())
                continue;
            // The first unknown liquid gets the whole rest and the others 0; with two or more this
            // is only an assumption, hence the flag below.
            liquid->SetVolume(CVolume(first ? rest : 0.0));
            first = false;
        }
        if (unknown > 1)
            m_bUncertainPartialVolumes = true;
        return true;
    }
    const CVolume total = GetVolume();
    if (total.GetValue() < 0) {
        GetTracer().Debug(
            "AdjustKnownPartialVolumes: Volume %s is not adjustable, because the sum of known volume parts "
            "cannot be smaller than 0.",
            CKTracer::Printable(total.ToString()).constData());
        return false;
    }
    if (total.GetValue() > 0) {
        // The proportions are kept: parts of 20 and 30 with a new total of 100 give a factor of 2,
        // so 40 and 60.
        const double factor = newTotal / total.GetValue();
        for (const auto& liquid : m_liquids)
            liquid->SetVolume(CVolume(liquid->GetVolume().GetValue() * factor));
        return true;
    }
    GetTracer().Debug("AdjustKnownPartialVolumes: Volume %s is not adjustable because it consits of multiple zero "
                      "partial volumes only -> Rule for volume constisting of multiple zero partial volumes is applied",
                      CKTracer::Printable(total.ToString()).constData());
    // Zero parts have no proportions to scale, so the first zero liquid takes the whole volume.
    // With no liquids at all nothing is stored, yet the result is true.
    bool first = true;
    for (const auto& liquid : m_liquids) {
        if (first && liquid->GetVolume().GetValue() == 0.0) {
            liquid->SetVolume(volume);
            first = false;
        }
    }
    return true;
}

bool CContent::Dump(QStringList& lines) const
{
    DeckDumpLine(*this, lines, "               content:  number of liquids: %d", static_cast<int>(m_liquids.size()));
    for (const auto& liquid : m_liquids)
        liquid->Dump(lines);
    return true;
}
