/*
 * Holds the definition of a master mix and moves it between members and elements. Serialize runs
 * the version check first and answers with its result, but processes the remaining elements in
 * either case. Two elements are left out of a write under certain conditions, and the dye text is
 * read but not written: its names are merged into the dye list, which carries them from then on.
 * Copies register their own item and then take over the item states of the source.
 */
#include "editor/model/assay/CMasterMix.h"

#include "core/serialize/CSerializeItemMetaData.h"

#include "scriptmodel/parameters/CommandContexts.h"

#include "core/xmlbinding/ISerializer.h"

namespace contexts = SCRIPTMODEL_NS::contexts;

CMasterMix::CMasterMix()
{
    // Not present until read, or written for an internal control.
    m_pipettingInfoSplitVolumeMMX.m_nScriptItemVersion = 0;
    // Contexts are set before the object can be read into or copied from; the copy constructor
    // does not set them itself.
    SetContexts();
    RegisterItems();
}

CMasterMix::CMasterMix(const CMasterMix& other)
    : CVersionedAssayRecord(other)
    , m_bDoCreate(other.m_bDoCreate)
    , m_reagentList(other.m_reagentList)
    , m_mixOptions(other.m_mixOptions)
    , m_pipettingInfo(other.m_pipettingInfo)
    , m_pipettingInfoSplitVolumeMMX(other.m_pipettingInfoSplitVolumeMMX)
    , m_nExtraVolume(other.m_nExtraVolume)
    , m_dExtraVolumeForReagentsInMicroLitre(other.m_dExtraVolumeForReagentsInMicroLitre)
    , m_destinationInfo(other.m_destinationInfo)
    , m_strDyes(other.m_strDyes)
    , m_bCanOverrideDyes(other.m_bCanOverrideDyes)
    , m_bMultiAssayRunMixMMxBeforeDistributionTwice(other.m_bMultiAssayRunMixMMxBeforeDistributionTwice)
    , m_extraVolumeList(other.m_extraVolumeList)
    , m_bSkipMiniInventoryScan(other.m_bSkipMiniInventoryScan)
    , m_dyeList(other.m_dyeList)
{
    // The registered item holds the address of a member of this object, so it is created anew
    // here; the states can be assigned only once it exists.
    RegisterItems();
    AssignItemStates(other.GetItemMetaDataList());
}

CMasterMix& CMasterMix::operator=(const CMasterMix& other)
{
    if (this == &other)
        return *this;
    // The version belongs to the base class and is assigned explicitly, because the base
    // assignment is not called. The copy constructor gets it through the base instead.
    m_nVersion = other.m_nVersion;
    m_bDoCreate = other.m_bDoCreate;
    m_reagentList = other.m_reagentList;
    m_mixOptions = other.m_mixOptions;
    m_pipettingInfo = other.m_pipettingInfo;
    m_pipettingInfoSplitVolumeMMX = other.m_pipettingInfoSplitVolumeMMX;
    m_nExtraVolume = other.m_nExtraVolume;
    m_dExtraVolumeForReagentsInMicroLitre = other.m_dExtraVolumeForReagentsInMicroLitre;
    m_destinationInfo = other.m_destinationInfo;
    m_strDyes = other.m_strDyes;
    m_bCanOverrideDyes = other.m_bCanOverrideDyes;
    m_bMultiAssayRunMixMMxBeforeDistributionTwice = other.m_bMultiAssayRunMixMMxBeforeDistributionTwice;
    m_extraVolumeList = other.m_extraVolumeList;
    m_bSkipMiniInventoryScan = other.m_bSkipMiniInventoryScan;
    m_dyeList = other.m_dyeList;
    AssignItemStates(other.GetItemMetaDataList());
    return *this;
}

CMasterMix::~CMasterMix() = default;

void CMasterMix::RegisterItems()
{
    // This is the one field with an item, and the one for which Serialize passes this; both places
    // must use the same name.
    GetItemMetaDataList().Add(new CSerializeItemMetaData<bool>(
        QStringLiteral("MultiAssayRunMixMMxBeforeDistributionTwice"), &m_bMultiAssayRunMixMMxBeforeDistributionTwice));
}

void CMasterMix::SetContexts()
{
    m_pipettingInfo.SetContext(contexts::kMasterMix);
    m_pipettingInfoSplitVolumeMMX.SetContext(contexts::kSplitVolumeMMX);
}

bool CMasterMix::Serialize(ISerializer* serializer)
{
    serializer->SetErrorHandler(this);
    const bool loading = serializer->IsLoading();
    // The result is kept rather than returned at once, so a refused version still lets the other
    // elements be read.
    const bool result = SerializeVersion(serializer, "MasterMixVersion", "MasterMix");
    // Both pipetting members may have been assigned from elsewhere, so their contexts are renewed
    // before either is written.
    if (!loading)
        SetContexts();
    serializer->SerializeBool("DoCreate", &m_bDoCreate);
    serializer->SerializeObject("ReagentList", &m_reagentList);
    serializer->SerializeObject("MixOptions", &m_mixOptions);
    serializer->SerializeObject("PipettingInfo", &m_pipettingInfo);
    // Writing gives a split volume that was never read the current version.
    if (loading || ShouldWriteSplitVolume())
        serializer->SerializeObject("PipettingInfoSplitVolumeMMX", &m_pipettingInfoSplitVolumeMMX);
    serializer->SerializeInt("ExtraVolume", &m_nExtraVolume);
    // Reading goes through a local, so the member keeps its value when the element does not read.
    double extraForReagents = loading ? 0.0 : m_dExtraVolumeForReagentsInMicroLitre;
    if (serializer->SerializeDouble("ExtraVolumeForReagentsInMicroLitre", &extraForReagents))
        m_dExtraVolumeForReagentsInMicroLitre = extraForReagents;
    serializer->SerializeObject("MasterMixDestinationInfo", &m_destinationInfo);
    // The comma-separated text is an input only. Its names enter the dye list before the DyeList
    // element is read, and a later write stores them through that element; changing m_strDyes
    // alone does not reach the output.
    if (loading) {
        QString dyes;
        if (serializer->SerializeString("Dyes", &dyes)) {
            m_strDyes = dyes;
            MergeDyesText(dyes);
        }
    }
    serializer->SerializeObject("DyeList", &m_dyeList);
    serializer->SerializeBool("CanOverrideDyes", &m_bCanOverrideDyes);
    serializer->SerializeBool("MultiAssayRunMixMMxBeforeDistributionTwice",
                              &m_bMultiAssayRunMixMMxBeforeDistributionTwice, this);
    serializer->SerializeBool("SkipMiniInventoryScan", &m_bSkipMiniInventoryScan);
    // An empty list leaves no element when writing, while reading asks for it every time because
    // the list is not yet known.
    if (loading || !m_extraVolumeList.m_items.isEmpty())
        serializer->SerializeObject("ExtraVolumeList", &m_extraVolumeList);
    return result;
}

void CMasterMix::MergeDyesText(const QString& text)
{
    // Empty parts are skipped and blanks around names removed: "A, ,B " adds "A" and "B". An empty
    // text adds nothing. Repeated names are handed to AddDye as they come.
    for (const QString& part : text.split(QLatin1Char(','))) {
        const QString name = part.trimmed();
        if (!name.isEmpty())
            m_dyeList.AddDye(CDye(name));
    }
}
