#pragma once

#include <memory>

class CExtraVolumeItem;

namespace AcsEditor
{
// One entry of the model's extra-volume list. It owns its own extra-volume
// record, so an entry made from a record of the definition is independent of it.
class CExtraVolumeItemEdt
{
public:
    CExtraVolumeItemEdt();
    // Takes the values and the serializer state of the record.
    explicit CExtraVolumeItemEdt(const CExtraVolumeItem& item);
    CExtraVolumeItemEdt(const CExtraVolumeItemEdt& other);
    CExtraVolumeItemEdt& operator=(const CExtraVolumeItemEdt& other);
    virtual ~CExtraVolumeItemEdt();

    unsigned int GetMaxReactions() const;
    void SetMaxReactions(const unsigned int& maxReactions);
    // Microlitres.
    double GetExtraVolume() const;
    // A volume the record refuses (negative, or beyond a whole unsigned
    // number) leaves the volume unchanged.
    void SetExtraVolume(const double& extraVolume);

    const CExtraVolumeItem& GetExtraVolumeItem() const { return *m_pItem; }

    // MaxReactions equal and ExtraVolume exactly equal.
    bool operator==(const CExtraVolumeItemEdt& other) const;

private:
    std::unique_ptr<CExtraVolumeItem> m_pItem;
};
}
